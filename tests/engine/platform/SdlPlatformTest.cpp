// The SDL backend in headless mode: it still draws and captures, switches
// window modes, keeps textures across a device reset, never doubles touches,
// reports the display's orientation and opens the sound device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/SdlKeyMap.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {
namespace {

// Each test here creates its own headless platform and checks it through the public interface:
// pixels are read back or saved and reloaded, and input is injected into SDL's own event queue and
// collected with PollEvents. The platform owns the render device, so the references taken from
// GetRenderDevice are valid only while the platform pointer lives. This helper records a failed
// creation but still returns the null pointer, so a caller has to assert on the result before
// using it. Tests that count events first poll and discard what start-up queued.
std::unique_ptr<Platform> Headless(int w = 64, int h = 48) {
  std::string error;
  auto p = CreateSdlPlatform(PlatformDef{.width = w, .height = h, .headless = true}, error);
  EXPECT_TRUE(p) << error;
  return p;
}

TEST(SdlPlatform, HeadlessDrawsAndCapturesToPng) {
  auto p = Headless();
  ASSERT_TRUE(p);
  RenderDevice& d = *p->GetRenderDevice();
  EXPECT_EQ(d.OutputSize(), (IntSize{64, 48}));
  d.Clear({0, 0, 1, 1});
  d.FillRect({0, 0, 32, 48}, {1, 0, 0, 1});
  // A green triangle whose long side runs from (40, 10) to (60, 40). At x = 58 it spans y from 10
  // to 37, so the sample at (58, 15) lies well inside it, while (36, 5) is right of the red half
  // and above the triangle and keeps the blue clear colour.
  const RenderVertex tri[3] = {{40, 10, 0, 255, 0, 255, 0, 0}, {60, 10, 0, 255, 0, 255, 0, 0}, {60, 40, 0, 255, 0, 255, 0, 0}};
  d.DrawGeometry(0, tri, 3, nullptr, 0);
  std::string file = std::string(NIBBLET_BINARY_DIR) + "/sdl_platform_capture.png";
  // A capture left by an earlier run would let the load below succeed even if nothing was written
  // now.
  std::remove(file.c_str());
  std::string error;
  ASSERT_TRUE(d.SavePng(file, error)) << error;

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // RGBA32 means the bytes lie in the order red, green, blue, alpha on either endianness, whatever
  // format the PNG loaded as. Rows are stepped by pitch because SDL may pad them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [&](int x, int y) {
    const auto* px = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{px[0], px[1], px[2]};
  };
  EXPECT_EQ(rgba->w, 64);
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(36, 5), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(at(58, 15), (std::array<int, 3>{0, 255, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

TEST(SdlPlatform, ATextureWhosePixelsWereReleasedIsReadAgainFromItsFileWhenDrawn) {
  auto p = Headless(8, 8);
  ASSERT_TRUE(p);
  RenderDevice& d = *p->GetRenderDevice();
  // A 2 x 2 picture file: red, green / blue, white.
  const std::string file = std::string(NIBBLET_BINARY_DIR) + "/sdl_release_pixels.png";
  const Uint32 px[4] = {0xffff0000, 0xff00ff00, 0xff0000ff, 0xffffffff};
  // The surface borrows px instead of copying it, so the array has to outlive the surface. The
  // pitch of 8 is two pixels of four bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(px), 2, 2, 32, 8, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
  SDL_FreeSurface(s);
  std::string error;
  const TextureId id = d.LoadTexture(file, error);
  ASSERT_NE(id, 0u) << error;
  auto draw = [&] {
    d.Clear({0, 0, 0, 1});
    // The quad fills the whole 8 x 8 output, so each of the four texels shows and a wrong reload
    // would change the bytes compared below.
    const RenderVertex quad[4] = {{0, 0, 255, 255, 255, 255, 0, 0}, {8, 0, 255, 255, 255, 255, 1, 0},
                                  {8, 8, 255, 255, 255, 255, 1, 1}, {0, 8, 255, 255, 255, 255, 0, 1}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    d.DrawGeometry(id, quad, 4, indices, 6);
    std::vector<std::uint8_t> rgba;
    IntSize size;
    EXPECT_TRUE(d.ReadPixels(rgba, size));
    return rgba;
  };
  const std::vector<std::uint8_t> before = draw();
  d.ReleasePixels(id);
  EXPECT_FALSE(d.PixelsLoaded(id));
  EXPECT_EQ(d.TextureSize(id), (IntSize{2, 2})) << "its size is known without its pixels";
  // Drawing is what triggers the reload: the same id gives the same frame, and the pixels count as
  // loaded again afterwards.
  EXPECT_EQ(draw(), before);
  EXPECT_TRUE(d.PixelsLoaded(id));
  // Gone since: drawn as nothing, and not looked for again every frame.
  d.ReleasePixels(id);
  // The file goes only after the pixels are released, so neither source is left for the next draw.
  // The top left pixel, red before, then shows the opaque black of the clear.
  std::remove(file.c_str());
  const std::vector<std::uint8_t> gone = draw();
  EXPECT_EQ(std::vector<std::uint8_t>(gone.begin(), gone.begin() + 4), (std::vector<std::uint8_t>{0, 0, 0, 255}));
  d.DestroyTexture(id);
}

TEST(SdlPlatform, WindowModeSwitchesAtRunTime) {
  auto p = Headless();
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->SetWindowMode(200, 100, false));
  WindowState w = p->GetWindowState();
  EXPECT_EQ(w.outputWidth, 200);
  EXPECT_EQ(w.outputHeight, 100);
  EXPECT_FALSE(w.fullScreen);
  EXPECT_FALSE(p->SetWindowMode(0, 100, false)) << "a zero-size window is refused";
  // Zero sizes are accepted together with full screen, although a zero width was just refused for
  // a window.
  ASSERT_TRUE(p->SetWindowMode(0, 0, true));
  EXPECT_TRUE(p->GetWindowState().fullScreen);
  Resolution native = p->NativeResolution();
  EXPECT_GT(native.width, 0);
  EXPECT_EQ(p->SafeArea().width, static_cast<float>(p->GetWindowState().outputWidth));
}

TEST(SdlPlatform, TouchesAreNotDoubledAndBackIsEscape) {
  auto p = Headless();
  ASSERT_TRUE(p);
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
  EXPECT_EQ(sdl::ToKeyCode(SDLK_AC_BACK), KeyCode::Escape);
  EXPECT_EQ(sdl::ToKeyCode(SDLK_ESCAPE), KeyCode::Escape);
  // SDL numbers the keypad keys 1 to 9 and then 0, so a mapping by offset from SDLK_KP_0 would
  // fail; both ends are checked.
  EXPECT_EQ(sdl::ToKeyCode(SDLK_0), KeyCode::Alpha0);
  EXPECT_EQ(sdl::ToKeyCode(SDLK_KP_0), KeyCode::Keypad0);
  EXPECT_EQ(sdl::ToKeyCode(SDLK_KP_9), KeyCode::Keypad9);

  // A synthesized mouse click from a touch is dropped; the touch itself arrives.
  std::vector<PlatformEvent> events;
  p->PollEvents(events);
  events.clear();
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  // This id is how SDL marks a mouse event made from a touch. Pushing the event by hand bypasses
  // the hint, so the platform's own filter is what gets tested.
  click.button.which = SDL_TOUCH_MOUSEID;
  click.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&click);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window, so 0.5 of 64 and 0.25 of 48 have to
  // arrive as pixels (32, 12).
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  SDL_PushEvent(&finger);
  p->PollEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, PlatformEventType::TouchDown);
  EXPECT_FLOAT_EQ(events[0].x, 32);
  EXPECT_FLOAT_EQ(events[0].y, 12);
}

TEST(SdlPlatform, DisplayOrientationOfTheWindowsDisplayArrivesAsEvents) {
  auto p = Headless();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetDeviceOrientation(), DeviceOrientation::Unknown) << "the off-screen display has no orientation";
  EXPECT_FALSE(p->HasTouchScreen());
  std::vector<PlatformEvent> events;
  p->PollEvents(events);
  events.clear();
  auto push = [](Uint8 what, Uint32 display, Sint32 orientation) {
    SDL_Event ev{};
    ev.type = SDL_DISPLAYEVENT;
    ev.display.event = what;
    ev.display.display = display;
    ev.display.data1 = orientation;
    SDL_PushEvent(&ev);
  };
  const std::pair<SDL_DisplayOrientation, DeviceOrientation> cases[] = {
      {SDL_ORIENTATION_PORTRAIT, DeviceOrientation::Portrait},
      {SDL_ORIENTATION_PORTRAIT_FLIPPED, DeviceOrientation::PortraitUpsideDown},
      {SDL_ORIENTATION_LANDSCAPE, DeviceOrientation::LandscapeLeft},
      {SDL_ORIENTATION_LANDSCAPE_FLIPPED, DeviceOrientation::LandscapeRight},
      {SDL_ORIENTATION_UNKNOWN, DeviceOrientation::Unknown},
  };
  for (auto [sdl, ours] : cases) push(SDL_DISPLAYEVENT_ORIENTATION, 0, sdl);
  push(SDL_DISPLAYEVENT_ORIENTATION, 3, SDL_ORIENTATION_PORTRAIT);  // another display: not ours
  // A valid orientation value in data1 must not count when the display event is of another kind.
  push(SDL_DISPLAYEVENT_CONNECTED, 0, SDL_ORIENTATION_PORTRAIT);
  p->PollEvents(events);
  // Seven events were pushed and five may arrive, in the order pushed. The assertion also keeps
  // cases[i] in range below.
  ASSERT_EQ(events.size(), std::size(cases));
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].type, PlatformEventType::OrientationChanged);
    EXPECT_EQ(events[i].orientation, cases[i].second) << i;
  }
}

TEST(SdlPlatform, AudioDeviceOpensThroughThePlatformAndPulls) {
  auto p = Headless();
  ASSERT_TRUE(p);
  // Atomic because the callback adds to it on the device's thread while the test reads it. The
  // device is declared later, so it is destroyed first even when an assertion returns early.
  std::atomic<int> pulls{0};
  AudioDeviceDef def;
  def.bufferFrames = 256;
  def.user = &pulls;
  def.render = [](void* user, float* out, int frames) {
    // Two floats per frame, left and right: a call for 256 frames fills 512 values.
    std::fill_n(out, 2 * frames, 0.0f);
    ++*static_cast<std::atomic<int>*>(user);
  };
  std::string error;
  auto device = p->OpenAudioDevice(def, error);
  ASSERT_TRUE(device) << error;
  EXPECT_EQ(device->DriverName(), "dummy");
  EXPECT_EQ(device->Frequency(), 48000);
  device->SetPaused(false);
  // Waits at most 200 x 10 ms, about two seconds, and leaves as soon as the first pull is seen.
  for (int i = 0; i < 200 && pulls == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GT(pulls.load(), 0) << "the device thread pulls the mix";
  device.reset();
  // A definition without a render callback has to be refused with a message, not opened as a
  // silent device.
  def.render = nullptr;
  EXPECT_FALSE(p->OpenAudioDevice(def, error));
  EXPECT_FALSE(error.empty());
}

TEST(SdlPlatform, TexturesSurviveADeviceReset) {
  auto p = Headless();
  ASSERT_TRUE(p);
  auto& d = static_cast<SdlRenderDevice&>(*p->GetRenderDevice());
  const std::uint8_t red[4] = {255, 0, 0, 255};
  TextureId id = d.CreateTexture(1, 1, red);
  ASSERT_NE(id, 0u);
  // Called directly in place of a real device reset. The id handed out before must stay valid and
  // show the same pixels.
  d.Rebuild();
  d.Clear({0, 0, 0, 1});
  const RenderVertex quad[4] = {{0, 0, 255, 255, 255, 255, 0, 0}, {64, 0, 255, 255, 255, 255, 1, 0},
                                {64, 48, 255, 255, 255, 255, 1, 1}, {0, 48, 255, 255, 255, 255, 0, 1}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  d.DrawGeometry(id, quad, 4, idx, 6);
  std::vector<std::uint8_t> px;
  IntSize size;
  ASSERT_TRUE(d.ReadPixels(px, size));
  // Pixel (20, 20) starts at byte (20 * 64 + 20) * 4 = 5200. Red at 255 rules out the black
  // background, and green at 0 rules out an untextured white quad.
  EXPECT_EQ(px[(20 * 64 + 20) * 4], 255);
  EXPECT_EQ(px[(20 * 64 + 20) * 4 + 1], 0);
}

TEST(SdlPlatform, PreferenceFolderAndHeadlessLinks) {
  std::string error;
  auto p = CreateSdlPlatform(PlatformDef{.headless = true, .prefDir = "/tmp/nibblet-pref"}, error);
  ASSERT_TRUE(p) << error;
  // The folder was given without a trailing slash; callers can append a file name directly to what
  // PrefPath returns.
  EXPECT_EQ(p->PrefPath(), "/tmp/nibblet-pref/");
  EXPECT_TRUE(p->OpenURL("https://example.org")) << "headless runs accept links without launching anything";
  EXPECT_TRUE(p->IsHeadless());
}

}  // namespace
}  // namespace engine
