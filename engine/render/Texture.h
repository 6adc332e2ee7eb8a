#pragma once
// Texture: a picture held by the render device, shared by the sprites cut from
// it. Releases the device texture when the last sprite lets go (and the device
// still exists).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/RenderDevice.h"

namespace engine {

class Texture {
 public:
  /// Takes ownership of `id` on `device` (non-owning; may die first).
  Texture(RenderDevice* device, TextureId id);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Widest and tallest picture loaded from a file, in pixels.
  static constexpr std::uint32_t kMaxSide = 8192;

  /// Loads a PNG through the device; nullptr with `error` on failure. A file that is not a
  /// PNG, or is wider or taller than kMaxSide, is refused before it is decoded.
  [[nodiscard]] static std::shared_ptr<Texture> Load(RenderDevice& device, const std::string& file, std::string& error);
  /// A texture from RGBA8 pixels, rows top to bottom.
  [[nodiscard]] static std::shared_ptr<Texture> FromPixels(RenderDevice& device, int width, int height,
                                                           const std::uint8_t* rgba);

  [[nodiscard]] TextureId Id() const { return id_; }
  /// Scene changes: a texture one of whose sprites the new scene uses is kept through
  /// `change`; the others free their pixels, which the device reads again from the file
  /// when the texture is next drawn.
  void KeepThrough(std::uint64_t change) const { keptThrough_ = change; }
  void ReleaseUnlessKept(std::uint64_t change) const;
  [[nodiscard]] int Width() const { return size_.width; }
  [[nodiscard]] int Height() const { return size_.height; }

 private:
  RenderDevice* device_;
  std::weak_ptr<void> deviceLife_;
  TextureId id_;
  IntSize size_;
  mutable std::uint64_t keptThrough_ = 0;
};

}  // namespace engine
