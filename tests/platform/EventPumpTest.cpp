/*
 * Checks that EventPump::Poll returns SDL's queued events and a quit request made through
 * AppServices as one ordered list.
 */
#include "platform/EventPump.h"

#include "platform/AppServices.h"
#include "platform/KeyCodes.h"

#include <SDL.h>

#include <gtest/gtest.h>

using platform::AppServices;
using platform::EventPump;
using platform::InputEventType;

namespace {

// SDL's event queue without a window: the dummy video driver, events only.
struct EventPumpTest : ::testing::Test {
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override
  {
    // The request is static state and would otherwise still be set in the next test.
    AppServices::ClearQuitRequest();
    SDL_Quit();
  }
};

TEST_F(EventPumpTest, DrainsTheQueueInOrderAndAQuitRequestComesOutAsQuit)
{
  EventPump pump;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_RIGHT;
  SDL_PushEvent(&key);
  key.type = SDL_KEYUP;
  SDL_PushEvent(&key);
  AppServices::RequestQuit();

  const auto& events = pump.Poll();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, InputEventType::KeyDown);
  EXPECT_EQ(events[0].keyCode, platform::KEY_RIGHT);
  EXPECT_EQ(events[1].type, InputEventType::KeyUp);
  EXPECT_EQ(events[2].type, InputEventType::Quit);
  // Polling reports the request but does not clear it, yet the next Poll is empty: one request
  // gives one Quit event.
  EXPECT_TRUE(AppServices::QuitRequested());
  EXPECT_TRUE(pump.Poll().empty());
}

} // namespace
