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

LicencesPage::Pages LicencesPage::Split(const std::string& text, int linesPerBlock) {
  Pages pages;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, pages.title)) return pages;
  if (!pages.title.empty() && pages.title.back() == '\r') pages.title.pop_back();
  const int perBlock = std::max(1, linesPerBlock);
  std::string block;
  int lines = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    block += line;
    block += '\n';
    if (++lines == perBlock) {
      pages.blocks.push_back(std::move(block));
      block.clear();
      lines = 0;
    }
  }
  if (lines > 0) pages.blocks.push_back(std::move(block));
  // A block's trailing newline would add an empty line under it.
  for (std::string& b : pages.blocks) b.pop_back();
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
  Pages pages = Split(ReadLicence(path), linesPerBlock);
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

// Each block is as tall as its text drawn at the canvas's current scale, so the
// blocks join without gaps; the list's layout group stacks them.
void LicencesPage::SizeBlocks() {
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  for (auto& block : blocks_) {
    if (!block) continue;
    engine::RectTransform* rt = block->GetRectTransform();
    if (!rt) continue;
    const engine::TextStyle style = block->ResolveStyle(nullptr);
    const float pixelsPerUnit = block->fontSize > 0 ? style.size / static_cast<float>(block->fontSize) : 0.0f;
    float height = render && pixelsPerUnit > 0 ? render->Text().Measure(style, block->text).y / pixelsPerUnit : 0.0f;
    if (height <= 0.0f) {
      const auto lines = std::count(block->text.begin(), block->text.end(), '\n') + 1;
      height = static_cast<float>(lines) * lineHeight * static_cast<float>(block->fontSize);
    }
    rt->sizeDelta.y = height;
    sizedScale_ = pixelsPerUnit > 0 ? pixelsPerUnit : -1.0f;
  }
}

void LicencesPage::LateUpdate() {
  // Sized again when the window (and with it the canvas scale) changes.
  if (!blocks_.empty() && blocks_.front()) {
    const engine::TextStyle style = blocks_.front()->ResolveStyle(nullptr);
    const float scale = blocks_.front()->fontSize > 0 ? style.size / static_cast<float>(blocks_.front()->fontSize) : 0.0f;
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
