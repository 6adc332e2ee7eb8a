/*
 * Sorts problem texts by a list of known fragments: Load reads the fragments, TakeKnown splits the
 * problems and marks each fragment that matched, and Stale reads those marks, so it has to be
 * called after TakeKnown.
 */
#include "tools/lint/KnownProblems.h"

#include <fstream>

namespace tools {

bool KnownProblems::Load(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the list of known problems " + file;
    return false;
  }
  file_ = file;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (!text.empty() && text.front() != '#') entries_.push_back({line, text});
  }
  return true;
}

std::vector<std::string> KnownProblems::TakeKnown(std::vector<std::string>& problems) {
  std::vector<std::string> known, rest;
  for (std::string& p : problems) {
    bool listed = false;
    // Goes on after a match: one problem may contain several entries, and each must be marked or
    // Stale would list it.
    for (Entry& e : entries_)
      if (p.find(e.text) != std::string::npos) listed = e.matched = true;
    (listed ? known : rest).push_back(std::move(p));
  }
  problems = std::move(rest);
  return known;
}

std::vector<std::string> KnownProblems::Stale() const {
  std::vector<std::string> stale;
  for (const Entry& e : entries_)
    if (!e.matched) stale.push_back(file_ + ", line " + std::to_string(e.line) + ": " + e.text);
  return stale;
}

}  // namespace tools
