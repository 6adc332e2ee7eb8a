#pragma once
// CardVoice: reads a card aloud. On the card's root, beside its Tab: the card's
// name and then each fact are played one after another from the baked voice
// "Voice/<language code>/<link>/<name|fact1|fact2|fact3>", and the line being
// spoken is marked by showing its highlight behind the text. While it speaks the
// music is lowered by 10 dB (the mixer's "MusicDuck"), and given back when it ends,
// stops or the card closes. A card speaks by itself when it opens if the parents'
// "Read cards aloud" is on; its speaker button (CardSpeakerButton) speaks it again
// from the start either way. A line without a baked voice is skipped.
//
// Where a grown-up has kept a recording of the card in the current language
// (RecordedVoiceStore), that recording is read instead of the baked lines, whole,
// without a line highlight.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Resources.h"

namespace engine {
class AudioClip;
class World;
}  // namespace engine

namespace game {

class CardVoice : public engine::Component {
 public:
  static constexpr const char* kVoiceFolder = "Voice/";
  static constexpr const char* kDuckParameter = "MusicDuck";
  static constexpr float kDuckVolume = -10;  ///< dB the music goes down by while a voice speaks
  /// Seconds of every duck and its undoing; equal, so a later change always finishes last.
  static constexpr float kDuckFade = 0.3f;
  static constexpr float kPauseBetweenLines = 0.4f;  ///< seconds of quiet between two lines
  static constexpr std::array<const char*, 4> kLines = {"name", "fact1", "fact2", "fact3"};

  CardVoice() { SetReceivesFrameCalls(false); }

  // --- authored in the card template ----------------------------------------
  std::string link;                                          ///< the card's link: whose voice to play
  engine::Ref<engine::AudioSource> audioSource;              ///< plays the voice (into the mixer's Voice group)
  std::vector<engine::Ref<engine::GameObject>> highlights;  ///< per line, shown while that line is spoken

  /// Hides every highlight.
  void Awake() override;
  /// Speaks when "Read cards aloud" is on (never for the card photographs).
  void Start() override;
  /// Gives the music back if the card goes while it speaks, and lets go of the decoded lines
  /// (the card's next opening decodes them again).
  void OnDestroy() override;

  /// Speaks the card from its name, stopping what is being spoken.
  void Speak();
  /// Silences the music while a grown-up records the card (the microphone would hear it),
  /// and gives it back; the same fades and the same undoing when the card goes as the duck.
  void SilenceMusic(bool silent);
  /// Plays one clip (a take being reviewed) in the card's voice, stopping what is being spoken.
  void SpeakClip(engine::AudioClip& clip);
  /// Stops speaking; the highlight goes and the music comes back.
  void Stop();

  [[nodiscard]] bool IsSpeaking() const { return speaking_; }
  /// Index into kLines of the line being spoken; -1 between lines and when silent.
  [[nodiscard]] int SpokenLine() const { return spokenLine_; }

  /// {speaking, line (its name or null), clip, highlight (name of the shown one or null)} of
  /// the first card voice in the world; null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  engine::Routine SpeakRoutine(std::vector<engine::ResourceRequestPtr> requests);
  engine::Routine SpeakOneRoutine(engine::Ref<engine::AudioClip> clip);
  /// The kept recording of this card in the current language, loaded afresh; null when none.
  engine::AudioClip* LoadRecording();
  void Finish();
  std::vector<engine::ResourceRequestPtr> RequestClips();
  void ShowLine(int line);
  void Duck(bool down);
  void ApplyMusicLevel();

  engine::RoutineHandle routine_;
  /// Every line asked for while the card is open (in each language it spoke in).
  std::vector<engine::ResourceRequestPtr> lineRequests_;
  std::unique_ptr<engine::AudioClip> recording_;
  bool speaking_ = false;
  bool ducked_ = false;
  bool silenced_ = false;
  int spokenLine_ = -1;
};

}  // namespace game
