#include "services/TovikServer.h"

#include "platform/SharedState.h"
#include "services/ServicesState.h"
#include "services/Tovik.h"
#include "services/util/Base64Util.h"
#include "platform/HttpClient.h"
#include "platform/Scheduler.h"

#include <algorithm>

namespace services {

std::string TovikServer::SERVER_ROOT;

namespace {
std::int64_t lastR = 0;
TovikServer::Transport transport;
}

void TovikServer::SetServerRoot(std::string root)
{
  while (!root.empty() && root.back() == '/')
    root.pop_back();
  SERVER_ROOT = std::move(root);
}

std::string TovikServer::RequestAddress(const std::string& path)
{
  // Two requests within one millisecond would otherwise share an address.
  const std::int64_t r = std::max(Tovik::EpochMs(), lastR + 1);
  lastR = r;
  return SERVER_ROOT + path + "?r=" + std::to_string(r);
}

std::string TovikServer::EncodeRecord(const nlohmann::json& obj)
{
  // Invalid UTF-8 in a value is replaced rather than thrown.
  return Base64Util::encode(obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void TovikServer::Post(const std::string& path, const nlohmann::json& obj, std::function<void(const std::string&)> cb)
{
  platform::HttpClient* http = Tovik::Http();
  if (SERVER_ROOT.empty() || (!http && !transport)) {
    // No request, but the answer still comes between frames like every other answer, so the
    // caller never runs its continuation from inside its own call.
    platform::Scheduler::Main().Post([cb = std::move(cb)] { cb(std::string()); });
    return;
  }
  const std::string url = RequestAddress(path);
  if (transport) {
    transport(url, EncodeRecord(obj), std::move(cb));
    return;
  }
  http->PostForm(url, {{"jsonData", EncodeRecord(obj)}}, [cb = std::move(cb), url](const platform::HttpAnswer& a) {
    if (!a.ok) {
      Tovik::ErrorLog("[config] " + url + ": " + a.error);
      cb(std::string());
      return;
    }
    cb(a.body);
  });
}

void TovikServer::SetTransport(Transport t) { transport = std::move(t); }

void TovikServer::getAppConfig(const nlohmann::json& obj, std::function<void(const std::string&)> cb)
{
  Post(CONFIG_PATH, obj, std::move(cb));
}

void TovikServer::ResetForTests()
{
  SERVER_ROOT.clear();
  lastR = 0;
  transport = nullptr;
}

} // namespace services

namespace {
const platform::SharedState::Entry resetServices{platform::SharedState::Layer::Services, &services::ServicesState::Reset};
}
