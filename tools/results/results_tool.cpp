/*
 * Runs the list, compare and chart commands of the results tool, touching files and folders only
 * through the three functions of the given ResultsIo. Every command loads its files with Load,
 * which appends one reason per unusable file to err and gives nullopt, then passes what loaded to
 * the table or chart builders and appends their text to out. list skips bad files and still
 * succeeds, while compare and chart return 1 as soon as any file fails. A command line that
 * matches none of them ends on the usage text and exit code 2.
 */
#include "tools/results/results_tool.h"

#include "tools/results/results_chart.h"
#include "tools/results/results_file.h"
#include "tools/results/results_table.h"

namespace tamsendor::results {

namespace {

// Appended to err for every command line that is not understood, also after a chart error has been
// named.
constexpr char kUsage[] =
    "usage: tamsendor-results list [FOLDER]          (the results files in FOLDER as a table)\n"
    "       tamsendor-results compare FILE1 FILE2    (two benchmarks side by side)\n"
    "       tamsendor-results chart FILES... --out PAGE.htm    (their means as bars on a page)\n";

// An empty folder or one already ending in either separator takes the name as it is: "C:\r\" and
// "a.json" give "C:\r\a.json", "res" gives "res\a.json", "" gives "a.json".
std::string Joined(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '\\' || folder.back() == '/')
    return folder + name;
  return folder + "\\" + name;
}

// Both separators count: "a/b\c.json" gives "c.json"; a path without one is returned whole.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::optional<NamedResults> Load(const ResultsIo& io, const std::string& path, std::string& err) {
  std::string reason;
  const std::optional<std::string> bytes = io.ReadFile(path, reason);
  if (!bytes) {
    err += "Cannot read " + path + ": " + reason + "\n";
    return std::nullopt;
  }
  // The size is checked before parsing, so an oversized file is never parsed.
  if (bytes->size() > kResultsFileLimit) {
    err += "Skipped " + path + ": too large for a results file\n";
    return std::nullopt;
  }
  std::optional<BenchmarkResults> results = ReadResultsFile(*bytes, reason);
  if (!results) {
    err += "Skipped " + path + ": " + reason + "\n";
    return std::nullopt;
  }
  // Only the file name is kept, so the tables show names rather than full paths.
  return NamedResults{FileNameOf(path), std::move(*results)};
}

// What `chart` was told: the files in order and the page to write.
struct ChartRequest {
  std::vector<std::string> Files;
  std::string Page;
};

// The words after "chart"; nullopt, with what is wrong, for no file, no page, a second page or an
// option it does not know.
std::optional<ChartRequest> ChartRequestOf(const std::vector<std::string>& words,
                                           std::string& wrong) {
  ChartRequest request;
  bool hasPage = false;
  // Files and --out may come in any order; each word that is neither --out nor its page is a file.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--out") {
      if (hasPage || i + 1 == words.size()) {
        wrong = hasPage ? "--out is given twice" : "--out names no page";
        return std::nullopt;
      }
      // Skips the page word, so a page named like an option is still taken as the page.
      request.Page = words[++i];
      hasPage = true;
    } else if (words[i].rfind("--", 0) == 0) {
      wrong = "unknown option " + words[i];
      return std::nullopt;
    } else {
      request.Files.push_back(words[i]);
    }
  }
  // With neither files nor page, the missing files are reported.
  if (request.Files.empty() || !hasPage) {
    wrong = request.Files.empty() ? "no results files to chart" : "no page named with --out";
    return std::nullopt;
  }
  return request;
}

// Reads every file, so that each one that cannot be used is named, and writes the page only
// when all could.
int Chart(const ChartRequest& request, const ResultsIo& io, std::string& out, std::string& err) {
  std::vector<NamedResults> files;
  for (const std::string& path : request.Files)
    if (std::optional<NamedResults> file = Load(io, path, err))
      files.push_back(std::move(*file));
  // Load fails only by giving nullopt, so fewer loaded files than requested means at least one
  // reason is already on err.
  if (files.size() != request.Files.size())
    return 1;
  std::string reason;
  if (!io.WriteFile(request.Page, ChartPage(files), reason)) {
    err += "Cannot write " + request.Page + ": " + reason + "\n";
    return 1;
  }
  out += "Wrote " + request.Page + "\n";
  return 0;
}

}  // namespace

int RunResultsTool(const std::vector<std::string>& arguments, const ResultsIo& io, std::string& out,
                   std::string& err) {
  // list with more than one folder is not matched and ends on the usage text.
  if (!arguments.empty() && arguments[0] == "list" && arguments.size() <= 2) {
    const std::string folder = arguments.size() == 2 ? arguments[1] : ".";
    std::string reason;
    const auto names = io.JsonFilesIn(folder, reason);
    if (!names) {
      err += "Cannot read the folder " + folder + ": " + reason + "\n";
      return 1;
    }
    std::vector<NamedResults> files;
    for (const std::string& name : *names)
      if (std::optional<NamedResults> file = Load(io, Joined(folder, name), err))
        files.push_back(std::move(*file));
    // An empty folder, or one whose files were all skipped, still exits 0; the skip reasons stay
    // on err.
    if (files.empty()) {
      out += "No results files in " + folder + "\n";
      return 0;
    }
    out += ListTable(std::move(files));
    return 0;
  }
  if (arguments.size() == 3 && arguments[0] == "compare") {
    const std::optional<NamedResults> first = Load(io, arguments[1], err);
    // Both files are loaded before either is checked, so a failure in each is reported.
    const std::optional<NamedResults> second = Load(io, arguments[2], err);
    if (!first || !second)
      return 1;
    out += CompareTable(*first, *second);
    return 0;
  }
  if (!arguments.empty() && arguments[0] == "chart") {
    std::string wrong;
    const std::optional<ChartRequest> request =
        ChartRequestOf({arguments.begin() + 1, arguments.end()}, wrong);
    if (request)
      return Chart(*request, io, out, err);
    // A chart command that cannot be parsed also falls through to the usage text and exit code 2.
    err += "tamsendor-results chart: " + wrong + "\n";
  }
  err += kUsage;
  return 2;
}

}  // namespace tamsendor::results
