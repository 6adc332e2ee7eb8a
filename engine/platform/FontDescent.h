#pragma once
// FontDescent: makes a font file's line box reach as deep as its own clipping descent.
// Some fonts (the rounded UI face among them) state a line descent shallower than the
// letters that hang below the line, so a renderer that sizes its text image from the
// line box cuts off the bottoms of g, p and y. Such a face also gives the descent its
// glyphs really need (the Windows clipping descent); this moves the line descent down to
// it, in the bytes of the file before they are opened.
#include <cstdint>
#include <vector>

namespace engine {

/// Deepens the line descent (the horizontal header's, and the typographic one the face may
/// say to use) of face `faceIndex` of a TrueType/OpenType file or collection to its clipping
/// descent. False, with the bytes untouched, when the face needs nothing or the data is not
/// a font this understands.
bool DeepenFontDescent(std::vector<std::uint8_t>& bytes, int faceIndex);

}  // namespace engine
