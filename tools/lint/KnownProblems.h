#pragma once
// KnownProblems: the problems of today's content that are known and being
// mended elsewhere, so that the lint run stays green meanwhile. A plain-text
// file: one problem per line, matched as a part of the problem's text (the
// folder the content sits in may differ); '#' starts a comment line, empty
// lines are skipped. An entry that matches nothing any more is reported, so the
// list only shrinks.
#include <string>
#include <vector>

namespace tools {

class KnownProblems {
 public:
  /// Reads the list; false with `error` when the file cannot be read.
  bool Load(const std::string& file, std::string& error);

  /// Moves the problems the list names from `problems` into the result.
  std::vector<std::string> TakeKnown(std::vector<std::string>& problems);
  /// The entries no problem matched in TakeKnown, as "<file>, line N: <entry>".
  [[nodiscard]] std::vector<std::string> Stale() const;

 private:
  struct Entry {
    int line = 0;
    std::string text;
    bool matched = false;
  };
  std::string file_;
  std::vector<Entry> entries_;
};

}  // namespace tools
