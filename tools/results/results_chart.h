#pragma once

#include <string>
#include <vector>

#include "tools/results/results_file.h"

namespace tamsendor::results {

// The page `tamsendor-results chart` writes: one self-contained HTML page in UTF-8 (inline SVG,
// no script, nothing loaded from elsewhere) with a chart per resolution, the resolutions in the
// order of the program's table of resolutions (the user's own sizes after it), the union of
// those the files ran. A chart has a horizontal bar per file, in the order given: its length the
// mean of the resolution's scored runs on an axis from 0 shared by that chart's bars, whiskers at
// the ends of the mean's 95 % interval from two scored runs on, labelled with the graphics card,
// the processor, the date the benchmark started and the file's name, and the mean to one
// decimal. A file without a scored run at a resolution has no bar there; the page says so below
// the chart. Every text from a file is escaped.
std::string ChartPage(const std::vector<NamedResults>& files);

}  // namespace tamsendor::results
