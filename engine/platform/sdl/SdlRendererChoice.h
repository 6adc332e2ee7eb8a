#pragma once
// SdlRendererChoice: whether an accelerated renderer is worth having. On a machine
// without a graphics card SDL still offers OpenGL, drawn by a GL driver on the CPU:
// slower than SDL's own software renderer for this game's frames, and its driver
// library alone holds tens of megabytes. The game then draws with the software one.
#include <string_view>

struct SDL_Renderer;

namespace engine {

class SdlRendererChoice {
 public:
  /// False where the system shows no graphics device at all (Linux: no /dev/dri, no
  /// NVIDIA device), so no accelerated renderer is tried and no GL driver is loaded.
  /// True elsewhere, and on systems where that cannot be told.
  [[nodiscard]] static bool MayHaveGpu();
  /// True for a GL renderer whose GL_RENDERER names a rasteriser that runs on the CPU.
  [[nodiscard]] static bool DrawsOnCpu(SDL_Renderer* renderer);
  /// True for GL_RENDERER strings of CPU rasterisers ("llvmpipe (LLVM 15.0.6, 256 bits)", ...).
  [[nodiscard]] static bool IsCpuRasteriser(std::string_view glRenderer);
};

}  // namespace engine
