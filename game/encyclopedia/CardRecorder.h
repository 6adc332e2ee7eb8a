#pragma once
// CardRecorder: a grown-up's own reading of a card. On the card's record panel,
// shown only while the parents' "Record voices" is on and the machine has a sound
// input (never on the card photographs). The panel's buttons (CardRecordButton):
//   waiting    record; delete, when this card has a kept recording in this language
//   recording  stop, beside a level meter; it stops by itself after kLongestSeconds;
//              the music is silenced meanwhile
//   reviewing  play the take, keep it, or discard it (then record again)
// A kept take is stored (RecordedVoiceStore) and read in place of the baked voice
// from then on, for this card in this language; deleting it brings the baked voice
// back. The take lives in memory until it is kept or discarded.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioCaptureDevice;
class AudioClip;
class GameObject;
class LocalizedText;
class World;
}  // namespace engine

namespace game {

class CardVoice;


class CardRecorder : public engine::Component {
 public:
  static constexpr float kLongestSeconds = 15;
  /// Seconds of sound the recorder may take ahead of game time in one frame, so a device
  /// that gathers by the wall clock is never left behind by a slow frame.
  static constexpr float kReadAhead = 0.1f;
  /// The meter's range: this many decibels below full scale read as an empty bar.
  static constexpr float kMeterRangeDb = 50;
  /// How fast the meter falls back, full bars per second (it rises at once).
  static constexpr float kMeterFall = 1.5f;

  enum class State { Hidden = 0, Waiting = 1, Recording = 2, Reviewing = 3 };

  // --- authored in the card template ----------------------------------------
  engine::Ref<CardVoice> voice;                 ///< the card's voice: its link, and where takes play
  engine::Ref<engine::GameObject> panel;        ///< everything below; hidden unless recording is possible
  engine::Ref<engine::GameObject> recordButton, stopButton, playButton, keepButton, discardButton, deleteButton;
  engine::Ref<engine::GameObject> meter;        ///< the level bar, drawn from its left end; its authored x scale is full
  engine::Ref<engine::GameObject> meterTrack;   ///< behind the bar, shown while recording
  engine::Ref<engine::LocalizedText> hint;              ///< the line above the buttons: what to do now
  std::vector<std::string> hintTerms;           ///< its term per state, from Waiting on

  CardRecorder();
  ~CardRecorder() override;

  /// Shows the panel when recording is possible.
  void Start() override;
  /// While recording: takes the sound due this frame and moves the meter.
  void Update() override;
  /// Closes the sound input and stops a take that is playing.
  void OnDestroy() override;

  void Record();
  void StopRecording();
  void PlayTake();
  void Keep();
  void Discard();
  void Delete();

  [[nodiscard]] State GetState() const { return state_; }
  /// Seconds of sound in the take.
  [[nodiscard]] float TakeSeconds() const;
  /// The meter's reading, 0..1.
  [[nodiscard]] float Level() const { return level_; }

  /// {state, seconds, level, kept, error} of the first card recorder in the world; null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void SetState(State state);
  void TakeDueSound(float dt);
  void MoveMeter(const float* samples, std::size_t count, float dt);
  [[nodiscard]] std::string Language();
  [[nodiscard]] std::string Link() const;
  [[nodiscard]] bool HasKept();

  State state_ = State::Hidden;
  std::unique_ptr<engine::AudioCaptureDevice> capture_;
  std::vector<float> take_;        ///< mono at the mixer's rate
  std::vector<float> readBuffer_;
  std::unique_ptr<engine::AudioClip> takeClip_;
  float recordingTime_ = 0;
  float level_ = 0;
  float meterLength_ = 1;  ///< the meter's authored x scale: the bar at full level
  std::string error_;  ///< the last thing that failed (shown in the snapshot and the log)
};

}  // namespace game
