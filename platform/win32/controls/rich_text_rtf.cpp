#include "platform/win32/controls/rich_text_rtf.h"

#include "platform/win32/text.h"

namespace tamsendor::win32 {

namespace {

void AppendColor(std::string& rtf, COLORREF color) {
  rtf += "\\red" + std::to_string(GetRValue(color)) + "\\green" + std::to_string(GetGValue(color)) +
         "\\blue" + std::to_string(GetBValue(color)) + ";";
}

// One UTF-16 unit of a run's text, as RTF; the control holds one character for it.
void AppendUnit(std::string& rtf, wchar_t unit) {
  switch (unit) {
    case L'\n':
      rtf += "\\par\n";
      return;
    case L'\\':
    case L'{':
    case L'}':
      rtf += '\\';
      rtf += static_cast<char>(unit);
      return;
    default:
      break;
  }
  if (unit >= 0x20 && unit < 0x7F) {
    rtf += static_cast<char>(unit);
    return;
  }
  // RTF's Unicode numbers are signed 16-bit; "\uc0" above says no stand-in character follows.
  rtf += "\\u" + std::to_string(static_cast<short>(unit)) + " ";
}

}  // namespace

int PointsOf(const ui::TextRun& run, int bodyPoints) {
  switch (run.heading) {
    case 1:
      return bodyPoints + 6;
    case 2:
      return bodyPoints + 4;
    case 3:
      return bodyPoints + 2;
    default:
      return bodyPoints;
  }
}

std::string RichTextRtf(const ui::RichText& document, const RichTextLook& look,
                        std::vector<RunSpan>& spans) {
  std::string rtf = "{\\rtf1\\ansi\\deff0\\uc0{\\fonttbl{\\f0\\fnil\\fcharset0 ";
  for (const wchar_t c : look.face)
    AppendUnit(rtf, c);
  rtf += ";}}{\\colortbl;";
  AppendColor(rtf, look.text);
  AppendColor(rtf, look.link);
  rtf += "}\\pard\n";
  spans.clear();
  spans.reserve(document.runs.size());
  // Only what changes from one run to the next is written: Wine's reader takes time that grows
  // with the square of the runs for a "\plain" in each (7 s against 0.6 s for 14,000 runs).
  struct Format {
    int halfPoints = 0;
    bool link = false;
    bool bold = false;
    bool italic = false;
  } current{look.bodyPoints * 2, false, false, false};
  rtf += "\\f0\\fs" + std::to_string(current.halfPoints) + "\\cf1\\ulnone\\b0\\i0";
  long at = 0;
  for (const ui::TextRun& run : document.runs) {
    const Format wanted{PointsOf(run, look.bodyPoints) * 2, !run.link.empty(), run.bold,
                        run.italic};
    if (wanted.halfPoints != current.halfPoints)
      rtf += "\\fs" + std::to_string(wanted.halfPoints);
    if (wanted.link != current.link)
      rtf += wanted.link ? "\\cf2\\ul" : "\\cf1\\ulnone";
    if (wanted.bold != current.bold)
      rtf += wanted.bold ? "\\b" : "\\b0";
    if (wanted.italic != current.italic)
      rtf += wanted.italic ? "\\i" : "\\i0";
    current = wanted;
    // Ends the control words before the text.
    rtf += ' ';
    const std::wstring text = Widen(run.text);
    for (const wchar_t unit : text)
      AppendUnit(rtf, unit);
    const long end = at + static_cast<long>(text.size());
    spans.push_back({at, end});
    at = end;
  }
  rtf += "}";
  return rtf;
}

}  // namespace tamsendor::win32
