#pragma once
// SdlPngReader: decodes a picture file to RGBA8 pixels with SDL2_image, for
// tools that look at baked pictures without opening a renderer. The header
// names no SDL type, so its users need no SDL include folders.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/RenderDevice.h"

namespace engine {

class SdlPngReader {
 public:
  /// RGBA8 rows, top to bottom, no padding; false with `error` when the file cannot be read.
  static bool Read(const std::string& file, std::vector<std::uint8_t>& rgba, IntSize& size, std::string& error);
};

}  // namespace engine
