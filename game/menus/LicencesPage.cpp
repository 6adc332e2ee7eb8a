#include "game/menus/LicencesPage.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

/// Breaks a line into pieces of at most `columns` characters, at the last space that
/// fits (or hard, in a word longer than a line). Counts bytes: the texts are almost
/// all ASCII, and a piece a few letters short does no harm.
std::vector<std::string> BreakLine(std::string line, std::size_t columns) {
  std::vector<std::string> pieces;
  while (line.size() > columns) {
    std::size_t cut = line.rfind(' ', columns);
    if (cut == std::string::npos || line.find_first_not_of(' ') >= cut) cut = columns;
    while (cut > 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    pieces.push_back(line.substr(0, cut));
    const std::size_t next = line.find_first_not_of(' ', cut);
    line.erase(0, next == std::string::npos ? line.size() : next);
  }
  if (!line.empty() || pieces.empty()) pieces.push_back(std::move(line));
  return pieces;
}

/// The code point starting at `i` (advancing `i` past it); malformed bytes read as themselves.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return lead;
  }
  auto cp = static_cast<char32_t>(lead & (0x3F >> extra));
  for (std::size_t k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  i += extra + 1;
  return cp;
}

bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||    // Hangul jamo
         (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK signs, kana, unified ideographs
         (c >= 0xA960 && c <= 0xA97F) ||    // Hangul jamo extended
         (c >= 0xAC00 && c <= 0xD7AF) ||    // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||    // full- and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF);    // ideographs beyond the basic plane
}

/// Screen pixels per canvas unit of a text as it is drawn now; 0 when it has no size.
float PixelsPerUnit(const engine::Text& text) {
  return text.fontSize > 0 ? text.ResolveStyle(nullptr).size / static_cast<float>(text.fontSize) : 0.0f;
}

}  // namespace

bool LicencesPage::HasCjk(const std::string& text) {
  for (std::size_t i = 0; i < text.size();)
    if (IsCjk(NextCodePoint(text, i))) return true;
  return false;
}

LicencesPage::Pages LicencesPage::Split(const std::string& text, int linesPerBlock, int columns) {
  Pages pages;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, pages.title)) return pages;
  if (!pages.title.empty() && pages.title.back() == '\r') pages.title.pop_back();
  const int perBlock = std::max(1, linesPerBlock);
  const auto width = static_cast<std::size_t>(std::max(8, columns));
  std::string block;
  int lines = 0;
  bool cjk = false;
  auto endBlock = [&] {
    block.pop_back();  // a trailing newline would add an empty line under the block
    pages.blocks.push_back(std::move(block));
    pages.lineCounts.push_back(lines);
    pages.cjk.push_back(cjk);
    block.clear();
    lines = 0;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::string& piece : BreakLine(std::move(line), width)) {
      const bool pieceCjk = HasCjk(piece);
      if (lines > 0 && pieceCjk != cjk) endBlock();
      cjk = pieceCjk;
      block += piece;
      block += '\n';
      if (++lines == perBlock) endBlock();
    }
  }
  if (lines > 0) endBlock();
  return pages;
}

void LicencesPage::Start() {
  if (blockTemplate) blockTemplate->GetGameObject().SetActive(false);
  Show(0);
}

void LicencesPage::Next() { Show(current_ + 1); }
void LicencesPage::Previous() { Show(current_ - 1); }

void LicencesPage::Show(int index) {
  const int count = static_cast<int>(files.size());
  if (count == 0) return;
  current_ = ((index % count) + count) % count;
  const std::string& path = files[static_cast<std::size_t>(current_)];
  Pages pages = Split(ReadLicence(path), linesPerBlock, columns);
  lineCounts_ = pages.lineCounts;
  if (title) title->SetText(pages.title.empty() ? path : pages.title);
  ClearBlocks();
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (resources && blockTemplate && content) {
    for (std::size_t i = 0; i < pages.blocks.size(); ++i) {
      engine::GameObject* go = resources->Instantiate(blockTemplate->GetGameObject(), content.Get());
      auto* copy = go ? go->GetComponent<engine::Text>() : nullptr;
      if (!copy) continue;
      copy->SetText(std::move(pages.blocks[i]));
      if (pages.cjk[i]) copy->SetFont(cjkFont);
      copy->GetGameObject().SetActive(true);
      blocks_.emplace_back(copy);
    }
  }
  sizedScale_ = 0.0f;
  SizeBlocks();
  if (scrollRect) {
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1.0f);
  }
}

std::string LicencesPage::ReadLicence(const std::string& path) const {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  const std::string file = resources ? resources->FindFile(path, {".txt"}) : std::string();
  std::ifstream in(file, std::ios::binary);
  if (file.empty() || !in) {
    GetLog().Error("Cannot find the licence text " + path + ".txt", this);
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void LicencesPage::ClearBlocks() {
  for (auto& block : blocks_)
    if (block) Destroy(block->GetGameObject());
  blocks_.clear();
}

// Each block is as tall as its lines drawn at the canvas's current scale — the
// renderer's first line and its step to the next, measured on two short texts — so
// the blocks join without gaps; the list's layout group stacks them.
void LicencesPage::SizeBlocks() {
  if (blocks_.empty() || !blocks_.front()) return;
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  // One measurement per face: a block in the CJK face has lines of its own height.
  struct Step {
    std::string font;
    float firstLine, step;
  };
  std::vector<Step> steps;
  auto stepOf = [&](const engine::Text& text) -> const Step& {
    for (const Step& s : steps)
      if (s.font == text.GetFont()) return s;
    const engine::TextStyle style = text.ResolveStyle(nullptr);
    const float pixelsPerUnit = PixelsPerUnit(text);
    float firstLine = lineHeight * static_cast<float>(text.fontSize), step = firstLine;
    if (render && pixelsPerUnit > 0) {
      const float one = render->Text().Measure(style, "Ag").y, two = render->Text().Measure(style, "Ag\nAg").y;
      if (one > 0 && two > one) {
        firstLine = one / pixelsPerUnit;
        step = (two - one) / pixelsPerUnit;
      }
    }
    return steps.emplace_back(Step{text.GetFont(), firstLine, step});
  };
  for (std::size_t i = 0; i < blocks_.size() && i < lineCounts_.size(); ++i) {
    engine::RectTransform* rt = blocks_[i] ? blocks_[i]->GetRectTransform() : nullptr;
    if (!rt) continue;
    const Step& s = stepOf(*blocks_[i]);
    rt->sizeDelta.y = s.firstLine + s.step * static_cast<float>(lineCounts_[i] - 1);
  }
  sizedScale_ = PixelsPerUnit(*blocks_.front());
}

void LicencesPage::LateUpdate() {
  // Sized again when the window (and with it the canvas scale) changes.
  if (!blocks_.empty() && blocks_.front()) {
    const float scale = PixelsPerUnit(*blocks_.front());
    if (scale > 0 && scale != sizedScale_) SizeBlocks();
  }
  ShowVisibleBlocks();
}

void LicencesPage::ShowVisibleBlocks() {
  engine::RectTransform* view = scrollRect ? scrollRect->viewport.Get() : nullptr;
  if (!view) return;
  const engine::Rect visible = view->GetScreenRect();
  for (auto& block : blocks_) {
    if (!block || !block->GetRectTransform()) continue;
    const engine::Rect r = block->GetRectTransform()->GetScreenRect();
    const bool inside = r.yMax() >= visible.yMin() && r.yMin() <= visible.yMax();
    block->SetEnabled(inside);
  }
}

}  // namespace game
