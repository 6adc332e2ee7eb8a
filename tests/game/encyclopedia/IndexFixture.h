/*
 * Builds the files, scenes and translations that the index tests run on, and gives them short
 * calls to load the forest, create the view and read back its state. The constructor registers the
 * names and a stand-alone sprite loader, writes the JSON content, and stores one builder per
 * scene, which runs when that scene is loaded. A test that needs other cards or another list
 * rewrites those files first, then loads the forest, then makes the view, because the view takes
 * its camera and character from the scene. The index data is one shared asset, so a change made
 * through Manager() also reaches the view.
 */
#pragma once
// A small world for the index tests: the flow fixture's content folder with
// the forest's seven cards ("Tabs/<link>", scene settings and picture, the
// shared frame), their names in the ten languages, the index data asset, a
// list entry and heading template and an index view template; a screen whose
// safe area can be narrowed; a scene "forest" with the character and a
// placement per card, and a scene "meadow".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/platform/null/NullPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/IndexView.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/navigation/CharacterMovementController.h"
#include "tests/game/flow/FlowFixture.h"

namespace indextest {

/// The forest's names in the ten languages of the game.
inline constexpr const char* kNames =
    "Key,English[en],Czech[cs],German[de],French[fr],Spanish[es-ES],Hungarian[hu],Russian[ru],Japanese[ja],"
    "Chinese (Simplified)[zh-CN],Korean[ko]\n"
    "Tabs/owl/name,Owl,sova,Eule,Chouette,Búho,bagoly,Сова,フクロウ,猫头鹰,올빼미\n"
    "Tabs/hedgehog/name,Hedgehog,ježek,Igel,Hérisson,Erizo,sün,Ёж,ハリネズミ,刺猬,고슴도치\n"
    "Tabs/squirrel/name,Squirrel,veverka,Eichhörnchen,Écureuil,Ardilla,mókus,Белка,リス,松鼠,다람쥐\n"
    "Tabs/cockchafer/name,Cockchafer,chroust,Maikäfer,Hanneton,Abejorro,cserebogár,Майский жук,コフキコガネ,金龟子,풍뎅이\n"
    "Tabs/cep/name,Cep,hřib,Steinpilz,Cèpe,Boleto,vargánya,Белый гриб,ヤマドリタケ,牛肝菌,그물버섯\n"
    "Tabs/snail/name,Snail,hlemýžď,Schnecke,Escargot,Caracol,éti csiga,Улитка,カタツムリ,蜗牛,달팽이\n"
    "Tabs/poplar/name,Poplar,topol,Pappel,Peuplier,Álamo,nyárfa,Тополь,ポプラ,杨树,포플러\n"
    "Scenes/forest,Forest,Les,Wald,Forêt,Bosque,Erdő,Лес,森,森林,숲\n";

// The authored order differs from the sorted order expected in each of the ten languages, so a
// list left unsorted cannot pass for a sorted one.
inline const std::vector<std::string> kLinks{"owl", "hedgehog", "squirrel", "cockchafer", "cep", "snail", "poplar"};

/// A null screen whose safe area can be narrowed from the top.
class InsetPlatform : public engine::NullPlatform {
 public:
  InsetPlatform() : NullPlatform(engine::PlatformDef{}) {}
  float topInset = 0;
  [[nodiscard]] engine::Rect SafeArea() const override {
    engine::Rect r = NullPlatform::SafeArea();
    // Only the height shrinks. The inset is read on each call, so a test can change it between two
    // openings of the index.
    r.height -= topInset;
    return r;
  }
};

class IndexTest : public flowtest::FlowTest {
 protected:
  // Declared before the screen, which keeps working with this object's address; as a member it
  // also lives as long as the fixture's own systems.
  InsetPlatform platform;
  engine::Screen& screen = world.AddSystem<engine::Screen>(&platform);
  engine::Localization& loc = world.AddSystem<engine::Localization>(world.GetLog(), engine::LocalizationDef{});

  IndexTest() {
    EXPECT_TRUE(loc.AddSourceFromCsv("names", kNames));
    // Each test starts in English, so the expected labels and the first card ("Cep") hold until a
    // test changes the language.
    loc.SetCurrentLanguageCode("en", false);
    // Pictures without a render device: a sprite of no texture is enough for the index.
    resources.RegisterLoader(typeid(engine::Sprite), ".png", [](const std::string&, std::string&) {
      // The loader ignores its path and error arguments and gives every .png the same 4 x 4
      // sprite, which is why the picture written below can be an empty file.
      return std::unique_ptr<engine::Asset>(engine::Sprite::Create(nullptr, {0, 0, 4, 4}));
    });
    WriteContent();
    world.GetSceneManager().SetBuildList({"splash", "menu", "loading", "forest", "meadow"});
    // Placements start at x = 4 and go up by 1: owl at 4, hedgehog at 5, snail at 6. The other
    // forest cards get none here, which lets a test ask for a card without a place.
    scenes["forest"] = [this](engine::World& w) { BuildScene(w, {"owl", "hedgehog", "snail"}, {4, 0, 0}); };
    // The poplar is the one card whose settings name the meadow, so travelling to it from the
    // forest needs a scene change.
    scenes["meadow"] = [this](engine::World& w) { BuildScene(w, {"poplar"}, {-6, 0, 0}); };
  }

  void Write(const std::string& path, const std::string& text) {
    auto file = folder / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anything loads it. An existing file is replaced.
    std::ofstream(file) << text;
  }
  /// A card of `link` with the given scene settings asset and picture (empty: none).
  void WriteCard(const std::string& link, const std::string& settings = "Settings/forest",
                 const std::string& icon = "art/scene") {
    nlohmann::json tab = {{"type", "Tab"}, {"tabName", link}};
    // The key is left out rather than written empty, so the card really has no scene settings; the
    // sceneless card tests depend on this.
    if (!settings.empty()) tab["sceneSettingAsset"] = {{"asset", settings}};
    if (!icon.empty()) tab["sceneIcon"] = {{"asset", icon}};
    Write("Tabs/" + link + ".json",
          nlohmann::json{{"object", {{"id", 1}, {"name", link}, {"layer", 5}, {"components", {tab}}}}}.dump());
  }
  void WriteIndex(const std::vector<std::string>& links) {
    // Starts as an explicit array so that an empty list of links is written as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    // An entry holds both the key its name is translated by and the link its card is loaded by:
    // "owl" gives "Tabs/owl/name" and "owl".
    for (auto& l : links) list.push_back({{"tabName", "Tabs/" + l + "/name"}, {"tabLink", l}});
    Write("Index/IndexManager.json", nlohmann::json{{"type", "IndexManager"}, {"tabLinks", list}}.dump());
  }

  // Loading the same path again gives the same asset, so a test can set tabLinks here before it
  // makes the view. The result is dereferenced, so the index file must exist and load.
  [[nodiscard]] game::Index::IndexManager& Manager() {
    return *resources.Load<game::Index::IndexManager>("Index/IndexManager");
  }
  /// Loads the forest as the active scene.
  void LoadForest() { ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest")); }
  game::Index::IndexView* MakeView() {
    // The result is null when the template cannot be instantiated; callers check it before use.
    auto* go = resources.Instantiate("Test/IndexView");
    return go ? go->GetComponent<game::Index::IndexView>() : nullptr;
  }
  [[nodiscard]] nlohmann::json Snapshot() { return game::Index::IndexView::SnapshotJson(world); }
  [[nodiscard]] engine::Vector3 CharacterPosition() {
    auto* c = game::CharacterMovementController::Instance(world);
    // Without a character the position is one that no placement uses, so a comparison fails
    // instead of reading through null.
    return c ? c->GetTransform().GetPosition() : engine::Vector3{-99, -99, -99};
  }

 private:
  void WriteContent() {
    Write("art/scene.png", "");
    // sceneIndex is the number the scene button shows, 1 here and 3 for the meadow. It is not the
    // place in the build list, where counting from 0 the forest is 3 and the meadow 4.
    Write("Settings/forest.json", R"({"type": "SceneSettingAsset", "sceneName": "forest", "sceneIndex": 1,
                                      "sceneLocalizationKey": "Scenes/forest"})");
    Write("Settings/meadow.json", R"({"type": "SceneSettingAsset", "sceneName": "meadow", "sceneIndex": 3,
                                      "sceneLocalizationKey": "Scenes/meadow"})");
    Write("Tabs/layouts/TabFrame.json", R"({"object": {"id": 1, "name": "TabFrame", "layer": 5}})");
    for (auto& link : kLinks) WriteCard(link, link == "poplar" ? "Settings/meadow" : "Settings/forest");
    WriteIndex(kLinks);
    // Numbers under "ref" point to the "id" of a component or object in the same template: the
    // entry's label is the Text with id 2, its button the one with id 4. A changed id must be
    // changed in both places.
    Write("Test/Entry.json", R"({"object": {"id": 1, "name": "Entry", "layer": 5, "components": [
      {"type": "RectTransform", "sizeDelta": [400, 80]}, {"type": "Text", "id": 2},
      {"type": "LocalizedText", "id": 3}, {"type": "Button", "id": 4},
      {"type": "IndexButton", "localize": {"ref": 3}, "button": {"ref": 4}, "label": {"ref": 2}}]}})");
    Write("Test/Letter.json", R"({"object": {"id": 1, "name": "Letter", "layer": 5, "components": [
      {"type": "RectTransform", "sizeDelta": [400, 60]}, {"type": "Text", "id": 2},
      {"type": "IndexLetter", "text": {"ref": 2}}]}})");
    // The panel (20) and the card root (80) are the indexObjects; the fader (90) and its blocker
    // (70) stand outside both, so the cover can be up while the index is still hidden. The
    // viewport's height of -100 is only a start value that opening replaces, while its width of
    // -20 is kept.
    Write("Test/IndexView.json", R"({"object": {"id": 1, "name": "IndexView", "layer": 5, "components": [
      {"type": "AudioSource", "id": 2, "playOnAwake": false},
      {"type": "IndexView", "indexManager": {"asset": "Index/IndexManager"},
       "indexButtonTemplate": {"template": "Test/Entry"}, "letterTemplate": {"template": "Test/Letter"},
       "buttonsRoot": {"ref": 40}, "tabRoot": {"ref": 80}, "canvas": {"ref": 11}, "canvasGroup": {"ref": 21},
       "indexObjects": [{"ref": 20}, {"ref": 80}], "tabOpenSource": {"ref": 2}, "fader": {"ref": 91},
       "faderBlocker": {"ref": 70}, "scrollRect": {"ref": 32}, "viewportRect": {"ref": 30},
       "sceneButton": {"ref": 51}, "sceneButtonIndex": {"ref": 53}, "sceneButtonLabel": {"ref": 55},
       "closeButton": {"ref": 61}}],
     "children": [
      {"id": 10, "name": "Canvas", "layer": 5, "components": [{"type": "RectTransform"},
        {"type": "Canvas", "id": 11, "renderMode": "ScreenSpaceCamera", "planeDistance": 10}],
       "children": [
        {"id": 20, "name": "Panel", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup", "id": 21}],
         "children": [
          {"id": 30, "name": "Viewport", "layer": 5, "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -100]},
            {"type": "ScrollRect", "id": 32, "content": {"ref": 40}, "viewport": {"ref": 30}}],
           "children": [{"id": 40, "name": "Content", "layer": 5, "components": [
             {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1]},
             {"type": "VerticalLayoutGroup"}]}]},
          {"id": 50, "name": "IndexSceneButton", "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "Button", "id": 51}],
           "children": [
            {"id": 52, "name": "Number", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Text", "id": 53}]},
            {"id": 54, "name": "Title", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Text"},
              {"type": "LocalizedText", "id": 55}]}]},
          {"id": 60, "name": "IndexCloseButton", "layer": 5, "components": [{"type": "RectTransform"},
            {"type": "Image"}, {"type": "Button", "id": 61}]}]},
        {"id": 70, "name": "FaderBlocker", "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
      {"id": 80, "name": "TabRoot", "layer": 5},
      {"id": 90, "name": "Fader", "layer": 5, "components": [{"type": "SpriteRenderer", "id": 91}]}]}})");
  }

  /// The character at the origin and a placement (with its tap object) per card of `links`,
  /// the first at `first` and each next one 1 unit to the right; an interface camera on layer 5.
  static void BuildScene(engine::World& w, const std::vector<std::string>& links, engine::Vector3 first) {
    // The character keeps the default position, the origin, so any jump to a placement can be told
    // from its start.
    w.CreateGameObject("Mouse").AddComponent<game::CharacterMovementController>();
    auto& gui = w.CreateGameObject("GUI Camera");
    gui.layer = 5;
    // The interface camera sits 500 units above the play area. The card position expected by the
    // view tests is measured from here.
    gui.GetTransform().SetPosition({0, 500, -10});
    auto& cam = gui.AddComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 6;
    engine::Vector3 at = first;
    for (const auto& link : links) {
      auto& object = w.CreateGameObject(link);
      auto& trigger = object.AddComponent<game::AnimationTrigger>();
      // The link on the trigger is what a placement is matched by; the object names only help in
      // reading.
      trigger.tab = link;
      // The placement is a child of an object left at the origin, so the position set next is also
      // its offset from that object.
      auto& place = w.CreateGameObject("IndexPlacement_" + link, &object);
      place.GetTransform().SetPosition(at);
      place.AddComponent<game::IndexCharacterPlacement>().animationTrigger = &trigger;
      at.x += 1;
    }
  }
};

}  // namespace indextest
