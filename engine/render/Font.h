#pragma once
// Font: a font face from the font table (content/fonts.json), opened by the
// render device once per pixel size it is drawn at. Window resizes and canvas
// scales keep bringing new sizes, so only the few most recently used sizes stay
// open: opening one more closes the size used longest ago (and reports it, so
// texts drawn with it are let go). The device may share one file face between
// the sizes, so an open size costs little beyond its id.
// Owned by TextRenderService.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Asset.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class Font : public Asset {
 public:
  /// Sizes kept open at once by default: more than the screens draw a face at, an animated
  /// size included (below that, a text whose size pulses reopens its faces every frame).
  static constexpr std::size_t kDefaultOpenSizes = 32;

  /// `device` is non-owning and may be null (measuring then reads 0).
  Font(RenderDevice* device, std::string file, int faceIndex, std::string script, bool rightToLeft,
       std::size_t maxOpenSizes = kDefaultOpenSizes);
  ~Font() override;

  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int FaceIndex() const { return faceIndex_; }
  /// Shaping script (ISO 15924) used for this font's texts.
  [[nodiscard]] const std::string& Script() const { return script_; }
  /// The device font at this em size in pixels (opened on first use, which may close
  /// the least recently used size); 0 when it cannot open.
  FontId AtSize(int pixelSize);
  /// Called with each device font closed to make room for another size.
  void SetOnClose(std::function<void(FontId)> onClose) { onClose_ = std::move(onClose); }
  /// Number of sizes open on the device now.
  [[nodiscard]] std::size_t OpenSizes() const { return sizes_.size(); }
  /// Why the file could not be opened (empty while it opens).
  [[nodiscard]] const std::string& OpenError() const { return openError_; }

 private:
  RenderDevice* device_;
  std::weak_ptr<void> deviceLife_;
  std::string file_;
  int faceIndex_;
  std::string script_;
  bool rightToLeft_;
  struct OpenSize {
    int pixelSize = 0;
    FontId id = 0;
    std::uint64_t lastUsed = 0;
  };
  void CloseLeastRecent();
  std::size_t maxOpenSizes_;
  std::vector<OpenSize> sizes_;
  std::uint64_t useClock_ = 0;
  std::function<void(FontId)> onClose_;
  bool failed_ = false;
  std::string openError_;
};

}  // namespace engine
