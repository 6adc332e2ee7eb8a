/*
 * Checks how translation tables are read, from raw CSV text up to a table of terms by language.
 * CsvReader::Parse turns text into rows that remember the line they start on, and
 * LanguageSource::FromCsv reads the first row as the list of languages and the rest as terms. Both
 * return false on bad input and fill in an error with a line number and a message. The tests are
 * tables of small inputs, and the line numbers matter as much as the contents, because a
 * translator finds the mistake by them.
 */
#include <gtest/gtest.h>

#include "engine/loc/CsvReader.h"
#include "engine/loc/LanguageSource.h"

using namespace engine;

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReaderTest, FieldsQuotesAndLineBreaks) {
  struct Case {
    const char* what;
    std::string text;
    Rows rows;
    // The line on which each row starts, counted from 1. There must be one number per row, since
    // the loop reads both lists with the same index.
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"no final break, CRLF", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}, {1, 2}},
      {"lone CR", "a\rb", {{"a"}, {"b"}}, {1, 2}},
      {"quoted comma", "k,\"one, two\"", {{"k", "one, two"}}, {1}},
      {"doubled quotes", "k,\"say \"\"hi\"\"\",\"\"\"\"", {{"k", "say \"hi\"", "\""}}, {1}},
      {"break inside quotes, kept as LF", "k,\"line 1\r\nline 2\nline 3\"\nnext,x",
       {{"k", "line 1\nline 2\nline 3"}, {"next", "x"}}, {1, 4}},
      {"empty fields", ",a,,\n\"\",", {{"", "a", "", ""}, {"", ""}}, {1, 2}},
      {"empty lines skipped", "\n\na\n\r\n\nb\n", {{"a"}, {"b"}}, {3, 6}},
      {"BOM skipped", "\xEF\xBB\xBFKey,English[en]", {{"Key", "English[en]"}}, {1}},
      {"UTF-8 kept", "k,Žluťoučký kůň,日本語", {{"k", "Žluťoučký kůň", "日本語"}}, {1}},
      {"spaces kept", " a , b ", {{" a ", " b "}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CsvRow> rows;
    CsvError error;
    ASSERT_TRUE(CsvReader::Parse(c.text, rows, error)) << error.line << ": " << error.message;
    // Stops the test when the counts differ, because the loop below would otherwise index past the
    // shorter list.
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].fields, c.rows[i]);
      EXPECT_EQ(rows[i].line, c.lines[i]);
    }
  }
}

TEST(CsvReaderTest, MalformedTextNamesItsLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"unclosed quote: the line it opened on", "a,b\nc,\"open\nmore\nstill", 2, "not closed"},
      {"text after closing quote", "a\n\"x\"y,z", 2, "after the closing quote"},
      {"quote inside unquoted field", "a,b\nc,d\"e", 3 - 1, "quote inside an unquoted field"},
      {"line counted through quoted breaks", "k,\"1\n2\n3\"\nbad\"", 4, "quote inside"},
      {"invalid UTF-8", "a\nb\nc\xC3(\n", 3, "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<CsvRow> rows{{9, {"kept"}}};
    CsvError error;
    EXPECT_FALSE(CsvReader::Parse(c.text, rows, error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
}

TEST(LanguageSourceTest, HeaderLanguagesAndRaggedRows) {
  const char* csv =
      "Key,English[en],Czech[cs], Klingon [tlh] disabled,,\n"
      "MENU/PLAY,Play,Hrát,Qapla,,\n"
      "SHORT,Only English\n"
      "  TRIMMED  ,t\n"
      ",,,\n"
      "LINKS/BOOK,\"https://example.org/a,b\",x,\n";
  LanguageSource s;
  CsvError error;
  ASSERT_TRUE(LanguageSource::FromCsv("terms", csv, s, error)) << error.line << ": " << error.message;
  // The header has six cells but gives three languages: the first is the key column and the empty
  // ones at its end are dropped. The spaces around Klingon are trimmed.
  ASSERT_EQ(s.Languages().size(), 3u);
  EXPECT_EQ(s.Languages()[1], (Language{"Czech", "cs", true}));
  EXPECT_EQ(s.Languages()[2], (Language{"Klingon", "tlh", false}));
  EXPECT_EQ(s.TermKeys(), (std::vector<std::string>{"MENU/PLAY", "SHORT", "TRIMMED", "LINKS/BOOK"}));
  EXPECT_EQ(s.GetTranslation("MENU/PLAY", 1), "Hrát");
  EXPECT_EQ(s.GetTranslation("SHORT", 0), "Only English");
  EXPECT_EQ(s.GetTranslation("SHORT", 1), "") << "a short row leaves the rest empty";
  EXPECT_EQ(s.GetTranslation("LINKS/BOOK", 0), "https://example.org/a,b");
  EXPECT_EQ(s.GetTranslation("LINKS/BOOK", 1), "x");
  // An unknown term and a column out of range both give an empty text, just like an empty cell, so
  // callers can't tell these apart by the result.
  EXPECT_EQ(s.GetTranslation("MISSING", 0), "");
  EXPECT_EQ(s.GetTranslation("MENU/PLAY", 7), "");
  EXPECT_EQ(s.FindLanguageByCode("CS"), 1);
  EXPECT_EQ(s.FindLanguage({"Czech", "xx", true}), 1) << "falls back to the name";
}

TEST(LanguageSourceTest, BadTablesAreRejectedWithTheirLineAndLeaveTheOldOne) {
  struct Case {
    const char* what;
    std::string csv;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", 1, "empty"},
      {"header without languages", "Key\nA", 1, "names no language"},
      {"header cell without code", "Key,English,Czech[cs]", 1, "column 2"},
      {"unknown header flag", "Key,English[en] hidden", 1, "column 2"},
      {"gap in the header", "Key,English[en],,Czech[cs]", 1, "column 3"},
      {"duplicate code", "Key,English[en],British[en]", 1, "twice"},
      {"too many cells", "Key,English[en]\nA,a\nB,b,extra", 3, "more cells"},
      {"duplicate key", "Key,English[en]\nA,a\n\"multi\nline\",m\nA,again", 5, "already defined on line 2"},
      {"translations without key", "Key,English[en]\n,orphan", 2, "without a term key"},
      {"CSV fault", "Key,English[en]\nA,\"never closed", 2, "not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The target starts with a name of its own, which shows whether a failed read has replaced it.
    LanguageSource s("old");
    CsvError error;
    EXPECT_FALSE(LanguageSource::FromCsv("new", c.csv, s, error));
    EXPECT_EQ(error.line, c.line);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    EXPECT_EQ(s.GetName(), "old") << "the target is untouched";
  }
}
