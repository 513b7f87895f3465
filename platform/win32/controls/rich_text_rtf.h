#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/rich_text.h"

namespace tamsendor::win32 {

// How the document's runs look: one face, body text and headings in points, and the colours of
// text and links.
struct RichTextLook {
  std::wstring face;
  int bodyPoints = 10;
  COLORREF text = 0;
  COLORREF link = 0;
};

// Where each run of the document lies in the rich edit control's text, in characters.
struct RunSpan {
  long start = 0;
  long end = 0;
};

// The size of a run's text in points: headings larger, from h1 down.
int PointsOf(const ui::TextRun& run, int bodyPoints);

// The document as one rich text (RTF) stream, for the rich edit control to read in one go: a
// message per run took minutes for a large page. The page's text is only ever text: every
// character RTF would read as markup is escaped, and everything beyond ASCII goes in as its
// Unicode number. `spans` receives each run's place in the control's text, where a paragraph
// end is one character.
std::string RichTextRtf(const ui::RichText& document, const RichTextLook& look,
                        std::vector<RunSpan>& spans);

}  // namespace tamsendor::win32
