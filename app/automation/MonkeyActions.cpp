// MonkeyActions. Sections: the context; aiming (what is on the screen to press);
// the actions; the table.
#include "app/automation/MonkeyActions.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "app/automation/SnapshotKeys.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"
#include "game/encyclopedia/Lens.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/menus/RateDialog.h"
#include "game/menus/UIController.h"

namespace nibblet {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::PlatformEvent;
using engine::PlatformEventType;
using engine::Vector2;
using Frame = std::size_t;

// --- the context ---------------------------------------------------------------

MonkeyContext::MonkeyContext(engine::World& w, engine::Platform* platform, engine::Random& r)
    : world(w), injector(w, platform), locator(w), random(r) {
  const Vector2 size = ScreenSize();
  homeWidth = static_cast<int>(size.x);
  homeHeight = static_cast<int>(size.y);
}

Vector2 MonkeyContext::ScreenSize() const {
  const auto* s = world.GetSystem<engine::Screen>();
  if (!s) return {1280, 720};
  return {static_cast<float>(s->Width()), static_cast<float>(s->Height())};
}

Vector2 MonkeyContext::RandomPoint() {
  const Vector2 size = ScreenSize();
  return {random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1)};
}

PlatformEvent MonkeyContext::Pointer(PlatformEventType type, Vector2 screen, int button) const {
  const Vector2 p = injector.ScreenToOutput(screen);
  return PlatformEvent::Pointer(type, p.x, p.y, button);
}

PlatformEvent MonkeyContext::Touch(PlatformEventType type, long long finger, Vector2 screen) const {
  const Vector2 p = injector.ScreenToOutput(screen);
  return PlatformEvent::Touch(type, finger, p.x, p.y);
}

long long MonkeyContext::Gamepad(MonkeyPlan& plan) {
  constexpr long long kPad = 1;
  if (!padAdded_) {
    PlatformEvent e = PlatformEvent::Simple(PlatformEventType::GamepadAdded);
    e.id = kPad;
    plan.Add(0, e);
    padAdded_ = true;
  }
  return kPad;
}

bool EscapeWouldQuit(engine::World& world) {
  auto* menu = world.FindObjectOfType<game::UIController>();
  if (!menu || menu->DestinationScreen() != menu->mainScreen.Get()) return false;
  if (auto* dialog = game::RateDialog::Existing(world); dialog && dialog->IsShown()) return false;
  for (const SnapshotKey& key : SnapshotKeys()) {
    if (std::string_view(key.name) != "gate") continue;
    const nlohmann::json gate = key.read(world);
    if (gate.is_object() && gate.value("shown", false)) return false;
  }
  return true;
}

namespace {

// --- aiming ----------------------------------------------------------------------

/// Objects the monkey presses on purpose part of the time, by name prefix and weight: the
/// menu's level buttons (so every scene of the build list is reached), the encyclopedia's
/// index once a scene has it, and, less often, the ways back.
struct AimedName {
  std::string_view prefix;
  int weight;
};
constexpr std::array<AimedName, 4> kAimedNames = {{
    {"LevelButton_", 6}, {"OpenIndexButton", 4}, {"ComingSoon_", 1}, {"ButtonBackToMenu", 1}}};
constexpr std::string_view kLensName = "Lens";

/// Screen points of the interactable UI controls on the screen now, in scene order.
std::vector<Vector2> ButtonPoints(MonkeyContext& ctx) {
  std::vector<Vector2> out;
  std::string ignored;
  for (auto* s : ctx.world.FindObjectsOfType<engine::Selectable>()) {
    Vector2 p;
    if (s->IsInteractable() && ctx.locator.ObjectPoint(s->GetGameObject(), p, ignored)) out.push_back(p);
  }
  return out;
}

/// A point of each enabled collider that the main camera shows, anywhere inside its bounds:
/// tap objects, and the camera areas a press on the picture walks to.
std::vector<Vector2> ColliderPoints(MonkeyContext& ctx) {
  std::vector<Vector2> out;
  engine::Camera* cam = engine::Camera::Main(ctx.world);
  if (!cam) return out;
  const Vector2 size = ctx.ScreenSize();
  for (auto* c : ctx.world.FindObjectsOfType<engine::Collider2D>()) {
    if (!c->IsEnabled()) continue;
    const engine::Bounds b = c->GetBounds();
    const engine::Vector3 lo = b.Min(), hi = b.Max();
    const engine::Vector3 p = cam->WorldToScreenPoint({ctx.random.Range(lo.x, hi.x), ctx.random.Range(lo.y, hi.y), 0});
    if (p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y) out.push_back({p.x, p.y});
  }
  return out;
}

/// The screen points of one aimed name, drawn by weight among all of them (present or
/// not, so a rare one stays rare where it is the only one on the screen).
std::vector<Vector2> NamedPoints(MonkeyContext& ctx) {
  int total = 0;
  for (const AimedName& aimed : kAimedNames) total += aimed.weight;
  int pick = ctx.Int(0, total - 1);
  const AimedName* chosen = &kAimedNames.front();
  for (const AimedName& aimed : kAimedNames)
    if ((pick -= aimed.weight) < 0) {
      chosen = &aimed;
      break;
    }
  std::vector<Vector2> out;
  std::string ignored;
  for (auto* t : ctx.world.FindObjectsOfType<engine::Transform>()) {
    Vector2 p;
    if (t->GetGameObject().GetName().starts_with(chosen->prefix) &&
        ctx.locator.ObjectPoint(t->GetGameObject(), p, ignored))
      out.push_back(p);
  }
  return out;
}

/// The screen point of each tap object that names a card: a lens released there opens it.
std::vector<Vector2> CardPoints(MonkeyContext& ctx) {
  std::vector<Vector2> out;
  std::string ignored;
  for (auto* trigger : ctx.world.FindObjectsOfType<game::AnimationTrigger>()) {
    Vector2 p;
    if (!trigger->tab.empty() && trigger->IsActiveAndEnabled() &&
        ctx.locator.ObjectPoint(trigger->GetGameObject(), p, ignored))
      out.push_back(p);
  }
  return out;
}

/// Where the pointer must be let go for the lens's selecting centre to lie over `target`: the
/// lens's pivot follows the pointer, and the centre keeps its distance from the pivot on screen.
Vector2 LensReleasePoint(MonkeyContext& ctx, Vector2 target) {
  game::Lens* lens = game::Lens::Instance(ctx.world);
  if (!lens || !lens->center) return target;
  engine::Camera* cam = lens->cam ? lens->cam.Get() : lens->GetComponentInParent<engine::Camera>();
  Vector2 pivot, centre;
  std::string ignored;
  if (!ctx.locator.PivotPoint(lens->GetGameObject(), cam, pivot, ignored) ||
      !ctx.locator.PivotPoint(*lens->center, cam, centre, ignored))
    return target;
  return target + (pivot - centre);
}

bool Pick(MonkeyContext& ctx, const std::vector<Vector2>& points, Vector2& out) {
  if (points.empty()) return false;
  out = points[static_cast<std::size_t>(ctx.Int(0, static_cast<int>(points.size()) - 1))];
  return true;
}

// --- the actions -------------------------------------------------------------------

/// Down at `at`, held `hold` frames, up where the pointer is then.
void Press(MonkeyContext& ctx, MonkeyPlan& plan, Vector2 at, Frame hold, int button = 0) {
  plan.Add(0, ctx.Pointer(PlatformEventType::PointerMove, at));
  plan.Add(0, ctx.Pointer(PlatformEventType::PointerDown, at, button));
  plan.Add(hold, ctx.Pointer(PlatformEventType::PointerUp, at, button));
}

/// Down at `from`, moved to `to` over `frames` frames, released there.
void Drag(MonkeyContext& ctx, MonkeyPlan& plan, Vector2 from, Vector2 to, Frame frames) {
  plan.Add(0, ctx.Pointer(PlatformEventType::PointerMove, from));
  plan.Add(0, ctx.Pointer(PlatformEventType::PointerDown, from));
  for (Frame f = 1; f <= frames; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(frames);
    plan.Add(f, ctx.Pointer(PlatformEventType::PointerMove, from + (to - from) * t));
  }
  plan.Add(frames + 1, ctx.Pointer(PlatformEventType::PointerUp, to));
}

bool TapAnywhere(MonkeyContext& ctx, MonkeyPlan& plan) {
  Press(ctx, plan, ctx.RandomPoint(), static_cast<Frame>(ctx.Int(1, 6)), ctx.Chance(0.1f) ? 1 : 0);
  return true;
}

bool TapButton(MonkeyContext& ctx, MonkeyPlan& plan) {
  Vector2 at;
  if (!Pick(ctx, ButtonPoints(ctx), at)) return false;
  Press(ctx, plan, at, static_cast<Frame>(ctx.Int(1, 4)));
  return true;
}

bool TapCollider(MonkeyContext& ctx, MonkeyPlan& plan) {
  Vector2 at;
  if (!Pick(ctx, ColliderPoints(ctx), at)) return false;
  Press(ctx, plan, at, static_cast<Frame>(ctx.Int(1, 4)));
  return true;
}

bool TapNamed(MonkeyContext& ctx, MonkeyPlan& plan) {
  Vector2 at;
  if (!Pick(ctx, NamedPoints(ctx), at)) return false;
  Press(ctx, plan, at, static_cast<Frame>(ctx.Int(1, 4)));
  return true;
}

bool DragAnywhere(MonkeyContext& ctx, MonkeyPlan& plan) {
  Drag(ctx, plan, ctx.RandomPoint(), ctx.RandomPoint(), static_cast<Frame>(ctx.Int(2, 40)));
  return true;
}

bool LongPress(MonkeyContext& ctx, MonkeyPlan& plan) {
  Vector2 at = ctx.RandomPoint();
  if (ctx.Chance(0.5f)) Pick(ctx, ColliderPoints(ctx), at);
  Press(ctx, plan, at, static_cast<Frame>(ctx.Int(30, 90)));
  return true;
}

/// The lens dragged from where it lies to something pressable, and released there.
bool DragLens(MonkeyContext& ctx, MonkeyPlan& plan) {
  std::string ignored;
  engine::GameObject* lens = ctx.world.FindGameObject(kLensName);
  Vector2 from, to = ctx.RandomPoint();
  if (!lens || !ctx.locator.ObjectPoint(*lens, from, ignored)) return false;
  // Mostly onto creatures with a card, so cards open and close as a child would make them.
  if (ctx.Chance(0.7f) && Pick(ctx, CardPoints(ctx), to)) to = LensReleasePoint(ctx, to);
  else Pick(ctx, ColliderPoints(ctx), to);
  Drag(ctx, plan, from, to, static_cast<Frame>(ctx.Int(5, 60)));
  plan.MakeExclusive();
  return true;
}

/// One to five fingers, each down, wandering, and up on its own frames.
bool MultiTouch(MonkeyContext& ctx, MonkeyPlan& plan) {
  const int fingers = ctx.Int(1, 5);
  for (int i = 0; i < fingers; ++i) {
    const long long id = ctx.NewFinger();
    const Frame down = static_cast<Frame>(ctx.Int(0, 4));
    const Frame up = down + static_cast<Frame>(ctx.Int(1, 30));
    Vector2 at = ctx.RandomPoint();
    plan.Add(down, ctx.Touch(PlatformEventType::TouchDown, id, at));
    for (Frame f = down + 1; f < up; ++f) {
      at = at + Vector2{ctx.random.Range(-30.0f, 30.0f), ctx.random.Range(-30.0f, 30.0f)};
      plan.Add(f, ctx.Touch(PlatformEventType::TouchMove, id, at));
    }
    plan.Add(up, ctx.Touch(ctx.Chance(0.05f) ? PlatformEventType::TouchCancel : PlatformEventType::TouchUp, id, at));
  }
  return true;
}

/// Three fingers pressed together and swept straight down about half the screen.
bool ThreeFingerSwipe(MonkeyContext& ctx, MonkeyPlan& plan) {
  const Vector2 size = ctx.ScreenSize();
  const Frame frames = static_cast<Frame>(ctx.Int(8, 30));
  const float length = size.y * ctx.random.Range(0.2f, 0.6f);
  for (int i = 0; i < 3; ++i) {
    const long long id = ctx.NewFinger();
    const Vector2 from{size.x * (0.3f + 0.2f * static_cast<float>(i)), size.y * ctx.random.Range(0.65f, 0.9f)};
    plan.Add(0, ctx.Touch(PlatformEventType::TouchDown, id, from));
    for (Frame f = 1; f <= frames; ++f)
      plan.Add(f, ctx.Touch(PlatformEventType::TouchMove, id,
                            from - Vector2{0, length * static_cast<float>(f) / static_cast<float>(frames)}));
    plan.Add(frames + 1, ctx.Touch(PlatformEventType::TouchUp, id, from - Vector2{0, length}));
  }
  return true;
}

bool Key(MonkeyContext& ctx, MonkeyPlan& plan) {
  static constexpr std::array<KeyCode, 8> kNamed = {KeyCode::Escape,   KeyCode::Return,    KeyCode::KeypadEnter,
                                                    KeyCode::UpArrow,  KeyCode::DownArrow, KeyCode::LeftArrow,
                                                    KeyCode::RightArrow, KeyCode::Space};
  KeyCode key;
  const int pick = ctx.Int(0, 27);
  if (pick < 8) key = kNamed[static_cast<std::size_t>(pick)];
  else if (pick < 18) key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + pick - 8);
  else key = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad0) + pick - 18);
  if (key == KeyCode::Escape && EscapeWouldQuit(ctx.world)) key = KeyCode::Return;
  const bool arrow = key >= KeyCode::UpArrow && key <= KeyCode::RightArrow;
  plan.Add(0, PlatformEvent::Key(PlatformEventType::KeyDown, key));
  plan.Add(static_cast<Frame>(arrow ? ctx.Int(1, 45) : 1), PlatformEvent::Key(PlatformEventType::KeyUp, key));
  return true;
}

bool GamepadButtons(MonkeyContext& ctx, MonkeyPlan& plan) {
  const long long pad = ctx.Gamepad(plan);
  PlatformEvent down = PlatformEvent::Simple(PlatformEventType::GamepadButtonDown);
  down.id = pad;
  down.button = ctx.Int(0, static_cast<int>(GamepadButton::Count) - 1);
  // B goes back as Escape does: on the main menu it would quit the game.
  if (down.button == static_cast<int>(GamepadButton::B) && EscapeWouldQuit(ctx.world))
    down.button = static_cast<int>(GamepadButton::A);
  PlatformEvent up = down;
  up.type = PlatformEventType::GamepadButtonUp;
  plan.Add(0, down);
  plan.Add(static_cast<Frame>(ctx.Int(1, 20)), up);
  return true;
}

bool GamepadStick(MonkeyContext& ctx, MonkeyPlan& plan) {
  const long long pad = ctx.Gamepad(plan);
  PlatformEvent move = PlatformEvent::Simple(PlatformEventType::GamepadAxisMotion);
  move.id = pad;
  move.axis = static_cast<GamepadAxis>(ctx.Int(0, static_cast<int>(GamepadAxis::Count) - 1));
  const bool trigger = move.axis == GamepadAxis::TriggerLeft || move.axis == GamepadAxis::TriggerRight;
  move.value = ctx.random.Range(trigger ? 0.0f : -1.0f, 1.0f);
  PlatformEvent rest = move;
  rest.value = 0;
  plan.Add(0, move);
  plan.Add(static_cast<Frame>(ctx.Int(5, 60)), rest);
  return true;
}

/// A named input axis held at a value for a while, then let go.
bool HoldAxis(MonkeyContext& ctx, MonkeyPlan& plan) {
  auto* input = ctx.world.GetSystem<engine::Input>();
  if (!input || input->Axes().empty()) return false;
  const auto& axes = input->Axes();
  const std::string name = axes[static_cast<std::size_t>(ctx.Int(0, static_cast<int>(axes.size()) - 1))].name;
  plan.Add(0, PlatformEvent::Axis(name, ctx.random.Range(-1.0f, 1.0f)));
  plan.Add(static_cast<Frame>(ctx.Int(5, 60)), PlatformEvent::Axis(name, 0));
  return true;
}

bool Language(MonkeyContext& ctx, MonkeyPlan& plan) {
  auto* loc = ctx.world.GetSystem<engine::Localization>();
  if (!loc) return false;
  const auto codes = loc->GetLanguageCodes();
  if (codes.empty()) return false;
  plan.SetLanguage(0, codes[static_cast<std::size_t>(ctx.Int(0, static_cast<int>(codes.size()) - 1))]);
  return true;
}

/// The window resized for a while, then back to its size at the start.
bool Resize(MonkeyContext& ctx, MonkeyPlan& plan) {
  plan.Add(0, PlatformEvent::Resize(ctx.Int(320, 2560), ctx.Int(240, 1440)));
  plan.Add(static_cast<Frame>(ctx.Int(10, 120)), PlatformEvent::Resize(ctx.homeWidth, ctx.homeHeight));
  return true;
}

/// Minimised (no drawing area, no focus) for a while, then restored.
bool Minimise(MonkeyContext& ctx, MonkeyPlan& plan) {
  const Frame back = static_cast<Frame>(ctx.Int(5, 60));
  plan.Add(0, PlatformEvent::Simple(PlatformEventType::FocusLost));
  plan.Add(0, PlatformEvent::Resize(0, 0));
  plan.Add(back, PlatformEvent::Resize(ctx.homeWidth, ctx.homeHeight));
  plan.Add(back, PlatformEvent::Simple(PlatformEventType::FocusGained));
  return true;
}

bool LoseFocus(MonkeyContext& ctx, MonkeyPlan& plan) {
  plan.Add(0, PlatformEvent::Simple(PlatformEventType::FocusLost));
  plan.Add(static_cast<Frame>(ctx.Int(2, 60)), PlatformEvent::Simple(PlatformEventType::FocusGained));
  return true;
}

bool Pause(MonkeyContext& ctx, MonkeyPlan& plan) {
  plan.Reserve(static_cast<Frame>(ctx.Int(1, 20)));
  return true;
}

// --- the table ---------------------------------------------------------------------

constexpr MonkeyAction kActions[] = {
    {"tap anywhere", 18, TapAnywhere},
    {"tap a button", 16, TapButton},
    {"tap a collider", 12, TapCollider},
    {"tap a named object", 10, TapNamed},
    {"drag", 8, DragAnywhere},
    {"long press", 4, LongPress},
    {"drag the lens", 8, DragLens},
    {"multi-touch", 6, MultiTouch},
    {"three-finger swipe", 3, ThreeFingerSwipe},
    {"key", 10, Key},
    {"gamepad button", 3, GamepadButtons},
    {"gamepad stick", 3, GamepadStick},
    {"hold an axis", 2, HoldAxis},
    {"language", 2, Language},
    {"resize", 1, Resize},
    {"minimise", 1, Minimise},
    {"lose focus", 1, LoseFocus},
    {"pause", 6, Pause},
};

}  // namespace

std::span<const MonkeyAction> MonkeyActions() { return kActions; }

}  // namespace nibblet
