#pragma once
// SpriteBatch: collects textured quads and hands consecutive quads of the same
// texture to the device in one call. Flushes on a texture change, before any
// other drawing and at the end of each camera.
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/RenderDevice.h"

namespace engine {

class SpriteBatch {
 public:
  /// `device` non-owning, may be null (quads are then dropped).
  explicit SpriteBatch(RenderDevice* device) : device_(device) {}

  /// One quad: corners in output pixels (top left origin) in order around the quad,
  /// with texture coordinates uv[i]; colour as straight alpha.
  void Quad(TextureId texture, const Vector2 corners[4], const Vector2 uv[4], Color color);
  /// Sends the collected quads to the device.
  void Flush();
  /// Device calls made so far (stats).
  [[nodiscard]] int Submissions() const { return submissions_; }
  void ResetStats() { submissions_ = 0; }
  [[nodiscard]] RenderDevice* Device() const { return device_; }

 private:
  RenderDevice* device_;
  TextureId texture_ = 0;
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
  int submissions_ = 0;
};

}  // namespace engine
