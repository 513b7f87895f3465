#include "report/html_text.h"

#include <gtest/gtest.h>

namespace tamsendor::report {
namespace {

// Each text as the report's ISO-8859-1 page writes it and as a UTF-8 page does.
TEST(HtmlTextTest, EscapesMarkupAndWritesTheCharactersThePageCanHold) {
  struct Case {
    const char* utf8;
    const char* latin1Page;
    const char* utf8Page;
  };
  const Case cases[] = {
      {"Radeon X1950 Pro", "Radeon X1950 Pro", "Radeon X1950 Pro"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;",
       "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"AT&T \"fast\" rig", "AT&amp;T &quot;fast&quot; rig", "AT&amp;T &quot;fast&quot; rig"},
      {"it's", "it's", "it's"},  // the pages quote their attributes with "
      {"1024 \xC3\x97 768", "1024 \xD7 768", "1024 \xC3\x97 768"},  // × is one byte in ISO-8859-1
      {"Gr\xC3\xA4"
       "fikkarte",
       "Gr\xE4"
       "fikkarte",
       "Gr\xC3\xA4"
       "fikkarte"},                                             // ä
      {"\xE2\x82\xAC 300", "&#8364; 300", "\xE2\x82\xAC 300"},  // € is not in ISO-8859-1
      {"\xE6\x97\xA5\xE6\x9C\xAC", "&#26085;&#26412;", "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"\xF0\x9F\x98\x80", "&#128512;", "\xF0\x9F\x98\x80"},
      {"bad \xFF byte", "bad &#65533; byte", "bad \xEF\xBF\xBD byte"},
      {"cut \xE2\x82", "cut &#65533;&#65533;", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "overlong &#65533;&#65533;", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      // XML allows no control character but tab and line breaks, not even as a reference.
      {"bell\x07 rings", "bell\x07 rings", "bell\xEF\xBF\xBD rings"},
      {"tab\tline\r\n", "tab\tline\r\n", "tab\tline\r\n"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HtmlLatin1(c.utf8), c.latin1Page) << c.utf8;
    EXPECT_EQ(HtmlUtf8(c.utf8), c.utf8Page) << c.utf8;
  }
  EXPECT_EQ(HtmlUtf8(std::string_view("nul\0end", 7)),
            "nul\xEF\xBF\xBD"
            "end");
}

}  // namespace
}  // namespace tamsendor::report
