/*
 * Loads a picture through SDL_image, converts it to one fixed pixel format and copies it out row
 * by row, so no SDL surface outlives the call.
 */
#include "engine/platform/sdl/SdlPngReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool SdlPngReader::Read(const std::string& file, std::vector<std::uint8_t>& rgba, IntSize& size, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order.
  SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!converted) {
    error = "cannot read " + file + ": " + IMG_GetError();
    return false;
  }
  SDL_LockSurface(converted);
  size = {converted->w, converted->h};
  const std::size_t row = static_cast<std::size_t>(converted->w) * 4;
  rgba.resize(row * static_cast<std::size_t>(converted->h));
  // Surface rows may be padded to `pitch` bytes, so one copy of the whole block would skew the
  // picture.
  for (int y = 0; y < converted->h; ++y)
    std::memcpy(rgba.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::ptrdiff_t>(y) * converted->pitch, row);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return true;
}

}  // namespace engine
