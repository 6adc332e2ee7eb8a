#include "engine/render/Sprite.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/data/Resources.h"

namespace engine {
namespace {

// Optional "<file>.json" next to the PNG: pivot, pixelsPerUnit and a sub-rectangle.
bool ReadSidecar(const std::string& png, Sprite& s, std::string& error) {
  std::ifstream in(png + ".json");
  if (!in) return true;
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
    s.pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
  }
  if (auto p = j.find("pixelsPerUnit"); p != j.end()) {
    if (!p->is_number() || p->get<float>() <= 0) {
      error = png + ".json: pixelsPerUnit must be a positive number";
      return false;
    }
    s.pixelsPerUnit = p->get<float>();
  }
  if (auto r = j.find("rect"); r != j.end()) {
    if (!r->is_array() || r->size() != 4) {
      error = png + ".json: rect must be [x, y, width, height]";
      return false;
    }
    s.rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
  }
  return true;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  auto s = std::make_unique<Sprite>();
  if (rect.width <= 0 && texture)
    rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return s;
}

Vector2 Sprite::WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

Rect Sprite::LocalRect() const {
  Vector2 size = WorldSize();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::RegisterLoader(Resources& resources, RenderDevice& device) {
  RenderDevice* d = &device;
  resources.RegisterLoader(typeid(Sprite), ".png", [d](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
    auto texture = Texture::Load(*d, file, error);
    if (!texture) return nullptr;
    auto sprite = Create(texture);
    if (!ReadSidecar(file, *sprite, error)) return nullptr;
    return sprite;
  });
}

}  // namespace engine
