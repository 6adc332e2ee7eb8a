#pragma once
// SheetDocument: one habitat's printable sheet as a PDF (cairo's PDF surface):
// a cover, card pages of four and an index page. Text is drawn in a font file
// face of the game's font table through FreeType, so the PDF embeds (a subset
// of) the very fonts the game shows that language in.
#include <memory>
#include <string>
#include <vector>

#include "app/sheets/SheetImage.h"
#include "app/sheets/SheetLayout.h"

namespace nibblet {

/// A font file face (a collection file holds several).
struct SheetFont {
  std::string file;
  int face = 0;
};

struct SheetCard {
  std::string name;
  SheetImage picture;
};

struct SheetIndexEntry {
  std::string name;
  int page = 0;  ///< 1-based page of the sheet the card is on
};

class SheetDocument {
 public:
  SheetDocument(const SheetLayout& layout, SheetFont regular, SheetFont bold);
  ~SheetDocument();
  SheetDocument(const SheetDocument&) = delete;
  SheetDocument& operator=(const SheetDocument&) = delete;

  /// Starts the file; false with `error` when a font or the file cannot be opened.
  bool Open(const std::string& file, const std::string& title, std::string& error);
  /// The habitat's name over its picture, a PNG file (left out when it cannot be read).
  void AddCover(const std::string& name, const std::string& pictureFile);
  /// Up to four cards, in slot order.
  void AddCardPage(const std::vector<SheetCard>& cards);
  /// The cards of the sheet in the order given, each with its page; `heading` in bold over `subheading`.
  void AddIndexPage(const std::string& heading, const std::string& subheading,
                    const std::vector<SheetIndexEntry>& entries);
  /// Finishes the file; false with `error` when writing it failed.
  bool Close(std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nibblet
