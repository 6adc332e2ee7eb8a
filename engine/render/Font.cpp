/*
 * Opens device fonts on demand, one per pixel size, and keeps the recently used ones up to a
 * limit. AtSize reuses or opens an id; the device's life token guards its calls and the
 * destructor's, as the device may go first.
 */
#include "engine/render/Font.h"

#include <algorithm>

namespace engine {

Font::Font(RenderDevice* device, std::string file, int faceIndex, std::string script, bool rightToLeft,
           std::size_t maxOpenSizes)
    : device_(device), deviceLife_(device ? device->LifeToken() : std::weak_ptr<void>()), file_(std::move(file)),
      faceIndex_(faceIndex), script_(std::move(script)), rightToLeft_(rightToLeft),
      maxOpenSizes_(std::max<std::size_t>(maxOpenSizes, 1)) {}

Font::~Font() {
  if (deviceLife_.expired()) return;
  for (const OpenSize& s : sizes_) device_->CloseFont(s.id);
}

FontId Font::AtSize(int pixelSize) {
  if (!device_ || failed_ || deviceLife_.expired() || pixelSize <= 0) return 0;
  auto it = std::find_if(sizes_.begin(), sizes_.end(), [&](const OpenSize& s) { return s.pixelSize == pixelSize; });
  if (it != sizes_.end()) {
    // A counter instead of time, so no two uses tie. With a limit of 2, asking for 16, 24, 16,
    // then 32 closes 24.
    it->lastUsed = ++useClock_;
    return it->id;
  }
  std::string error;
  FontId id = device_->OpenFont(file_, faceIndex_, pixelSize, error);
  if (!id) {
    failed_ = true;  // a missing file stays missing: do not retry every frame
    openError_ = error.empty() ? "cannot open" : error;
    return 0;
  }
  device_->SetFontScript(id, script_, rightToLeft_);
  // Runs after the open succeeded, so a failure costs no open size, and before the new entry is
  // added, so that one cannot be chosen.
  if (sizes_.size() >= maxOpenSizes_) CloseLeastRecent();
  sizes_.push_back({pixelSize, id, ++useClock_});
  return id;
}

void Font::CloseLeastRecent() {
  auto oldest = std::min_element(sizes_.begin(), sizes_.end(),
                                 [](const OpenSize& a, const OpenSize& b) { return a.lastUsed < b.lastUsed; });
  const FontId id = oldest->id;
  // The id is copied first because erasing invalidates `oldest`.
  sizes_.erase(oldest);
  device_->CloseFont(id);
  if (onClose_) onClose_(id);
}

}  // namespace engine
