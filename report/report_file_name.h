#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tamsendor::report {

// "result_<stamp>.htm" for the first report of a start time, "result_<stamp> (N).htm" for the
// Nth, N from 2 on.
std::string ReportFileName(std::string_view fileStamp, int number = 1);

// Where a new report goes in `folder` (its path ends with a separator): the first of
// ReportFileName's names whose page and twin are both free. The same start time comes again when
// the clock is set back, in the hour repeated when summer time ends, or with two benchmarks in
// one second, and the earlier report and its twin must stay as they are.
std::string FreeReportPath(const platform::FileSystem& files, const std::string& folder,
                           std::string_view fileStamp);

}  // namespace tamsendor::report
