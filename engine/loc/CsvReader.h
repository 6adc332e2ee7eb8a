#pragma once
// CsvReader: splits comma-separated text into rows of fields. Fields may be
// quoted ("..."); inside quotes, commas and line breaks are part of the field
// and a doubled quote stands for one quote. Rows end with LF, CRLF or CR. A
// UTF-8 byte-order mark at the start is skipped; the text must be UTF-8.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct CsvRow {
  int line = 0;  ///< 1-based line where the row starts
  std::vector<std::string> fields;
};

struct CsvError {
  int line = 0;  ///< 1-based line of the fault; 0 when there is none
  std::string message;
};

class CsvReader {
 public:
  /// All rows of `text`. False with `error` (its line and what is wrong) on an unclosed
  /// quote, text after a closing quote, a quote inside an unquoted field, or invalid UTF-8.
  /// Empty lines produce no row.
  [[nodiscard]] static bool Parse(std::string_view text, std::vector<CsvRow>& rows, CsvError& error);
};

}  // namespace engine
