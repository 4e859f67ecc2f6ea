/*
 * Reads extension values by testing each possible type in turn, and keeps the status listeners of
 * a context. DispatchStatus calls them in order of registration from a copy whose entries share
 * the functions, so a listener that removes itself stays alive until it returns.
 */
#include "services/ext/ExtensionContext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace services {

bool IsTrueLike(const ExtensionValue& v)
{
  if (const bool* b = std::get_if<bool>(&v))
    return *b;
  // NaN needs its own test, because it compares unequal to zero.
  if (const double* d = std::get_if<double>(&v))
    return *d != 0 && !std::isnan(*d);
  if (const std::string* s = std::get_if<std::string>(&v))
    return !s->empty();
  return false;
}

bool IsTrue(const ExtensionValue& v)
{
  const bool* b = std::get_if<bool>(&v);
  return b && *b;
}

std::string ToLogText(const ExtensionValue& v)
{
  if (const bool* b = std::get_if<bool>(&v))
    return *b ? "true" : "false";
  if (const double* d = std::get_if<double>(&v)) {
    if (std::isnan(*d))
      return "NaN";
    char buf[32];
    // Whole numbers below 1e15 are written without a fraction or exponent: 3.0 gives "3", 0.5
    // gives "0.5" and 1e15 gives "1e+15".
    if (std::floor(*d) == *d && std::fabs(*d) < 1e15)
      std::snprintf(buf, sizeof buf, "%.0f", *d);
    else
      std::snprintf(buf, sizeof buf, "%.15g", *d);
    return buf;
  }
  if (const std::string* s = std::get_if<std::string>(&v))
    return *s;
  return "null";
}

ExtensionContext::ListenerId ExtensionContext::AddStatusListener(Listener fn)
{
  // Ids only count up, so a removed listener's id is not reused.
  const ListenerId id = nextId++;
  listeners.emplace_back(id, std::make_shared<Listener>(std::move(fn)));
  return id;
}

void ExtensionContext::RemoveStatusListener(ListenerId id)
{
  listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; }),
                  listeners.end());
}

void ExtensionContext::DispatchStatus(const std::string& code, const std::string& level)
{
  // Listeners may add or remove listeners while a notice is delivered; they see the next one.
  const auto snapshot = listeners;
  const StatusEvent event{code, level};
  for (const auto& [id, fn] : snapshot)
    (*fn)(event);
}

} // namespace services
