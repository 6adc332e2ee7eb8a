// The index list on a language change: re-sorting 200 card names, rebuilding
// their letter headings and re-translating the entries, then the frame in
// which the old headings are destroyed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/Localization.h"
#include "game/Registry.h"
#include "game/encyclopedia/IndexView.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, because an ofstream does not make them. The temporary stream
// closes at the end of its statement, so the text is on disk before the caller goes on.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

/// 200 names in English and Czech from a few stems (with Czech "ch" and accented letters).
std::string Terms(int n, std::string& list) {
  const char* en[] = {"owl", "stork", "cockchafer", "hedgehog", "fox", "alga", "frog", "ant", "blackbird", "imp"};
  const char* cs[] = {"sova", "čáp", "chroust", "ježek", "liška", "řasa", "žába", "mravenec", "kos", "ďas"};
  std::string csv = "Key,English[en],Czech[cs]\n";
  list.clear();
  for (int i = 0; i < n; ++i) {
    // 7919 shares no factor with 1000, so the suffixes are distinct for the first 1000 names and
    // out of order: 0, 919, 838 for i = 0, 1, 2. Names sharing a stem therefore still need sorting
    // among themselves.
    std::string suffix = std::string(" ") + std::to_string(i * 7919 % 1000);
    csv += std::string("t/") + std::to_string(i) + "," + en[i % 10] + suffix + "," + cs[i % 10] + suffix + "\n";
    // The tabName must equal the row's CSV key: i = 1 gives the row "t/1,stork 919,čáp 919" and an
    // entry named "t/1". The comma goes before every entry but the first, which keeps the joined
    // list valid JSON.
    list += std::string(i ? "," : "") + R"({"tabName": "t/)" + std::to_string(i) + R"(", "tabLink": "c)" +
            std::to_string(i) + R"("})";
  }
  return csv;
}

void BM_RegroupOnLanguageChange(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // The process id keeps benchmarks running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / (std::string("nibblet_index_bench_") + std::to_string(::getpid()));
  std::string list;
  std::string csv = Terms(n, list);
  Write(dir / "Index/IndexManager.json", R"({"type": "IndexManager", "tabLinks": [)" + list + "]}");
  Write(dir / "Entry.json", R"({"object": {"id": 1, "components": [{"type": "RectTransform", "sizeDelta": [400, 80]},
    {"type": "Text", "id": 2}, {"type": "LocalizedText", "id": 3}, {"type": "Button", "id": 4},
    {"type": "IndexButton", "localize": {"ref": 3}, "button": {"ref": 4}, "label": {"ref": 2}}]}})");
  Write(dir / "Letter.json", R"({"object": {"id": 1, "components": [{"type": "RectTransform", "sizeDelta": [400, 60]},
    {"type": "Text", "id": 2}, {"type": "IndexLetter", "text": {"ref": 2}}]}})");
  // The names "Index/IndexManager", "Entry" and "Letter" match the paths of the files written
  // above, without ".json"; renaming one means changing both.
  Write(dir / "View.json", R"({"object": {"id": 1, "components": [{"type": "IndexView",
    "indexManager": {"asset": "Index/IndexManager"}, "indexButtonTemplate": {"template": "Entry"},
    "letterTemplate": {"template": "Letter"}, "buttonsRoot": {"ref": 2}}],
    "children": [{"id": 2, "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup"}]}]}})");
  {
    World world{{.logToStderr = false}};
    auto& registry = world.AddSystem<TypeRegistry>();
    game::RegisterAllTypes(registry);
    auto& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()});
    auto& loc = world.AddSystem<Localization>(world.GetLog(), LocalizationDef{});
    loc.AddSourceFromCsv("names", csv);
    // Starting in English makes the first timed switch, to Czech, a real change.
    loc.SetCurrentLanguageCode("en", false);
    resources.Instantiate("View");
    // Runs the view's first frame outside the timing.
    world.Step(1.0f / 60);
    bool czech = true;
    for (auto _ : state) {
      loc.SetCurrentLanguageCode(czech ? "cs" : "en", false);
      world.Step(1.0f / 60);
      // Flipping each time makes every iteration change the language, so the reported time
      // averages both directions.
      czech = !czech;
    }
    // Counts the headings of whichever language came last: Czech after an odd number of
    // iterations, English after an even one.
    state.counters["headings"] = static_cast<double>(game::Index::IndexView::Instance(world)->letters.size());
  }
  // The block above has ended, so the world is gone before its content folder is deleted.
  fs::remove_all(dir);
}
BENCHMARK(BM_RegroupOnLanguageChange)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
