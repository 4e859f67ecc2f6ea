/*
 * Parses a whole XML text into a tree of elements by recursive descent. A reader moves one
 * position through the source: it skips the prolog, reads the root element and, through recursion,
 * its children, then accepts nothing but trailing comments, instructions and space. Namespace
 * declarations pass down as a scope that each element copies and extends. A syntax error at any
 * depth is thrown as a private exception, which the public entry point turns into an empty result
 * and a message.
 */
#include "services/util/XmlElement.h"

#include <map>
#include <stdexcept>

namespace services {

namespace {

// A separate type lets Parse catch syntax errors alone; other exceptions, such as failed
// allocation, pass through to the caller.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Scope = std::map<std::string, std::string>; // prefix ("" for default) -> URI

class Reader {
public:
  explicit Reader(const std::string& s) : src(s) {}

  XmlElement Document()
  {
    SkipMisc();
    if (!Peek("<"))
      Fail("no root element");
    Scope scope;
    // The xml prefix is bound without a declaration in the document, so names using it resolve.
    scope["xml"] = "http://www.w3.org/XML/1998/namespace";
    XmlElement root = Element(scope, 0);
    SkipMisc();
    if (pos != src.size())
      Fail("content after the root element");
    return root;
  }

  [[noreturn]] void Fail(const std::string& why) const
  {
    int line = 1;
    for (std::size_t i = 0; i < pos && i < src.size(); ++i)
      line += src[i] == '\n';
    throw ParseError("line " + std::to_string(line) + ": " + why);
  }

private:
  // Held by reference: the source string must outlive the reader.
  const std::string& src;
  std::size_t pos = 0;

  // Near the end of the source the comparison sees a shorter string and is simply false. The
  // position must not exceed the source size, or compare would throw.
  bool Peek(const char* s) const { return src.compare(pos, std::char_traits<char>::length(s), s) == 0; }
  bool AtEnd() const { return pos >= src.size(); }
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  // Defined by exclusion, so this accepts more than XML names allow, for instance a leading digit.
  // The colon is accepted, which keeps a prefix and its local name together.
  static bool IsNameChar(char c)
  {
    return !IsSpace(c) && c != '<' && c != '>' && c != '/' && c != '=' && c != '"' && c != '\'' && c != '&';
  }

  void SkipSpace()
  {
    while (!AtEnd() && IsSpace(src[pos]))
      ++pos;
  }

  void SkipPast(const char* end, const char* what)
  {
    // The position is unchanged when the terminator is missing, so the error names the line where
    // the construct starts.
    const std::size_t at = src.find(end, pos);
    if (at == std::string::npos)
      Fail(std::string("unterminated ") + what);
    pos = at + std::char_traits<char>::length(end);
  }

  // Prolog, comments and processing instructions around the root.
  void SkipMisc()
  {
    for (;;) {
      SkipSpace();
      if (Peek("\xEF\xBB\xBF"))
        pos += 3;
      else if (Peek("<?"))
        SkipPast("?>", "processing instruction");
      else if (Peek("<!--"))
        SkipPast("-->", "comment");
      else if (Peek("<!"))
        Fail("document type declarations are not supported");
      else
        return;
    }
  }

  std::string Name()
  {
    const std::size_t start = pos;
    while (!AtEnd() && IsNameChar(src[pos]))
      ++pos;
    if (pos == start)
      Fail("expected a name");
    return src.substr(start, pos - start);
  }

  // Works in a single pass and does not rescan its output: "&amp;lt;" becomes the text "&lt;", not
  // "<".
  std::string Decode(const std::string& s)
  {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '&') {
        out += s[i];
        continue;
      }
      const std::size_t semi = s.find(';', i);
      if (semi == std::string::npos)
        Fail("unterminated entity");
      const std::string ent = s.substr(i + 1, semi - i - 1);
      if (ent == "amp")
        out += '&';
      else if (ent == "lt")
        out += '<';
      else if (ent == "gt")
        out += '>';
      else if (ent == "quot")
        out += '"';
      else if (ent == "apos")
        out += '\'';
      else if (ent.size() > 1 && ent[0] == '#')
        AppendUtf8(out, CodePoint(ent));
      else
        Fail("unknown entity &" + ent + ";");
      // Moves to the semicolon; the loop increment then steps past it.
      i = semi;
    }
    return out;
  }

  // Takes the text between '&' and ';'. For "#x41" the digits are "41", giving 4 * 16 + 1 = 65,
  // the letter A.
  unsigned long CodePoint(const std::string& ent)
  {
    const bool hex = ent[1] == 'x' || ent[1] == 'X';
    const std::string digits = ent.substr(hex ? 2 : 1);
    // Eight digits reach at most 0xFFFFFFFF, which fits even a 32-bit unsigned long, so the sum
    // below cannot wrap before the range check.
    if (digits.empty() || digits.size() > 8)
      Fail("bad character reference &" + ent + ";");
    unsigned long cp = 0;
    for (char c : digits) {
      int d;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (hex && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (hex && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      else
        Fail("bad character reference &" + ent + ";");
      cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    // Zero, surrogates and values above 0x10FFFF are refused, so AppendUtf8 gets just values it
    // can encode.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      Fail("bad character reference &" + ent + ";");
    return cp;
  }

  // Writes one to four bytes by size. For 0xE9 the lead byte is 0xC0 | 3 = 0xC3 and the next is
  // 0x80 | 0x29 = 0xA9.
  static void AppendUtf8(std::string& out, unsigned long cp)
  {
    if (cp < 0x80) {
      out += char(cp);
    } else if (cp < 0x800) {
      out += char(0xC0 | (cp >> 6));
      out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += char(0xE0 | (cp >> 12));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    } else {
      out += char(0xF0 | (cp >> 18));
      out += char(0x80 | ((cp >> 12) & 0x3F));
      out += char(0x80 | ((cp >> 6) & 0x3F));
      out += char(0x80 | (cp & 0x3F));
    }
  }

  static std::string Prefix(const std::string& qname)
  {
    const auto colon = qname.find(':');
    return colon == std::string::npos ? std::string() : qname.substr(0, colon);
  }

  // Expects the position on '<' and leaves it just after the element's end, so the caller can go
  // on from there.
  XmlElement Element(const Scope& outer, int depth)
  {
    // Bounds the recursion, and with it the stack use, on hostile or broken nesting. The root has
    // depth 0, so 65 levels are accepted.
    if (depth > 64)
      Fail("elements nested too deeply");
    const std::size_t start = pos;
    ++pos; // '<'
    XmlElement e;
    e.name = Name();
    // A copy, so declarations made here reach the children but not the siblings or the parent.
    Scope scope = outer;
    for (;;) {
      SkipSpace();
      if (AtEnd())
        Fail("unterminated start tag <" + e.name + ">");
      if (src[pos] == '>' || Peek("/>"))
        break;
      std::string attr = Name();
      SkipSpace();
      if (AtEnd() || src[pos] != '=')
        Fail("attribute " + attr + " has no value");
      ++pos;
      SkipSpace();
      if (AtEnd() || (src[pos] != '"' && src[pos] != '\''))
        Fail("attribute " + attr + " is not quoted");
      const char quote = src[pos++];
      const std::size_t end = src.find(quote, pos);
      if (end == std::string::npos)
        Fail("unterminated attribute " + attr);
      // The closing quote is found in the raw text before decoding, so a &quot; inside the value
      // does not end it.
      std::string value = Decode(src.substr(pos, end - pos));
      pos = end + 1;
      // Declarations extend the scope and also stay in the attribute list. This must come before
      // the move below, which empties both strings.
      if (attr == "xmlns")
        scope[""] = value;
      else if (attr.rfind("xmlns:", 0) == 0)
        scope[attr.substr(6)] = value;
      e.attributes.emplace_back(std::move(attr), std::move(value));
    }
    // Resolved after the attribute loop because the element's own xmlns declarations may bind its
    // prefix. An unprefixed name without a default namespace keeps an empty ns, whereas an unbound
    // prefix is an error.
    const std::string prefix = Prefix(e.name);
    e.localName = prefix.empty() ? e.name : e.name.substr(prefix.size() + 1);
    if (auto it = scope.find(prefix); it != scope.end())
      e.ns = it->second;
    else if (!prefix.empty())
      Fail("undeclared namespace prefix " + prefix);

    if (Peek("/>")) {
      pos += 2;
      e.raw = src.substr(start, pos - start);
      return e;
    }
    ++pos; // '>'
    for (;;) {
      if (AtEnd())
        Fail("element <" + e.name + "> is not closed");
      if (Peek("</")) {
        pos += 2;
        const std::string closing = Name();
        SkipSpace();
        // Compared as written, prefix included, so another prefix for the same namespace does not
        // close the element.
        if (closing != e.name)
          Fail("</" + closing + "> closes <" + e.name + ">");
        if (AtEnd() || src[pos] != '>')
          Fail("unterminated end tag </" + closing + ">");
        ++pos;
        e.raw = src.substr(start, pos - start);
        return e;
      }
      // Longer markers are tested before shorter ones: "<!--" and "<![CDATA[" before "<!", and a
      // bare '<' last, as a child element.
      if (Peek("<!--")) {
        SkipPast("-->", "comment");
      } else if (Peek("<![CDATA[")) {
        pos += 9;
        const std::size_t end = src.find("]]>", pos);
        if (end == std::string::npos)
          Fail("unterminated CDATA section");
        // CDATA is appended undecoded, so "&amp;" stays as five characters here.
        e.text += src.substr(pos, end - pos);
        pos = end + 3;
      } else if (Peek("<?")) {
        SkipPast("?>", "processing instruction");
      } else if (Peek("<!")) {
        Fail("declarations are not allowed inside elements");
      } else if (src[pos] == '<') {
        e.children.push_back(Element(scope, depth + 1));
      } else {
        const std::size_t end = src.find('<', pos);
        const std::size_t stop = end == std::string::npos ? src.size() : end;
        // Text runs are joined without a mark where children stood: "a<b/>c" gives "ac".
        e.text += Decode(src.substr(pos, stop - pos));
        pos = stop;
      }
    }
  }
};

} // namespace

// `error` may be null and is left untouched on success.
std::optional<XmlElement> XmlElement::Parse(const std::string& source, std::string* error)
{
  Reader reader(source);
  try {
    return reader.Document();
  } catch (const ParseError& e) {
    if (error)
      *error = e.what();
    return std::nullopt;
  }
}

// The pointer refers into this element's own `children`, so it becomes invalid when that vector is
// changed or the element is destroyed. Null means no match.
const XmlElement* XmlElement::Child(const std::string& local, const std::string& nsUri) const
{
  for (const auto& c : children)
    if (c.localName == local && c.ns == nsUri)
      return &c;
  return nullptr;
}

} // namespace services
