// nibblet_lint CONTENT_DIR BAKED_DIR: exits 1 and lists the problems when any content file is wrong;
// what only looks wrong is listed as a warning and does not fail the content.
#include <cstdio>

#include "tools/lint/ContentLinter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: nibblet_lint CONTENT_DIR BAKED_DIR\n");
    return 2;
  }
  tools::ContentLinter linter(argv[1], argv[2]);
  auto problems = linter.Run();
  for (auto& w : linter.Warnings()) std::fprintf(stderr, "warning: %s\n", w.c_str());
  for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (problems.empty()) std::printf("lint: every content file loads\n");
  else std::fprintf(stderr, "lint: %zu problem(s)\n", problems.size());
  return problems.empty() ? 0 : 1;
}
