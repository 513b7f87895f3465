/*
 * Turns the text of a results file into BenchmarkResults and gives the key by which the
 * resolutions of two files are matched. ReadResultsFile first parses the JSON and checks the
 * format name and version, each failure with its own reason. It then reads every member through
 * small helpers that share one `valid` flag. The helpers only ever set that flag false, so one
 * wrong or missing member anywhere makes the whole file fail with a single reason, while reading
 * goes on with empty values.
 */
#include "tools/results/results_file.h"

#include <cmath>

#include "json/json_reader.h"
#include "report/results_twin.h"

namespace tamsendor::results {

namespace {

using json::Value;

// A missing member is invalid; a JSON null is allowed and gives nullopt with `valid` left as it
// was.
std::optional<double> OptionalNumber(const Value* value, bool& valid) {
  if (value == nullptr || !(value->IsNumber() || value->IsNull())) {
    valid = false;
    return std::nullopt;
  }
  return value->IsNumber() ? std::optional<double>(value->number) : std::nullopt;
}

std::optional<int> OptionalPixels(const Value* value, bool& valid) {
  const std::optional<double> number = OptionalNumber(value, valid);
  if (!number)
    return std::nullopt;
  // Only whole numbers from 1 to 1000000 count as a size: 1280 is kept, while 1280.5 or 0 makes
  // the file invalid; a null stays nullopt without error.
  if (*number < 1 || *number > 1000000 || std::floor(*number) != *number) {
    valid = false;
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::string Text(const Value* value, bool& valid) {
  if (value == nullptr || !value->IsString()) {
    valid = false;
    return {};
  }
  return value->text;
}

// The machine's processor and graphics cards; `valid` false unless "cpu" is a text and
// "graphics" a list of sections that each name their card.
void ReadMachine(const Value* machine, BenchmarkResults& results, bool& valid) {
  if (machine == nullptr || !machine->IsObject()) {
    valid = false;
    return;
  }
  results.Processor = Text(machine->Find("cpu"), valid);
  const Value* graphics = machine->Find("graphics");
  if (graphics == nullptr || !graphics->IsArray()) {
    valid = false;
    return;
  }
  // A section that is no object, or has no text "card", still adds an empty name but marks the
  // file invalid.
  for (const Value& section : graphics->items)
    results.GraphicsCards.push_back(
        Text(section.IsObject() ? section.Find("card") : nullptr, valid));
}

}  // namespace

std::optional<BenchmarkResults> ReadResultsFile(std::string_view text, std::string& reason) {
  std::string error;
  const std::optional<Value> document = json::Read(text, &error);
  if (!document) {
    reason = "no JSON (" + error + ")";
    return std::nullopt;
  }
  const Value* format = document->Find("format");
  const Value* version = document->Find("format_version");
  if (format == nullptr || !format->IsString() || format->text != report::kTwinFormat ||
      version == nullptr || !version->IsNumber()) {
    reason = "not a results file of Korvalin Tamsendor";
    return std::nullopt;
  }
  // The version must equal the one this reader knows; the reason shows the number found as a whole
  // number.
  if (version->number != report::kTwinFormatVersion) {
    reason = "a results format this version does not know (" +
             std::to_string(static_cast<long long>(version->number)) + ")";
    return std::nullopt;
  }

  bool valid = true;
  BenchmarkResults results;
  results.Started = Text(document->Find("started"), valid);
  results.ProgramVersion = Text(document->Find("program_version"), valid);
  ReadMachine(document->Find("machine"), results, valid);
  const Value* resolutions = document->Find("resolutions");
  // Once false, the flag also keeps the loop below from reading a member that is missing or not a
  // list.
  if (resolutions == nullptr || !resolutions->IsArray())
    valid = false;
  for (std::size_t i = 0; valid && i < resolutions->items.size(); ++i) {
    const Value& r = resolutions->items[i];
    ResolutionResult resolution;
    resolution.Name = Text(r.Find("name"), valid);
    resolution.Width = OptionalPixels(r.Find("width"), valid);
    resolution.Height = OptionalPixels(r.Find("height"), valid);
    const Value* custom = r.Find("custom");
    // The flag is tested first, so `custom` is dereferenced only when it exists and is a boolean.
    valid = valid && custom != nullptr && custom->IsBool();
    resolution.Custom = valid && custom->boolean;
    resolution.Demo = Text(r.Find("demo"), valid);
    resolution.Average = OptionalNumber(r.Find("average"), valid);
    resolution.Min = OptionalNumber(r.Find("min"), valid);
    resolution.Max = OptionalNumber(r.Find("max"), valid);
    const Value* runs = r.Find("runs");
    valid = valid && runs != nullptr && runs->IsArray();
    // Counts null entries too: runs [{"fps":60}, null, {"fps":58}] give RunCount 3 and Runs {60,
    // 58}.
    resolution.RunCount = valid ? static_cast<int>(runs->items.size()) : 0;
    for (std::size_t run = 0; valid && run < runs->items.size(); ++run) {
      const Value& figure = runs->items[run];
      if (figure.IsNull())
        continue;  // a run without a result
      const Value* fps = figure.IsObject() ? figure.Find("fps") : nullptr;
      // Any entry that is neither null nor an object with a numeric "fps" ends the loop and fails
      // the file.
      valid = fps != nullptr && fps->IsNumber();
      if (valid)
        resolution.Runs.push_back(fps->number);
    }
    results.Resolutions.push_back(std::move(resolution));
  }
  if (!valid) {
    reason = "a results file with members missing or of the wrong kind";
    return std::nullopt;
  }
  return results;
}

std::string ResolutionText(const ResolutionResult& r) {
  // Width 1280, height 1024 and not custom give "1280x1024"; a missing width or height falls back
  // to the name.
  if (!r.Width || !r.Height)
    return r.Name;
  return std::to_string(*r.Width) + "x" + std::to_string(*r.Height) + (r.Custom ? " custom" : "");
}

}  // namespace tamsendor::results
