/*
 * Runs the service client over real sockets against small servers on the loopback address.
 * Handlers run on server threads, while answers return through the fixture's scheduler, so a
 * test's callbacks run when its own thread calls RunDue, mostly by way of PumpUntil. The usual
 * order is to register handlers, start the server, Connect a new client to it, send, pump, and
 * then compare what the server saw with what the client made of the answer. Tests that loop over
 * cases call FreshRun first, because the services are reached through static members that outlast
 * one case.
 */
#include "support/ServicesFixture.h"

#include "ConfigService.h"
#include "platform/HttpClient.h"
#include "services/AppConfig.h"
#include "services/TovikServer.h"
#include "services/util/Base64Util.h"
#include "shell/AdHelper.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

using services::AppConfig;
using services::Tovik;
using services::TovikServer;

namespace {

// An HTTP server on 127.0.0.1 at a free port, serving from its own thread.
class TestServer {
public:
  // Tests add their handlers before Start, so the server thread never sees the table change under
  // it.
  httplib::Server http;
  int port = -1;

  void Start()
  {
    port = http.bind_to_any_port("127.0.0.1");
    // A failed ASSERT leaves Start before the thread exists, so the destructor then has nothing to
    // join.
    ASSERT_GT(port, 0);
    thread = std::thread([this] { http.listen_after_bind(); });
    // Waits up to a second (500 × 2 ms) for the accept loop, so that the first request and the
    // destructor's stop() meet a running server.
    for (int i = 0; i < 500 && !http.is_running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port); }
  ~TestServer()
  {
    // listen_after_bind returns only after stop(), so stopping has to come before the join; a
    // thread still joinable when destroyed would end the whole program.
    if (thread.joinable()) {
      http.stop();
      thread.join();
    }
  }

private:
  std::thread thread;
};

// A socket on 127.0.0.1 that accepts connections into its backlog and never answers.
class SilentServer {
public:
  int port = -1;
  SilentServer()
  {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port asks the system to pick a free one; getsockname below reads back which it
    // chose.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // The system completes connections into the backlog without an accept, so a client connects
    // normally and then waits for a reply that never comes.
    listen(fd, 4);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
  }
  ~SilentServer() { close(fd); }

private:
  int fd = -1;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort()
{
  // Once this socket is closed, connecting to its port is refused straight away, unlike connecting
  // to a live SilentServer, which leaves the client waiting.
  SilentServer s;
  return s.port; // closed again when `s` goes
}

struct RoundTripTest : ServicesFixture {
  // Owned here; the device only holds a plain pointer to it.
  std::unique_ptr<platform::HttpClient> http;
  // A count and not a flag, so tests can check that the start callback ran exactly once.
  int started = 0;

  void Connect(const std::string& root, const char* platform = "Linux", platform::HttpClient::Limits limits = {})
  {
    http = std::make_unique<platform::HttpClient>(limits);
    services::Device d = MakeDevice(platform);
    // Every new client needs a new SetDevice, since the pointer in the previous device refers to
    // the client just replaced.
    d.http = http.get();
    Tovik::SetDevice(d);
    TovikServer::SetServerRoot(root);
  }
  // Delivers answers until `done` or about five seconds have passed.
  bool PumpUntil(const std::function<bool()>& done)
  {
    // Due callbacks run before the check, on this thread, so `done` may read plain variables that
    // callbacks write. Anything a server handler writes still needs a lock.
    for (int i = 0; i < 500; ++i) {
      scheduler.RunDue();
      if (done())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // Needs `started` to be 0, or the wait ends before the new start has finished.
  void StartUp()
  {
    // Overwrites the channel, so tests that need another one call getConfig or AdHelper::init
    // themselves.
    Tovik::channel = "GOOGLE";
    Tovik::Init([this] { ++started; });
    ASSERT_TRUE(PumpUntil([this] { return started > 0; }));
  }
  ~RoundTripTest() override { http.reset(); } // before the scheduler goes
};

// Filled in on a server thread and read by the test, hence the lock.
struct Captured {
  std::mutex lock;
  std::string path, body, contentType, r;
  int count = 0;
};

TEST_F(RoundTripTest, RequestWireFormatByteForByte)
{
  struct Case {
    const char* version;
    const char* body;
  };
  // The expected bodies are Base64 in a form field, with its special characters escaped: %3D for
  // =, %2B for + and %2F for /. An unescaped + would be read as a space by a form decoder.
  const std::vector<Case> cases = {
    {"1.0.0", "jsonData=eyJhcHBpZCI6ImNvbS5xdWlsbGV0LmdhbWUiLCJnYXRld2F5IjoiR09PR0xFIiwidmVyc2lvbiI6IjEuMC4wIn0%3D"},
    {"1.0.0-测试",
     "jsonData=eyJhcHBpZCI6ImNvbS5xdWlsbGV0LmdhbWUiLCJnYXRld2F5IjoiR09PR0xFIiwidmVyc2lvbiI6IjEuMC4wLea1i%2BivlSJ9"},
    {"1.0~?", "jsonData=eyJhcHBpZCI6ImNvbS5xdWlsbGV0LmdhbWUiLCJnYXRld2F5IjoiR09PR0xFIiwidmVyc2lvbiI6IjEuMH4%2FIn0%3D"},
  };
  for (const auto& c : cases) {
    FreshRun();
    started = 0;
    Captured got;
    // Declared after `got` and so destroyed first: the server thread is joined before the strings
    // its handler writes to are gone.
    TestServer server;
    server.http.Post("/app_configV5.php", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(got.lock);
      got.path = req.path;
      got.body = req.body;
      got.contentType = req.get_header_value("Content-Type");
      // The body compared below holds only jsonData, so this value comes from the query of the
      // address, which `path` leaves out.
      got.r = req.get_param_value("r");
      ++got.count;
      res.set_content(R"({"status":"online","adpriority":["vungle"]})", "application/json");
    });
    server.Start();
    Connect(server.Root());
    // The version is changed on a copy and set back, after Connect, which installs a new device,
    // and before StartUp, which sends the request.
    services::Device d = Tovik::GetDevice();
    d.descriptor.versionNumber = c.version;
    Tovik::SetDevice(d);
    StartUp();
    std::lock_guard<std::mutex> guard(got.lock);
    EXPECT_EQ(got.count, 1);
    EXPECT_EQ(got.path, "/app_configV5.php");
    // The same number in every case, although it counts up with each request within a run, so the
    // count has to start over between cases.
    EXPECT_EQ(got.r, "1700000000000");
    EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got.body, c.body) << c.version;
    EXPECT_TRUE(AppConfig::isOnline());
    EXPECT_EQ(AppConfig::adPriority(), std::vector<std::string>{"vungle"});
  }
}

TEST_F(RoundTripTest, EveryRequestGetsAFreshAddress)
{
  std::vector<std::string> rs;
  std::mutex lock;
  TestServer server;
  server.http.Post("/app_configV5.php", [&](const httplib::Request& req, httplib::Response& res) {
    // The server may run handlers on several threads at once.
    std::lock_guard<std::mutex> guard(lock);
    rs.push_back(req.get_param_value("r"));
    res.set_content("{}", "application/json");
  });
  server.Start();
  Connect(server.Root());
  int answers = 0;
  for (int i = 0; i < 3; ++i)
    TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string&) { ++answers; });
  ASSERT_TRUE(PumpUntil([&] { return answers == 3; }));
  std::lock_guard<std::mutex> guard(lock);
  // Compared in order of arrival, so this also expects the requests to reach the server in the
  // order they were made.
  EXPECT_EQ(rs, (std::vector<std::string>{"1700000000000", "1700000000001", "1700000000002"}))
    << "the same millisecond still gives three addresses";
}

TEST_F(RoundTripTest, ReferenceConfigServiceAnswers)
{
  std::string error;
  auto service = ConfigService::Load(std::string(QUILLET_SOURCE_DIR) + "/tools/config-server/sample-config.json", &error);
  ASSERT_TRUE(service) << error;
  TestServer server;
  server.http.Post("/app_configV5.php", [&](const httplib::Request& req, httplib::Response& res) {
    // The server library has already undone the percent escapes, so the service gets the plain
    // Base64 text.
    auto [status, body] = service->Handle(req.get_param_value("jsonData"));
    res.status = status;
    res.set_content(body, "application/json");
  });
  server.Start();

  struct Case {
    const char* appId;
    const char* version;
    const char* channel;
    bool online;
    const char* err;
    bool update;
  };
  // Versions are looked up per channel: 0.9.0 gets an update on one channel and is unknown on
  // another, and 3.0 is unknown even where 1.0.0 is online. An unknown app has its own error
  // message.
  for (const Case& c : {Case{"com.quillet.game", "1.0.0", "GOOGLE", true, "", false},
                        Case{"com.quillet.game", "1.0.0", "DEVELOP", true, "", false},
                        Case{"com.quillet.game", "0.9.0", "GOOGLE", true, "", true},
                        Case{"com.quillet.game", "0.9.0", "CTC", false, "version of gateway not found.", false},
                        Case{"com.quillet.game", "3.0", "GOOGLE", false, "version of gateway not found.", false},
                        Case{"air.com.other.debug", "1.0.0", "GOOGLE", false, "app not found.", false}}) {
    FreshRun();
    Connect(server.Root());
    services::Device d = Tovik::GetDevice();
    d.applicationId = c.appId;
    d.descriptor.versionNumber = c.version;
    Tovik::SetDevice(d);
    Tovik::channel = c.channel;
    bool done = false;
    // Called directly, because StartUp would replace the channel set above.
    AppConfig::getConfig([&] { done = true; });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(AppConfig::isOnline(), c.online) << c.version << " " << c.channel;
    EXPECT_EQ(AppConfig::error(), c.err) << c.version << " " << c.channel;
    EXPECT_EQ(AppConfig::updateAvailable(), c.update) << c.version << " " << c.channel;
    if (c.update) {
      EXPECT_TRUE(AppConfig::updateRequired());
      EXPECT_EQ(AppConfig::latestUrl(), "https://play.google.com/store/apps/details?id=com.quillet.game");
    }
  }
}

TEST_F(RoundTripTest, ServerDownStartsTheGameWithDefaults)
{
  Connect("http://127.0.0.1:" + std::to_string(ClosedPort()));
  // The wait inside is part of the test: the start callback has to come even though the connection
  // is refused.
  StartUp();
  EXPECT_FALSE(AppConfig::isOnline());
  EXPECT_EQ(AppConfig::adPriority().size(), 8u);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("[config]"), std::string::npos);
}

TEST_F(RoundTripTest, UnusableAnswersGiveTheDefaults)
{
  struct Case {
    int status;
    std::string body;
  };
  // Covers text that is not JSON, a list at the top, nesting deep enough to exhaust a simple
  // recursive parser, error statuses and an oversized body. The last three say "online" in valid
  // JSON, so only their status or size (2 << 20 is 2 MiB of filler) can rule them out.
  const std::vector<Case> cases = {
    {200, "<html>it works</html>"},
    {200, "[1,2,3]"},
    {200, std::string(100000, '[')},
    {500, R"({"status":"online"})"},
    {404, R"({"status":"online"})"},
    {200, "{\"status\":\"online\",\"x\":\"" + std::string(2 << 20, 'a') + "\"}"}, // larger than the bound
  };
  for (const auto& c : cases) {
    FreshRun();
    started = 0;
    TestServer server;
    server.http.Post("/app_configV5.php", [&](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      res.set_content(c.body, "text/html");
    });
    server.Start();
    Connect(server.Root());
    StartUp();
    EXPECT_FALSE(AppConfig::isOnline()) << c.status << " " << c.body.substr(0, 30);
    EXPECT_EQ(started, 1);
  }
}

TEST_F(RoundTripTest, AServerThatNeverAnswersFailsAfterTheBound)
{
  SilentServer silent;
  platform::HttpClient::Limits limits;
  // The backlog lets the connection succeed, so it is the total limit of 300 ms that ends the
  // wait.
  limits.connectMs = 200;
  limits.totalMs = 300;
  Connect("http://127.0.0.1:" + std::to_string(silent.port), "Linux", limits);
  StartUp();
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(AppConfig::isOnline());
  ASSERT_FALSE(errors.empty());
  // Without its first letter the text matches both "Timed out" and "timed out".
  EXPECT_NE(errors[0].find("imed out"), std::string::npos) << errors[0];
}

TEST_F(RoundTripTest, RedirectsAreFollowedOnlyToTheWeb)
{
  TestServer server;
  server.http.Post("/app_configV5.php", [](const httplib::Request& req, httplib::Response& res) {
    // The counter in `r` tells the two requests apart: the first is sent to /moved, the second to
    // a file. Status 307 keeps the method, which is why /moved is registered for POST as well.
    res.set_redirect(req.get_param_value("r") == "1700000000000" ? "/moved" : "file:///etc/hostname", 307);
  });
  server.http.Post("/moved", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"status":"online"})", "application/json");
  });
  server.Start();
  Connect(server.Root());
  std::vector<std::string> answers;
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string& a) { answers.push_back(a); });
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string& a) { answers.push_back(a); });
  ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
  EXPECT_EQ(answers[0], R"({"status":"online"})");
  EXPECT_EQ(answers[1], "") << "a redirect to a file is a failure";

  // The same for an address that is a file from the outset: the callback still runs, with an empty
  // text.
  TovikServer::SetServerRoot("file:///etc");
  bool answered = false;
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string& a) {
    answered = true;
    EXPECT_EQ(a, "");
  });
  ASSERT_TRUE(PumpUntil([&] { return answered; }));
}

// A headless run waits for the answer before its first frame, and the frame delivers it.
TEST_F(RoundTripTest, WaitingForTheAnswerQueuesItForTheNextFrame)
{
  TestServer server;
  server.http.Post("/app_configV5.php", [](const httplib::Request&, httplib::Response& res) {
    // Long enough that WaitIdle really has to wait for the transfer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    res.set_content(R"({"status":"online"})", "application/json");
  });
  server.Start();
  Connect(server.Root());
  std::string answer = "none";
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string& a) { answer = a; });
  // True means the transfer has ended, not that its callback has run: `answer` keeps its old value
  // until RunDue.
  ASSERT_TRUE(http->WaitIdle(5000));
  EXPECT_EQ(answer, "none");
  scheduler.RunDue();
  EXPECT_EQ(answer, R"({"status":"online"})");

  SilentServer silent;
  TovikServer::SetServerRoot("http://127.0.0.1:" + std::to_string(silent.port));
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string& a) { answer = a; });
  EXPECT_FALSE(http->WaitIdle(100)); // still under way: the bound is the caller's
}

TEST_F(RoundTripTest, DestroyingTheClientAbortsAWaitingRequest)
{
  SilentServer silent;
  Connect("http://127.0.0.1:" + std::to_string(silent.port)); // default bound: 10 s
  bool answered = false;
  TovikServer::getAppConfig({{"appid", "a"}}, [&](const std::string&) { answered = true; });
  // Gives the request time to get under way, so that the reset meets a transfer in progress.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  http.reset(); // returns at once: the transfer is aborted, its answer dropped
  // Would run a callback left in the queue, so the check below shows that none was.
  scheduler.RunDue();
  EXPECT_FALSE(answered);
}

TEST_F(RoundTripTest, RegionGateOnTheCarrierChannels)
{
  struct Case {
    const char* channel;
    const char* answer; // nullptr: the service is down
    bool allowed;
  };
  // The same province can stop ads on one channel and not on another: Guangdong stops the first
  // row but not the fourth, Jiangsu the third but not the second. On the carrier channels an empty
  // answer or a dead service also means no ads, while the last row allows them with its service
  // down.
  const std::vector<Case> cases = {
    {"HUAWEI", "China, Guangdong, Shenzhen, 113.88", false},
    {"HUAWEI", "China, Jiangsu, Nanjing", true},
    {"CTC", "CN JiangSu Suzhou", false},
    {"CMCC", "CN Guangdong Shenzhen", true},
    {"CTC", "", false},
    {"CMCC", nullptr, false},
    {"GOOGLE", nullptr, true},
  };
  for (const auto& c : cases) {
    FreshRun();
    TestServer server;
    std::string asked;
    std::mutex lock;
    server.http.Get("/geo", [&](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(lock);
      // The target includes any query, so comparing with "GET /geo" also shows that nothing was
      // added to the address.
      asked = req.method + " " + req.target;
      res.set_content(c.answer ? c.answer : "", "text/plain");
    });
    server.Start();
    Connect("", "Android 13");
    services::ServiceSettings settings;
    // A closed port stands for the dead service, so the request fails by refusal and need not run
    // into a time limit.
    settings.geolocationUrl = c.answer ? server.Root() + "/geo" : "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/geo";
    // Settings and channel are in place before AdHelper::init, which starts the check that the
    // pump below waits for.
    Tovik::SetSettings(settings);
    Tovik::channel = c.channel;
    AdHelper::init();
    ASSERT_TRUE(PumpUntil([] { return AdHelper::RegionGateSettled(); }));
    std::lock_guard<std::mutex> guard(lock);
    // Where the service is down the address points away from this server, so `asked` stays empty
    // and is not compared.
    if (c.answer && std::string(c.channel) != "GOOGLE") {
      EXPECT_EQ(asked, "GET /geo");
    }
    EXPECT_EQ(AdHelper::AdsAllowed(), c.allowed) << c.channel << " " << (c.answer ? c.answer : "down");
  }
}

} // namespace
