/*
 * Builds the benchmark report page as a list of HTML lines, which ReportBytes joins into the
 * file's bytes. AppendHeader opens the document and writes the system and graphics facts,
 * AppendResolutionBlock and the score functions add each resolution's settings and results, and
 * AppendSummary draws bars scaled to the best result. AppendFooter closes the body and html tags,
 * so it belongs last. Text taken from data goes through HtmlLatin1 to match the page's ISO-8859-1
 * declaration, while labels and markup are written as they stand.
 */
#include "report/report_lines.h"

#include <algorithm>

#include "core/resolution_table.h"
#include "report/html_text.h"
#include "report/score_number.h"
#include "core/maker.h"

namespace tamsendor::report {

namespace {

constexpr char kTimes[] = "\xD7";  // "×" in ISO-8859-1
constexpr char kFontLine[] = "   <FONT size=2><b>";
constexpr char kFontEnd[] = "</FONT><br>";
constexpr char kVgaHeading[] =
    "   <align=\"left\"><span class=\"style4\">VGA Information</span><br>";

// "   <FONT size=2><b>Label:</b> value</FONT><br>"
std::string FactLine(std::string_view label, std::string_view value) {
  // Only the value is escaped; the label goes in raw, so it must be a literal without markup
  // characters.
  return std::string(kFontLine) + std::string(label) + "</b> " + HtmlLatin1(value) + kFontEnd;
}

// FixedDecimals writes a point, which is swapped for the user's separator: 2.5 with one decimal
// and "," gives "2,5".
std::string Fixed(double value, int decimals, std::string_view decimalSeparator) {
  std::string text = FixedDecimals(value, decimals);
  if (const auto point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimalSeparator);
  return text;
}

// A custom 1600 by 900 reads "1600 × 900" and a table row reads "1024×768". The escaped remark
// follows the height directly, so any spacing before it must be inside the remark.
std::string Heading(const core::Resolution& resolution) {
  // The user's own size is named with blanks around the sign, a row of the table without.
  const std::string times = resolution.Custom ? std::string(" ") + kTimes + " " : kTimes;
  return "<BR><B><FONT size=5>Resolution: " + std::to_string(resolution.Width) + times +
         std::to_string(resolution.Height) + HtmlLatin1(resolution.Remark) + "</FONT></B><BR>";
}

std::string Switch(bool on) {
  return on ? "Enabled" : "Disabled";
}

}  // namespace

// The unit follows the number of digits in the byte count. Eleven or more give whole gigabytes
// from WholeGigabytes, ten give gigabytes to one decimal (2147483648 gives "2.0 GB "), eight or
// nine give megabytes to two decimals (536870912 gives "512.00 MB "), and fewer give an empty
// string.
std::string MemoryLine(const SystemMemory& memory, std::string_view decimalSeparator) {
  const std::uint64_t bytes = memory.Bytes;
  const std::size_t digits = std::to_string(bytes).size();
  std::string figure;
  if (digits >= 11)
    figure = std::to_string(WholeGigabytes(memory)) + "GB";
  else if (digits == 10)
    figure = Fixed(static_cast<double>(bytes) / 1073741824.0, 1, decimalSeparator) + " GB ";
  else if (digits >= 8)
    figure = Fixed(static_cast<double>(bytes) / 1048576.0, 2, decimalSeparator) + " MB ";
  else
    return {};
  return std::string(kFontLine) + "System memory:</b> " + figure + kFontEnd;
}

void AppendHeader(ReportLines& lines, const HeaderFacts& facts, std::string_view decimalSeparator) {
  lines.insert(
      lines.end(),
      {
          "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
          "\"http://www.w3.org/TR/html4/loose.dtd\">",
          "<html>",
          "<head>",
          "<title>Tamsendor - " + HtmlLatin1(core::kMakerSite) + "</title>",
          "<style type=\"text/css\">",
          "<!--",
          ".style4 {",
          "\tcolor: #0066FF;",
          "\tfont-weight: bold;",
          "}",
          ".style5 {color: #990000}",
          ".style6 {color: #0066FF}",
          ".style7 {",
          "font-size: 36px;",
          "font-weight: bold;)",
          "}",
          "-->",
          "</style>",
          "<meta http-equiv=\"Content-Type\" content=\"text/html; "
          "charset=iso-8859-1\"></head>",
          "<body>",
          "<p align=\"center\" class=\"style7\">Tamsendor</p><br>",
          "   <FONT size=2>The benchmark started at " + HtmlLatin1(facts.DisplayStamp) + kFontEnd,
          "<p align=\"left\"><span class=\"style4\">System Information<br></span>",
          FactLine("Operating system:", facts.OsProductName),
      });
  // An empty line, for a memory size under 10,000,000 bytes, leaves the memory line out.
  if (std::string memory = MemoryLine(facts.Memory, decimalSeparator); !memory.empty())
    lines.push_back(std::move(memory));
  lines.push_back(FactLine("CPU:", facts.CpuName));
  // CpuSpeedMhz is a number, so it needs no escaping.
  lines.push_back(std::string(kFontLine) + "CPU speed:</b> " + std::to_string(facts.CpuSpeedMhz) +
                  " MHz" + kFontEnd);
  lines.push_back(FactLine("Sound system:", facts.DirectX.Sound));

  const platform::AtiAdapterInfo& ati = facts.Ati;
  // The ATI and display-class blocks are independent, so when both are valid the page gets two VGA
  // headings in a row.
  if (ati.Valid) {
    lines.push_back(kVgaHeading);
    lines.push_back(FactLine("Graphics card:", ati.CardName));
    // The bus type is printed only when the memory type is known too, though the memory type
    // itself is never printed.
    if (!ati.BusType.empty() && !ati.MemoryType.empty())
      lines.push_back(FactLine("Bustype:", ati.BusType));
    lines.push_back(FactLine("Memory:", facts.DirectX.DisplayMemory));
    lines.push_back(FactLine("Current VPU speed:", ati.CoreClock));
    lines.push_back(FactLine("Current memory speed:", ati.MemoryClock));
    lines.push_back(FactLine("Driver version:", facts.DirectX.DriverVersion));
  }
  const platform::DisplayClassInfo& display = facts.DisplayClass;
  if (display.Valid) {
    lines.push_back(kVgaHeading);
    lines.push_back(FactLine("Graphics card:", display.DriverDesc));
    lines.push_back(FactLine("Memory:", facts.DirectX.DisplayMemory));
    lines.push_back(FactLine("Current GPU speed:", display.GpuSpeed));
    lines.push_back(FactLine("Current memory speed:", display.MemorySpeed));
    lines.push_back(FactLine("Driver version:", facts.DirectX.DriverVersion));
  }
  // DirectX's own card name is the fallback, used only when neither detailed source is valid.
  if (!ati.Valid && !display.Valid) {
    lines.push_back(kVgaHeading);
    lines.push_back(FactLine("Graphics card:", facts.DirectX.CardName));
    lines.push_back(FactLine("Memory:", facts.DirectX.DisplayMemory));
    lines.push_back(FactLine("Driver version:", facts.DirectX.DriverVersion));
  }

  // The note is optional; without one no comment line appears.
  if (!facts.Note.empty()) {
    lines.push_back("<FONT size=2><span class=\"style6\">Comment:</span> " +
                    HtmlLatin1(facts.Note) + kFontEnd);
  }
  lines.push_back("<hr>");
}

void AppendResolutionBlock(ReportLines& lines, const core::Resolution& resolution,
                           const BlockSettings& settings) {
  // Same escaping rule as FactLine: the label goes in raw and the value is escaped.
  auto setting = [](std::string_view label, std::string_view value) {
    return "<b>" + std::string(label) + ":</b> " + HtmlLatin1(value) + "<br>";
  };
  lines.insert(lines.end(), {
                                Heading(resolution),
                                setting("Demo", settings.DemoCaption),
                                setting("Detail", settings.DetailLevelName),
                                setting("High Dynamic Range", settings.HighDynamicRange),
                                setting("Heapsize", settings.Heapsize),
                                setting("Motion Blur", settings.MotionBlur),
                                setting("DirectX Level", settings.DirectXLevel),
                                setting("Antialising mode", settings.Antialiasing),
                                setting("Filtering mode", settings.Filtering),
                                setting("Fast Z", Switch(settings.FastZ)),
                                setting("Color Correction", Switch(settings.ColorCorrection)),
                            });
}

// A single run ends its block with the styled score and a rule. Several runs each get a plain
// AppendRunScore line and are closed by AppendAverage instead.
void AppendSingleRunScore(ReportLines& lines, std::string_view scoreText) {
  lines.push_back("<span class=\"style5\"><b>Score = " + HtmlLatin1(scoreText) +
                  " FPS</b></span><br>");
  lines.push_back("<br><HR>");
}

void AppendRunScore(ReportLines& lines, std::string_view scoreText) {
  lines.push_back("<b>Score = " + HtmlLatin1(scoreText) + " FPS</b><br>");
}

void AppendAverage(ReportLines& lines, int average) {
  lines.push_back("<span class=\"style5\"><b>Average score = " + std::to_string(average) +
                  " FPS</b></span><br>");
  lines.push_back("<br><HR>");
}

std::string RangeLine(int minimum, int maximum) {
  return "<b>Range: " + std::to_string(minimum) + " - " + std::to_string(maximum) + " FPS</b><br>";
}

void AppendSummary(ReportLines& lines, const std::vector<SummaryRow>& rows) {
  // Because best starts at zero, a list of only zero or negative values leaves it at 0, and every
  // bar then gets width 0%.
  double best = 0;
  for (const SummaryRow& row : rows)
    best = std::max(best, row.Value);
  lines.push_back("<BR><B><FONT size=5>Summary</FONT></B><BR>");
  lines.push_back("<TABLE border=0 cellspacing=2 cellpadding=2 width=640>");
  for (const SummaryRow& row : rows) {
    // Whole percent of the best result; a result that is there shows at least a sliver.
    const int percent =
        best <= 0 ? 0 : std::clamp(static_cast<int>(row.Value * 100 / best + 0.5), 1, 100);
    // With best 60, a value of 45 gives 45*100/60+0.5 = 75.5, so 75%; a value of 0 gives 0.5,
    // which is clamped up to 1%.
    lines.push_back("<TR><TD width=200><b>" + HtmlLatin1(row.Resolution) +
                    "</b></TD><TD width=90 align=right>" + HtmlLatin1(row.Result) +
                    " FPS</TD><TD width=350><TABLE border=0 cellspacing=0 cellpadding=0 width=\"" +
                    std::to_string(percent) +
                    "%\"><TR><TD bgcolor=\"#E8891F\" height=14>&nbsp;</TD></TR></TABLE></TD></TR>");
  }
  lines.push_back("</TABLE>");
}

void AppendFooter(ReportLines& lines) {
  lines.push_back("<P></P>");
  lines.push_back("<CENTER>" + HtmlLatin1(core::kMakerCopyright) + "</CENTER><BR></BODY></HTML>");
}

// Every line, the last included, ends with CRLF; an empty list gives an empty string.
std::string ReportBytes(const ReportLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace tamsendor::report
