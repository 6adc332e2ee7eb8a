#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/render/OpaqueInterior.h"

namespace engine {

namespace {

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

/// True when every chunk's stated length lies inside the file and image data comes before
/// the end chunk. A damaged length (a chunk claiming a gigabyte in a small file) kept the
/// decoder busy for seconds, and a file without image data or end chunk hung it.
bool ChunksFit(std::ifstream& in, std::uint64_t size) {
  std::uint64_t at = 8;
  unsigned char head[8];
  bool imageData = false;
  while (at + 8 <= size) {
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(head), 8)) return false;
    const std::uint64_t length = BigEndian(head);
    if (length + 12 > size - at) return false;
    if (std::memcmp(head + 4, "IDAT", 4) == 0) imageData = true;
    if (std::memcmp(head + 4, "IEND", 4) == 0) return imageData;
    at += length + 12;
  }
  return false;
}

/// Reads the signature, the header's size and the chunk lengths before any decoding: a
/// file that is not a PNG, is damaged, or whose pixels would not fit the limit, is
/// refused before memory is taken.
bool CheckPngHeader(const std::string& file, std::string& error) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::array<unsigned char, 24> head{};
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open image " + file;
    return false;
  }
  const auto size = static_cast<std::uint64_t>(std::max<std::streamoff>(in.tellg(), 0));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (in.gcount() != static_cast<std::streamsize>(head.size()) || std::memcmp(head.data(), kSignature, 8) != 0 ||
      std::memcmp(head.data() + 12, "IHDR", 4) != 0) {
    error = "cannot load image " + file + ": not a PNG file";
    return false;
  }
  const std::uint32_t width = BigEndian(head.data() + 16), height = BigEndian(head.data() + 20);
  if (width == 0 || height == 0 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
    error = "cannot load image " + file + ": it is " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels; images may be at most " + std::to_string(Texture::kMaxSide) + " x " +
            std::to_string(Texture::kMaxSide);
    return false;
  }
  if (!ChunksFit(in, size)) {
    error = "cannot load image " + file + ": the file is cut short or damaged (a chunk runs past its end)";
    return false;
  }
  return true;
}

// The baked sidecar of opaque rectangles, when there is one; a picture without one (or
// with one that does not fit it) simply hides nothing.
void ReadOpaqueInterior(RenderDevice& device, const std::string& png, const Texture& texture) {
  std::ifstream in(OpaqueInterior::SidecarPath(png), std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  std::vector<IntRect> rects;
  if (OpaqueInterior::Parse(text.str(), {texture.Width(), texture.Height()}, rects) && !rects.empty())
    device.SetOpaqueInterior(texture.Id(), std::move(rects));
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
  auto texture = std::make_shared<Texture>(&device, id);
  ReadOpaqueInterior(device, file, *texture);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(RenderDevice& device, int width, int height, const std::uint8_t* rgba) {
  TextureId id = device.CreateTexture(width, height, rgba);
  if (!id) return nullptr;
  return std::make_shared<Texture>(&device, id);
}

void Texture::ReleaseUnlessKept(std::uint64_t change) const {
  if (keptThrough_ != change && device_ && !deviceLife_.expired()) device_->ReleasePixels(id_);
}

}  // namespace engine
