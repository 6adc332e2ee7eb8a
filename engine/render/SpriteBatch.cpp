/*
 * Collects quads as four vertices and six indices each and draws a run of equal textures in one
 * device call. Quad flushes on a texture change; the last run waits until a caller invokes Flush.
 */
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }
}  // namespace

void SpriteBatch::Quad(TextureId texture, const Vector2 corners[4], const Vector2 uv[4], Color color) {
  if (!device_) return;
  // Must come before texture_ changes, since Flush draws with it.
  if (texture != texture_ && !vertices_.empty()) Flush();
  texture_ = texture;
  int base = static_cast<int>(vertices_.size());
  RenderVertex v;
  v.r = Byte(color.r);
  v.g = Byte(color.g);
  v.b = Byte(color.b);
  v.a = Byte(color.a);
  for (int i = 0; i < 4; ++i) {
    v.x = corners[i].x;
    v.y = corners[i].y;
    v.u = uv[i].x;
    v.v = uv[i].y;
    vertices_.push_back(v);
  }
  // With 4 vertices stored, base is 4: triangles 4 5 6 and 4 6 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SpriteBatch::Flush() {
  if (vertices_.empty() || !device_) return;
  device_->DrawGeometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                        static_cast<int>(indices_.size()));
  ++submissions_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
