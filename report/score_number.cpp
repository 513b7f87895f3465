/*
 * Reads the engine's frames-per-second text as numbers without relying on the C library's locale.
 * ParseLocaleNumber checks the digits-and-separator shape and rewrites the text with a point for
 * from_chars. FigureValue retries with the engine's point read as the locale's separator, and
 * ConvertScore rounds the value with RoundHalfEven. FixedDecimals formats with to_chars.
 */
#include "report/score_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "text/blanks.h"

namespace tamsendor::report {

std::string FixedDecimals(double value, int decimals) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // to_chars writes no terminator; result.ptr marks where the text ends.
  return std::string(buffer, result.ptr);
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text, std::size_t at) {
  std::size_t n = 0;
  while (at + n < text.size() && IsDigit(text[at + n]))
    ++n;
  return n;
}

}  // namespace

std::optional<double> ParseLocaleNumber(std::string_view text, std::string_view decimalSeparator) {
  text = text::TrimBlanks(text);
  if (decimalSeparator.empty())
    decimalSeparator = ".";

  // Checked here and rewritten with a point, so that the conversion below never depends on the
  // C library's own locale.
  const std::size_t whole = CountDigits(text, 0);
  // Leading digits are required, so ".5", "" and "-3" all fail here.
  if (whole == 0)
    return std::nullopt;
  std::string plain(text.substr(0, whole));
  std::size_t at = whole;
  if (text.substr(at, decimalSeparator.size()) == decimalSeparator) {
    at += decimalSeparator.size();
    const std::size_t fraction = CountDigits(text, at);
    // With separator ",": "61,5" becomes "61.5", "61," fails for lack of fraction digits, and
    // "61,5x" fails below because text is left over.
    if (fraction == 0)
      return std::nullopt;
    plain += '.';
    plain.append(text.substr(at, fraction));
    at += fraction;
  }
  if (at != text.size())
    return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // Digits alone can still overflow a double, which gives an error or a non-finite value; both
  // count as no figure.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<int> RoundHalfEven(double value) {
  if (!std::isfinite(value))
    return std::nullopt;
  double rounded = std::floor(value);
  const double rest = value - rounded;
  // Worked ties: 45.5 has floor 45, which is odd, so it gives 46; 46.5 has floor 46, which is
  // even, and stays 46; -2.5 has floor -3, where fmod gives -1, so it gives -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(rounded, 2.0) != 0.0))
    rounded += 1.0;
  // The range is checked before the cast, because converting an out-of-range double to int is
  // undefined.
  if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(rounded);
}

std::optional<double> FigureValue(std::string_view figure, std::string_view decimalSeparator) {
  if (auto value = ParseLocaleNumber(figure, decimalSeparator))
    return value;
  // The engine always writes a point; on a system whose separator is something else, read the
  // first point as that separator.
  std::string alternate(figure);
  // With separator ",", "61.5" first fails; the point becomes a comma and "61,5" reads as 61.5.
  // With separator ".", the retry repeats the same text and fails again.
  const std::size_t point = alternate.find('.');
  if (point == std::string::npos)
    return std::nullopt;
  alternate.replace(point, 1, decimalSeparator.empty() ? "." : decimalSeparator);
  return ParseLocaleNumber(alternate, decimalSeparator);
}

std::optional<int> ConvertScore(std::string_view figure, std::string_view decimalSeparator) {
  if (const auto value = FigureValue(figure, decimalSeparator))
    return RoundHalfEven(*value);
  return std::nullopt;
}

}  // namespace tamsendor::report
