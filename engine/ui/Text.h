#pragma once
// Text: a UI text drawn inside the element's rectangle with a font from the
// font table (by resource name), an em size in canvas units, a colour and an
// alignment. Wrapping breaks lines at the rectangle's width; best fit shrinks
// the size (down to minSize) until the text fits the rectangle. The text
// itself is set by code (SetText) or by a LocalizedText on the same object.
#include <string>

#include "engine/core/Math.h"
#include "engine/loc/ITextTarget.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct TextStyle;

class Text : public Graphic, public ITextTarget {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  /// Font resource name (an entry of the font table).
  std::string font = "Default";
  /// Em size, canvas units.
  int fontSize = 24;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// True: lines break at the rectangle's width; false: one line per newline.
  bool wrap = true;
  /// True: the size shrinks (to minSize at least) until the text fits.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  [[nodiscard]] const std::string& GetText() const { return text; }
  /// The text to show (localized texts land here).
  void SetText(std::string value) { text = std::move(value); }
  /// Where a LocalizedText on the same object writes its translation.
  void SetLocalizedText(const std::string& value) override { text = value; }
  [[nodiscard]] const std::string& GetFont() const { return font; }
  void SetFont(std::string name) { font = std::move(name); }

  void Draw(UiPainter& painter) override;

  /// The style the text is drawn with right now (sizes in screen pixels).
  [[nodiscard]] TextStyle ResolveStyle(UiPainter* measure) const;
};

}  // namespace engine
