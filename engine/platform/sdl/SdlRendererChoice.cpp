/*
 * Tells GPU drawing from CPU drawing in two ways: by device nodes, which needs no renderer, and by
 * the driver name a live GL renderer reports, matched against known CPU rasterisers.
 */
#include "engine/platform/sdl/SdlRendererChoice.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <string>

namespace engine {

bool SdlRendererChoice::MayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  // With the error_code overload a failed check does not throw; that path just counts as absent.
  std::error_code ec;
  for (const char* device : {"/dev/dri", "/dev/nvidiactl", "/dev/nvidia0"})
    if (std::filesystem::exists(device, ec)) return true;
  return false;
#else
  return true;
#endif
}

bool SdlRendererChoice::IsCpuRasteriser(std::string_view glRenderer) {
  constexpr std::array<std::string_view, 5> kCpu = {"llvmpipe", "softpipe", "Software Rasterizer", "swrast",
                                                    "SWR"};
  for (std::string_view name : kCpu)
    if (glRenderer.find(name) != std::string_view::npos) return true;
  return false;
}

bool SdlRendererChoice::DrawsOnCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  // rfind at position 0 tests the prefix, so "opengl" and "opengles2" pass, while "software"
  // returns before any GL call.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
  // The renderer's GL context is current after its creation.
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  // Looked up at run time, so no GL library need be linked.
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  return name && IsCpuRasteriser(reinterpret_cast<const char*>(name));
}

}  // namespace engine
