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

/// Screen pixels per canvas unit of a text as it is drawn now; 0 when it has no size.
float PixelsPerUnit(const engine::Text& text) {
  return text.fontSize > 0 ? text.ResolveStyle(nullptr).size / static_cast<float>(text.fontSize) : 0.0f;
}

}  // namespace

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
  auto endBlock = [&] {
    block.pop_back();  // a trailing newline would add an empty line under the block
    pages.blocks.push_back(std::move(block));
    pages.lineCounts.push_back(lines);
    block.clear();
    lines = 0;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (std::string& piece : BreakLine(std::move(line), width)) {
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
    for (std::string& text : pages.blocks) {
      engine::GameObject* go = resources->Instantiate(blockTemplate->GetGameObject(), content.Get());
      auto* copy = go ? go->GetComponent<engine::Text>() : nullptr;
      if (!copy) continue;
      copy->SetText(std::move(text));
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
  const engine::Text& first = *blocks_.front();
  const engine::TextStyle style = first.ResolveStyle(nullptr);
  const float pixelsPerUnit = PixelsPerUnit(first);
  float firstLine = lineHeight * static_cast<float>(first.fontSize), step = firstLine;
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  if (render && pixelsPerUnit > 0) {
    const float one = render->Text().Measure(style, "Ag").y, two = render->Text().Measure(style, "Ag\nAg").y;
    if (one > 0 && two > one) {
      firstLine = one / pixelsPerUnit;
      step = (two - one) / pixelsPerUnit;
    }
  }
  for (std::size_t i = 0; i < blocks_.size() && i < lineCounts_.size(); ++i) {
    engine::RectTransform* rt = blocks_[i] ? blocks_[i]->GetRectTransform() : nullptr;
    if (rt) rt->sizeDelta.y = firstLine + step * static_cast<float>(lineCounts_[i] - 1);
  }
  sizedScale_ = pixelsPerUnit;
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
