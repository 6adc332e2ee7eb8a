/*
 * Binds the index's data asset, its list element and its components to the names used in scene and
 * data files. The public function adds the element struct and the asset first, then the placement
 * marker, the view through a file-local helper, and the parts the view creates or works with. What
 * is bound is configuration; values that the code fills in while running are left out.
 */
#include "game/encyclopedia/IndexTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/encyclopedia/IndexButton.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/IndexLetter.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/IndexView.h"
#include "game/encyclopedia/OpenIndexButton.h"

namespace game {

namespace {

// Binds the view's references and settings: the templates and parents for the list and the card,
// the scene button's parts, the fader with its blocker, and the colours and fade time. The
// connections, the running switches and the card request numbers are not bound either, since the
// view manages them itself.
void RegisterIndexView(engine::TypeRegistry& registry) {
  using Index::IndexView;
  // The shown card, the list and the headings are run-time state.
  registry.Component<IndexView>("IndexView")
      .Field("indexManager", &IndexView::indexManager)
      .Field("indexButtonTemplate", &IndexView::indexButtonTemplate)
      .Field("buttonsRoot", &IndexView::buttonsRoot)
      .Field("tabRoot", &IndexView::tabRoot)
      .Field("sceneButton", &IndexView::sceneButton)
      .Field("sceneButtonImage", &IndexView::sceneButtonImage)
      .Field("sceneButtonIndex", &IndexView::sceneButtonIndex)
      .Field("sceneButtonLabel", &IndexView::sceneButtonLabel)
      .Field("closeButton", &IndexView::closeButton)
      .Field("canvas", &IndexView::canvas)
      .Field("indexObjects", &IndexView::indexObjects)
      .Field("tabOpenSource", &IndexView::tabOpenSource)
      .Field("letterTemplate", &IndexView::letterTemplate)
      .Field("canvasGroup", &IndexView::canvasGroup)
      .Field("fader", &IndexView::fader)
      .Field("faderBlocker", &IndexView::faderBlocker)
      .Field("scrollRect", &IndexView::scrollRect)
      .Field("viewportRect", &IndexView::viewportRect)
      .Field("standardButtonColor", &IndexView::standardButtonColor)
      .Field("highlightedButtonColor", &IndexView::highlightedButtonColor)
      .Field("fadeDuration", &IndexView::fadeDuration);
}

}  // namespace

void RegisterIndexTypes(engine::TypeRegistry& registry) {
  using Index::IndexButton;
  using Index::IndexLetter;
  using Index::IndexManager;
  using Index::IndexTabLink;
  // The element type of the asset's tabLinks list. Its tabName holds a term key, not display text,
  // so one list serves every language.
  registry.Struct<IndexTabLink>("IndexTabLink")
      .Field("tabName", &IndexTabLink::tabName)
      .Field("tabLink", &IndexTabLink::tabLink);
  // The pending travel is run-time state.
  registry.Asset<IndexManager>("IndexManager").Field("tabLinks", &IndexManager::tabLinks);
  // The method fills the same animationTrigger field that a file can set directly, and it also
  // renames the object.
  registry.Component<IndexCharacterPlacement>("IndexCharacterPlacement")
      .Field("animationTrigger", &IndexCharacterPlacement::animationTrigger)
      .Method("AssignTriggerFromParent", &IndexCharacterPlacement::AssignTriggerFromParent);
  RegisterIndexView(registry);
  // term and tabLink are set by Init when the view builds its list.
  registry.Component<IndexButton>("IndexButton")
      .Field("localize", &IndexButton::localize)
      .Field("button", &IndexButton::button)
      .Field("label", &IndexButton::label);
  // Only the text element is bound; the letter itself arrives through Init when the view groups
  // its list.
  registry.Component<IndexLetter>("IndexLetter").Field("text", &IndexLetter::text);
  // The open button is given the manager, not the view, so it needs no reference to the view's
  // object.
  registry.Component<OpenIndexButton>("OpenIndexButton").Field("indexManager", &OpenIndexButton::indexManager);
}

}  // namespace game
