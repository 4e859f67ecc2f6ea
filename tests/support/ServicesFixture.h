/*
 * Runs service code against a fake device and fake native extensions, so a test can read back what
 * the code asked of them. Install registers a fake under an extension id, and Use hands the
 * framework a device whose hooks append to the fixture's lists. The hooks capture the fixture by
 * pointer, so a device must not be used after the fixture is gone. Time moves when the test calls
 * AdvanceTo.
 */
#pragma once
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/SharedState.h"
#include "services/AppEvents.h"
#include "services/Device.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "services/ext/ExtensionContext.h"
#include "services/ext/ExtensionGetter.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// A native extension for tests: records every call and answers from a table.
class FakeExtension : public services::ExtensionContext {
public:
  struct CallRecord {
    std::string name;
    std::vector<services::ExtensionValue> args;
  };
  std::vector<CallRecord> calls;
  std::map<std::string, services::ExtensionValue> answers;
  std::string label;                       // written to `journal` as "label.call"
  // Not owned. Several fakes may share one vector, which then shows the order of calls across
  // them.
  std::vector<std::string>* journal = nullptr;

  services::ExtensionValue Call(const std::string& name, const std::vector<services::ExtensionValue>& args) override
  {
    calls.push_back({name, args});
    if (journal)
      journal->push_back(label + "." + name);
    auto it = answers.find(name);
    // A call with no entry in `answers` gets a default-constructed value, and the table stays
    // unchanged.
    return it == answers.end() ? services::ExtensionValue{} : it->second;
  }

  int Count(const std::string& name) const
  {
    int n = 0;
    for (const auto& c : calls)
      n += c.name == name;
    return n;
  }
  // Searches from the newest call back; null if there was none. The pointer refers into `calls`,
  // so a later Call may invalidate it when the vector grows.
  const CallRecord* Last(const std::string& name) const
  {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->name == name)
        return &*it;
    return nullptr;
  }
};

// A fresh run of the framework on a chosen platform, with every device hook recorded.
struct ServicesFixture : ::testing::Test {
  // Declared before the scheduler, which is constructed from it.
  platform::FixedClock clock;
  platform::Scheduler scheduler{clock};
  services::AppEvents events;
  std::vector<double> volumes;
  std::vector<std::string> links;
  std::vector<std::string> debugLines;
  std::vector<std::string> errors;
  int quits = 0;

  // Done in the constructor, so a derived fixture's constructor and SetUp already start from the
  // reset state.
  ServicesFixture()
  {
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
  }
  ~ServicesFixture() override { platform::SharedState::Reset(); }

  /// A fresh run of the program in the middle of a test: every static back, the clock kept.
  void FreshRun()
  {
    // Records such as `volumes` and `quits` are members that the reset does not touch, so they add
    // up over both runs.
    platform::SharedState::Reset();
    platform::Scheduler::SetMain(&scheduler);
  }

  std::shared_ptr<FakeExtension> Install(const std::string& id)
  {
    auto ext = std::make_shared<FakeExtension>();
    // The factory returns this same object each time, so the caller's pointer sees the calls made
    // through every context it hands out.
    services::ExtensionGetter::RegisterFactory(id, [ext] { return ext; });
    return ext;
  }

  services::Device MakeDevice(const std::string& platformDescription, const std::string& language = "en-US")
  {
    services::Device d;
    d.descriptor = services::AppDescriptor::Parse(
      R"(<application xmlns="urn:quillet:application:1.0"><id>air.com.quillet.game</id>)"
      R"(<versionNumber>1.0.0</versionNumber><name><text xml:lang="en">Quillet</text>)"
      R"(<text xml:lang="zh">滚球</text></name></application>)");
    d.preferredLanguages = {language};
    d.platformDescription = platformDescription;
    d.setGlobalVolume = [this](double v) { volumes.push_back(v); };
    d.quit = [this] { ++quits; };
    d.openLink = [this](const std::string& l) { links.push_back(l); };
    d.debugLog = [this](const std::string& l) { debugLines.push_back(l); };
    d.errorLog = [this](const std::string& l) { errors.push_back(l); };
    // Constants keep results independent of the day the test runs. The time and the day of the
    // month are set separately, so a test that changes one must change the other itself.
    d.epochMs = [] { return std::int64_t(1700000000000); };
    d.dayOfMonth = [] { return 5; };
    // Points at the fixture's own member; the device does not own it.
    d.events = &events;
    return d;
  }

  void Use(const std::string& platformDescription, const std::string& language = "en-US")
  {
    services::Tovik::SetDevice(MakeDevice(platformDescription, language));
  }

  // Moves the run-time clock to `ms` (whole frames, rounded up).
  void AdvanceTo(double ms)
  {
    while (clock.Now() < ms)
      clock.Tick();
    // Runs once after all the ticks, not once per frame, so due work sees the final time. If the
    // clock is already past `ms`, no tick happens but due work still runs.
    scheduler.RunDue();
  }
};
