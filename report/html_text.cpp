#include "report/html_text.h"

#include <cstdint>

#include "text/utf8.h"

namespace tamsendor::report {

namespace {

// The entity of a character that would otherwise be read as markup; nullptr for any other.
const char* MarkupEntity(char32_t c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return nullptr;
  }
}

// A control character other than tab and line breaks, which XML does not allow in a document at
// all, not even as a reference.
bool IsForbiddenInXml(char32_t c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// `utf8` with the markup characters as entities and every other character as `write` appends
// it.
template <typename Write>
std::string Escaped(std::string_view utf8, Write write) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = text::NextCharacter(utf8, at);
    if (const char* entity = MarkupEntity(c))
      out += entity;
    else
      write(out, c);
  }
  return out;
}

}  // namespace

std::string HtmlLatin1(std::string_view utf8) {
  return Escaped(utf8, [](std::string& out, char32_t c) {
    if (c <= 0xFF)
      out += static_cast<char>(c);
    else
      out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
  });
}

std::string HtmlUtf8(std::string_view utf8) {
  return Escaped(utf8, [](std::string& out, char32_t c) {
    text::AppendUtf8(out, IsForbiddenInXml(c) ? text::kReplacementCharacter : c);
  });
}

}  // namespace tamsendor::report
