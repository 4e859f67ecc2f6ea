#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

/// A small, non-validating XML reader for the application descriptor: elements with their
/// namespace, attributes, text and raw source. No DTDs; the five named entities and numeric
/// character references are decoded.
class XmlElement {
public:
  std::string name;      ///< qualified name as written
  std::string localName; ///< name without its prefix
  std::string ns;        ///< namespace URI in scope, empty when none
  std::vector<std::pair<std::string, std::string>> attributes; ///< qualified name, decoded value
  std::vector<XmlElement> children;
  std::string text; ///< the element's own character data, children left out
  std::string raw;  ///< the element's source, from '<' to the end of its closing tag

  /// The root element of `source`, or nothing with `error` set (line number and reason).
  static std::optional<XmlElement> Parse(const std::string& source, std::string* error = nullptr);

  /// First direct child with this local name and namespace.
  const XmlElement* Child(const std::string& local, const std::string& nsUri) const;
  bool HasElementChildren() const { return !children.empty(); }
};

} // namespace services
