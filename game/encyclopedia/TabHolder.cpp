/*
 * Shows one card at a time and keeps the holder posed and fitted around it. Open saves the cursor
 * and starts OpenTab, which waits for the template and hands the built card to ShowCard. Close and
 * a failed load share UndoOpening, then let ClearOpenedAtEndOfFrame drop `opened`; so `opened`
 * without `openedTab` means a card is loading or has just gone. Apart from that, Update turns the
 * device orientation into a target pose, moves toward it and refits, whether or not a card is
 * shown.
 */
#include "game/encyclopedia/TabHolder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioController.h"
#include "game/encyclopedia/CardFit.h"
#include "game/encyclopedia/Lens.h"

namespace game {

using engine::DeviceOrientation;
using engine::ScreenOrientation;

TabHolder* TabHolder::Instance(engine::World& world) { return engine::SingleInstance<TabHolder>::Get(world); }

void TabHolder::Awake() {
  // A refused holder must leave before it registers as card host or adds listeners. Its `opened`
  // stays false, so its OnDestroy does not touch the sounds of the holder that won.
  if (!engine::SingleInstance<TabHolder>::Claim(*this, "Destroying other tab holder")) return;
  ICardHost::Register(*this);
  Initialise();
}

void TabHolder::Initialise() {
  if (rotationHelp) rotationHelp->SetActive(false);
  if (closeButton) {
    closeButton->SetActive(false);
    // Taken once, before the first fit changes them; FitCardToView works from these values every
    // time.
    closeButtonPosition_ = closeButton->GetTransform().GetLocalPosition();
    closeButtonScale_ = closeButton->GetTransform().GetLocalScale();
  }
  if (indexManager)
    indexOpened_ = indexManager->IndexOpened.AddListener([this](bool shown) {
      // Only the index appearing matters. While a card is still loading, Close finds no
      // `openedTab`, so the load goes on.
      if (shown) Close();
    });
  if (auto* app = GetWorld().GetSystem<engine::Application>())
    focusChanged_ = app->focusChanged.AddListener([this](bool focused) { OnFocusChanged(focused); });
}

void TabHolder::OnDestroy() {
  // Both listeners capture `this`, so they are released ahead of the early return, card or no
  // card.
  indexOpened_ = engine::Connection();
  focusChanged_ = engine::Connection();
  if (!opened) return;
  // The mixer outlives the scene: muted animation sounds would stay muted in the next one.
  if (auto* resources = GetWorld().GetSystem<engine::Resources>()) {
    std::string error;
    if (auto* mixer = dynamic_cast<engine::AudioMixer*>(
            resources->TryLoad(AudioController::kMixerPath, typeid(engine::AudioMixer), error)))
      mixer->SetFloat(kVolumeParameter, AudioController::MAX_VOLUME);
  }
  // A fade toward silence still running on a surviving controller is outlasted by this one.
  AudioController::ChangeVolume(GetWorld(), kVolumeParameter, AudioController::MAX_VOLUME, kVolumeFadeTime);
}

// --- opening and closing ---------------------------------------------------------

void TabHolder::Open(const std::string& tab) {
  // A card is loading, shown or closing: a second opening would lose the remembered cursor.
  if (opened) return;
  // Must be read before the next line replaces it, since UndoOpening puts this value back.
  if (auto* cursor = CursorPointer::Instance(GetWorld())) oldDefaultCursor = cursor->DefaultState();
  CursorPointer::SetDefaultCursor(GetWorld(), CursorPointer::State::Default);
  StartCoroutine(OpenTab(tab));
  AudioController::ChangeVolume(GetWorld(), kVolumeParameter, AudioController::MIN_VOLUME, kVolumeFadeTime);
}

// Asks for the same path OpenTab will use and drops the request: nothing waits here, no state
// changes and a failure goes unreported until the card is opened.
void TabHolder::Prepare(const std::string& tab) {
  if (auto* resources = GetWorld().GetSystem<engine::Resources>()) resources->LoadAsync<engine::Template>(kTabsFolder + tab);
}

// `name` is taken by value because the routine outlives the call to Open; a reference could dangle
// after the first wait.
engine::Routine TabHolder::OpenTab(std::string name) {
  GetLog().Info("Open tab " + name, this);
  // Set before the first wait, so that Open refuses a second card during the load.
  opened = true;
  if (background) background->Open();
  if (rotationHelp) rotationHelp->SetActive(true);
  SetLensHoverActive(false);

  const std::string path = kTabsFolder + name;
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  engine::ResourceRequestPtr request = resources ? resources->LoadAsync<engine::Template>(path) : nullptr;
  // Even without a request the result comes on a later frame, after Open has started the fade.
  if (request)
    co_await engine::WaitFor(request);
  else
    co_await engine::WaitForNextFrame();

  // False for no request, a failed load or an asset of another type. When true, `resources` cannot
  // be null, because the request came from it.
  const bool loaded = request && dynamic_cast<engine::Template*>(request->asset.Get());
  // A template without a Tab at its root is refused (and named in the log) before it is built.
  Tab* tab = loaded ? resources->Instantiate<Tab>(path, engine::Vector3{}, engine::Quaternion::Identity()) : nullptr;
  if (!tab) {
    GetLog().Error("Cannot load resource " + path, this);
    // Left as it is, the backdrop would block every press and the sounds stay muted.
    UndoOpening();
    StartCoroutine(ClearOpenedAtEndOfFrame());
    co_return;
  }
  ShowCard(*tab);
  openedTabLink_ = name;
}

void TabHolder::ShowCard(Tab& card) {
  if (auto* events = GetWorld().GetSystem<engine::EventSystem>()) events->SetSelectedGameObject(&GetGameObject());
  card.GetTransform().SetParent(&GetTransform(), false);
  // Has to precede FitCardToView, which scales the card through `openedTab`; otherwise the card
  // would keep its unfitted scale until the next Update.
  openedTab = &card;
  FitCardToView();
  if (closeButton) closeButton->SetActive(true);
  PlayClip(0);
}

void TabHolder::Close() {
  if (!openedTab) return;
  // The object is fetched before Reset empties the reference. With `openedTab` empty, a second
  // Close in the same frame does nothing, so the sound and the undo run once.
  engine::GameObject& card = openedTab->GetGameObject();
  openedTab.Reset();
  openedTabLink_.clear();
  Destroy(card);
  UndoOpening();
  PlayClip(1);
  StartCoroutine(ClearOpenedAtEndOfFrame());
}

// Leaves `opened` and `openedTab` to its callers. It relies on Open having saved the cursor first.
void TabHolder::UndoOpening() {
  CursorPointer::SetDefaultCursor(GetWorld(), oldDefaultCursor);
  AudioController::ChangeVolume(GetWorld(), kVolumeParameter, AudioController::MAX_VOLUME, kVolumeFadeTime);
  if (background) background->Close();
  if (rotationHelp) rotationHelp->SetActive(false);
  if (closeButton) closeButton->SetActive(false);
  SetLensHoverActive(true);
}

// The delay lets code that runs later in the closing frame still see a card as open, and makes
// Open refuse until the frame is over.
engine::Routine TabHolder::ClearOpenedAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  opened = false;
}

void TabHolder::OnCancel(engine::BaseEventData&) {
  if (opened) Close();
}

void TabHolder::OnSubmit(engine::BaseEventData&) {
  if (opened) Close();
}

void TabHolder::PlayClip(std::size_t index) {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || index >= audioClip.size() || !audioClip[index]) return;
  source->clip = audioClip[index];
  source->Play();
}

void TabHolder::SetLensHoverActive(bool active) {
  if (auto* lens = Lens::Instance(GetWorld())) lens->hoverActive = active;
}

// --- orientation -------------------------------------------------------------------

void TabHolder::Update() {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  const DeviceOrientation device = screen ? screen->GetDeviceOrientation() : DeviceOrientation::Unknown;
  const float dt = GetTime().deltaTime;
  // A change lifts the lock in the same frame, so the new orientation can be applied below.
  // Leaving Unknown is not a change: a holder that starts with Unknown and then reads Portrait
  // stays locked, and Portrait is applied only after a later change.
  if (lastLockOrientation != DeviceOrientation::Unknown && lastLockOrientation != device) {
    screenLockCounter = 0;
    locked = false;
  } else {
    screenLockCounter += dt;
    if (screenLockCounter > kLockSeconds) locked = true;
  }
  lastLockOrientation = device;
  if (!locked && device != lastDeviceOrientation) ApplyDeviceOrientation(device);

  // The cap keeps a slow frame from overshooting: 0.02 s gives 0.2 of the remaining way, while 0.1
  // s or longer lands exactly on the target.
  const float t = std::min(kTurnRate * dt, 1.0f);
  engine::Transform& transform = GetTransform();
  transform.SetLocalRotation(engine::Quaternion::Lerp(transform.GetLocalRotation(), targetRotation, t));
  transform.SetLocalScale(engine::Vector3::Lerp(transform.GetLocalScale(), targetScale, t));
  // Comes after the pose is moved, because ViewFit reads this frame's scale and angle.
  FitCardToView();
}

void TabHolder::ApplyDeviceOrientation(DeviceOrientation device) {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  const ScreenOrientation drawn = screen ? screen->Orientation() : ScreenOrientation::LandscapeLeft;
  switch (device) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown: {
      lastDeviceOrientation = device;
      if (DrawnUpright()) {
        // The window already stands upright with the phone (a tall window): a turn would lay the card on its side.
        targetScale = engine::Vector3::One();
        targetRotation = engine::Quaternion::Identity();
        break;
      }
      targetScale = engine::Vector3::One() * kPortraitScale;
      // The way the picture is drawn decides which quarter turn is upright. Portrait over
      // LandscapeLeft gives 90 degrees and over LandscapeRight 270; PortraitUpsideDown gives the
      // reverse.
      const bool turnBack =
          (device == DeviceOrientation::PortraitUpsideDown && drawn == ScreenOrientation::LandscapeLeft) ||
          (device == DeviceOrientation::Portrait && drawn == ScreenOrientation::LandscapeRight);
      targetRotation = engine::Quaternion::Euler(0, 0, turnBack ? 270.0f : 90.0f);
      break;
    }
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      lastDeviceOrientation = device;
      targetScale = engine::Vector3::One();
      targetRotation = engine::Quaternion::Identity();
      break;
    default:  // face up, face down, undetermined: the last applied orientation stays
      break;
  }
}

// Coming back to the game restores the landscape pose and locks it. Storing the current
// orientation as the last one stops the next Update from taking a turn made meanwhile for a fresh
// change, which would unlock at once.
void TabHolder::OnFocusChanged(bool focused) {
  if (!focused) return;
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  locked = true;
  screenLockCounter = 0;
  lastLockOrientation = screen ? screen->GetDeviceOrientation() : DeviceOrientation::Unknown;
  targetScale = engine::Vector3::One();
  targetRotation = engine::Quaternion::Identity();
}

// Judges the window, not the device. A square window, or no screen system, counts as not upright.
bool TabHolder::DrawnUpright() const {
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  return screen && screen->Height() > screen->Width();
}

// --- fitting the card to the window --------------------------------------------------

void TabHolder::FitCardToView() {
  cardFit = ViewFit();
  const engine::Vector3 fit = engine::Vector3::One() * cardFit;
  if (openedTab) openedTab->GetTransform().SetLocalScale(fit);
  if (closeButton) {
    engine::Transform& button = closeButton->GetTransform();
    // Place and size shrink together, so the button keeps its spot at the card: an authored place
    // of (8, 4) with a fit of 0.5 becomes (4, 2). Multiplying the current values instead would
    // shrink it further every frame.
    button.SetLocalPosition(closeButtonPosition_ * cardFit);
    button.SetLocalScale(closeButtonScale_ * cardFit);
  }
}

float TabHolder::ViewFit() const {
  // The camera that draws the holder is the one it hangs under; a holder elsewhere keeps its size.
  const engine::Transform& transform = GetTransform();
  const engine::Transform* parent = transform.GetParent();
  const auto* camera = parent ? parent->GetGameObject().GetComponentInParent<engine::Camera>() : nullptr;
  if (!camera) return 1;
  const engine::Vector3 origin = transform.GetPosition();
  const engine::Vector2 room = CardFit::RoomAround(camera->WorldViewRect(), {origin.x, origin.y});
  // World units of the view against the holder's own: the camera's scale is counted in.
  const float parentScale = parent->GetLossyScale().x;
  // The scale passed is the holder's world scale: 1.3 under a parent of scale 2 gives 2.6. Only x
  // is read, which suits the uniform target scales. `cardFit` sits on the card and button, not on
  // the holder, so the result does not feed back into the next frame.
  return CardFit::Scale(room, cardExtents, transform.GetLocalScale().x * parentScale,
                        transform.GetLocalEulerAngles().z);
}

// --- queries -------------------------------------------------------------------------

bool TabHolder::IsCardOpen(engine::World& world) {
  // Tests `opened`, not `openedTab`, so it is also true while a card loads and for the rest of the
  // closing frame.
  const TabHolder* holder = Instance(world);
  return holder && holder->opened;
}

nlohmann::json TabHolder::SnapshotJson(engine::World& world) {
  const TabHolder* holder = Instance(world);
  if (!holder) return nullptr;
  // During a load this is null while "opened" is already true. Both branches are spelled as json
  // because the conditional needs one common type.
  const nlohmann::json tab = holder->openedTab ? nlohmann::json(holder->openedTabLink_) : nlohmann::json(nullptr);
  return {{"opened", holder->opened}, {"openedTab", tab}};
}

}  // namespace game
