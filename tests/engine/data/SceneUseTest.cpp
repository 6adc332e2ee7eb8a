// After a scene load every asset hears whether the new scene uses it: asked for by the
// scene's objects, or through an asset that refers to it; the assets themselves stay.
#include <algorithm>

#include "DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

struct Heard {
  std::vector<std::pair<std::string, bool>> calls;
};

class Album : public Asset {
 public:
  Ref<Settings> cover;
  std::shared_ptr<Heard> heard;
  void OnSceneChanged(bool used, std::uint64_t) override {
    if (heard) heard->calls.emplace_back(GetPath(), used);
  }
};

}  // namespace

TEST_F(DataTest, AfterASceneLoadAssetsHearWhetherTheNewSceneUsesThemDirectlyOrThroughAnother) {
  auto& reg = *world.GetSystem<TypeRegistry>();
  reg.Asset<Album>("Album").Field("cover", &Album::cover);
  Write("Resources/Settings/a.json", R"({"type": "Settings", "title": "a"})");
  Write("Resources/Settings/b.json", R"({"type": "Settings", "title": "b"})");
  Write("Resources/Albums/one.json", R"({"type": "Album", "cover": {"asset": "Settings/a"}})");
  Write("Resources/Albums/two.json", R"({"type": "Album"})");
  Write("Scenes/first.json",
        R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "settings": {"asset": "Settings/b"}}]}]})");
  auto heard = std::make_shared<Heard>();
  auto* one = resources->Load<Album>("Albums/one");
  auto* two = resources->Load<Album>("Albums/two");
  auto* b = resources->Load<Settings>("Settings/b");
  ASSERT_TRUE(one && two && b && one->cover);
  const Settings* a = one->cover.Get();
  one->heard = two->heard = heard;

  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("first"));
  EXPECT_TRUE(resources->UsedByScene(*b)) << "asked for by the scene's objects";
  EXPECT_FALSE(resources->UsedByScene(*one)) << "asked for before the scene change only";
  EXPECT_FALSE(resources->UsedByScene(*a));
  auto sorted = [&] {
    auto calls = heard->calls;
    std::sort(calls.begin(), calls.end());
    return calls;
  };
  EXPECT_EQ(sorted(), (std::vector<std::pair<std::string, bool>>{{"Albums/one", false}, {"Albums/two", false}}));

  // The next scene's code asks for the first album: its cover counts as used through it.
  resources->OnSceneUnloaded(world);
  EXPECT_EQ(resources->Load<Album>("Albums/one"), one) << "the same instance, whatever the scene";
  EXPECT_TRUE(resources->UsedByScene(*a)) << "through the album";
  EXPECT_FALSE(resources->UsedByScene(*b));
  heard->calls.clear();
  resources->OnSceneLoaded(world);
  EXPECT_EQ(heard->calls, (std::vector<std::pair<std::string, bool>>{{"Albums/one", true}, {"Albums/two", false}}))
      << "the used first, then the others";
  EXPECT_EQ(a->title, "a") << "an unused asset stays valid";
}
