#pragma once
// DisplayVersion: shows the build's version text ("v 1.0.7 (87)") in the text
// element on its object. The text comes from the build, the same place as
// the command line's --version.
#include "engine/core/Component.h"

namespace game {

class DisplayVersion : public engine::Component {
 public:
  DisplayVersion() { SetReceivesFrameCalls(false); }

  /// Writes the version into the UI text (or scene text) of this object.
  void OnEnable() override;
  /// "v {version} ({build})" of this build.
  [[nodiscard]] static const char* VersionText();
};

}  // namespace game
