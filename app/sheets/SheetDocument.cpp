// SheetDocument. Sections: fonts; pages; drawing helpers.
#include "app/sheets/SheetDocument.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

namespace nibblet {

namespace {

/// A FreeType face with the library it came from: cairo may keep a font face after the
/// document is gone, so the face lives until cairo lets go of it.
struct OwnedFace {
  // The library is kept beside the face because each opened font gets its own FreeType library,
  // which has to stay up as long as the face does.
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

// Only the address of this key counts: cairo uses it to tell one attached datum from another.
const cairo_user_data_key_t kFaceKey{};

// Runs when cairo drops its last reference to the font face, and directly from OpenFace on its
// failure paths, so either handle may still be null. The face goes before the library, since
// FT_Done_FreeType also destroys the faces that are left in it.
void ReleaseFace(void* data) {
  auto* owned = static_cast<OwnedFace*>(data);
  if (owned->face) FT_Done_Face(owned->face);
  if (owned->library) FT_Done_FreeType(owned->library);
  delete owned;
}

/// A cairo font face for a font file face; nullptr with `error` when it cannot be opened.
cairo_font_face_t* OpenFace(const SheetFont& font, std::string& error) {
  auto owned = std::make_unique<OwnedFace>();
  if (FT_Init_FreeType(&owned->library) != 0) {
    error = "cannot start FreeType";
    return nullptr;
  }
  if (FT_New_Face(owned->library, font.file.c_str(), font.face, &owned->face) != 0) {
    error = "cannot open the font " + font.file + " (face " + std::to_string(font.face) + ")";
    ReleaseFace(owned.release());
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(owned->face, 0);
  // Creating the cairo face does not take over the FreeType face, so ownership is handed across
  // here: from now on cairo calls ReleaseFace. If attaching fails, the cairo face is destroyed
  // first because it still points to the FreeType face.
  if (cairo_font_face_set_user_data(face, &kFaceKey, owned.get(), ReleaseFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    ReleaseFace(owned.release());
    error = "cannot keep the font " + font.file;
    return nullptr;
  }
  // Cairo owns the OwnedFace now; letting the unique_ptr delete it as well would free it twice.
  owned.release();
  return face;
}

constexpr double kInk[3] = {0.31, 0.23, 0.17};  // the cards' text brown
constexpr double kMarkWidth = 0.5;               // points: a hairline that still prints

}  // namespace

// SheetDocument's constructor fills the first three members by position, so their order matters.
// It also copies a temporary Impl whose destructor runs Release, which does nothing only because
// the handles are still null then; acquiring anything at construction would break that.
struct SheetDocument::Impl {
  SheetLayout layout;
  SheetFont regularFont, boldFont;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;

  ~Impl() { Release(); }
  void Release();
  /// Draws `text` centred in a box, shrunk from `size` until it fits the box's width.
  void CentredText(const std::string& text, const SheetRect& box, double size, bool isBold);
  void LeftText(const std::string& text, double x, double baseline, double size, bool isBold);
  double TextWidth(const std::string& text, double size, bool isBold);
  void Picture(const SheetImage& image, const SheetRect& rect, double cornerRadius);
  /// Paints a picture `w` x `h` pixels stretched over `rect`, clipped to rounded corners.
  void Paint(cairo_surface_t* picture, int w, int h, const SheetRect& rect, double cornerRadius, cairo_filter_t filter);
  void RoundedRect(const SheetRect& r, double radius);
  void Ink() { cairo_set_source_rgb(cr, kInk[0], kInk[1], kInk[2]); }
};

// --- fonts ---------------------------------------------------------------------

SheetDocument::SheetDocument(const SheetLayout& layout, SheetFont regular, SheetFont bold)
    : impl_(std::make_unique<Impl>(Impl{layout, std::move(regular), std::move(bold)})) {}

// Defined here, where Impl is complete, because unique_ptr must see the whole type to delete it.
SheetDocument::~SheetDocument() = default;

// Called by Open, Close and the destructor, so the handles are nulled to make a repeated call do
// nothing. The font descriptions stay, which lets the same document be opened again.
void SheetDocument::Impl::Release() {
  if (cr) cairo_destroy(cr);
  if (surface) cairo_surface_destroy(surface);
  if (regular) cairo_font_face_destroy(regular);
  if (bold) cairo_font_face_destroy(bold);
  cr = nullptr;
  surface = nullptr;
  regular = bold = nullptr;
}

// The pages draw through cr, which is set only on the last step here, so pages may be added only
// after this returned true. When the bold face fails, the regular one stays held until the next
// Release.
bool SheetDocument::Open(const std::string& file, const std::string& title, std::string& error) {
  Impl& d = *impl_;
  d.Release();
  d.regular = OpenFace(d.regularFont, error);
  if (!d.regular) return false;
  d.bold = OpenFace(d.boldFont, error);
  if (!d.bold) return false;
  d.surface = cairo_pdf_surface_create(file.c_str(), d.layout.PageWidth(), d.layout.PageHeight());
  // Cairo reports failure through a surface in an error state, not a null pointer. The message is
  // built before Release because it reads the status from that surface.
  if (cairo_surface_status(d.surface) != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + file + ": " + cairo_status_to_string(cairo_surface_status(d.surface));
    d.Release();
    return false;
  }
  cairo_pdf_surface_set_metadata(d.surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  d.cr = cairo_create(d.surface);
  return true;
}

bool SheetDocument::Close(std::string& error) {
  Impl& d = *impl_;
  if (!d.surface) {
    error = "the sheet was never opened";
    return false;
  }
  // Finishing writes out what is still pending, so a failed write may show only now. The context
  // keeps its first drawing error, so one look at its status covers all the pages. Both are read
  // before Release destroys them.
  cairo_surface_finish(d.surface);
  const cairo_status_t status = cairo_surface_status(d.surface);
  const cairo_status_t drawing = cairo_status(d.cr);
  d.Release();
  if (status == CAIRO_STATUS_SUCCESS && drawing == CAIRO_STATUS_SUCCESS) return true;
  error = std::string("cannot write the sheet: ") +
          cairo_status_to_string(status != CAIRO_STATUS_SUCCESS ? status : drawing);
  return false;
}

// --- pages ---------------------------------------------------------------------

void SheetDocument::AddCover(const std::string& name, const std::string& pictureFile) {
  Impl& d = *impl_;
  const double mm = SheetLayout::kPointsPerMm;
  d.Ink();
  d.CentredText(name, {d.layout.Margin(), 18 * mm, d.layout.PageWidth() - 2 * d.layout.Margin(), 30 * mm}, 60, true);
  cairo_surface_t* picture = cairo_image_surface_create_from_png(pictureFile.c_str());
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  // An unreadable PNG also comes back as a surface in an error state, with size 0. The page is
  // still shown without its picture, so the cover counts as one page either way.
  if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS && w > 0 && h > 0) {
    const SheetRect at = d.layout.CoverPicture(static_cast<double>(w) / h);
    // The scene pictures' own rounded corners (22 of 256 pixels).
    d.Paint(picture, w, h, at, at.width * 22.0 / 256.0, CAIRO_FILTER_BEST);
  }
  cairo_surface_destroy(picture);
  cairo_show_page(d.cr);
}

void SheetDocument::AddCardPage(const std::vector<SheetCard>& cards) {
  Impl& d = *impl_;
  // Cards past the fourth are ignored, and a shorter list leaves the last slots blank, without cut
  // marks.
  const int count = std::min<int>(static_cast<int>(cards.size()), SheetLayout::kCardsPerPage);
  for (int slot = 0; slot < count; ++slot) {
    const SheetRect at = d.layout.CardRect(slot);
    // The paper's rounded corners: what the screen shows around them is not printed.
    d.Picture(cards[slot].picture, at, at.width * 31.5 / 896.0);
    cairo_set_source_rgb(d.cr, 0, 0, 0);
    cairo_set_line_width(d.cr, kMarkWidth);
    for (const SheetLine& l : d.layout.CutMarks(slot)) {
      cairo_move_to(d.cr, l.x0, l.y0);
      cairo_line_to(d.cr, l.x1, l.y1);
    }
    cairo_stroke(d.cr);
    // The marks were stroked in black, and the colour stays set in the context, so the brown has
    // to be put back before the name.
    d.Ink();
    d.CentredText(cards[slot].name, d.layout.NameRect(slot), 15, true);
  }
  cairo_show_page(d.cr);
}

void SheetDocument::AddIndexPage(const std::string& heading, const std::string& subheading,
                                 const std::vector<SheetIndexEntry>& entries) {
  Impl& d = *impl_;
  const double mm = SheetLayout::kPointsPerMm, margin = 25 * mm;
  const double width = d.layout.PageWidth() - 2 * margin;
  d.Ink();
  d.CentredText(heading, {margin, 15 * mm, width, 16 * mm}, 30, true);
  d.CentredText(subheading, {margin, 31 * mm, width, 10 * mm}, 18, false);
  // Two columns once a column would run off the page.
  const double top = 55 * mm, lineHeight = 10 * mm, size = 16;
  // Lines that fit between the first baseline and a 15 mm bottom margin. Letter is 215.9 mm high,
  // so (215.9 - 55 - 15) / 10 = 14.59 gives 14 lines; a 15th entry starts the second column, and
  // entries past the 28th are not drawn.
  const int perColumn = std::max(1, static_cast<int>((d.layout.PageHeight() - top - 15 * mm) / lineHeight));
  const int columns = static_cast<int>(entries.size()) > perColumn ? 2 : 1;
  // On A4 the usable width is 297 - 50 = 247 mm. A single column takes 148.2 mm of it, centred;
  // two columns take 116 mm each with 15 mm between them.
  const double columnWidth = columns == 1 ? width * 0.6 : (width - 15 * mm) / 2;
  const double firstLeft = columns == 1 ? margin + (width - columnWidth) / 2 : margin;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int column = static_cast<int>(i) / perColumn, line = static_cast<int>(i) % perColumn;
    if (column >= columns) break;
    const double left = firstLeft + column * (columnWidth + 15 * mm), baseline = top + line * lineHeight;
    d.LeftText(entries[i].name, left, baseline, size, false);
    const std::string page = std::to_string(entries[i].page);
    // Measured in bold because it is drawn in bold; the number then ends exactly at the column's
    // right edge.
    const double pageWidth = d.TextWidth(page, size, true);
    d.LeftText(page, left + columnWidth - pageWidth, baseline, size, true);
    // A dotted leader from the name to its page number.
    const double from = left + d.TextWidth(entries[i].name, size, false) + 3 * mm;
    const double to = left + columnWidth - pageWidth - 3 * mm;
    // A long name may leave no room for the leader, which is then skipped.
    if (to > from) {
      // Round caps add half the line width at both ends, so each 0.5 point dash prints as a dot
      // about 1.7 long with 2.8 clear before the next.
      const double dash[] = {0.5, 4};
      cairo_set_dash(d.cr, dash, 2, 0);
      cairo_set_line_width(d.cr, 1.2);
      cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(d.cr, from, baseline);
      cairo_line_to(d.cr, to, baseline);
      cairo_stroke(d.cr);
      // Dash and cap persist in the context and would otherwise show up in later strokes, such as
      // cut marks.
      cairo_set_dash(d.cr, nullptr, 0, 0);
      cairo_set_line_cap(d.cr, CAIRO_LINE_CAP_BUTT);
    }
  }
  cairo_show_page(d.cr);
}

// --- drawing helpers -------------------------------------------------------------

double SheetDocument::Impl::TextWidth(const std::string& text, double size, bool isBold) {
  // The face and size stay selected afterwards; CentredText relies on that when it asks for the
  // font's extents.
  cairo_set_font_face(cr, isBold ? bold : regular);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  return ext.x_advance;
}

void SheetDocument::Impl::LeftText(const std::string& text, double x, double baseline, double size, bool isBold) {
  cairo_set_font_face(cr, isBold ? bold : regular);
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, text.c_str());
}

void SheetDocument::Impl::CentredText(const std::string& text, const SheetRect& box, double size, bool isBold) {
  if (text.empty()) return;
  double width = TextWidth(text, size, isBold);
  if (width > box.width) {
    // Text 400 wide at size 20 in a box 300 wide drops to size 15. The width is measured again
    // because glyph advances need not scale exactly with the size.
    size *= box.width / width;
    width = TextWidth(text, size, isBold);
  }
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // Centred on the box's middle by the font's ascent and descent, so every script sits alike.
  const double baseline = box.y + box.height / 2 + (font.ascent - font.descent) / 2;
  LeftText(text, box.x + (box.width - width) / 2, baseline, size, isBold);
}

void SheetDocument::Impl::RoundedRect(const SheetRect& r, double radius) {
  constexpr double kQuarter = 1.5707963267948966;
  // Starts without a current point, so no line is drawn from where earlier text ended to the first
  // arc. The arcs run clockwise from the top right, and cairo joins each to the next with a
  // straight edge.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.x + r.width - radius, r.y + radius, radius, -kQuarter, 0);
  cairo_arc(cr, r.x + r.width - radius, r.y + r.height - radius, radius, 0, kQuarter);
  cairo_arc(cr, r.x + radius, r.y + r.height - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_close_path(cr);
}

void SheetDocument::Impl::Picture(const SheetImage& image, const SheetRect& rect, double cornerRadius) {
  if (image.Empty()) return;
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height);
  const int stride = cairo_image_surface_get_stride(pixels);
  unsigned char* data = cairo_image_surface_get_data(pixels);
  for (int y = 0; y < image.height; ++y) {
    // Cairo's rows may be padded, so they are stepped by its stride, while the source rows are
    // packed at width * 4 bytes. Each RGB24 pixel is a native 32-bit word: bytes 255, 128, 0
    // become 0xFF8000, and alpha is dropped.
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    const std::uint8_t* src = &image.rgba[static_cast<std::size_t>(y) * image.width * 4];
    for (int x = 0; x < image.width; ++x, src += 4)
      row[x] = (std::uint32_t{src[0]} << 16) | (std::uint32_t{src[1]} << 8) | src[2];
  }
  // The pixels were written behind cairo's back, so it must be told before it reads them.
  cairo_surface_mark_dirty(pixels);
  Paint(pixels, image.width, image.height, rect, cornerRadius, CAIRO_FILTER_GOOD);
  cairo_surface_destroy(pixels);
}

void SheetDocument::Impl::Paint(cairo_surface_t* picture, int w, int h, const SheetRect& rect, double cornerRadius,
                                cairo_filter_t filter) {
  cairo_save(cr);
  // The clip is set in page points, before the scale turns user space into picture pixels. The
  // source comes after the scale, since a pattern is fixed to the space in force when it is set.
  // The restore undoes clip, scale and source together.
  RoundedRect(rect, cornerRadius);
  cairo_clip(cr);
  cairo_translate(cr, rect.x, rect.y);
  cairo_scale(cr, rect.width / w, rect.height / h);
  cairo_set_source_surface(cr, picture, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), filter);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace nibblet
