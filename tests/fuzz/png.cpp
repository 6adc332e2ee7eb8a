// Pictures through the engine's texture loader on the headless SDL renderer.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzFile.h"

namespace {
// Holds the one platform that LLVMFuzzerInitialize creates and each later input borrows; null
// until then.
std::unique_ptr<engine::Platform>& TheDevice() {
  static std::unique_ptr<engine::Platform> platform;
  return platform;
}
}  // namespace

// The drivers are chosen before the platform is created; the last argument 0 keeps a value already
// set in the environment.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  TheDevice() = engine::CreateSdlPlatform(engine::PlatformDef{.width = 64, .height = 64, .headless = true}, error);
  if (!TheDevice()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFolder folder("png");
  const std::string file = folder.Write("picture.png", data, size);
  std::string error;
  auto texture = engine::Texture::Load(*TheDevice()->GetRenderDevice(), file, error);
  // A null texture is a fair answer to a bad picture; a loaded one must have a positive size.
  if (texture && (texture->Width() <= 0 || texture->Height() <= 0)) __builtin_trap();
  return 0;
}
