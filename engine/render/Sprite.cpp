/*
 * Turns picture files into sprites whose size in world units does not depend on how many pixels
 * the loaded texture has. The loader makes a sprite over the whole texture, then lets the JSON
 * beside the PNG narrow or rescale it; a half-size copy takes those numbers from the full picture
 * and shrinks them to its own pixels. When a component's picture did not load, the same JSON gives
 * a generated grey shape the intended size. Sprites share their texture, so letting its pixels go
 * is settled by the texture and not by one sprite.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SoftAssetRef.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Optional "<file>.json" next to the PNG: pivot, pixelsPerUnit and a sub-rectangle.
bool ReadSidecar(const std::string& png, Sprite& s, std::string& error) {
  std::ifstream in(png + ".json");
  // Having no sidecar is the normal case: the sprite keeps the values it came with and the read
  // counts as a success.
  if (!in) return true;
  // With exceptions turned off, malformed text gives a discarded value, which the check below
  // reports as an error.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  auto number = [](const nlohmann::json& v) { return v.is_number(); };
  if (j.is_discarded() || !j.is_object()) {
    error = png + ".json is not a JSON object";
    return false;
  }
  if (auto p = j.find("pivot"); p != j.end()) {
    if (!p->is_array() || p->size() != 2 || !number((*p)[0]) || !number((*p)[1])) {
      error = png + ".json: pivot must be [x, y]";
      return false;
    }
    // Fields are stored as soon as they pass, so a fault in a later one leaves the earlier ones
    // set; Placeholder makes use of what was read by then.
    s.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
  }
  if (auto p = j.find("pixelsPerUnit"); p != j.end()) {
    // Zero is refused because WorldSize divides by this value.
    if (!p->is_number() || p->get<float>() <= 0) {
      error = png + ".json: pixelsPerUnit must be a positive number";
      return false;
    }
    s.pixelsPerUnit = p->get<float>();
  }
  if (auto r = j.find("rect"); r != j.end()) {
    if (!r->is_array() || r->size() != 4 || !std::all_of(r->begin(), r->end(), number)) {
      error = png + ".json: rect must be [x, y, width, height]";
      return false;
    }
    s.rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
  }
  return true;
}

/// Width and height from a PNG's header; zero when it cannot be read.
IntSize PngSize(const std::string& png) {
  // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type (4 bytes each),
  // so width sits at byte 16 and height at byte 20, both big-endian.
  unsigned char head[24] = {};
  std::ifstream in(png, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
  auto big = [&head](int at) {
    return static_cast<int>((std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) |
                            (std::uint32_t{head[at + 2]} << 8) | std::uint32_t{head[at + 3]});
  };
  return {big(16), big(20)};
}

/// For a half-size copy: the full picture's sidecar, its rectangle and pixels per unit scaled
/// by how much smaller the copy is. Without the full picture the copy counts as half size.
bool ReadHalfSizeSidecar(const std::string& half, std::size_t markAt, Sprite& s, std::string& error) {
  const std::string full = half.substr(0, markAt) + ".png";
  const IntSize fullSize = PngSize(full);
  const float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
  // A full picture 200 pixels wide with a copy 100 wide gives 0.5; measuring the files also covers
  // copies whose size was rounded.
  const float sx = fullSize.width > 0 ? w / static_cast<float>(fullSize.width) : 0.5f;
  const float sy = fullSize.height > 0 ? h / static_cast<float>(fullSize.height) : 0.5f;
  // Set to the full picture's size first, so a sidecar without a rect still means the whole
  // picture once the scaling below is applied.
  s.rect = {0, 0, w / sx, h / sy};
  if (!ReadSidecar(full, s, error)) return false;
  s.rect = {s.rect.x * sx, s.rect.y * sy, s.rect.width * sx, s.rect.height * sy};
  // Rectangle and density shrink together, which keeps the world size: 200 pixels at 100 per unit
  // are 2 units, and so are 100 pixels at 50. The horizontal factor serves both axes.
  s.pixelsPerUnit *= sx;
  s.textureScale = sx;
  return true;
}

/// A rounded rectangle in soft grey with a slightly darker rim, anti-aliased, RGBA.
std::vector<std::uint8_t> RoundedShape(int w, int h) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
  const float radius = static_cast<float>(std::min(w, h)) * 0.25f;
  const float hw = static_cast<float>(w) / 2, hh = static_cast<float>(h) / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Signed distance to the rounded rectangle's edge (negative inside).
      const float qx = std::abs(static_cast<float>(x) + 0.5f - hw) - (hw - radius);
      const float qy = std::abs(static_cast<float>(y) + 0.5f - hh) - (hh - radius);
      // Beyond a corner's centre both parts are positive and give a round distance; elsewhere at
      // most one counts and the edge is straight. In a 100 x 100 shape (radius 25) the pixel at x
      // 0, y 50 has qx 24.5 and qy -24.5, so d is -0.5.
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside, which
      // smooths the outline.
      const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
      const bool rim = d > -2.0f;
      std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
      p[0] = p[1] = p[2] = rim ? 168 : 200;
      p[3] = static_cast<std::uint8_t>(alpha * 200.0f);
    }
  return px;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Placeholder(RenderDevice* device, const Resources* resources, const std::string& path) {
  auto s = std::make_unique<Sprite>();
  s->rect = {0, 0, 100, 100};
  if (resources) {
    const std::string sidecar = resources->FindFile(path, {".png.json"});
    std::string ignored;  // a broken sidecar only loses the intended size
    // ReadSidecar appends ".json" itself, so those five characters are cut off first.
    if (!sidecar.empty()) ReadSidecar(sidecar.substr(0, sidecar.size() - 5), *s, ignored);
  }
  // An empty rectangle would make the divisions by the longest side and by the world width below
  // meaningless.
  if (s->rect.width <= 0 || s->rect.height <= 0) s->rect = {0, 0, 100, 100};
  // The texture keeps the intended aspect at a modest size; the scale follows from it.
  const float longest = std::max(s->rect.width, s->rect.height);
  const float shrink = std::min(1.0f, 128.0f / longest);
  const int w = std::max(8, static_cast<int>(std::lround(s->rect.width * shrink)));
  const int h = std::max(8, static_cast<int>(std::lround(s->rect.height * shrink)));
  // Must be taken before rect is replaced, since it is computed from rect and pixelsPerUnit. A 400
  // x 200 rect at 100 per unit is 4 x 2 units; it becomes 128 x 64 pixels at 32 per unit, still 4
  // x 2.
  const Vector2 worldSize = s->WorldSize();
  s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  s->pixelsPerUnit = static_cast<float>(w) / worldSize.x;
  if (device) {
    const auto px = RoundedShape(w, h);
    s->texture = Texture::FromPixels(*device, w, h, px.data());
  }
  s->SetPath(path);
  s->SetName(path + " (placeholder)");
  return s;
}

void Sprite::StandInFor(Component& owner, SoftAssetRef<Sprite>& ref, std::unique_ptr<Sprite>& holder) {
  // Acts only on a reference that is empty and has a recorded problem; one that was simply left
  // unset stays empty without a message.
  if (ref || ref.problem.empty()) return;
  owner.GetLog().Error(ref.problem + "; drawing a placeholder", &owner);
  World& world = owner.GetWorld();
  auto* render = world.GetSystem<RenderSystem>();
  // Copied before the reference is pointed elsewhere, because it is written back afterwards.
  const std::string path = ref.missingPath;
  // The holder owns the placeholder and the reference only points at it, so the holder has to live
  // as long as the reference is used.
  holder = Placeholder(render ? render->Device() : nullptr, world.GetSystem<Resources>(), path);
  ref = holder.get();
  ref.missingPath = path;  // a copy of the owner names the missing picture, not the stand-in
}

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_unique<Sprite>();
  if (rect.width <= 0 && texture)
    rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  // A density of zero or less falls back to 100, keeping the division in WorldSize valid.
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Vector2 Sprite::WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

Rect Sprite::LocalRect() const {
  Vector2 size = WorldSize();
  // A sprite of 2 x 1 units with pivot (0.5, 0) gives x -1, y 0, width 2, height 1: the origin
  // lies in the middle of the bottom edge.
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::RegisterLoader(Resources& resources, RenderDevice& device) {
  // The loader keeps this pointer, so the device must outlive every later load.
  RenderDevice* d = &device;
  resources.RegisterLoader(typeid(Sprite), ".png", [d](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
    auto texture = Texture::Load(*d, file, error);
    if (!texture) return nullptr;
    // Starts with the whole texture as its rectangle, which stays in force when the sidecar names
    // none.
    auto sprite = Create(texture);
    const std::string mark = std::string(Resources::kHalfSizeMark) + ".png";
    const bool half = file.ends_with(mark);
    if (!(half ? ReadHalfSizeSidecar(file, file.size() - mark.size(), *sprite, error) : ReadSidecar(file, *sprite, error)))
      return nullptr;
    return sprite;
  });
}

void Sprite::OnSceneChanged(bool used, std::uint64_t change) {
  if (!texture) return;
  // Used and unused sprites of one texture pass the same change number, by which the texture can
  // tell that another sprite still needs it.
  if (used)
    texture->KeepThrough(change);
  else
    texture->ReleaseUnlessKept(change);
}

}  // namespace engine
