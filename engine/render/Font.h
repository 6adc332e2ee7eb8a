#pragma once
// Font: a font face from the font table (content/fonts.json), opened by the
// render device once per pixel size it is drawn at. Owned by TextRenderService.
#include <map>
#include <memory>
#include <string>

#include "engine/data/Asset.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class Font : public Asset {
 public:
  /// `device` is non-owning and may be null (measuring then reads 0).
  Font(RenderDevice* device, std::string file, int faceIndex, std::string script, bool rightToLeft);
  ~Font() override;

  [[nodiscard]] const std::string& File() const { return file_; }
  [[nodiscard]] int FaceIndex() const { return faceIndex_; }
  /// Shaping script (ISO 15924) used for this font's texts.
  [[nodiscard]] const std::string& Script() const { return script_; }
  /// The device font at this em size in pixels (opened on first use); 0 when it cannot open.
  FontId AtSize(int pixelSize);
  /// Why the file could not be opened (empty while it opens).
  [[nodiscard]] const std::string& OpenError() const { return openError_; }

 private:
  RenderDevice* device_;
  std::weak_ptr<void> deviceLife_;
  std::string file_;
  int faceIndex_;
  std::string script_;
  bool rightToLeft_;
  std::map<int, FontId> sizes_;
  bool failed_ = false;
  std::string openError_;
};

}  // namespace engine
