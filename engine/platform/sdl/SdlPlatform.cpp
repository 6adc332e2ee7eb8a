/*
 * Runs the engine's platform layer on SDL2: it brings SDL, the window and the render device up in
 * a fixed order, then turns SDL's events into engine events and answers questions about window,
 * display and devices. PollEvents drains SDL's queue through Translate, which handles input itself
 * and passes window, display and controller events to helpers. The helpers share window_, device_
 * and the open controllers in pads_. Positions leave here in output pixels, so pointer and touch
 * events are scaled on the way. The headless_ flag, set at construction, changes drivers,
 * rendering, capture and links.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <thread>
#if defined(NIBBLET_WEB_ASYNCIFY)
#include <emscripten.h>
#endif

#include "engine/platform/null/NullCaptureDevice.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlCaptureDevice.h"
#include "engine/platform/sdl/SdlKeyMap.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebPage.h"
#endif

namespace engine {

std::unique_ptr<Platform> CreateSdlPlatform(const PlatformDef& def, std::string& error) {
  return SdlPlatform::Create(def, error);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const PlatformDef& def, std::string& error) {
  std::unique_ptr<SdlPlatform> p(new SdlPlatform(def));
  // A failed Start may leave SDL, SDL_ttf or the window already up. Dropping `p` runs the
  // destructor, which undoes just the steps that were reached.
  if (!p->Start(def, error)) return nullptr;
  return p;
}

// Fills only the three capture fields of capture_. Its other fields keep their defaults, so title,
// size and folders must be read from the `def` passed to Start.
SdlPlatform::SdlPlatform(const PlatformDef& def) : headless_(def.headless) {
  capture_.captureFromSamples = def.captureFromSamples;
  capture_.captureSamples = def.captureSamples;
  capture_.captureFrequency = def.captureFrequency;
}

// Call after SDL_InitSubSystem: until the video subsystem is up there is no current driver, and
// the answer is false.
bool SdlPlatform::HasDisplay() {
  // Without a display SDL falls back to drivers that draw nowhere: a window there would be
  // invisible and the game would seem to hang.
  const char* driver = SDL_GetCurrentVideoDriver();
  // SDL returns null when no driver is active, and a string_view must not be built from null.
  const std::string_view name = driver ? driver : "";
  return !name.empty() && name != "offscreen" && name != "dummy";
}

// The order matters: hints before the subsystems that read them, the display check once a driver
// is chosen, the window before the device that draws in it. Each false return leaves the cleanup
// to the destructor.
bool SdlPlatform::Start(const PlatformDef& def, std::string& error) {
  // Touches are handled as touches only: no synthesized mouse clicks (a tap is handled
  // once), and no synthesized touches from the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Makes the Android back button arrive as a key event instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (headless_) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The window surface stays in memory: no GL context behind it (which would load
    // the system's GL stack for nothing, and never free it).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Controllers are left out of a headless run, so no controller events arrive there. The mask is
  // kept because the destructor must quit exactly what was started.
  subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS | (headless_ ? 0u : static_cast<Uint32>(SDL_INIT_GAMECONTROLLER));
  if (SDL_InitSubSystem(subsystems_) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    // Nothing was started, so the destructor must not quit these subsystems.
    subsystems_ = 0;
    return false;
  }
  if (!headless_ && !HasDisplay()) {
    error = "No display found: start the game from a desktop session, or run it with --headless";
    return false;
  }
  // Zero point of NowSeconds.
  start_ = SDL_GetPerformanceCounter();
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttf_ = true;
  IMG_Init(IMG_INIT_PNG);
  // The result is ignored: without the file, SDL's built-in mappings still apply and the start
  // goes on.
  if (!def.controllerMappings.empty() && !headless_)
    SDL_GameControllerAddMappingsFromFile(def.controllerMappings.c_str());

  // With high DPI allowed, the output can have more pixels than the window has points, which is
  // why ToOutput exists.
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
  if (def.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, def.width), std::max(1, def.height), flags);
  if (!window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  // The off-screen driver has no GPU: go straight to the software renderer.
  device_ = SdlRenderDevice::Create(window_, def.softwareRenderer || headless_, def.vsync, error);
  if (!device_) return false;

  if (!def.prefDir.empty()) {
    prefPath_ = def.prefDir;
    // Makes the folder ready to have a file name appended: "saves" becomes "saves/", while
    // "saves/" stays as it is.
    if (prefPath_.back() != '/') prefPath_ += '/';
  } else {
    prefPath_ = DefaultPrefPath(def);
  }
  return true;
}

std::string SdlPlatform::DefaultPrefPath(const PlatformDef& def) {
#ifdef __EMSCRIPTEN__
  // SDL's own folder would live in the page's memory only: this one is kept between visits.
  (void)def;
  return web::PrefFolder();
#else
  // SDL creates the folder if needed and hands over a string that must be released with SDL_free,
  // hence the copy. On failure the path is empty.
  char* p = SDL_GetPrefPath(def.organisation.c_str(), def.application.c_str());
  if (!p) return {};
  std::string path = p;
  SDL_free(p);
  return path;
#endif
}

// Tears down in reverse: controllers and the render device go before the window, and the
// subsystems last, since closing any of these needs SDL still running. The flags and null checks
// let this run after a Start that stopped halfway.
SdlPlatform::~SdlPlatform() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (ttf_) TTF_Quit();
  // IMG_Quit is not reference-counted; leaving it loaded keeps other platforms working.
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

// Scales each axis by output size over window size. With a window 800 points wide and an output of
// 1600 pixels, x = 100 becomes 100 * 1600 / 800 = 200.
Vector2 SdlPlatform::ToOutput(float x, float y) const {
  // Mouse positions arrive in window points; drawing is in output pixels (high-DPI).
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  IntSize out = device_->OutputSize();
  // A window or output without area gives no scale and would divide by zero, so the position
  // passes unchanged.
  if (ww <= 0 || wh <= 0 || out.width <= 0 || out.height <= 0) return {x, y};
  return {x * static_cast<float>(out.width) / static_cast<float>(ww),
          y * static_cast<float>(out.height) / static_cast<float>(wh)};
}

// Asks the device for the size instead of using the event's own numbers, which are in window
// points.
PlatformEvent SdlPlatform::ResizeEvent() const {
  IntSize s = device_->OutputSize();
  return PlatformEvent::Resize(s.width, s.height);
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) Translate(ev, out);
}

void SdlPlatform::TranslateWindow(const SDL_WindowEvent& ev, std::vector<PlatformEvent>& out) {
  // SDL_WINDOWEVENT_RESIZED is not listed: SDL sends SIZE_CHANGED before it, so handling both
  // would report one change twice.
  switch (ev.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_MINIMIZED: out.push_back(ResizeEvent()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(PlatformEvent::Simple(PlatformEventType::FocusGained)); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(PlatformEvent::Simple(PlatformEventType::FocusLost)); break;
    default: break;
  }
}

namespace {
// Renumbers SDL's buttons (left 1, middle 2, right 3) as left 0, right 1, middle 2. Others, such
// as side buttons, give -1, which Translate drops.
int MouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}
/// SDL names the display's turn relative to portrait: its right side up is the device
/// turned to the left (landscape left), its left side up the other way.
DeviceOrientation ToDeviceOrientation(int o) {
  switch (o) {
    case SDL_ORIENTATION_PORTRAIT: return DeviceOrientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return DeviceOrientation::PortraitUpsideDown;
    case SDL_ORIENTATION_LANDSCAPE: return DeviceOrientation::LandscapeLeft;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return DeviceOrientation::LandscapeRight;
    default: return DeviceOrientation::Unknown;
  }
}
}  // namespace

// SDL answers with a negative number on failure; the first display then stands in, so callers can
// use the index unchecked.
int SdlPlatform::DisplayIndex() const { return std::max(0, SDL_GetWindowDisplayIndex(window_)); }

void SdlPlatform::TranslateDisplay(const SDL_DisplayEvent& ev, std::vector<PlatformEvent>& out) {
  // Only the display the window is on says how the game is seen.
  if (ev.event != SDL_DISPLAYEVENT_ORIENTATION || static_cast<int>(ev.display) != DisplayIndex()) return;
  out.push_back(PlatformEvent::Orientation(ToDeviceOrientation(ev.data1)));
}

// Appends at most one event. Unknown types, failed opens and out-of-range buttons or axes return
// early, before the push at the end.
void SdlPlatform::TranslateController(const SDL_Event& ev, std::vector<PlatformEvent>& out) {
  PlatformEvent e;
  switch (ev.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For an added device `which` is a device index, valid only for now; for the other
      // controller events it is the instance id. pads_ is therefore keyed by the id read from the
      // opened controller.
      SDL_GameController* pad = SDL_GameControllerOpen(ev.cdevice.which);
      if (!pad) return;
      SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // SDL counts opens of the same controller, so this close only gives back the extra one; the
      // entry in pads_ stays open.
      if (pads_.count(id)) { SDL_GameControllerClose(pad); return; }
      pads_[id] = pad;
      e.type = PlatformEventType::GamepadAdded;
      e.id = id;
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(ev.cdevice.which);
      if (it == pads_.end()) return;
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
      e.type = PlatformEventType::GamepadRemoved;
      e.id = ev.cdevice.which;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // The SDL number is passed on as it is, so GamepadButton has to keep SDL's order. The same
      // goes for GamepadAxis below.
      if (ev.cbutton.button >= static_cast<int>(GamepadButton::Count)) return;
      e.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? PlatformEventType::GamepadButtonDown : PlatformEventType::GamepadButtonUp;
      e.id = ev.cbutton.which;
      e.button = ev.cbutton.button;
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (ev.caxis.axis >= static_cast<int>(GamepadAxis::Count)) return;
      e.type = PlatformEventType::GamepadAxisMotion;
      e.id = ev.caxis.which;
      e.axis = static_cast<GamepadAxis>(ev.caxis.axis);
      // SDL's axis runs from -32768 to 32767: the lowest value divides to slightly under -1, and
      // the clamp brings it back to -1.
      e.value = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
      break;
    default: return;
  }
  out.push_back(e);
}

void SdlPlatform::Translate(const SDL_Event& ev, std::vector<PlatformEvent>& out) {
  IntSize size = device_->OutputSize();
  switch (ev.type) {
    case SDL_QUIT: out.push_back(PlatformEvent::Simple(PlatformEventType::Quit)); break;
    case SDL_WINDOWEVENT: TranslateWindow(ev.window, out); break;
    case SDL_DISPLAYEVENT: TranslateDisplay(ev.display, out); break;
    case SDL_APP_DIDENTERFOREGROUND: out.push_back(PlatformEvent::Simple(PlatformEventType::FocusGained)); break;
    case SDL_APP_WILLENTERBACKGROUND: out.push_back(PlatformEvent::Simple(PlatformEventType::FocusLost)); break;
    case SDL_MOUSEMOTION: {
      // Second guard beside the hint set in Start: a mouse event made from a touch carries this id
      // and would double the touch.
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      Vector2 p = ToOutput(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y));
      out.push_back(PlatformEvent::Pointer(PlatformEventType::PointerMove, p.x, p.y));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = MouseButton(ev.button.button);
      if (ev.button.which == SDL_TOUCH_MOUSEID || b < 0) break;
      Vector2 p = ToOutput(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
      auto t = ev.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::PointerDown : PlatformEventType::PointerUp;
      out.push_back(PlatformEvent::Pointer(t, p.x, p.y, b));
      break;
    }
    case SDL_MOUSEWHEEL:
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
      // The pointer's x and y carry scroll amounts here, not a position, so they are not scaled by
      // ToOutput. The precise values keep fractions of a notch.
      out.push_back(PlatformEvent::Pointer(PlatformEventType::Wheel, ev.wheel.preciseX, ev.wheel.preciseY));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto t = ev.type == SDL_FINGERDOWN ? PlatformEventType::TouchDown
               : ev.type == SDL_FINGERUP ? PlatformEventType::TouchUp : PlatformEventType::TouchMove;
      // SDL gives finger positions as fractions of the window, so they are multiplied by the
      // output size directly: 0.5 on a 1600 pixel wide output is 800.
      out.push_back(PlatformEvent::Touch(t, static_cast<std::int64_t>(ev.tfinger.fingerId),
                                         ev.tfinger.x * static_cast<float>(size.width),
                                         ev.tfinger.y * static_cast<float>(size.height)));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = sdl::ToKeyCode(ev.key.keysym.sym);
      // Keys the engine has no code for produce no event.
      if (k == KeyCode::None) break;
      auto e = PlatformEvent::Key(ev.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp, k);
      e.repeat = ev.key.repeat != 0;
      out.push_back(e);
      break;
    }
    case SDL_TEXTINPUT: {
      PlatformEvent e = PlatformEvent::Simple(PlatformEventType::Text);
      e.text = ev.text.text;
      out.push_back(e);
      break;
    }
    case SDL_RENDER_DEVICE_RESET:
      // Rebuild comes before the event is queued, so whoever reads RenderReset finds the device
      // already rebuilt. When only the render targets were reset, the device itself survives and
      // just the event is sent.
      device_->Rebuild();
      out.push_back(PlatformEvent::Simple(PlatformEventType::RenderReset));
      break;
    case SDL_RENDER_TARGETS_RESET: out.push_back(PlatformEvent::Simple(PlatformEventType::RenderReset)); break;
    default: TranslateController(ev, out); break;
  }
}

WindowState SdlPlatform::GetWindowState() const {
  WindowState s;
  Uint32 flags = SDL_GetWindowFlags(window_);
  IntSize out = device_->OutputSize();
  s.outputWidth = out.width;
  s.outputHeight = out.height;
  SDL_GetWindowSize(window_, &s.windowWidth, &s.windowHeight);
  // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test covers the
  // desktop mode used here.
  s.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
  s.minimised = (flags & SDL_WINDOW_MINIMIZED) != 0;
  // An off-screen window may never get input focus; a headless run counts as focused regardless.
  s.focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0 || headless_;
  return s;
}

// Full screen ignores width and height, as it takes the desktop's mode. For a window both must be
// positive, and full screen is left first so that the new size and centring apply to a normal
// window.
bool SdlPlatform::SetWindowMode(int width, int height, bool fullScreen) {
  if (fullScreen) return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
  if (width <= 0 || height <= 0) return false;
  if (SDL_SetWindowFullscreen(window_, 0) != 0) return false;
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  return true;
}

Resolution SdlPlatform::NativeResolution() const {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return {};
  return {mode.w, mode.h, mode.refresh_rate};
}

Rect SdlPlatform::SafeArea() const {
  // Desktop windows have no insets: the whole drawing surface is safe.
  IntSize out = device_->OutputSize();
  return {0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
}

float SdlPlatform::Dpi() const {
  float ddpi = 0;
  // Falls back to 96 when the display's density is unknown or reported as zero; otherwise the
  // result is the diagonal density.
  if (SDL_GetDisplayDPI(DisplayIndex(), &ddpi, nullptr, nullptr) != 0 || ddpi <= 0) return 96;
  return ddpi;
}

DeviceOrientation SdlPlatform::GetDeviceOrientation() const {
  return ToDeviceOrientation(SDL_GetDisplayOrientation(DisplayIndex()));
}

bool SdlPlatform::HasTouchScreen() const {
#ifdef __EMSCRIPTEN__
  // In a browser SDL learns of the touch screen at its first touch; the page knows before.
  if (web::HasTouchScreen()) return true;
#endif
  // SDL also lists trackpads as touch devices; only a direct one is a screen.
  const int count = SDL_GetNumTouchDevices();
  for (int i = 0; i < count; ++i)
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
  return false;
}

std::unique_ptr<AudioDevice> SdlPlatform::OpenAudioDevice(const AudioDeviceDef& def, std::string& error) {
  return SdlAudioDevice::Open(def, error);
}

bool SdlPlatform::HasCaptureDevice() const {
  // Samples are checked before headless_, so a headless run given samples does have an input.
  // OpenCaptureDevice tests in the same order, and the two must agree.
  if (capture_.captureFromSamples) return true;
  return !headless_ && SdlCaptureDevice::Available();
}

std::unique_ptr<AudioCaptureDevice> SdlPlatform::OpenCaptureDevice(const AudioCaptureDef& def, std::string& error) {
  if (capture_.captureFromSamples) return NullCaptureDevice::OpenFor(capture_, def, error);
  if (headless_) {
    error = "no sound input in a headless run";
    return nullptr;
  }
  return SdlCaptureDevice::Open(def, error);
}

void SdlPlatform::SetCursorVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

bool SdlPlatform::IsCursorVisible() const { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

double SdlPlatform::NowSeconds() const {
  // The ticks are subtracted as integers before the conversion to double, so a large counter value
  // costs no precision.
  return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// True only in a browser build without Asyncify, where a loop cannot block and the browser has to
// call each frame.
bool SdlPlatform::PacedByHost() const {
#if defined(__EMSCRIPTEN__) && !defined(NIBBLET_WEB_ASYNCIFY)
  return true;
#else
  return false;
#endif
}

bool SdlPlatform::CanQuit() const {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return true;
#endif
}

// Zero or negative time returns at once on the desktop; with Asyncify it still yields to the
// browser. There the time is cut to whole milliseconds: 0.0165 s sleeps 16 ms.
void SdlPlatform::SleepSeconds(double seconds) {
#if defined(NIBBLET_WEB_ASYNCIFY)
  // The blocking loop in a browser: the sleep hands the page back to the browser meanwhile.
  emscripten_sleep(static_cast<unsigned>(std::max(0.0, seconds) * 1000.0));
#else
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
#endif
}

// The result says whether the link was handed over, not whether a page opened; a headless run
// reports success without doing anything.
bool SdlPlatform::OpenURL(const std::string& url) {
  // Headless runs (tests, scripted playthroughs) must never launch a browser.
  if (headless_) return true;
#ifdef __EMSCRIPTEN__
  // A new tab, never this one: the game keeps running where the child left it.
  web::OpenInNewTab(url);
  return true;
#else
  return SDL_OpenURL(url.c_str()) == 0;
#endif
}

}  // namespace engine
