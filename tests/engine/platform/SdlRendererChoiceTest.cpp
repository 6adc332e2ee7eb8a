// Which GL drivers draw on the CPU: the game then prefers SDL's own software renderer.
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlRendererChoice.h"

namespace {

TEST(SdlRendererChoice, TellsCpuRasterisersFromGraphicsCards) {
  struct Case {
    const char* glRenderer;
    bool cpu;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa DRI Intel(R) HD Graphics 620 (KBL GT2)", false},
      {"Software Rasterizer", true},
      {"NVIDIA GeForce GTX 1050/PCIe/SSE2", false},
      {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SdlRendererChoice::IsCpuRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
