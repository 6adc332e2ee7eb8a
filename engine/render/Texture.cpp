#include "engine/render/Texture.h"

namespace engine {

Texture::Texture(RenderDevice* device, TextureId id)
    : device_(device), deviceLife_(device ? device->LifeToken() : std::weak_ptr<void>()), id_(id),
      size_(device ? device->TextureSize(id) : IntSize{}) {}

Texture::~Texture() {
  if (id_ && !deviceLife_.expired()) device_->DestroyTexture(id_);
}

std::shared_ptr<Texture> Texture::Load(RenderDevice& device, const std::string& file, std::string& error) {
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
