#pragma once
// XmlValue: the text forms of member values in a saved record, in the XML
// Schema lexical forms: booleans "true"/"false" (read also "1"/"0"), integers
// in invariant decimal, floating point in the shortest form that reads back
// exactly ("INF", "-INF", "NaN"), strings as given. Leading and trailing
// XML whitespace is ignored when reading numbers and booleans.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class XmlValue {
 public:
  [[nodiscard]] static std::string Format(bool v);
  [[nodiscard]] static std::string Format(std::int64_t v);
  [[nodiscard]] static std::string Format(double v);
  [[nodiscard]] static std::string Format(float v);

  /// Each Parse returns false (leaving `out` unchanged) when the text is not a valid form.
  [[nodiscard]] static bool Parse(std::string_view text, bool& out);
  /// Integers within [min, max] (the member type's range); floating point within its type's range.
  [[nodiscard]] static bool Parse(std::string_view text, std::int64_t& out, std::int64_t min, std::int64_t max);
  [[nodiscard]] static bool Parse(std::string_view text, double& out);
  [[nodiscard]] static bool Parse(std::string_view text, float& out);
};

}  // namespace engine
