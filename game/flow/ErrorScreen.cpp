/*
 * Builds, without a scene file, the scene that tells the player why the game cannot start. Show
 * and ShowNow both log the reason and give a PreparedErrorScreen to the scene manager, which calls
 * its Build to create a camera, the message text and an ErrorScreen component. From then on that
 * component's Update polls for Escape and quits the application.
 */
#include "game/flow/ErrorScreen.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderService.h"
#include "engine/render/TextRenderer.h"

namespace game {

namespace {

constexpr const char* kFont = "Default";
/// From fonts-dejavu-core, which the game depends on.
constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class PreparedErrorScreen : public engine::PreparedScene {
 public:
  // The reason is stored by value because Show's caller may have released its string before Build
  // runs.
  explicit PreparedErrorScreen(std::string reason) : reason_(std::move(reason)) {}
  bool Build(engine::World& world, engine::Scene&, std::string&) override {
    engine::GameObject& cam = world.CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.4f;
    camera.backgroundColor = {1.0f, 0.97f, 0.89f, 1.0f};
    // The reason may be a broken font table: the screen still needs a font to say so.
    if (auto* render = world.GetSystem<engine::RenderSystem>(); render && !render->Text().HasFont(kFont))
      render->Text().MapFont(kFont, kFallbackFontFile);
    engine::GameObject& text = world.CreateGameObject("ErrorMessage");
    auto& label = text.AddComponent<engine::TextRenderer>();
    label.text = ErrorScreen::Message(reason_);
    label.font = kFont;
    label.fontSize = 0.32f;
    label.wrapWidth = 15.0f;
    label.color = {0.36f, 0.23f, 0.16f, 1.0f};
    // Without this component the scene would show its message but ignore Escape.
    text.AddComponent<ErrorScreen>();
    return true;
  }

 private:
  std::string reason_;
};

}  // namespace

std::string ErrorScreen::Message(const std::string& reason) {
  return "The game cannot start.\n\n" + reason + "\n\nPress Escape to quit.";
}

void ErrorScreen::Show(engine::World& world, const std::string& reason) {
  world.GetLog().Error("The game cannot start: " + reason);
  // The load happens at the end of the frame, so the builder goes on the heap and its ownership
  // passes to the scene manager.
  world.GetSceneManager().LoadScene(kSceneName, std::make_unique<PreparedErrorScreen>(reason));
}

bool ErrorScreen::ShowNow(engine::World& world, const std::string& reason) {
  world.GetLog().Error("The game cannot start: " + reason);
  // A local builder is enough here: the load is over before this call returns.
  PreparedErrorScreen prepared(reason);
  return world.GetSceneManager().LoadSceneNow(kSceneName, prepared);
}

void ErrorScreen::Update() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  // On release: the press that quits is over when the window closes.
  if (!input || !input->GetKeyUp(engine::KeyCode::Escape)) return;
  if (auto* app = GetWorld().GetSystem<engine::Application>()) app->Quit();
}

}  // namespace game
