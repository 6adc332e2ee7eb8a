#pragma once
// LocalizedText: shows the translation of a term in the current language and
// follows every language change. It writes into the first ITextTarget on its
// scene object, or into a setter given by code (which takes precedence).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class TypeRegistry;

class LocalizedText : public Component {
 public:
  LocalizedText() { SetReceivesFrameCalls(false); }

  /// Subscribes to languageChanged and shows the term's translation.
  void Awake() override;
  void OnDestroy() override;

  [[nodiscard]] const std::string& GetTerm() const { return term; }
  /// Changes the term and shows its translation at once.
  void SetTerm(std::string newTerm);
  /// Writes the translation through `setter` instead of the object's ITextTarget.
  void SetTarget(std::function<void(const std::string&)> setter);
  /// The translation last written (empty when the term has none).
  [[nodiscard]] const std::string& GetText() const { return text_; }
  /// Reads the translation again and writes it to the target (nothing while the term is empty).
  void Refresh();

 private:
  friend void RegisterLocTypes(TypeRegistry&);
  std::string term;  ///< scene data: the term key
  std::function<void(const std::string&)> setter_;
  std::string text_;
  ScopedConnection languageChanged_;
};

}  // namespace engine
