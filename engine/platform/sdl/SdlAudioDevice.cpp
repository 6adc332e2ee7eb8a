/*
 * Plays sound by letting SDL call the engine's render callback on SDL's audio thread. Open starts
 * the audio subsystem, copies the callback settings into the object and opens the device with that
 * object as user data; the destructor undoes both steps. The device stays silent until
 * SetPaused(false).
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<AudioDevice> SdlAudioDevice::Open(const AudioDeviceDef& def, std::string& error) {
  if (!def.Valid()) {
    error = "invalid audio device settings";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  device->frequency_ = def.frequency;
  device->channels_ = def.channels;
  device->render_ = def.render;
  device->user_ = def.user;
  SDL_AudioSpec want{};
  want.freq = def.frequency;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(def.channels);
  want.samples = static_cast<Uint16>(def.bufferFrames);
  want.callback = &SdlAudioDevice::Callback;
  // SDL keeps this raw pointer. The object is on the heap, so handing the unique_ptr to the caller
  // does not move it.
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware takes, so the callback
  // always sees the format the mixer renders.
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->id_ == 0) {
    error = SDL_GetError();
    // With id_ at 0 the destructor returns early, so the subsystem is released here, once.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  device->driver_ = driver ? driver : "";
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ == 0) return;
  SDL_CloseAudioDevice(id_);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // Bytes to frames: 4096 bytes of stereo are 1024 floats, or 512 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / device->channels_;
  device->render_(device->user_, reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
