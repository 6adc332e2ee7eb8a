/*
 * Parses comma-separated text in two passes: one checks that it is UTF-8, the other runs a small
 * state machine over its bytes. Parser collects bytes into a field, fields into a row and rows
 * into the output, and stops at the first fault with its line.
 */
#include "engine/loc/CsvReader.h"

#include <unicode/utf8.h>

namespace engine {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The first line holding a byte sequence that is not UTF-8; 0 when all is valid.
int FirstInvalidUtf8Line(std::string_view text) {
  int line = 1;
  int32_t i = 0;
  auto length = static_cast<int32_t>(text.size());
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  while (i < length) {
    UChar32 c = 0;
    // U8_NEXT moves i past the sequence and sets c negative when it is malformed.
    U8_NEXT(s, i, length, c);
    if (c < 0) return line;
    if (c == '\n') ++line;
  }
  return 0;
}

// Works byte by byte, which suits UTF-8 because the bytes of multi-byte characters never equal a
// comma, quote or line break. The input a,"b""c" gives the fields a and b"c.
class Parser {
 public:
  Parser(std::string_view text, std::vector<CsvRow>& rows, CsvError& error) : text_(text), rows_(rows), error_(error) {}

  bool Run() {
    row_.line = 1;
    while (pos_ < text_.size()) {
      if (!Step()) return false;
    }
    // Reports the line where the quote opened, since the end of the text says little about where
    // the mistake is.
    if (state_ == State::Quoted) return Fail(quoteLine_, "a quoted field is not closed");
    // Closes a last row that has no line break. After a final break nothing is pending and no row
    // is added, while a text ending in "a," still gets its empty second field.
    if (state_ != State::FieldStart || !row_.fields.empty()) EndRow();
    return true;
  }

 private:
  enum class State { FieldStart, Unquoted, Quoted, AfterQuote };

  // Length of the line break at pos_ (CRLF, LF or CR), or 0.
  [[nodiscard]] std::size_t BreakLength() const {
    char c = text_[pos_];
    if (c == '\r') return pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n' ? 2 : 1;
    return c == '\n' ? 1 : 0;
  }

  bool Step() {
    char c = text_[pos_];
    std::size_t br = BreakLength();
    // Quoted text is handled first, because a line break there belongs to the field and must not
    // end the row.
    if (state_ == State::Quoted) return StepQuoted(c, br);
    if (br) {
      pos_ += br;
      // Raised before EndRow, which stamps line_ on the next row.
      ++line_;
      EndRow();
      return true;
    }
    ++pos_;
    switch (state_) {
      case State::FieldStart:
        if (c == '"') { state_ = State::Quoted; quoteLine_ = line_; }
        else if (c == ',') EndField();
        else { field_ += c; state_ = State::Unquoted; }
        return true;
      case State::Unquoted:
        if (c == ',') EndField();
        else if (c == '"') return Fail(line_, "a quote inside an unquoted field (quote the whole field and double the quote)");
        else field_ += c;
        return true;
      case State::AfterQuote:
        if (c == ',') { EndField(); return true; }
        return Fail(line_, "text after the closing quote of a field");
      case State::Quoted:
        break;
    }
    return true;
  }

  bool StepQuoted(char c, std::size_t br) {
    if (br) {
      field_ += '\n';  // line breaks inside a field are kept, as LF
      pos_ += br;
      ++line_;
    } else if (c == '"') {
      // Looks one byte ahead: two quotes add one to the field and are skipped together, a single
      // one closes it.
      bool doubled = pos_ + 1 < text_.size() && text_[pos_ + 1] == '"';
      if (doubled) field_ += '"';
      else state_ = State::AfterQuote;
      pos_ += doubled ? 2 : 1;
    } else {
      field_ += c;
      ++pos_;
    }
    return true;
  }

  void EndField() {
    row_.fields.push_back(std::move(field_));
    // A moved-from string has an unspecified value, so it is cleared before reuse.
    field_.clear();
    state_ = State::FieldStart;
  }

  // Ends the row; the next one starts on line_. An empty line gives no row.
  void EndRow() {
    EndField();
    // A line holding just a comma has two empty fields and is kept.
    if (!(row_.fields.size() == 1 && row_.fields[0].empty())) rows_.push_back(std::move(row_));
    row_ = CsvRow{line_, {}};
  }

  bool Fail(int line, std::string message) {
    error_ = CsvError{line, std::move(message)};
    return false;
  }

  std::string_view text_;
  std::vector<CsvRow>& rows_;
  CsvError& error_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int quoteLine_ = 0;
  State state_ = State::FieldStart;
  CsvRow row_;
  std::string field_;
};

}  // namespace

bool CsvReader::Parse(std::string_view text, std::vector<CsvRow>& rows, CsvError& error) {
  rows.clear();
  error = {};
  // Left in place, the mark would become part of the first field, and a quote right after it would
  // be a fault.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  if (int bad = FirstInvalidUtf8Line(text)) {
    error = CsvError{bad, "the text is not valid UTF-8"};
    return false;
  }
  // Rows are built aside, so a failed parse leaves the caller's rows empty, not half filled.
  std::vector<CsvRow> parsed;
  if (!Parser(text, parsed, error).Run()) return false;
  rows = std::move(parsed);
  return true;
}

}  // namespace engine
