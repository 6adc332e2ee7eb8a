#pragma once
// LicencesPage: the about panel's page of licence texts, one licence at a time.
// Each licence is a text file shipped with the content ("Licences/zlib" is
// Licences/zlib.txt under a resource root); its first line is the page's title
// (what the licence covers) and the rest is the licence itself, shown as it is
// written (lines longer than `columns` broken at a space), in blocks of lines
// stacked down a scrolling list. A block is a copy of an inactive, unwrapped text
// element, sized from its line count and the font's measured line step, so no
// block is drawn just to be measured; only the blocks inside the viewport draw,
// so a long licence costs no more than a screenful of text each frame. Lines
// with Chinese, Japanese or Korean letters (a maintainer's name) make blocks of
// their own drawn in the CJK face, which the blocks' usual face cannot draw.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class LicencesPage : public engine::Component {
 public:
  /// Resource paths of the licence files, without their ".txt".
  std::vector<std::string> files;
  engine::Ref<engine::Text> title;
  /// Copied for every block of lines (kept inactive itself).
  engine::Ref<engine::Text> blockTemplate;
  /// The list the blocks are stacked in (a child of the scroll view's viewport).
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::ScrollRect> scrollRect;
  int linesPerBlock = 24;
  /// Longest line shown; longer ones continue on the next line.
  int columns = 80;
  /// Line height in ems, used to size the blocks when the text cannot be measured.
  float lineHeight = 1.2f;
  /// The face of the blocks with CJK letters (an entry of the font table).
  std::string cjkFont = "NotoSansCJKtraditional-Regular";

  void Start() override;
  void LateUpdate() override;

  void Next();
  void Previous();
  /// Shows licence `index` (wrapping around) from its top.
  void Show(int index);
  [[nodiscard]] int Current() const { return current_; }
  [[nodiscard]] int BlockCount() const { return static_cast<int>(blocks_.size()); }

  /// The lines of a licence file split into its title (the first line) and blocks of
  /// at most `linesPerBlock` lines of at most `columns` characters; an empty file gives
  /// no title and no blocks. A block holds either only lines with CJK letters or none.
  struct Pages {
    std::string title;
    std::vector<std::string> blocks;
    std::vector<int> lineCounts;  ///< lines in each block
    std::vector<bool> cjk;        ///< whether each block's lines have CJK letters
  };
  /// True when `text` (UTF-8) has a Chinese, Japanese or Korean letter or sign.
  [[nodiscard]] static bool HasCjk(const std::string& text);
  [[nodiscard]] static Pages Split(const std::string& text, int linesPerBlock, int columns);

 private:
  [[nodiscard]] std::string ReadLicence(const std::string& path) const;
  void ClearBlocks();
  void SizeBlocks();
  void ShowVisibleBlocks();

  std::vector<engine::Ref<engine::Text>> blocks_;
  std::vector<int> lineCounts_;
  int current_ = 0;
  float sizedScale_ = 0.0f;  ///< canvas pixels per unit the blocks were sized for; 0: not yet
};

}  // namespace game
