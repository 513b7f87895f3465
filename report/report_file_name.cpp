#include "report/report_file_name.h"

#include "report/results_twin.h"

namespace tamsendor::report {

namespace {

// A folder by the name takes it too: the file could not be written there.
bool Taken(const platform::FileSystem& files, const std::string& path) {
  return files.FileExists(path) || files.DirectoryExists(path);
}

}  // namespace

std::string ReportFileName(std::string_view fileStamp, int number) {
  std::string name = "result_" + std::string(fileStamp);
  if (number > 1)
    name += " (" + std::to_string(number) + ")";
  return name + ".htm";
}

std::string FreeReportPath(const platform::FileSystem& files, const std::string& folder,
                           std::string_view fileStamp) {
  for (int number = 1;; ++number) {
    std::string path = folder + ReportFileName(fileStamp, number);
    if (!Taken(files, path) && !Taken(files, TwinPathOf(path)))
      return path;
  }
}

}  // namespace tamsendor::report
