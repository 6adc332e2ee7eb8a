/*
 * Converts single values to and from text without depending on the locale. The parsers trim first,
 * check the spelling themselves, and let std::from_chars do the conversion for numbers; the result
 * is assigned to the output only after the last check, which is how a refused text leaves the
 * caller's value alone. The float and double overloads share one template each for reading and
 * writing.
 */
#include "engine/xml/XmlValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsXmlSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsXmlSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal form of xs:double: sign? (digits ('.' digits?)? | '.' digits) exponent?
bool IsDecimalForm(std::string_view s) {
  // Digits before and after the point share one count, so "5." and ".5" pass while "." and "-" do
  // not. An exponent needs digits of its own: "1e" is refused.
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

template <class F>
bool ParseFloating(std::string_view text, F& out) {
  std::string_view s = Trim(text);
  if (s == "INF" || s == "+INF") { out = std::numeric_limits<F>::infinity(); return true; }
  if (s == "-INF") { out = -std::numeric_limits<F>::infinity(); return true; }
  if (s == "NaN") { out = std::numeric_limits<F>::quiet_NaN(); return true; }
  // std::from_chars would also take spellings such as "inf" and "nan" in any letter case, so the
  // form is checked before it is called.
  if (!IsDecimalForm(s)) return false;
  // std::from_chars does not accept a leading plus sign.
  if (s.front() == '+') s.remove_prefix(1);
  F v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (end != s.data() + s.size()) return false;
  // Beyond the type's range (1e400 for a float) counts as unparsable: the member keeps its value.
  if (ec != std::errc()) return false;
  out = v;
  return true;
}

template <class F>
std::string FormatFloating(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  char buf[64];
  // Without a precision argument, to_chars writes the shortest digits that read back to the same
  // value of type F.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace

std::string XmlValue::Format(bool v) { return v ? "true" : "false"; }

std::string XmlValue::Format(std::int64_t v) { return std::to_string(v); }

std::string XmlValue::Format(double v) { return FormatFloating(v); }

// Formatting as float keeps the text short: 0.1f gives "0.1", while widening it to double first
// would give "0.10000000149011612".
std::string XmlValue::Format(float v) { return FormatFloating(v); }

bool XmlValue::Parse(std::string_view text, bool& out) {
  std::string_view s = Trim(text);
  // The comparison is case-sensitive, so "True" is refused.
  if (s == "true" || s == "1") { out = true; return true; }
  if (s == "false" || s == "0") { out = false; return true; }
  return false;
}

bool XmlValue::Parse(std::string_view text, std::int64_t& out, std::int64_t min, std::int64_t max) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !(IsDigit(s.front()) || (s.front() == '-' && s.size() > 1 && IsDigit(s[1])))) return false;
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
  // A stop before the end refuses "12.0", and the range test refuses 300 for a member whose
  // maximum is 255, so the caller can narrow the result without loss.
  if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return false;
  out = v;
  return true;
}

bool XmlValue::Parse(std::string_view text, double& out) { return ParseFloating(text, out); }

bool XmlValue::Parse(std::string_view text, float& out) { return ParseFloating(text, out); }

}  // namespace engine
