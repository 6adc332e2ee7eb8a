#pragma once
// CaptionView: while captions are on, the sounds that carry meaning — the ones
// the caption table names (SoundCaptions) — show a short caption in the current
// language at the bottom of the screen: "[the owl hoots]". At most two lines,
// the newest at the bottom, each for its sound's length (1.5 s at least). It
// sits on the game scenes' interface canvas; each of its line texts lies on a
// dark band, the text's parent object, shown and hidden with it. With captions
// off (the default) it only keeps its bands hidden.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/CaptionQueue.h"
#include "game/audio/SoundStartWatch.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace game {

class SoundCaptions;

class CaptionView : public engine::Component {
 public:
  // --- scene-configured fields -------------------------------------------
  engine::Ref<SoundCaptions> captions;        ///< the caption table
  std::vector<engine::Ref<engine::Text>> lines;  ///< the line texts, bottom line first

  void Start() override;
  void Update() override;

  /// The caption texts shown now, top line first; null when the scene has no caption view.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void TakeNewSounds();
  void ShowLines();
  void ShowLine(std::size_t line, const std::string& text);

  bool on_ = false;
  SoundStartWatch watch_;
  CaptionQueue queue_;
};

}  // namespace game
