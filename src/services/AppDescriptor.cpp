/*
 * Turns descriptor XML into plain values. Load reads the file under a size limit and hands the
 * text to Parse, which takes the wanted children of the root and trims the text values.
 */
#include "services/AppDescriptor.h"

#include "platform/BoundedInput.h"

namespace services {

namespace {

std::string Trim(const std::string& s)
{
  const auto first = s.find_first_not_of(" \t\r\n");
  // Text of nothing but whitespace ends here; substr would throw if given npos as its start.
  if (first == std::string::npos)
    return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

} // namespace

AppDescriptor AppDescriptor::Parse(const std::string& xml, std::string* error)
{
  AppDescriptor d;
  std::string why;
  auto root = XmlElement::Parse(xml, &why);
  if (!root) {
    if (error)
      *error = why;
    return d;
  }
  auto textOf = [&](const char* local) {
    // Using the root's own namespace avoids tying the lookup to one fixed namespace.
    const XmlElement* e = root->Child(local, root->ns);
    return e ? Trim(e->text) : std::string();
  };
  d.id = textOf("id");
  d.versionNumber = textOf("versionNumber");
  d.versionLabel = textOf("versionLabel");
  if (const XmlElement* n = root->Child("name", root->ns))
    d.name = *n;
  return d;
}

AppDescriptor AppDescriptor::Load(const std::string& path, std::string* error)
{
  std::string text, why;
  if (platform::BoundedInput::ReadFile(path, platform::BoundedInput::DOCUMENT.maxBytes, text, why) !=
      platform::BoundedInput::Read::Ok) {
    if (error)
      *error = path + ": cannot be read" + (why.empty() ? std::string() : " (" + why + ")");
    return {};
  }
  AppDescriptor d = Parse(text, &why);
  // Parse leaves why untouched on success.
  if (!why.empty() && error)
    *error = path + ": " + why;
  return d;
}

} // namespace services
