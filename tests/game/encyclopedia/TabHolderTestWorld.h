#pragma once
// CardWorld: the playable test world (PlayWorld) with what cards need — the
// type registry, resources from a small content folder (the mixer, the fade
// material, a three-sprite card "Tabs/fixture", a template without a Tab
// "Tabs/notatab" and, unless left out, the frame "Tabs/layouts/TabFrame"), an
// audio controller, a drawn cursor, and the interface camera "GUI Camera" with
// its raycaster. Holder and lens are added on request, built as the templates
// are: children of the interface camera, 10 units in front of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Registry.h"
#include "game/audio/AudioController.h"
#include "game/encyclopedia/Lens.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/encyclopedia/TabHolderBackground.h"
#include "game/input/CursorPointer.h"
#include "tests/game/camera/PlayWorld.h"
#include "tests/game/flow/FlowFixture.h"

namespace cardtest {

inline constexpr int kUiLayer = 5;
/// The close button's place on the holder, as the holder template authors it.
inline constexpr engine::Vector3 kClosePlace{6.75f, 4.25f, 0};

/// A card: the root (a Tab, no renderer) and three sprites — Picture, Caption and Caption's child
/// Underline — authored on "Default" 0, so only the card's sort puts them on "GUI".
inline constexpr const char* kCardJson = R"({"object": {"id": 1, "name": "FixtureCard", "layer": 5,
  "components": [{"type": "Tab", "tabName": "Tabs/fixture/name"}],
  "children": [
    {"id": 2, "name": "Picture", "layer": 5, "components": [{"type": "SpriteRenderer"}]},
    {"id": 3, "name": "Caption", "layer": 5, "components": [{"type": "SpriteRenderer"}],
     "children": [{"id": 4, "name": "Underline", "layer": 5, "components": [{"type": "SpriteRenderer"}]}]}]}})";
/// The frame: paper (order 3) and border (order 4) on "GUI", as authored.
inline constexpr const char* kFrameJson = R"({"object": {"id": 1, "name": "TabFrame", "layer": 5,
  "components": [{"type": "SpriteRenderer", "sortingLayerName": "GUI", "sortingOrder": 3}],
  "children": [{"id": 2, "name": "Border", "layer": 5,
                "components": [{"type": "SpriteRenderer", "sortingLayerName": "GUI", "sortingOrder": 4}]}]}})";
inline constexpr const char* kNotATabJson = R"({"object": {"id": 1, "name": "Stray", "components": []}})";

/// A temporary content folder, removed with the object.
struct ContentFolder {
  std::filesystem::path path;
  explicit ContentFolder(bool withFrame) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    path = std::filesystem::temp_directory_path() / ("nibblet_cards_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(path);
    const auto resources = path / "Resources";
    std::filesystem::create_directories(resources / "Tabs" / "layouts");
    std::ofstream(resources / "AudioMixer.json") << flowtest::kMixerJson;
    std::ofstream(resources / "AutoFade.json") << R"({"type": "Material"})";
    std::ofstream(resources / "Tabs" / "fixture.json") << kCardJson;
    std::ofstream(resources / "Tabs" / "notatab.json") << kNotATabJson;
    if (withFrame) std::ofstream(resources / "Tabs" / "layouts" / "TabFrame.json") << kFrameJson;
  }
  ~ContentFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

/// A PlayWorld whose character animator also has the bools "lupa" and "lupaOpened".
struct CardWorld : playtest::PlayWorld {
  ContentFolder folder;
  engine::TypeRegistry& registry = AddRegistry();
  engine::Resources& resources =
      world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{(folder.path / "Resources").string()});
  std::unique_ptr<engine::AudioClip> openClip = playtest::SilentClip(0.3f);
  std::unique_ptr<engine::AudioClip> closeClip = playtest::SilentClip(0.3f);

  game::AudioController* audio = nullptr;
  game::CursorPointer* cursor = nullptr;
  engine::GameObject* gui = nullptr;
  engine::Camera* guiCamera = nullptr;
  game::TabHolder* holder = nullptr;
  game::TabHolderBackground* backdrop = nullptr;
  engine::GameObject* rotationHint = nullptr;
  engine::GameObject* closeButton = nullptr;
  engine::AudioSource* holderSound = nullptr;
  game::Lens* lens = nullptr;

  explicit CardWorld(bool withFrame = true) : folder(withFrame) {
    for (const char* name : {"lupa", "lupaOpened"})
      mouseController->parameters.push_back({.name = name, .type = engine::AnimatorParameterType::Bool});
    audio = &world.CreateGameObject("AudioController").AddComponent<game::AudioController>();
    auto& cursorObject = world.CreateGameObject("Cursor");
    cursorObject.SetActive(false);
    cursor = &cursorObject.AddComponent<game::CursorPointer>();
    cursor->defaultState = game::CursorPointer::State::MoveWalk;
    cursorObject.SetActive(true);
    gui = &world.CreateGameObject("GUI Camera");
    gui->layer = kUiLayer;
    gui->GetTransform().SetPosition({0, 500, -10});
    guiCamera = &gui->AddComponent<engine::Camera>();
    guiCamera->orthographicSize = 6;
    guiCamera->depth = 1;
    guiCamera->cullingMask = 1u << kUiLayer;
    gui->AddComponent<engine::PhysicsRaycaster2D>().eventMask = 1 << kUiLayer;
  }

  /// The holder with backdrop, rotation hint, close button and both sounds (or `clips` of them),
  /// listening to `index` when given.
  game::TabHolder& Holder(std::size_t clips = 2, game::Index::IndexManager* index = nullptr) {
    auto& go = world.CreateGameObject("TabHolder", gui);
    go.layer = kUiLayer;
    go.SetActive(false);
    go.GetTransform().SetLocalPosition({0, 0, 10});
    holderSound = &go.AddComponent<engine::AudioSource>();
    holderSound->playOnAwake = false;
    auto& back = world.CreateGameObject("Backdrop", &go);
    back.layer = kUiLayer;
    back.AddComponent<engine::SpriteRenderer>().sortingLayerName = "GUI";
    back.AddComponent<engine::BoxCollider2D>().size = {40, 30};
    backdrop = &back.AddComponent<game::TabHolderBackground>();
    rotationHint = &world.CreateGameObject("RotationHint", &go);
    closeButton = &world.CreateGameObject("TabCloseButton", &go);
    closeButton->GetTransform().SetLocalPosition(kClosePlace);
    auto& h = go.AddComponent<game::TabHolder>();
    const std::vector<engine::AudioClip*> all{openClip.get(), closeClip.get()};
    for (std::size_t i = 0; i < clips && i < all.size(); ++i) h.audioClip.emplace_back(all[i]);
    h.background = backdrop;
    h.rotationHelp = rotationHint;
    h.closeButton = closeButton;
    h.indexManager = index;
    go.SetActive(true);
    holder = &h;
    return h;
  }

  /// The lens at rest at `rest` (local to the interface camera), with a press collider, a
  /// pick-up sound, its own animator and a `center` at its origin.
  game::Lens& MakeLens(engine::Vector3 rest = {6, -4, 10}, int animationMask = 1) {
    auto& go = world.CreateGameObject("Lens", gui);
    go.layer = kUiLayer;
    go.SetActive(false);
    go.GetTransform().SetLocalPosition(rest);
    go.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
    auto& sound = go.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.clip = openClip.get();
    auto& own = go.AddComponent<engine::Animator>();
    auto& centre = world.CreateGameObject("center", &go);
    auto& l = go.AddComponent<game::Lens>();
    l.center = &centre;
    l.animationMask = animationMask;
    l.animator = &own;
    go.SetActive(true);
    lens = &l;
    return l;
  }

  [[nodiscard]] float Volume() {
    float value = 12345;
    EXPECT_TRUE(resources.Load<engine::AudioMixer>("AudioMixer")->GetFloat("AnimationsVolume", value));
    return value;
  }
  [[nodiscard]] bool BackdropShown() const {
    return backdrop->GetComponent<engine::Renderer>()->IsEnabled();
  }
  [[nodiscard]] bool BackdropBlocks() const { return backdrop->GetComponent<engine::Collider2D>()->IsEnabled(); }
  [[nodiscard]] bool Logged(const std::string& text) { return world.GetLog().Contains(text); }
  /// Runs `seconds` of frames.
  void Run(float seconds) { Frames(static_cast<int>(seconds / playtest::kFrame + 0.5f)); }
  /// Presses a key for one frame, releasing it before the next.
  void PressKey(engine::KeyCode key) {
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyDown, key));
    Frame();
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyUp, key));
  }

 private:
  engine::TypeRegistry& AddRegistry() {
    auto& r = world.AddSystem<engine::TypeRegistry>();
    game::RegisterAllTypes(r);
    return r;
  }
};

}  // namespace cardtest
