#pragma once
#include "services/util/XmlElement.h"

#include <optional>
#include <string>

namespace services {

/// The values read from the application descriptor (assets/application.xml): its identifier,
/// version number and label and the `name` element, all taken in the root element's namespace.
/// Absent elements read as the empty text.
class AppDescriptor {
public:
  std::string id;
  std::string versionNumber;
  std::string versionLabel;
  std::optional<XmlElement> name; ///< the `name` element, plain text or localized `text` children

  /// Reads descriptor XML; on bad XML the values stay empty and `error` names what is wrong.
  static AppDescriptor Parse(const std::string& xml, std::string* error = nullptr);
  /// Reads the file at `path`; `error` names the file when it cannot be read or parsed.
  static AppDescriptor Load(const std::string& path, std::string* error = nullptr);
};

} // namespace services
