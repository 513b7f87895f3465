/*
 * Parses the console program's command line into UnattendedOptions, or into one error sentence for
 * the user. ParseCommandLine walks the arguments, finds each option's OptionRule in the table that
 * Rules() builds once, and hands the rule its value. After the last argument, CheckCombinations
 * refuses options that cannot go together. List options accept a setting by its caption or by a
 * shorter name, both compared after Typed folds case, blanks and the multiplication sign, so the
 * window's captions need no separate console spelling.
 */
#include "unattended/unattended_options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <string_view>

#include "core/choice_tables.h"
#include "core/list_rows.h"
#include "core/resolution_table.h"
#include "text/ascii.h"

namespace tamsendor::unattended {

namespace {

// Compared as a whole byte sequence; Typed and Printable both replace it with a plain x.
constexpr std::string_view kTimesSign = "\xC3\x97";

// As a user would type it: lower case, the multiplication sign as an x, no blanks.
std::string Typed(std::string_view written) {
  std::string typed;
  for (std::size_t i = 0; i < written.size(); ++i) {
    // i moves to the sign's last byte and the loop's ++i steps past it, so none of its bytes is
    // lowered or kept on its own.
    if (written.substr(i, kTimesSign.size()) == kTimesSign) {
      typed += 'x';
      i += kTimesSign.size() - 1;
    } else if (written[i] != ' ') {
      // Only a space counts as a blank. "4x MSAA" becomes "4xmsaa", and "1280 x 1024" becomes
      // "1280x1024".
      typed += text::ToAsciiLower(written[i]);
    }
  }
  return typed;
}

// A caption as a console shows and a user types it: the multiplication sign as an x.
std::string Printable(std::string_view caption) {
  // Unlike Typed, this keeps case and blanks, so error messages show captions as the lists write
  // them.
  std::string printable(caption);
  for (std::size_t at; (at = printable.find(kTimesSign)) != std::string::npos;)
    printable.replace(at, kTimesSign.size(), "x");
  return printable;
}

// The shorter names an item also goes by: its caption up to " - " or " (" ("64 MB", "Bloom"),
// and of that the figure alone when the rest is a unit ("64", "60").
std::vector<std::string> ShortNames(std::string_view caption) {
  std::vector<std::string> names;
  // Each find gives npos when its text is absent, so min picks the earlier cut. With neither
  // present it is npos, and head is the whole caption.
  const std::size_t cut = std::min(caption.find(" - "), caption.find(" ("));
  const std::string_view head = caption.substr(0, cut);
  // Without a cut, head equals the caption, which ItemNamed already compares, so it is not added
  // again.
  if (cut != std::string_view::npos)
    names.push_back(Typed(head));
  const std::size_t blank = head.find(' ');
  const std::string_view unit = blank == std::string_view::npos ? "" : head.substr(blank + 1);
  // The unit is everything after the first blank, compared before Typed, so only an exact "MB" or
  // "Hz" counts. "64 MB - Default" gives "64mb" and "64"; "60 Hz" gives only "60".
  if (unit == "MB" || unit == "Hz")
    names.push_back(Typed(head.substr(0, blank)));
  return names;
}

// The item of a list that `value` names, by its caption or one of its shorter names.
std::optional<int> ItemNamed(const std::vector<std::string>& captions, std::string_view value) {
  // The first item in list order whose caption or short name matches wins, so two items sharing a
  // short name resolve to the earlier one.
  const std::string typed = Typed(value);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    const std::vector<std::string> shorter = ShortNames(captions[i]);
    if (typed == Typed(captions[i]) ||
        std::find(shorter.begin(), shorter.end(), typed) != shorter.end())
      return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  // from_chars takes no leading blank or plus sign. The end check refuses trailing text such as
  // "3x". An out-of-range number comes back as an error, and empty text also fails, so each of
  // these gives nullopt.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return number;
}

std::optional<PixelSize> SizeOf(std::string_view text) {
  const std::string typed = Typed(text);
  const std::size_t x = typed.find('x');
  if (x == std::string::npos)
    return std::nullopt;
  const std::string width = typed.substr(0, x);
  const std::string height = typed.substr(x + 1);
  // The custom size goes into the game's command line: only plain pixel counts pass.
  if (!core::IsPixelCountText(width) || !core::IsPixelCountText(height))
    return std::nullopt;
  return PixelSize{*WholeNumber(width), *WholeNumber(height)};
}

std::string RowSizes() {
  std::string sizes;
  for (const core::ResolutionEntry& row : core::kResolutionTable)
    sizes +=
        (sizes.empty() ? "" : ", ") + std::to_string(row.Width) + "x" + std::to_string(row.Height);
  return sizes;
}

// One option of the command line: what it takes, and what it does with its value; an error
// text when the value is not one it takes.
struct OptionRule {
  std::string_view Name;
  // A rule without a value is refused when one is given with =, and never takes the next argument.
  bool TakesValue;
  // Returns an empty string on success; any other string is the error that ParseCommandLine stops
  // with.
  std::function<std::string(UnattendedOptions&, std::string_view value)> Apply;
};

template <typename Row, std::size_t N>
OptionRule ListOption(std::string_view name, const std::array<Row, N>& table,
                      std::optional<int> BenchmarkChoices::*choice) {
  // The table is captured by reference, so it must outlive the rule; Rules() keeps its rules for
  // the rest of the program.
  return {name, true, [name, &table, choice](UnattendedOptions& o, std::string_view value) {
            const std::vector<std::string> captions = core::CaptionsOf(table);
            const std::optional<int> item = ItemNamed(captions, value);
            if (!item) {
              std::string accepted;
              for (const std::string& caption : captions)
                accepted += (accepted.empty() ? "" : ", ") + Printable(caption);
              return "--" + std::string(name) + " takes one of: " + accepted + ".";
            }
            o.Choices.*choice = *item;
            return std::string();
          }};
}

OptionRule SwitchOption(std::string_view name, std::optional<bool> BenchmarkChoices::*choice) {
  return {name, true, [name, choice](UnattendedOptions& o, std::string_view value) {
            // Case and blanks are ignored, so "ON" and " off" pass too.
            const std::string typed = Typed(value);
            if (typed != "on" && typed != "off")
              return "--" + std::string(name) + " takes on or off.";
            o.Choices.*choice = typed == "on";
            return std::string();
          }};
}

std::string ApplyResolutions(UnattendedOptions& o, std::string_view value) {
  std::vector<PixelSize> sizes;
  while (!value.empty()) {
    // Each item runs up to the next comma; npos takes the rest of the value as the last item.
    const std::size_t comma = value.find(',');
    const std::string_view item = value.substr(0, comma);
    const std::optional<PixelSize> size = SizeOf(item);
    const auto row = std::find_if(
        core::kResolutionTable.begin(), core::kResolutionTable.end(), [&](const auto& entry) {
          return size && entry.Width == size->Width && entry.Height == size->Height;
        });
    // A text that does not parse also lands here, since the lambda never matches without a size;
    // size decides which of the two messages is built.
    if (row == core::kResolutionTable.end())
      return std::string(size ? "" : "--resolutions takes sizes written WIDTHxHEIGHT: ") +
             std::string(item) + (size ? " is not one of the listed sizes (" : " is none (") +
             RowSizes() + "); give another size with --custom WIDTHxHEIGHT.";
    // Reached only with a listed size, so *size holds a value. A size repeated on the line is kept
    // once, in the order first given.
    if (std::find(sizes.begin(), sizes.end(), *size) == sizes.end())
      sizes.push_back(*size);
    // A trailing comma leaves value empty and ends the loop. Two commas in a row give an empty
    // item, which SizeOf refuses.
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  }
  // Reached only when the value itself is empty, as in --resolutions=.
  if (sizes.empty())
    return "--resolutions needs at least one size, such as 1280x1024.";
  o.Choices.Resolutions = std::move(sizes);
  return {};
}

const std::vector<OptionRule>& Rules() {
  using C = BenchmarkChoices;
  // Built once, on the first call. Names must be lower case and without blanks, since
  // ParseCommandLine compares them with the Typed form of what the user wrote.
  static const std::vector<OptionRule> rules = {
      {"resolutions", true, ApplyResolutions},
      {"custom", true,
       [](UnattendedOptions& o, std::string_view value) {
         // Unlike --resolutions, any plain WIDTHxHEIGHT passes here, whether the table lists it or
         // not.
         const std::optional<PixelSize> size = SizeOf(value);
         if (!size)
           return "--custom takes a size written WIDTHxHEIGHT, such as 1366x768: " +
                  std::string(value) + " is none.";
         o.Choices.Custom = size;
         return std::string();
       }},
      {"runs", true,
       [](UnattendedOptions& o, std::string_view value) {
         const std::optional<int> runs = WholeNumber(value);
         if (!runs || *runs < 1 || *runs > static_cast<int>(core::kRunCountChoices.size()))
           return std::string("--runs takes a number of runs from 1 to 5.");
         o.Choices.Runs = runs;
         return std::string();
       }},
      {"demo", true,
       [](UnattendedOptions& o, std::string_view value) {
         if (value.empty())
           return std::string("--demo takes 1, 2 or the path of a demo file.");
         // Kept as typed; wmain turns any value other than "1" and "2" into a whole path.
         o.Choices.Demo = std::string(value);
         return std::string();
       }},
      {"note", true,
       [](UnattendedOptions& o, std::string_view value) {
         o.Choices.Note = std::string(value);
         return std::string();
       }},
      {"results-folder", true,
       [](UnattendedOptions& o, std::string_view value) {
         if (value.empty())
           return std::string("--results-folder takes the path of a folder.");
         o.Choices.ResultsFolder = std::string(value);
         return std::string();
       }},
      ListOption("filtering", core::kTextureFilterChoices, &C::Filtering),
      ListOption("antialiasing", core::kAntialiasChoices, &C::Antialiasing),
      ListOption("hdr", core::kHdrChoices, &C::HighDynamicRange),
      ListOption("motion-blur", core::kMotionBlurChoices, &C::MotionBlur),
      ListOption("directx-level", core::kDirectXLevelChoices, &C::DirectXLevel),
      ListOption("heap-size", core::kHeapSizeChoices, &C::HeapSize),
      ListOption("refresh-rate", core::kRefreshRateChoices, &C::RefreshRate),
      SwitchOption("fast-z", &C::FastZ),
      SwitchOption("color-correction", &C::ColorCorrection),
      {"same-as", true,
       [](UnattendedOptions& o, std::string_view value) {
         if (value.empty())
           return std::string("--same-as takes the path of a results file (.json).");
         o.SameAs = std::string(value);
         return std::string();
       }},
      {"until-stable", true,
       [](UnattendedOptions& o, std::string_view value) {
         double percent = 0;
         const auto [end, error] =
             std::from_chars(value.data(), value.data() + value.size(), percent);
         // !(percent > 0) also refuses a NaN that from_chars reads from "nan", which a percent <=
         // 0 test would let through. 2.5 passes; 0 and 100.5 do not.
         if (error != std::errc() || end != value.data() + value.size() || !(percent > 0) ||
             percent > 100)
           return std::string(
               "--until-stable takes the percent of the mean (above 0, at most 100) that the "
               "mean's 95 % interval must come within, such as 2.");
         o.UntilStablePercent = percent;
         return std::string();
       }},
      {"max-runs", true,
       [](UnattendedOptions& o, std::string_view value) {
         const std::optional<int> runs = WholeNumber(value);
         // 10 is also the default that ParseCommandLine sets when --until-stable comes without
         // this option.
         if (!runs || *runs < 3 || *runs > 10)
           return std::string("--max-runs takes a number of runs from 3 to 10.");
         o.MaxRuns = runs;
         return std::string();
       }},
      {"dry-run", false,
       [](UnattendedOptions& o, std::string_view) {
         // Since this rule takes no value, --dry-run 1 leaves 1 to be refused as an unexpected
         // argument.
         o.DryRun = true;
         return std::string();
       }},
      {"help", false,
       [](UnattendedOptions& o, std::string_view) {
         o.Help = true;
         return std::string();
       }},
  };
  return rules;
}

// What a command line may not combine, checked once every option is read.
std::string CheckCombinations(const UnattendedOptions& o) {
  const BenchmarkChoices& c = o.Choices;
  // Note and results-folder are left out of the list. --max-runs is left out too, but it needs
  // --until-stable, which this list refuses, so it fails anyway.
  if (o.SameAs) {
    // The file says what ran; only where the results go and the note are this machine's own.
    const std::pair<bool, std::string_view> taken[] = {
        {c.Resolutions.has_value(), "--resolutions"},
        {c.Custom.has_value(), "--custom"},
        {c.Runs.has_value(), "--runs"},
        {c.Demo.has_value(), "--demo"},
        {c.Filtering.has_value(), "--filtering"},
        {c.Antialiasing.has_value(), "--antialiasing"},
        {c.HighDynamicRange.has_value(), "--hdr"},
        {c.MotionBlur.has_value(), "--motion-blur"},
        {c.DirectXLevel.has_value(), "--directx-level"},
        {c.HeapSize.has_value(), "--heap-size"},
        {c.RefreshRate.has_value(), "--refresh-rate"},
        {c.FastZ.has_value(), "--fast-z"},
        {c.ColorCorrection.has_value(), "--color-correction"},
        {o.UntilStablePercent.has_value(), "--until-stable"},
    };
    // The first option given, in this list's order, is the one the message names.
    for (const auto& [given, name] : taken) {
      if (given)
        return "--same-as takes the resolutions, runs, demo and settings from the results file: "
               "leave out " +
               std::string(name) + ".";
    }
  }
  if (o.UntilStablePercent && c.Runs)
    return "--until-stable chooses the number of runs itself: leave out --runs.";
  if (o.MaxRuns && !o.UntilStablePercent)
    return "--max-runs goes with --until-stable.";
  return {};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  UnattendedOptions options;
  std::set<std::string_view> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // These short spellings set Help without entering seen, so they may repeat and may come
    // alongside --help.
    if (argument == "/?" || argument == "-h" || argument == "-?") {
      options.Help = true;
      continue;
    }
    // A name follows two dashes or one slash. A single dash, as in -runs, gives 0, and the
    // argument is refused as unexpected.
    const std::size_t dashes = argument.rfind("--", 0) == 0  ? 2
                               : argument.rfind('/', 0) == 0 ? 1
                                                             : 0;
    if (dashes == 0)
      return {std::nullopt, "Unexpected argument: " + std::string(argument)};
    argument.remove_prefix(dashes);
    const std::size_t equals = argument.find('=');
    // Only the part before the first = is the name, folded by Typed, so --Motion-Blur and
    // /motion-blur find the same rule.
    const std::string name = Typed(argument.substr(0, equals));
    const auto rule = std::find_if(Rules().begin(), Rules().end(),
                                   [&](const OptionRule& r) { return r.Name == name; });
    if (rule == Rules().end())
      return {std::nullopt, "Unknown option: " + std::string(arguments[i])};
    // Keyed by the rule's own name, so --hdr and /HDR count as one option given twice.
    if (!seen.insert(rule->Name).second)
      return {std::nullopt, "--" + std::string(rule->Name) + " is given twice."};
    std::string_view value;
    if (equals != std::string_view::npos) {
      if (!rule->TakesValue)
        return {std::nullopt, "--" + std::string(rule->Name) + " takes no value."};
      // The value after = may be empty; each rule decides whether it takes that, as --note does
      // and --demo does not.
      value = argument.substr(equals + 1);
    } else if (rule->TakesValue) {
      if (i + 1 >= arguments.size())
        return {std::nullopt, "--" + std::string(rule->Name) + " needs a value."};
      // The next argument is taken whatever it looks like, so --note --runs makes the note
      // "--runs".
      value = arguments[++i];
    }
    // The first rule error ends parsing, so a bad option fails the line even when --help came
    // before it.
    if (std::string error = rule->Apply(options, value); !error.empty())
      return {std::nullopt, std::move(error)};
  }
  if (std::string error = CheckCombinations(options); !error.empty())
    return {std::nullopt, std::move(error)};
  // With --until-stable alone, a resolution gets at most 10 runs.
  if (options.UntilStablePercent && !options.MaxRuns)
    options.MaxRuns = 10;
  return {std::move(options), {}};
}

std::string UsageText() {
  // Written by hand: an option added to Rules() shows up here only if its line is added as well.
  return "Usage: tamsendor-run [options]\n"
         "Runs a benchmark of Half-Life 2 Episode Two without the window, with the choices stored "
         "in Korvalin Tamsendor\nwhere the options leave them out (the stored choices are not "
         "changed). Options are written --name or /name.\n"
         "  --resolutions WxH,...    sizes of the list, such as 1280x1024,1920x1080\n"
         "  --custom WxH             a size of your own\n"
         "  --runs N                 runs per resolution, 1 to 5\n"
         "  --demo 1|2|FILE          the first or second shipped demo, or a demo file\n"
         "  --note TEXT              the report's note\n"
         "  --results-folder DIR     where the report and its results file are saved\n"
         "  --filtering, --antialiasing, --hdr, --motion-blur, --directx-level, --heap-size,\n"
         "  --refresh-rate VALUE     as the window's lists name them, such as --antialiasing "
         "\"4x MSAA\"\n"
         "  --fast-z on|off, --color-correction on|off\n"
         "  --same-as RESULTS.json   the resolutions, runs, demo and settings of a results file\n"
         "  --until-stable PCT       at least 3 runs per resolution, then more until the mean's\n"
         "                           95 % interval is within PCT % of the mean\n"
         "  --max-runs N             at most N runs per resolution with --until-stable (3 to 10, "
         "default 10)\n"
         "  --dry-run                prints the game's launch lines and changes nothing\n"
         "Exit codes: 0 every resolution scored; 1 a run or resolution failed, or the benchmark "
         "was stopped;\n2 a usage error or a refused set-up; 3 Korvalin Tamsendor is already "
         "running.\n";
}

}  // namespace tamsendor::unattended
