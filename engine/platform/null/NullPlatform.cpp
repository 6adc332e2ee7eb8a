/*
 * Keeps in memory what a real system would hold: window state, orientation, a queue of events and
 * a list of links. Setters change that state directly, and events reach the engine only when
 * PollEvents drains what Push queued. The sound devices are built here from the definition stored
 * at construction.
 */
#include "engine/platform/null/NullPlatform.h"

#include "engine/platform/null/NullAudioDevice.h"
#include "engine/platform/null/NullCaptureDevice.h"

#include <chrono>
#include <thread>

namespace engine {

NullPlatform::NullPlatform(const PlatformDef& def) : prefDir_(def.prefDir), def_(def) {
  window_.outputWidth = window_.windowWidth = def.width;
  window_.outputHeight = window_.windowHeight = def.height;
  window_.fullScreen = def.fullScreen;
  // An empty path stays empty; adding the slash there would turn it into the root directory.
  if (!prefDir_.empty() && prefDir_.back() != '/') prefDir_ += '/';
}

void NullPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  // Events are appended in the order they were queued, after whatever the caller already holds in
  // out.
  for (auto& e : queue_) out.push_back(std::move(e));
  queue_.clear();
}

bool NullPlatform::SetWindowMode(int width, int height, bool fullScreen) {
  // Full screen takes its size from the native resolution, so width and height matter only for a
  // window. A refused call leaves the window state as it was, and a successful one queues no
  // WindowResized event.
  if (!fullScreen && (width <= 0 || height <= 0)) return false;
  auto native = NativeResolution();
  window_.fullScreen = fullScreen;
  window_.outputWidth = window_.windowWidth = fullScreen ? native.width : width;
  window_.outputHeight = window_.windowHeight = fullScreen ? native.height : height;
  return true;
}

Rect NullPlatform::SafeArea() const {
  return {0, 0, static_cast<float>(window_.outputWidth), static_cast<float>(window_.outputHeight)};
}

void NullPlatform::SetDeviceOrientation(DeviceOrientation o) {
  // The state changes at once, while the event waits for the next PollEvents.
  orientation_ = o;
  Push(PlatformEvent::Orientation(o));
}

std::unique_ptr<AudioDevice> NullPlatform::OpenAudioDevice(const AudioDeviceDef& def, std::string& error) {
  if (!def.Valid()) {
    error = "invalid audio device settings";
    return nullptr;
  }
  return std::make_unique<NullAudioDevice>(def);
}

std::unique_ptr<AudioCaptureDevice> NullPlatform::OpenCaptureDevice(const AudioCaptureDef& def, std::string& error) {
  return NullCaptureDevice::OpenFor(def_, def, error);
}

double NullPlatform::NowSeconds() const {
  // Counts from the construction of this object on a steady clock, so changes to the system time
  // cannot make it run backwards.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void NullPlatform::SleepSeconds(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool NullPlatform::OpenURL(const std::string& url) {
  opened_.push_back(url);
  return true;
}

std::unique_ptr<Platform> CreateNullPlatform(const PlatformDef& def) { return std::make_unique<NullPlatform>(def); }

}  // namespace engine
