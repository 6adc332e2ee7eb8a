#pragma once
// CaptionView: while captions are on, the sounds that carry meaning — the ones
// the caption table names (SoundCaptions) — show a short caption in the current
// language at the bottom of the screen: "[the owl hoots]". At most two lines,
// the newest at the bottom, each for its sound's length (1.5 s at least). It
// sits on the game scenes' interface canvas; each of its line texts lies on a
// dark band, the text's parent object, shown and hidden with it. With captions
// off (the default) it only keeps its bands hidden.
//
// The bands keep clear of the resting lens in its corner: where it reaches into
// their row (an upright phone, whose narrow view draws the lens large) they give
// up their left end to it, or, with too little width left, rise above it.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/audio/CaptionQueue.h"
#include "game/audio/SoundStartWatch.h"

namespace engine {
class GameObject;
class RectTransform;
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
  /// The scene object whose drawing the bands keep clear of, by name: the lens's corner,
  /// measured while the lens rests there. None found: the bands stay as authored.
  std::string keepClearOf = "LensCorner";

  void Start() override;
  void Update() override;

  /// How far the bands' box (screen pixels) gives way to `obstacle`: `trimLeft` pixels off
  /// its left end when the obstacle reaches into it from the left and at least `minShare` of
  /// its width is left, else `raise` pixels up to above the obstacle (plus `gap` either way).
  struct Giving {
    float trimLeft = 0;
    float raise = 0;
  };
  [[nodiscard]] static Giving GiveWay(const engine::Rect& bands, const engine::Rect& obstacle, float gap,
                                      float minShare);

  /// The caption texts shown now, top line first; null when the scene has no caption view.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void TakeNewSounds();
  void ShowLines();
  void ShowLine(std::size_t line, const std::string& text);
  /// Places the bands clear of the obstacle's resting drawing.
  void KeepClear();
  /// The obstacle's drawing in screen pixels while it rests; empty when it is away or absent.
  [[nodiscard]] engine::Rect RestingObstacle() const;

  bool on_ = false;
  engine::Ref<engine::GameObject> obstacle_;
  engine::Rect obstacleRect_;  ///< where it last rested
  engine::Vector2 authoredPosition_, authoredSize_;
  std::vector<float> bandWidths_;
  SoundStartWatch watch_;
  CaptionQueue queue_;
};

}  // namespace game
