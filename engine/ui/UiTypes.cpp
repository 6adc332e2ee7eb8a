/*
 * Describes the UI enums, structs and components to the type registry under string names, so that
 * fields and methods can be reached by name. RegisterUiTypes is the single entry point and runs
 * four helpers, from enums to controls. Own and SelectableFields deal with members declared in
 * base classes. The names are plain strings, apart from the C++ identifiers, so renaming a member
 * does not change its registered name.
 */
#include "engine/ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PhysicsRaycaster2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

/// A base-class field seen as a field of T (the registry reads fields of T).
template <class T, class B, class M>
M T::*Own(M B::*member) {
  // Needed because &Canvas::sortingOrder has the type of a pointer into Renderer, the class that
  // declares it, not into Canvas. The cast compiles only when B is an accessible, unambiguous and
  // non-virtual base of T.
  return static_cast<M T::*>(member);
}

// These tables are written by hand: an enumerator added to one of the enums has no name here until
// its pair is added.
void RegisterEnums(TypeRegistry& r) {
  r.Enum<Canvas::RenderMode>("CanvasRenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}});
  r.Enum<Canvas::ScaleMode>("CanvasScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
  r.Enum<Image::Type>("ImageType", {{"Simple", 0}, {"Sliced", 1}});
  r.Enum<Selectable::Transition>("SelectableTransition", {{"None", 0}, {"ColorTint", 1}});
  r.Enum<ScrollRect::MovementType>("ScrollRectMovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
  // TextAnchor belongs to render, which may register it too; the same table either way.
  r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                    {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                    {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
}

void RegisterLayout(TypeRegistry& r) {
  r.Component<RectTransform>("RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("pivot", &RectTransform::pivot);
  // The two sorting fields are declared in Renderer and therefore go through Own; the rest are
  // Canvas's own.
  r.Component<Canvas>("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("sortingLayerName", Own<Canvas>(&Renderer::sortingLayerName))
      .Field("sortingOrder", Own<Canvas>(&Renderer::sortingOrder))
      .Field("scaleMode", &Canvas::scaleMode)
      .Field("scaleFactor", &Canvas::scaleFactor)
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  r.Component<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  r.Component<RectMask2D>("RectMask2D");
  r.Component<PhysicsRaycaster2D>("PhysicsRaycaster2D").Field("eventMask", &PhysicsRaycaster2D::eventMask);
}

void RegisterGraphics(TypeRegistry& r) {
  // Registered ahead of Image, whose border field follows below.
  r.Struct<SpriteBorder>("SpriteBorder")
      .Field("left", &SpriteBorder::left)
      .Field("bottom", &SpriteBorder::bottom)
      .Field("right", &SpriteBorder::right)
      .Field("top", &SpriteBorder::top);
  // The colour and the raycast flag come from Graphic. The type field also carries the alias
  // imageType, which belongs to the field named just before it in the chain.
  r.Component<Image>("Image")
      .Field("color", Own<Image>(&Graphic::color))
      .Field("raycastTarget", Own<Image>(&Graphic::raycastTarget))
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type).Alias("imageType")
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("border", &Image::border)
      .Field("fillCenter", &Image::fillCenter);
  // Text has the same two Graphic fields as Image. SetText is bound by name as well, so a text can
  // be changed through a call and not only through its field.
  r.Component<Text>("Text")
      .Field("color", Own<Text>(&Graphic::color))
      .Field("raycastTarget", Own<Text>(&Graphic::raycastTarget))
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("minSize", &Text::minSize)
      .Field("maxSize", &Text::maxSize)
      .Method("SetText", &Text::SetText);
}

// Adds the fields that Button and Toggle share from Selectable, with T as the owning type. The
// builder is taken by non-const reference, so callers must keep it in a named variable: a
// temporary would not bind.
template <class T>
void SelectableFields(TypeBuilder<T>& b) {
  b.Field("interactable", Own<T>(&Selectable::interactable))
      .Field("transition", Own<T>(&Selectable::transition))
      .Field("targetGraphic", Own<T>(&Selectable::targetGraphic))
      .Field("colors", Own<T>(&Selectable::colors));
}

void RegisterControls(TypeRegistry& r) {
  r.Struct<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
  // Kept in a variable for SelectableFields; the shared fields are added first, then the button's
  // own.
  auto button = r.Component<Button>("Button");
  SelectableFields(button);
  button.Field("onClick", &Button::onClick).Method("Press", &Button::Press);
  auto toggle = r.Component<Toggle>("Toggle");
  SelectableFields(toggle);
  // Setting isOn or group as a field bypasses Toggle::Set and SetGroup. That suits starting
  // values: Awake shows or hides the check mark from isOn, and OnEnable joins the group. Later
  // changes should use the bound methods, which also update the check mark and the other toggles.
  toggle.Field("isOn", &Toggle::isOn)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
  // Binds the wrapper without parameters under the shorter name. A default argument is not part of
  // a method pointer's type, so &ToggleGroup::SetAllTogglesOff would still demand a bool. The list
  // of toggles is not a field, because toggles add themselves when enabled.
  r.Component<ToggleGroup>("ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOffNotify);
  // Settings and the current velocity are both exposed as fields, while scrolling to a position
  // and stopping go through methods.
  r.Component<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("velocity", &ScrollRect::velocity)
      .Field("onValueChanged", &ScrollRect::onValueChanged)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
  // Rebuild is bound next to the spacing fields, so a new layout can be requested by name after
  // they change.
  r.Component<VerticalLayoutGroup>("VerticalLayoutGroup")
      .Field("paddingTop", &VerticalLayoutGroup::paddingTop)
      .Field("paddingBottom", &VerticalLayoutGroup::paddingBottom)
      .Field("spacing", &VerticalLayoutGroup::spacing)
      .Field("fitHeight", &VerticalLayoutGroup::fitHeight)
      .Method("Rebuild", &VerticalLayoutGroup::Rebuild);
}

}  // namespace

// A new UI component has to be added to one of these helpers to become known by name. Enums go
// first, ahead of the components whose fields use them.
void RegisterUiTypes(TypeRegistry& registry) {
  RegisterEnums(registry);
  RegisterLayout(registry);
  RegisterGraphics(registry);
  RegisterControls(registry);
}

}  // namespace engine
