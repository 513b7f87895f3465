/*
 * Checks the exact text of the report's lines: the memory line, whose unit and precision change
 * with how many decimal digits the byte count has; the resolution heading that opens each
 * resolution's block; and the joining of lines into bytes with CRLF endings.
 */
#include "report/report_lines.h"

#include <gtest/gtest.h>

namespace tamsendor::report {
namespace {

TEST(ReportLinesTest, MemoryWordingFollowsTheDigitCount) {
  struct Case {
    std::uint64_t bytes;
    const char* separator;
    const char* line;
  };
  // Worked from the cases: under eight digits there is no line; eight or nine digits give MB to
  // two places (805306368 / 1048576 = 768.00); ten digits give GB to one place (9999999999 gives
  // 9.3); eleven or more give whole GB without blanks (10000000000 gives 9GB).
  const Case cases[] = {
      {805306368, ".", "   <FONT size=2><b>System memory:</b> 768.00 MB </FONT><br>"},
      {536870912, ".", "   <FONT size=2><b>System memory:</b> 512.00 MB </FONT><br>"},
      {999999999, ".", "   <FONT size=2><b>System memory:</b> 953.67 MB </FONT><br>"},
      {1000000000, ".", "   <FONT size=2><b>System memory:</b> 0.9 GB </FONT><br>"},
      {2147483648, ".", "   <FONT size=2><b>System memory:</b> 2.0 GB </FONT><br>"},
      {2147483648, ",", "   <FONT size=2><b>System memory:</b> 2,0 GB </FONT><br>"},
      {805306368, ",", "   <FONT size=2><b>System memory:</b> 768,00 MB </FONT><br>"},
      {9999999999, ".", "   <FONT size=2><b>System memory:</b> 9.3 GB </FONT><br>"},
      {10000000000, ".", "   <FONT size=2><b>System memory:</b> 9GB</FONT><br>"},
      {34359738368, ".", "   <FONT size=2><b>System memory:</b> 32GB</FONT><br>"},
      {10000000, ".", "   <FONT size=2><b>System memory:</b> 9.54 MB </FONT><br>"},
      {9999999, ".", ""},
      {0, ".", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MemoryLine({c.bytes, false}, c.separator), c.line) << c.bytes << " " << c.separator;
}

// A row of the table without blanks around the sign, the user's own size with them.
TEST(ReportLinesTest, ResolutionHeadings) {
  struct Case {
    core::Resolution resolution;
    const char* heading;
  };
  // \xD7 is the multiplication sign as one ISO-8859-1 byte, the page's own encoding.
  const Case cases[] = {
      {core::ResolutionOfRow(0),
       "<BR><B><FONT size=5>Resolution: 640\xD7"
       "480</FONT></B><BR>"},
      {core::ResolutionOfRow(3),
       "<BR><B><FONT size=5>Resolution: 1280\xD7"
       "1024</FONT></B><BR>"},
      {core::ResolutionOfRow(5),
       "<BR><B><FONT size=5>Resolution: 2048\xD7"
       "1536</FONT></B><BR>"},
      {core::ResolutionOfRow(6),
       "<BR><B><FONT size=5>Resolution: 1280\xD7"
       "768 (HD WideScreen)</FONT></B><BR>"},
      {core::ResolutionOfRow(8),
       "<BR><B><FONT size=5>Resolution: 1920\xD7"
       "1200 (HD WideScreen)</FONT></B><BR>"},
      {*core::CustomResolutionOf("1440", "900"),
       "<BR><B><FONT size=5>Resolution: 1440 \xD7 900 (Custom)</FONT></B><BR>"},
  };
  for (const Case& c : cases) {
    ReportLines lines;
    AppendResolutionBlock(lines, c.resolution, {});
    // The block has eleven lines even with no results given; only its first line, the heading, is
    // compared.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], c.heading) << c.resolution.Tag;
  }
}

TEST(ReportLinesTest, EveryLineEndsWithCrLf) {
  EXPECT_EQ(ReportBytes({"a", "", "b"}), "a\r\n\r\nb\r\n");
  // An empty list gives no bytes at all, not a lone line break.
  EXPECT_EQ(ReportBytes({}), "");
}

}  // namespace
}  // namespace tamsendor::report
