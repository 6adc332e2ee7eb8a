// The index data: the card list sorted by translated names in each of the
// game's languages (stable, punctuation before digits and letters, untranslated
// names first), and travel to a card's placement — at once in the same scene
// (the index hides first), after the target scene has loaded when it is
// another one ("loading" keeps the pending move), or not at all when no
// placement matches.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Template.h"
#include "game/encyclopedia/Tab.h"
#include "game/flow/AutoFade.h"
#include "game/flow/Loading.h"
#include "tests/game/encyclopedia/IndexFixture.h"

namespace indextest {
namespace {

using game::Index::IndexManager;
using game::Index::IndexTabLink;

std::vector<std::string> Links(const std::vector<IndexTabLink>& list) {
  std::vector<std::string> out;
  for (auto& l : list) out.push_back(l.tabLink);
  return out;
}

TEST_F(IndexTest, TheListSortsByTheTranslatedNamesInEachLanguage) {
  struct Case {
    const char* code;
    std::vector<std::string> order;
  };
  const std::vector<Case> cases{
      {"en", {"cep", "cockchafer", "hedgehog", "owl", "poplar", "snail", "squirrel"}},
      // Czech: "ch" sorts after "h"; "ř" after "r".
      {"cs", {"snail", "cep", "cockchafer", "hedgehog", "owl", "poplar", "squirrel"}},
      {"de", {"squirrel", "owl", "hedgehog", "cockchafer", "poplar", "snail", "cep"}},
      {"fr", {"cep", "owl", "squirrel", "snail", "cockchafer", "hedgehog", "poplar"}},
      // Spanish: "Á" is an "A" with an accent, not a letter of its own.
      {"es-ES", {"cockchafer", "poplar", "squirrel", "cep", "owl", "snail", "hedgehog"}},
      // Hungarian: "cs" and "ny" are letters of their own; "é" sorts with "e".
      {"hu", {"owl", "cockchafer", "snail", "squirrel", "poplar", "hedgehog", "cep"}},
      {"ru", {"squirrel", "cep", "hedgehog", "cockchafer", "owl", "poplar", "snail"}},
      {"ja", {"snail", "cockchafer", "hedgehog", "owl", "poplar", "cep", "squirrel"}},
      {"zh-CN", {"hedgehog", "cockchafer", "owl", "cep", "squirrel", "snail", "poplar"}},
      {"ko", {"hedgehog", "cep", "squirrel", "snail", "owl", "poplar", "cockchafer"}},
  };
  IndexManager& manager = Manager();
  const std::vector<IndexTabLink>* list = &manager.tabLinks;
  for (const Case& c : cases) {
    ASSERT_TRUE(loc.SetCurrentLanguageCode(c.code, false)) << c.code;
    std::vector<IndexTabLink>& sorted = manager.GetSortedTabs();
    EXPECT_EQ(&sorted, list) << "the same list object is reordered";
    EXPECT_EQ(Links(sorted), c.order) << c.code;
  }
}

TEST_F(IndexTest, PunctuationSortsBeforeDigitsAndLettersAndAnUntranslatedNameFirst) {
  EXPECT_TRUE(loc.AddSourceFromCsv("extra",
                                   "Key,English[en]\n"
                                   "t/zebra,Zebra\nt/dash,-ant\nt/apos,'apple\nt/nine,9 lives\nt/ant,ant\n"
                                   "t/twin1,Twin\nt/twin2,Twin\n"));
  IndexManager& manager = Manager();
  manager.tabLinks = {{"t/zebra", "zebra"}, {"t/twin2", "twin2"}, {"t/ant", "ant"},   {"t/nine", "nine"},
                      {"t/apos", "apos"},   {"t/missing", "missing"}, {"t/twin1", "twin1"}, {"t/dash", "dash"}};
  EXPECT_EQ(Links(manager.GetSortedTabs()),
            (std::vector<std::string>{"missing", "dash", "apos", "nine", "ant", "twin2", "twin1", "zebra"}))
      << "equal names keep their authored order";
}

class IndexTravel : public IndexTest {
 protected:
  /// A card instance of `link` (as the index shows it).
  game::Tab& Card(const std::string& link) {
    auto* t = resources.Load<engine::Template>("Tabs/" + link);
    EXPECT_NE(t, nullptr);
    auto* tab = resources.Instantiate<game::Tab>(*t);
    EXPECT_NE(tab, nullptr);
    return *tab;
  }
};

TEST_F(IndexTravel, InTheSameSceneTheIndexHidesBeforeTheCharacterJumps) {
  LoadForest();
  IndexManager& manager = Manager();
  std::vector<std::pair<bool, engine::Vector3>> heard;
  auto listen = manager.IndexOpened.AddListener([&](bool v) { heard.emplace_back(v, CharacterPosition()); });
  engine::Vector3 start = CharacterPosition();
  manager.OpenTabPlaceInScene(Card("hedgehog"), "hedgehog");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FALSE(heard[0].first);
  EXPECT_EQ(heard[0].second, start) << "the index hid before the move";
  EXPECT_EQ(CharacterPosition(), (engine::Vector3{5, 0, 0}));
  EXPECT_EQ(manager.tabToTeleport, "");
  EXPECT_EQ(SceneName(), "forest");
}

TEST_F(IndexTravel, AnotherSceneLoadsThroughLoadingAndTheMoveWaitsForIt) {
  LoadForest();
  IndexManager& manager = Manager();
  manager.OpenTabPlaceInScene(Card("poplar"), "poplar");
  EXPECT_EQ(manager.tabToTeleport, "poplar");
  EXPECT_TRUE(game::AutoFade::IsFading(world)) << "the way to another scene starts with the fade into loading";
  EXPECT_EQ(game::Loading::leveltoload(world), "meadow");
  // The notifications of both loads, as the loading scene delivers them.
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("loading"));
  EXPECT_EQ(manager.tabToTeleport, "poplar") << "nothing happens in loading";
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("meadow"));
  EXPECT_EQ(CharacterPosition(), (engine::Vector3{-6, 0, 0}));
  EXPECT_EQ(manager.tabToTeleport, "");
}

TEST_F(IndexTravel, PlacementsAreMatchedExactlyAndTheFirstWins) {
  struct Case {
    const char* name;
    std::string pending;
    std::function<void()> extra;
    engine::Vector3 expected;
  };
  const engine::Vector3 start{0, 0, 0};
  auto addPlacement = [this](const std::string& tab, engine::Vector3 at, bool withTrigger) {
    auto& object = world.CreateGameObject("extra_" + tab);
    auto& place = world.CreateGameObject("IndexPlacement_extra", &object);
    place.GetTransform().SetPosition(at);
    auto& p = place.AddComponent<game::IndexCharacterPlacement>();
    if (withTrigger) {
      auto& trigger = object.AddComponent<game::AnimationTrigger>();
      trigger.tab = tab;
      p.animationTrigger = &trigger;
    }
  };
  const std::vector<Case> cases{
      {"no placement", "squirrel", nullptr, start},
      {"case differs", "Owl", nullptr, start},
      {"two placements: the first", "owl", [&] { addPlacement("owl", {9, 9, 0}, true); }, {4, 0, 0}},
      {"a placement without trigger is skipped", "squirrel",
       [&] { addPlacement("", {7, 7, 0}, false); addPlacement("squirrel", {8, 8, 0}, true); }, {8, 8, 0}},
  };
  for (const Case& c : cases) {
    LoadForest();
    if (c.extra) c.extra();
    IndexManager& manager = Manager();
    manager.tabToTeleport = c.pending;
    manager.MoveCharacterToTab();
    EXPECT_EQ(CharacterPosition(), c.expected) << c.name;
    EXPECT_EQ(manager.tabToTeleport, "") << c.name;
  }
}

TEST_F(IndexTravel, ACardThatNamesNoSceneGoesNowhere) {
  WriteCard("lost", "", "art/scene");
  LoadForest();
  IndexManager& manager = Manager();
  manager.OpenTabPlaceInScene(Card("lost"), "lost");
  EXPECT_EQ(manager.tabToTeleport, "");
  EXPECT_FALSE(game::AutoFade::IsFading(world));
  EXPECT_TRUE(Logged("Card lost names no scene"));
}

}  // namespace
}  // namespace indextest
