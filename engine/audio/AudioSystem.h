#pragma once
// AudioSystem: the world's sound service. It keeps the voice list (one voice
// per playing or paused AudioSource), advances mixer snapshot transitions by
// game time and, at the end of every frame, hands the voices' parameters to
// the mixing thread through a lock-free triple buffer. The mix itself runs in
// the device callback (VoiceMixer) and never allocates or locks.
//
// Without a device (headless runs, tests) everything above still happens, and
// RenderOffline mixes what a device would have pulled, deterministically.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class AudioCaptureDevice;
class AudioDevice;
class AudioMixer;
class Platform;
class AudioSource;
class VoiceMixer;
class Log;

struct AudioSystemDef {
  bool openDevice = true;   ///< false: no device at all (headless); the world runs the same
  int bufferFrames = 1024;  ///< frames per device callback
  Platform* platform = nullptr;  ///< opens the device; none without it. Non-owning: must outlive the system
};

class AudioSystem : public WorldSystem {
 public:
  /// Most voices mixed at once; sources beyond this play silently (their time still advances).
  static constexpr int kMaxVoices = 64;

  explicit AudioSystem(AudioSystemDef def = {});
  ~AudioSystem() override;

  /// True while a sound device pulls the mix.
  [[nodiscard]] bool HasDevice() const { return device_ != nullptr; }
  /// The device pulling the mix; nullptr without one.
  [[nodiscard]] AudioDevice* GetDevice() const { return device_.get(); }
  /// Why the device did not open (empty when it did or none was asked for).
  [[nodiscard]] const std::string& GetDeviceError() const { return deviceError_; }

  /// Whether the platform has a sound input to record from.
  [[nodiscard]] bool HasCaptureDevice() const;
  /// The platform's sound input, mono at the mixer's rate, paused; nullptr with `error` when
  /// there is none. The caller closes it by destroying it, before the world goes.
  [[nodiscard]] std::unique_ptr<AudioCaptureDevice> OpenCaptureDevice(std::string& error);

  /// Linear factor on the whole mix, 0..1 (clamped).
  void SetGlobalVolume(float volume);
  [[nodiscard]] float GetGlobalVolume() const { return globalVolume_; }

  /// Advances this mixer's snapshot transitions by game time at every frame end (a transition
  /// started during a frame counts that frame). Mixers that registered sources play into are
  /// driven without asking; each mixer advances once per frame.
  void Drive(AudioMixer& mixer);

  /// Voices handed to the mixer at the last frame end.
  [[nodiscard]] int GetVoiceCount() const { return publishedVoices_; }

  /// Mixes `frames` interleaved stereo frames of the voices published so far into `out`
  /// (2 * frames floats), exactly as the device callback would. Only without a device
  /// (returns false and leaves `out` alone when one is open).
  bool RenderOffline(float* out, int frames);

  // --- used by AudioSource ------------------------------------------------
  void Register(AudioSource& source);
  /// A playback started: the voice is taken at once, so a clip that ends before the frame does is still heard.
  void OnPlay(AudioSource& source);
  void Unregister(AudioSource& source);

  void OnEndOfFrame(World& world) override;

 private:
  struct Slot;
  void AdvanceMixers(World& world);
  void UpdateSlots(float dt);
  void Publish();
  int AcquireSlot(AudioSource& source);
  void OpenStream(Slot& slot, AudioSource& source);
  void LogMixerErrors(AudioMixer& mixer, Log& log);

  std::unique_ptr<VoiceMixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  Platform* platform_ = nullptr;
  std::string deviceError_;
  float globalVolume_ = 1;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Slot> slots_;
  std::vector<Ref<AudioMixer>> mixers_;
  std::vector<const void*> reportedMixers_;
  bool deviceErrorLogged_ = false;
  float drainSeconds_ = 0;  ///< how long a voice outlives its playback's end on the main thread
  std::uint32_t nextGeneration_ = 1;
  int publishedVoices_ = 0;
  std::vector<std::string> streamErrors_;  ///< logged at the end of the frame
};

}  // namespace engine
