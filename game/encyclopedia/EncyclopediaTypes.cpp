/*
 * Describes the encyclopedia's classes to an engine::TypeRegistry, giving each class and its
 * listed fields and methods a string name that scene and template files can use. One entry point
 * hands the registry to two local helpers, one for the tab holder group and one for the lens
 * group, then adds the tab, voice and recorder classes itself. No state is kept here; the entries
 * live in the registry passed in. The strings are written apart from the C++ identifiers, so
 * renaming a member leaves its string as it was, while changing a string cuts off files that still
 * use the old one.
 */
#include "game/encyclopedia/EncyclopediaTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/loc/LocalizedText.h"
#include "engine/platform/AudioDevice.h"
#include "game/encyclopedia/CardRecordButton.h"
#include "game/encyclopedia/CardRecorder.h"
#include "game/encyclopedia/CardSpeakerButton.h"
#include "game/encyclopedia/CardVoice.h"
#include "game/encyclopedia/Lens.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/encyclopedia/MouseLensState.h"
#include "game/encyclopedia/Tab.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/encyclopedia/TabHolderBackground.h"
#include "game/encyclopedia/TabHolderCloseButton.h"

namespace game {

namespace {

void RegisterHolder(engine::TypeRegistry& registry) {
  // `opened`, `openedTab` and the orientation fields are run-time state written by the holder alone.
  using H = TabHolder;
  registry.Component<H>("TabHolder")
      .Field("audioClip", &H::audioClip)
      .Field("preloadTemplates", &H::preloadTemplates)
      .Field("background", &H::background)
      .Field("rotationHelp", &H::rotationHelp)
      .Field("indexManager", &H::indexManager)
      .Field("closeButton", &H::closeButton)
      .Method("Close", &H::Close);
  // CloseCollider is registered under the class's own constant instead of a literal, so code that
  // uses kCloseCollider and this entry can't drift apart.
  registry.Component<TabHolderBackground>("TabHolderBackground")
      .Field("lensAnimation", &TabHolderBackground::lensAnimation)
      .Method("Open", &TabHolderBackground::Open)
      .Method("Close", &TabHolderBackground::Close)
      .Method(TabHolderBackground::kCloseCollider, &TabHolderBackground::CloseCollider);
  registry.Component<TabHolderCloseButton>("TabHolderCloseButton")
      .Base<CursorHover>()
      .Field("holder", &TabHolderCloseButton::holder);
}

void RegisterLens(engine::TypeRegistry& registry) {
  // `dragging`, `startPosition` and `lensMarkers` are run-time state.
  registry.Component<Lens>("Lens")
      .Base<CursorHover>()
      .Field("cam", &Lens::cam)
      .Field("center", &Lens::center)
      .Field("animationMask", &Lens::animationMask)
      .Field("animator", &Lens::animator)
      .Method("Pressed", &Lens::Pressed)
      .Method("UnPressed", &Lens::UnPressed)
      .Method("ShowLensMarkers", &Lens::ShowLensMarkers)
      .Method("HideLensMarkers", &Lens::HideLensMarkers)
      .Method("Show", &Lens::Show)
      .Method("Hide", &Lens::Hide);
  // Registered by name alone: this entry gives files no field to set and no method to call on a
  // marker.
  registry.Component<LensMarker>("LensMarker");
  // Registered as an asset, with engine::StateMachineBehaviour as its base, unlike the components
  // around it.
  registry.Asset<MouseLensState>("MouseLensState").Base<engine::StateMachineBehaviour>();
}

}  // namespace

void RegisterEncyclopediaTypes(engine::TypeRegistry& registry) {
  RegisterHolder(registry);
  RegisterLens(registry);
  registry.Component<Tab>("Tab")
      .Field("tabName", &Tab::tabName)
      .Field("sceneIcon", &Tab::sceneIcon)
      .Field("sceneSettingAsset", &Tab::sceneSettingAsset);
  registry.Component<CardVoice>("CardVoice")
      .Field("link", &CardVoice::link)
      .Field("audioSource", &CardVoice::audioSource)
      .Field("highlights", &CardVoice::highlights)
      .Method("Speak", &CardVoice::Speak)
      .Method("Stop", &CardVoice::Stop);
  registry.Component<CardSpeakerButton>("CardSpeakerButton")
      .Base<CursorHover>()
      .Field("voice", &CardSpeakerButton::voice);
  registry.Component<CardRecorder>("CardRecorder")
      .Field("voice", &CardRecorder::voice)
      .Field("panel", &CardRecorder::panel)
      .Field("recordButton", &CardRecorder::recordButton)
      .Field("stopButton", &CardRecorder::stopButton)
      .Field("playButton", &CardRecorder::playButton)
      .Field("keepButton", &CardRecorder::keepButton)
      .Field("discardButton", &CardRecorder::discardButton)
      .Field("deleteButton", &CardRecorder::deleteButton)
      .Field("meter", &CardRecorder::meter)
      .Field("meterTrack", &CardRecorder::meterTrack)
      .Field("hint", &CardRecorder::hint)
      .Field("hintTerms", &CardRecorder::hintTerms);
  using Action = CardRecordButton::Action;
  // The numbers are literals, not taken from the enumerators, so inserting or reordering values in
  // Action means changing this table as well. "Keep" stands for 3, for instance, wherever the
  // enumerator sits.
  registry.Enum<Action>("CardRecordButtonAction", {{"Record", 0}, {"Stop", 1}, {"Play", 2}, {"Keep", 3},
                                                   {"Discard", 4}, {"Delete", 5}});
  registry.Component<CardRecordButton>("CardRecordButton")
      .Base<CursorHover>()
      .Field("action", &CardRecordButton::action)
      .Field("recorder", &CardRecordButton::recorder);
}

}  // namespace game
