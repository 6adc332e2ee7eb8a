// nibblet_lint CONTENT_DIR BAKED_DIR [--known FILE]: exits 1 and lists the problems when any content
// file is wrong; what only looks wrong is listed as a warning and does not fail the content. The
// problems FILE lists (KnownProblems) are shown as known and do not fail it either.
#include <cstdio>
#include <string>

#include "tools/lint/ContentLinter.h"
#include "tools/lint/KnownProblems.h"

int main(int argc, char** argv) {
  const bool withKnown = argc == 5 && std::string(argv[3]) == "--known";
  if (argc != 3 && !withKnown) {
    std::fprintf(stderr, "usage: nibblet_lint CONTENT_DIR BAKED_DIR [--known FILE]\n");
    return 2;
  }
  tools::KnownProblems knownList;
  if (std::string error; withKnown && !knownList.Load(argv[4], error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  tools::ContentLinter linter(argv[1], argv[2]);
  auto problems = linter.Run();
  const auto known = knownList.TakeKnown(problems);
  for (auto& w : linter.Warnings()) std::fprintf(stderr, "warning: %s\n", w.c_str());
  for (auto& s : knownList.Stale())
    std::fprintf(stderr, "warning: a known problem is no longer found (remove it from the list): %s\n", s.c_str());
  for (auto& k : known) std::fprintf(stderr, "known: %s\n", k.c_str());
  for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) std::fprintf(stderr, "lint: %zu problem(s)\n", problems.size());
  else if (known.empty()) std::printf("lint: every content file loads\n");
  else std::printf("lint: every content file loads but for %zu known problem(s)\n", known.size());
  return problems.empty() ? 0 : 1;
}
