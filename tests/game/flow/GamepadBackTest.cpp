// The gamepad's Back and Start leave a game scene for the menu as Escape does.
#include "FlowFixture.h"
#include "game/flow/AutoFade.h"
#include "game/flow/GameController.h"

namespace flowtest {
namespace {

TEST_F(FlowTest, GamepadBackAndStartReturnToTheMenu) {
  for (engine::GamepadButton button : {engine::GamepadButton::Back, engine::GamepadButton::Start}) {
    SCOPED_TRACE(static_cast<int>(button));
    scenes["forest"] = [](engine::World& w) { w.CreateGameObject("GameController").AddComponent<game::GameController>(); };
    // The second pass starts in the menu the first one ended in, so the forest is loaded afresh
    // for each button.
    ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
    Frame();
    engine::PlatformEvent down;
    down.type = engine::PlatformEventType::GamepadButtonDown;
    down.id = 1;
    down.button = static_cast<int>(button);
    input.Inject(down);
    Frame();
    EXPECT_TRUE(game::AutoFade::IsFading(world));
    // Copying the press keeps the same id and button, so the release matches it; the loop's first
    // frame takes it in.
    engine::PlatformEvent up = down;
    up.type = engine::PlatformEventType::GamepadButtonUp;
    input.Inject(up);
    // The cap of 200 frames, about 3.3 seconds at 1/60, makes a fade that never ends fail the test
    // instead of hanging it.
    for (int i = 0; i < 200 && game::AutoFade::IsFading(world); ++i) Frame();
    EXPECT_EQ(SceneName(), "menu");
  }
}

}  // namespace
}  // namespace flowtest
