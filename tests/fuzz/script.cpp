// Automation scripts: the line parser, then every `expect` checked against a
// snapshot holding text that is not UTF-8 (as a damaged file's error line
// would), its message logged into the snapshot and the snapshot written.
#include <cstdint>
#include <string_view>

#include "app/automation/Expectation.h"
#include "app/automation/ScriptParser.h"
#include "app/automation/Snapshot.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder("script");
  std::vector<std::string> errors;
  const nibblet::Script script =
      nibblet::ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt", errors);
  nlohmann::json snapshot = {{"scene", "Menu"},
                             {"frame", 12},
                             {"position", {1.5, -2, 0}},
                             {"log", {"cannot read \xff\xfe store"}},
                             {"objects", {{{"name", "Tree"}, {"active", true}}}}};
  for (const nibblet::ScriptCommand& c : script.commands) {
    if (c.kind != nibblet::CommandKind::Expect) continue;
    std::string message;
    if (!nibblet::Expectation::Check(c, snapshot, message)) snapshot["log"].push_back(message);
  }
  for (const std::string& e : errors) snapshot["log"].push_back(e);
  std::string error;
  (void)nibblet::Snapshot::Write(snapshot, (folder.Path() / "dump.json").string(), error);
  return 0;
}
