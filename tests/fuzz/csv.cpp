// Translation tables: the CSV splitter and the term table built from its rows.
#include <cstdint>
#include <string_view>

#include "engine/loc/CsvReader.h"
#include "engine/loc/LanguageSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::CsvRow> rows;
  engine::CsvError error;
  (void)engine::CsvReader::Parse(text, rows, error);
  engine::LanguageSource source;
  (void)engine::LanguageSource::FromCsv("fuzz", text, source, error);
  return 0;
}
