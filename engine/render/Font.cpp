#include "engine/render/Font.h"

namespace engine {

Font::Font(RenderDevice* device, std::string file, int faceIndex, std::string script, bool rightToLeft)
    : device_(device), deviceLife_(device ? device->LifeToken() : std::weak_ptr<void>()), file_(std::move(file)),
      faceIndex_(faceIndex), script_(std::move(script)), rightToLeft_(rightToLeft) {}

Font::~Font() {
  if (deviceLife_.expired()) return;
  for (auto& [size, id] : sizes_) device_->CloseFont(id);
}

FontId Font::AtSize(int pixelSize) {
  if (!device_ || failed_ || deviceLife_.expired() || pixelSize <= 0) return 0;
  if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
  std::string error;
  FontId id = device_->OpenFont(file_, faceIndex_, pixelSize, error);
  if (!id) {
    failed_ = true;  // a missing file stays missing: do not retry every frame
    openError_ = error.empty() ? "cannot open" : error;
    return 0;
  }
  device_->SetFontScript(id, script_, rightToLeft_);
  sizes_[pixelSize] = id;
  return id;
}

}  // namespace engine
