/*
 * Builds the JSON twin of a saved report from a ResultsTwin. TwinDocument walks the resolutions,
 * and Resolution turns each one into its runs, its min and max, and the statistics of the figures
 * that scored. It then adds the machine facts and block settings under fixed keys. Every string
 * goes through Text and every absent value becomes JSON null. TwinPathOf gives the file the twin
 * is written to, and SummaryRows picks the resolutions that have a result.
 */
#include "report/results_twin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/resolution_table.h"
#include "report/run_outcomes.h"
#include "report/run_statistics.h"
#include "text/blanks.h"

namespace tamsendor::report {

namespace {

using json::Value;

// Without the blanks around it, which the page does not show either.
Value Text(std::string_view text) {
  return Value::String(std::string(text::TrimBlanks(text)));
}

Value OptionalNumber(std::optional<double> number) {
  return number ? Value::Number(*number) : Value::Null();
}

// A statistic to the thousandth of a frame per second: the engine's figures have two decimals,
// and the last bits of a computed figure would differ between machines.
Value Thousandths(std::optional<double> number) {
  if (!number)
    return Value::Null();
  // Scaling by 1000 before rounding keeps three decimals: 61.23456 gives round(61234.56) = 61235,
  // then 61.235.
  const double rounded = std::round(*number * 1000) / 1000;
  // A tiny negative such as -0.0004 rounds to -0.0, which compares equal to 0 and so is written as
  // 0 rather than a negative zero.
  return Value::Number(rounded == 0 ? 0 : rounded);
}

// When `present` is false the text is not looked at, so callers pass "" through value_or as
// filler.
Value OptionalText(bool present, std::string_view text) {
  return present ? Text(text) : Value::Null();
}

// The graphics sections in the order the report shows them.
Value Graphics(const HeaderFacts& facts) {
  // At most two sections come out, ATI first and then the display class key. The DirectX card name
  // stands alone only when neither probe is valid. Each section repeats the DirectX memory and
  // driver version.
  Value sections = Value::Array();
  const platform::AtiAdapterInfo& ati = facts.Ati;
  const platform::DisplayClassInfo& display = facts.DisplayClass;
  auto section = [&](std::string_view card, std::optional<std::string_view> bus,
                     std::optional<std::string_view> gpu,
                     std::optional<std::string_view> memorySpeed) {
    Value s = Value::Object();
    s.Set("card", Text(card))
        .Set("memory", Text(facts.DirectX.DisplayMemory))
        .Set("driver_version", Text(facts.DirectX.DriverVersion))
        .Set("bus_type", OptionalText(bus.has_value(), bus.value_or("")))
        .Set("gpu_speed", OptionalText(gpu.has_value(), gpu.value_or("")))
        .Set("memory_speed", OptionalText(memorySpeed.has_value(), memorySpeed.value_or("")));
    sections.Push(std::move(s));
  };
  if (ati.Valid) {
    std::optional<std::string_view> bus;
    // The bus type is given only when both bus and memory type were read; otherwise "bus_type" is
    // null.
    if (!ati.BusType.empty() && !ati.MemoryType.empty())
      bus = ati.BusType;
    section(ati.CardName, bus, ati.CoreClock, ati.MemoryClock);
  }
  if (display.Valid)
    section(display.DriverDesc, std::nullopt, display.GpuSpeed, display.MemorySpeed);
  if (!ati.Valid && !display.Valid)
    section(facts.DirectX.CardName, std::nullopt, std::nullopt, std::nullopt);
  return sections;
}

Value Machine(const HeaderFacts& facts) {
  Value machine = Value::Object();
  machine.Set("operating_system", Text(facts.OsProductName))
      .Set("memory_bytes", Value::Number(static_cast<double>(facts.Memory.Bytes)))
      .Set("cpu", Text(facts.CpuName))
      .Set("cpu_mhz", Value::Number(facts.CpuSpeedMhz))
      .Set("sound", Text(facts.DirectX.Sound))
      .Set("graphics", Graphics(facts));
  return machine;
}

Value Settings(const BlockSettings& settings) {
  Value s = Value::Object();
  s.Set("detail", Text(settings.DetailLevelName))
      .Set("high_dynamic_range", Text(settings.HighDynamicRange))
      .Set("heapsize", Text(settings.Heapsize))
      .Set("refresh_rate", Text(settings.RefreshRate))
      .Set("motion_blur", Text(settings.MotionBlur))
      .Set("directx_level", Text(settings.DirectXLevel))
      .Set("antialiasing", Text(settings.Antialiasing))
      .Set("filtering", Text(settings.Filtering))
      .Set("fast_z", Value::Bool(settings.FastZ))
      .Set("color_correction", Value::Bool(settings.ColorCorrection));
  return s;
}

Value Resolution(const TwinResolution& resolution) {
  Value runs = Value::Array();
  std::optional<double> lowest;
  std::optional<double> highest;
  // Failed runs stay in the array as null, so each run's position still matches its run number.
  // Min and max come from scored runs only.
  for (const std::optional<TwinRun>& run : resolution.Runs) {
    if (!run) {
      runs.Push(Value::Null());
      continue;
    }
    Value r = Value::Object();
    r.Set("fps_text", Text(run->Text))
        .Set("fps", Value::Number(run->Fps))
        .Set("framerate_variability", OptionalNumber(run->Variability));
    runs.Push(std::move(r));
    // value_or seeds the first scored run with its own figure: for runs 60, 58 and 62 this gives
    // min 58 and max 62. With no scored run both stay nullopt and become null.
    lowest = std::min(lowest.value_or(run->Fps), run->Fps);
    highest = std::max(highest.value_or(run->Fps), run->Fps);
  }
  // The scored runs' statistics; null where the runs are too few for one.
  const std::optional<RunStatistics> statistics = StatisticsOf(ScoredFigures(resolution));
  Value interval = Value::Null();
  // The half width needs at least two scored figures. For 60 and 62 the mean is 61, the deviation
  // is sqrt(2), and the half width is t(1) times sqrt(2)/sqrt(2), about 12.706, giving roughly
  // 48.294 to 73.706.
  if (statistics && statistics->ConfidenceHalfWidth) {
    interval = Value::Object();
    interval.Set("low", Thousandths(statistics->Mean - *statistics->ConfidenceHalfWidth))
        .Set("high", Thousandths(statistics->Mean + *statistics->ConfidenceHalfWidth));
  }
  Value r = Value::Object();
  r.Set("name", Text(resolution.Name))
      .Set("width", OptionalNumber(resolution.Width))
      .Set("height", OptionalNumber(resolution.Height))
      .Set("custom", Value::Bool(resolution.Custom))
      .Set("demo", Text(resolution.Demo))
      .Set("runs", std::move(runs))
      .Set("average", OptionalNumber(resolution.Result))
      .Set("min", OptionalNumber(lowest))
      .Set("max", OptionalNumber(highest))
      .Set("mean", Thousandths(statistics ? std::optional<double>(statistics->Mean) : std::nullopt))
      .Set("standard_deviation",
           Thousandths(statistics ? statistics->StandardDeviation : std::nullopt))
      .Set("confidence_95", std::move(interval));
  return r;
}

}  // namespace

// Failed runs are skipped and the order of the scored ones is kept. The result is what
// StatisticsOf reads.
std::vector<double> ScoredFigures(const TwinResolution& resolution) {
  std::vector<double> figures;
  for (const std::optional<TwinRun>& run : resolution.Runs) {
    if (run)
      figures.push_back(run->Fps);
  }
  return figures;
}

// Only the identifying fields are copied. Demo, Runs, ResultText and Result stay empty for the
// caller to fill.
TwinResolution TwinResolutionOf(const core::Resolution& resolution) {
  TwinResolution twin;
  twin.Name = resolution.Name;
  twin.Width = resolution.Width;
  twin.Height = resolution.Height;
  twin.Custom = resolution.Custom;
  return twin;
}

json::Value TwinDocument(const ResultsTwin& twin) {
  Value resolutions = Value::Array();
  for (const TwinResolution& resolution : twin.Resolutions)
    resolutions.Push(Resolution(resolution));
  Value document = Value::Object();
  // Keys are set in this order. "note" comes from the machine facts but sits at the top level, not
  // inside "machine".
  document.Set("format", Text(kTwinFormat))
      .Set("format_version", Value::Number(kTwinFormatVersion))
      .Set("program_version", Text(twin.ProgramVersion))
      .Set("started", Text(twin.Started))
      .Set("report", Text(twin.ReportFile))
      .Set("machine", Machine(twin.Machine))
      .Set("note", Text(twin.Machine.Note))
      .Set("settings", Settings(twin.Settings))
      .Set("resolutions", std::move(resolutions));
  return document;
}

std::string TwinPathOf(std::string_view reportPath) {
  const std::size_t name = reportPath.find_last_of("\\/");
  const std::size_t dot = reportPath.rfind('.');
  // The dot must come after the last separator and not be the name's first character. So
  // "C:\r\.cfg" keeps its dot and "C:\a.b\report" has no extension, and each simply gains ".json".
  const bool hasExtension =
      dot != std::string_view::npos && (name == std::string_view::npos || dot > name + 1);
  std::string twin(reportPath.substr(0, hasExtension ? dot : reportPath.size()));
  // A report the user named "x.json" must not be overwritten by its own twin.
  std::string extension(hasExtension ? reportPath.substr(dot) : "");
  // ASCII-only lowering, independent of any locale, so "A.JSON" matches and becomes "A.JSON.json".
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (extension == ".json")
    twin = reportPath;
  return twin + ".json";
}

std::vector<SummaryRow> SummaryRows(const ResultsTwin& twin) {
  std::vector<SummaryRow> rows;
  for (const TwinResolution& resolution : twin.Resolutions)
    if (resolution.Result)
      rows.push_back({resolution.Name, resolution.ResultText, *resolution.Result});
  return rows;
}

}  // namespace tamsendor::report
