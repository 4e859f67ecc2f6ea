// The reference configuration service: answers POST /app_configV5.php from a JSON file.
//   config-server --config FILE [--port N] [--host ADDRESS]
// --port 0 takes any free port; the port in use is printed on the first line.
#include "ConfigService.h"

#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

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
    // Each option takes a value, so a lone last argument is rejected here before its name is
    // looked at.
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
      // "80x" leaves `end` at the x and fails; an empty value leaves `*end` zero, hence its own
      // test. Overflow saturates in strtol and falls to the range check.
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

  httplib::Server server;
  server.set_payload_max_length(64 * 1024);
  // The handler holds `service` by reference from httplib's worker threads; main keeps it alive by
  // blocking in listen_after_bind.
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

  // Binding apart from listening makes the real port known before serving starts. Both branches
  // give -1 on failure.
  int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, static_cast<int>(port)) ? static_cast<int>(port) : -1);
  if (bound < 0) {
    std::fprintf(stderr, "config-server: cannot listen on %s:%ld\n", host.c_str(), port);
    return 1;
  }
  std::printf("config-server listening on %s port %d\n", host.c_str(), bound);
  // Piped stdout is buffered and the next call blocks, so without the flush a waiting reader would
  // not see the port.
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
