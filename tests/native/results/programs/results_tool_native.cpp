// tamsendor-results on the build machine, for the tests that open its pages in a browser: the
// tool's own work with the standard library's files in place of the Windows console's.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/results/results_tool.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> JsonFilesIn(const std::string& folder,
                                                    std::string& reason) {
  std::error_code error;
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json")
      names.push_back(it->path().filename().string());
  if (error) {
    reason = error.message();
    return std::nullopt;
  }
  return names;
}

std::optional<std::string> ReadFile(const std::string& path, std::string& reason) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  if (!(in && bytes << in.rdbuf())) {
    reason = "cannot be opened";
    return std::nullopt;
  }
  return bytes.str();
}

// Whole or not at all, as on Windows: a temporary file beside the page, then a rename.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& reason) {
  const std::string temporary = path + ".tamsendor-tmp";
  std::ofstream(temporary, std::ios::binary) << bytes;
  std::error_code error;
  if (fs::file_size(temporary, error) != bytes.size() || error) {
    reason = "cannot be written";
    fs::remove(temporary, error);
    return false;
  }
  fs::rename(temporary, path, error);
  if (error)
    reason = error.message();
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  const tamsendor::results::ResultsIo io{JsonFilesIn, ReadFile, WriteFile};
  std::string out;
  std::string err;
  const int code = tamsendor::results::RunResultsTool({argv + 1, argv + argc}, io, out, err);
  std::cout << out;
  std::cerr << err;
  return code;
}
