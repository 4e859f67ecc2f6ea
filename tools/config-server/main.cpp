// The reference configuration service: answers POST /app_configV5.php from a JSON file.
//   config-server --config FILE [--port N] [--host ADDRESS]
// --port 0 takes any free port; the port in use is printed on the first line.
//
// A request is one small form POST sent at once, so the server is strict with clients that are
// slow or idle: a connection that sends nothing for a second is closed, one that does not take
// its answer within two seconds too, and a kept-alive connection serves a bounded number of
// requests before it gives its thread to the next. Each open connection holds one of a fixed
// pool of threads; a bounded number more wait for one, then the kernel's listen queue. A client
// that trickles its request faster than the read bound still holds its thread until it is done:
// more of those than threads is a job for a proxy in front.
#include "ConfigService.h"
#include "WorkerPool.h"

#include <httplib.h>

#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t WORKERS = 256;
constexpr std::size_t WAITING = 1024;
constexpr int BACKLOG = 1024;
constexpr time_t READ_SECONDS = 1;
constexpr time_t WRITE_SECONDS = 2;
constexpr time_t KEEP_ALIVE_SECONDS = 1;
constexpr std::size_t KEEP_ALIVE_REQUESTS = 100;

// The listening socket is the server's own; the library listens with a queue of 5, which
// drops connections (to be retried a second later) whenever a few hundred arrive at once.
// Listening again on Linux only sets the queue's length.
class HttpServer final : public httplib::Server {
public:
  void WidenBacklog(int backlog) { ::listen(svr_sock_, backlog); }
};

// Exit status 2 marks a bad command line; main returns 1 when loading, binding or listening fails.
int Usage(const char* why)
{
  std::fprintf(stderr, "config-server: %s\nusage: config-server --config FILE [--port N] [--host ADDRESS]\n", why);
  return 2;
}

} // namespace

int main(int argc, char** argv)
{
  std::string configPath;
  std::string host = "127.0.0.1";
  long port = 8080;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc)
      return Usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--config") {
      configPath = value;
    } else if (arg == "--host") {
      host = value;
    } else if (arg == "--port") {
      char* end = nullptr;
      port = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end || port < 0 || port > 65535)
        return Usage(("bad port " + value).c_str());
    } else {
      return Usage(("unknown option " + arg).c_str());
    }
  }
  if (configPath.empty())
    return Usage("--config is required");

  std::string error;
  auto service = ConfigService::Load(configPath, &error);
  if (!service) {
    std::fprintf(stderr, "config-server: %s\n", error.c_str());
    return 1;
  }

  HttpServer server;
  server.set_payload_max_length(64 * 1024);
  server.new_task_queue = [] { return new WorkerPool(WORKERS, WAITING); };
  server.set_read_timeout(READ_SECONDS, 0);
  server.set_write_timeout(WRITE_SECONDS, 0);
  server.set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
  server.set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
  // The head and the body of an answer go out as two writes: without this the body waits for
  // the client's delayed acknowledgement of the head, 40 ms on every kept-alive request.
  server.set_tcp_nodelay(true);
  server.Post("/app_configV5.php", [&](const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("jsonData")) {
      res.status = 400;
      res.set_content(R"({"err":"no jsonData field."})", "application/json");
      return;
    }
    auto [status, body] = service->Handle(req.get_param_value("jsonData"));
    res.status = status;
    res.set_content(body, "application/json");
  });

  int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, static_cast<int>(port)) ? static_cast<int>(port) : -1);
  if (bound < 0) {
    std::fprintf(stderr, "config-server: cannot listen on %s:%ld\n", host.c_str(), port);
    return 1;
  }
  server.WidenBacklog(BACKLOG);
  std::printf("config-server listening on %s port %d\n", host.c_str(), bound);
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
