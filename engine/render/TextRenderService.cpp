#include "engine/render/TextRenderService.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/SpriteBatch.h"

namespace engine {
namespace {

TextLineAlign LineAlign(TextAnchor a) {
  // AnchorX gives 0, 0.5 or 1; the thresholds lie between these, so no exact float comparison is
  // needed.
  float x = AnchorX(a);
  return x < 0.25f ? TextLineAlign::Left : x > 0.75f ? TextLineAlign::Right : TextLineAlign::Center;
}

int Round(float v) { return static_cast<int>(std::lround(v)); }

/// Scripts whose texts one font can stand in for: CJK fonts share their ideographs.
std::string ScriptFamily(const std::string& script) {
  if (script == "Hani" || script == "Hans" || script == "Hant" || script == "Jpan" || script == "Kore") return "CJK";
  return script;
}

}  // namespace

TextRenderService::TextRenderService(RenderDevice* device, Log& log) : device_(device), log_(log) {}

TextRenderService::~TextRenderService() {
  if (!device_) return;
  for (auto& [key, c] : cache_)
    if (c.image.texture) device_->DestroyTexture(c.image.texture);
  // Textures set aside by ForgetFont are no longer in the cache and need their own pass.
  for (TextureId t : retired_) device_->DestroyTexture(t);
}

bool TextRenderService::LoadFontTable(const std::string& file) {
  std::ifstream in(file);
  if (!in) {
    log_.Error("Cannot read the font table " + file);
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("fonts") || !j["fonts"].is_object()) {
    log_.Error("The font table " + file + " must be an object with \"fonts\": {name: {\"file\": ...}}");
    return false;
  }
  for (auto& [name, e] : j["fonts"].items()) {
    if (!e.is_object() || !e.contains("file") || !e["file"].is_string()) {
      log_.Error("The font table " + file + ": font \"" + name + "\" needs a \"file\"");
      // Fonts listed before the faulty entry stay in the table although the load reports failure.
      return false;
    }
    Entry entry;
    entry.file = e["file"].get<std::string>();
    entry.face = e.value("face", 0);
    entry.script = e.value("script", std::string("Latn"));
    entry.rightToLeft = e.value("rightToLeft", false);
    table_[name] = std::move(entry);
  }
  return true;
}

void TextRenderService::MapFont(const std::string& name, std::string file, int faceIndex, std::string script) {
  table_[name] = Entry{std::move(file), faceIndex, std::move(script), false};
  // Drops the font built from the former entry, so the next FindFont builds one from the new file.
  // Pointers to the old font end here.
  fonts_.erase(name);
}

bool TextRenderService::HasFont(std::string_view name) const { return table_.count(std::string(name)) > 0; }

std::vector<std::string> TextRenderService::FontNames() const {
  std::vector<std::string> names;
  for (auto& [name, entry] : table_) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

Font* TextRenderService::FindFont(std::string_view name) {
  std::string key(name);
  // Fonts are built on first request and kept, so a name keeps giving the same object until
  // MapFont replaces it.
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  auto entry = table_.find(key);
  if (entry == table_.end()) {
    if (!warned_[key]) log_.Warning("Unknown font \"" + key + "\": using \"Default\"");
    warned_[key] = true;
    // Ends the recursion when the table has no "Default" either; callers must handle null.
    if (key == "Default") return nullptr;
    return FindFont("Default");
  }
  auto font = std::make_unique<Font>(device_, entry->second.file, entry->second.face, entry->second.script,
                                     entry->second.rightToLeft);
  font->SetName(key);
  font->SetPath(key);
  // When a font closes one of its sizes, the images rendered with that id leave the cache, so a
  // later font given the same id cannot be mixed up with them.
  font->SetOnClose([this](FontId id) { ForgetFont(id); });
  Font* raw = font.get();
  fonts_[key] = std::move(font);
  return raw;
}

// Lists the fonts to try, best first. For a "Hans" font with a "Latn" default, that is the other
// "Hans" fonts, then the other CJK ones, then "Default"; for a "Latn" font "Default" comes first.
std::vector<std::string> TextRenderService::StandIns(const Font& font) const {
  // "Default" is the default font of its own script; other scripts try their own fonts first.
  const auto def = table_.find("Default");
  const bool defaultFirst = def != table_.end() && def->second.script == font.Script();
  std::vector<std::string> sameScript, sameFamily;
  for (auto& [name, entry] : table_) {
    if (name == font.GetName() || name == "Default") continue;
    if (entry.script == font.Script()) sameScript.push_back(name);
    else if (ScriptFamily(entry.script) == ScriptFamily(font.Script())) sameFamily.push_back(name);
  }
  std::sort(sameScript.begin(), sameScript.end());
  std::sort(sameFamily.begin(), sameFamily.end());
  std::vector<std::string> out;
  if (defaultFirst && font.GetName() != "Default") out.push_back("Default");
  out.insert(out.end(), sameScript.begin(), sameScript.end());
  out.insert(out.end(), sameFamily.begin(), sameFamily.end());
  if (!defaultFirst && font.GetName() != "Default") out.push_back("Default");
  return out;
}

FontId TextRenderService::OpenFont(std::string_view name, int pixelSize) {
  Font* font = FindFont(name);
  if (!font) return 0;
  if (FontId id = font->AtSize(pixelSize)) return id;
  // The prefix keeps this flag apart from the unknown-name warnings, which use the bare name in
  // the same map.
  const std::string warnKey = "open\x1f" + font->GetName();
  const bool first = !warned_[warnKey];
  warned_[warnKey] = true;
  for (const std::string& other : StandIns(*font)) {
    Font* standIn = FindFont(other);
    // "Default" can be in the list without being in the table, in which case FindFont returns
    // null.
    if (FontId id = standIn ? standIn->AtSize(pixelSize) : 0) {
      if (first)
        log_.Error("Cannot open the font file " + font->File() + " of font \"" + font->GetName() + "\" (" +
                   font->OpenError() + "): its texts use \"" + other + "\"");
      return id;
    }
  }
  if (first)
    log_.Error("Cannot open the font file " + font->File() + " of font \"" + font->GetName() + "\" (" +
               font->OpenError() + "), nor a font to stand in: its texts are not drawn");
  return 0;
}

Ref<Font> TextRenderService::LoadFont(std::string_view name) {
  // Unlike FindFont, an unknown name gives an empty reference here and not the default font.
  if (!HasFont(name)) {
    std::string key(name);
    if (!warned_[key]) log_.Warning("Unknown font \"" + key + "\"");
    warned_[key] = true;
    return nullptr;
  }
  return Ref<Font>(FindFont(name));
}

TextImage TextRenderService::Rasterise(std::string_view fontName, int pixelSize, std::string_view text, int wrapWidth,
                                       TextLineAlign align) {
  if (text.empty() || pixelSize <= 0 || !device_) return {};
  std::string key;
  key.reserve(fontName.size() + text.size() + 24);
  key.append(fontName).append("\x1f").append(std::to_string(pixelSize)).append("\x1f");
  key.append(std::to_string(wrapWidth)).append("\x1f").push_back(static_cast<char>('0' + static_cast<int>(align)));
  // The text goes last because it can hold any character; the fields before it are closed by
  // separators. Colour is not part of the key, since it is applied when the quad is drawn.
  key.append("\x1f").append(text);
  if (auto it = cache_.find(key); it != cache_.end()) {
    // Marks the entry as needed in this frame, which protects it from the clean-up in EndFrame.
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  TextImage image;
  const FontId id = OpenFont(fontName, pixelSize);
  if (id) {
    image.texture = device_->RenderText(id, text, wrapWidth, align);
    image.size = device_->TextureSize(image.texture);
    ++rasterCount_;
  }
  const std::size_t bytes = static_cast<std::size_t>(image.size.width) * static_cast<std::size_t>(image.size.height) * 4;
  bytes_ += bytes;
  cache_[key] = Cached{image, frame_, id, bytes};
  return image;
}

void TextRenderService::ForgetFont(FontId font) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.font == font) {
      // Quads already batched in this frame may still name the texture, so it is only destroyed in
      // EndFrame.
      if (it->second.image.texture) retired_.push_back(it->second.image.texture);
      bytes_ -= it->second.bytes;
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t TextRenderService::OpenFontCount() const {
  std::size_t n = 0;
  for (auto& [name, font] : fonts_) n += font->OpenSizes();
  return n;
}

Vector2 TextRenderService::Measure(const TextStyle& style, std::string_view text) {
  // Builds the same key as Draw, so measuring a text and then drawing it in the same style renders
  // it once.
  TextImage img = Rasterise(style.font, Round(style.size), text, Round(style.wrapWidth), LineAlign(style.alignment));
  return {static_cast<float>(img.size.width), static_cast<float>(img.size.height)};
}

void TextRenderService::Draw(const TextStyle& style, std::string_view text, const Rect& screenRect) {
  if (!batch_ || !device_) return;
  TextImage img = Rasterise(style.font, Round(style.size), text, Round(style.wrapWidth), LineAlign(style.alignment));
  if (!img.texture) return;
  float w = static_cast<float>(img.size.width), h = static_cast<float>(img.size.height);
  // Whole pixels keep glyphs crisp.
  float x = std::round(screenRect.x + (screenRect.width - w) * AnchorX(style.alignment));
  // A text larger than its rectangle gives a negative remainder and sticks out according to the
  // anchor: 140 pixels centred in 100 start 20 before the left edge.
  float yBottom = std::round(screenRect.y + (screenRect.height - h) * AnchorY(style.alignment));
  // Screen rectangles count from the bottom, the batch from the top: with an output height of
  // 1080, yBottom 100 and a 20 pixel text, top is 960.
  float top = static_cast<float>(device_->OutputSize().height) - (yBottom + h);
  const Vector2 corners[4] = {{x, top + h}, {x + w, top + h}, {x + w, top}, {x, top}};
  const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  batch_->Quad(img.texture, corners, uv, style.color);
}

void TextRenderService::EndFrame(int maxIdleFrames) {
  ++frame_;
  if (device_)
    for (TextureId t : retired_) device_->DestroyTexture(t);
  retired_.clear();
  // The counter has already advanced, so an entry used in the frame just ended has age 1. A limit
  // of at least 1 therefore always keeps it.
  auto idle = static_cast<std::uint64_t>(maxIdleFrames > 0 ? maxIdleFrames : 1);
  for (auto it = cache_.begin(); it != cache_.end();) {
    // Taken first because Release erases the entry and makes its iterator invalid.
    auto next = std::next(it);
    if (frame_ - it->second.lastUsed > idle) Release(it);
    it = next;
  }
  TrimToBudget();
}

std::size_t TextRenderService::ByteBudget() const {
  if (budget_ > 0) return budget_;
  const IntSize out = device_ ? device_->OutputSize() : IntSize{};
  // One screenful at 4 bytes per pixel, for example 8,294,400 bytes at 1920 x 1080, but not less
  // than kMinTextBytes.
  return std::max(kMinTextBytes, static_cast<std::size_t>(std::max(out.width, 0)) *
                                     static_cast<std::size_t>(std::max(out.height, 0)) * 4);
}

void TextRenderService::Release(std::unordered_map<std::string, Cached>::iterator it) {
  if (it->second.image.texture && device_) device_->DestroyTexture(it->second.image.texture);
  // bytes_ has to stay the sum over the cached entries, as TrimToBudget decides by it; every
  // removal subtracts its share.
  bytes_ -= it->second.bytes;
  cache_.erase(it);
}

void TextRenderService::TrimToBudget() {
  const std::size_t budget = ByteBudget();
  if (bytes_ <= budget) return;
  using Iter = decltype(cache_)::iterator;
  std::vector<Iter> old;
  // What the frame that just ended drew or measured stays: it is on screen.
  for (auto it = cache_.begin(); it != cache_.end(); ++it)
    if (it->second.lastUsed + 1 < frame_) old.push_back(it);
  // Least recently used first. The saved iterators stay valid while others are released, because
  // erasing from an unordered_map only invalidates the erased one.
  std::sort(old.begin(), old.end(), [](Iter a, Iter b) { return a->second.lastUsed < b->second.lastUsed; });
  for (Iter it : old) {
    // Stops as soon as the total fits. If the texts of the last frame alone exceed the budget, the
    // cache stays above it.
    if (bytes_ <= budget) break;
    Release(it);
  }
}

}  // namespace engine
