// The card sheets' PDF writer in the browser build, which has no cairo: a sheet cannot be
// opened, and the tool says why instead of writing nothing.
#include "app/sheets/SheetDocument.h"

namespace nibblet {

struct SheetDocument::Impl {};

SheetDocument::SheetDocument(const SheetLayout&, SheetFont, SheetFont) {}

SheetDocument::~SheetDocument() = default;

bool SheetDocument::Open(const std::string&, const std::string&, std::string& error) {
  error = "printable card sheets are not part of the web build";
  return false;
}

void SheetDocument::AddCover(const std::string&, const std::string&) {}

void SheetDocument::AddCardPage(const std::vector<SheetCard>&) {}

void SheetDocument::AddIndexPage(const std::string&, const std::string&, const std::vector<SheetIndexEntry>&) {}

bool SheetDocument::Close(std::string& error) {
  error = "printable card sheets are not part of the web build";
  return false;
}

}  // namespace nibblet
