#include "engine/render/Texture.h"

#include <array>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

/// Reads the signature and the header's size, before any decoding: a file that is not
/// a PNG, or whose pixels would not fit the limit, is refused before memory is taken.
bool CheckPngHeader(const std::string& file, std::string& error) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open image " + file;
    return false;
  }
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (in.gcount() != static_cast<std::streamsize>(head.size()) || std::memcmp(head.data(), kSignature, 8) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
    error = "cannot load image " + file + ": not a PNG file";
    return false;
  }
  auto big = [&](std::size_t at) {
    return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
           std::uint32_t{head[at + 3]};
  };
  const std::uint32_t width = big(16), height = big(20);
  if (width == 0 || height == 0 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
    error = "cannot load image " + file + ": it is " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels; images may be at most " + std::to_string(Texture::kMaxSide) + " x " +
            std::to_string(Texture::kMaxSide);
    return false;
  }
  return true;
}

}  // namespace

Texture::Texture(RenderDevice* device, TextureId id)
    : device_(device), deviceLife_(device ? device->LifeToken() : std::weak_ptr<void>()), id_(id),
      size_(device ? device->TextureSize(id) : IntSize{}) {}

Texture::~Texture() {
  if (id_ && !deviceLife_.expired()) device_->DestroyTexture(id_);
}

std::shared_ptr<Texture> Texture::Load(RenderDevice& device, const std::string& file, std::string& error) {
  if (!CheckPngHeader(file, error)) return nullptr;
  TextureId id = device.LoadTexture(file, error);
  if (!id) return nullptr;
  return std::make_shared<Texture>(&device, id);
}

std::shared_ptr<Texture> Texture::FromPixels(RenderDevice& device, int width, int height, const std::uint8_t* rgba) {
  TextureId id = device.CreateTexture(width, height, rgba);
  if (!id) return nullptr;
  return std::make_shared<Texture>(&device, id);
}

}  // namespace engine
