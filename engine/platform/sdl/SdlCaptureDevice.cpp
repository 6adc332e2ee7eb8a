/*
 * Records from the default input through SDL's own queue, which Read empties without waiting. SDL
 * counts how often a subsystem is started, so each successful start here is paired with one quit:
 * in Available, on a failed Open, or in the destructor.
 */
#include "engine/platform/sdl/SdlCaptureDevice.h"

#include <SDL.h>

namespace engine {

bool SdlCaptureDevice::Available() {
  // Remembered so that the probe leaves the audio subsystem as it found it.
  const bool started = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const int count = SDL_GetNumAudioDevices(1);  // -1: the driver cannot list them
  if (!started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return count != 0;
}

std::unique_ptr<AudioCaptureDevice> SdlCaptureDevice::Open(const AudioCaptureDef& def, std::string& error) {
  if (def.frequency <= 0 || def.channels <= 0) {
    error = "invalid capture device settings";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlCaptureDevice> device(new SdlCaptureDevice());
  device->frequency_ = def.frequency;
  device->channels_ = def.channels;
  SDL_AudioSpec want{};
  want.freq = def.frequency;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(def.channels);
  want.samples = 1024;
  want.callback = nullptr;  // queued: Read dequeues on the main thread
  SDL_AudioSpec have{};
  // The 0 allows no changes to the format, so SDL converts and the values stored from def stay
  // true for Read.
  device->id_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (device->id_ == 0) {
    error = SDL_GetError();
    // The destructor returns early while id_ is 0, so the quit for this failure has to happen
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return device;
}

SdlCaptureDevice::~SdlCaptureDevice() {
  if (id_ == 0) return;
  SDL_CloseAudioDevice(id_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlCaptureDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

int SdlCaptureDevice::Read(float* out, int maxFrames) {
  if (maxFrames <= 0) return 0;
  // SDL counts bytes and the caller counts frames: with 2 channels a frame is 8 bytes, so 4096
  // bytes dequeued are 512 frames.
  const int frameBytes = static_cast<int>(sizeof(float)) * channels_;
  const Uint32 got = SDL_DequeueAudio(id_, out, static_cast<Uint32>(maxFrames * frameBytes));
  return static_cast<int>(got) / frameBytes;
}

}  // namespace engine
