#pragma once
// ITextTarget: what a LocalizedText writes its translation into. Text
// components (UI Text, TextRenderer) implement it; LocalizedText finds the
// first one on its own scene object, so the localization module needs no UI.
#include <string>

namespace engine {

class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  /// Shows `text` (UTF-8) as the element's text.
  virtual void SetLocalizedText(const std::string& text) = 0;
};

}  // namespace engine
