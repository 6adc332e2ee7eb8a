/*
 * Patches descent fields directly in a font's big-endian bytes. DeepenFontDescent finds the face's
 * table directory, looks up two tables in it, compares their descents with the clipping descent
 * and rewrites those that are too shallow. The read and lookup helpers return empty on truncated
 * or unknown data, and all lookups finish before the first write, so a failure leaves the buffer
 * as it was.
 */
#include "engine/platform/FontDescent.h"

#include <cstddef>
#include <optional>

namespace engine {
namespace {

std::optional<std::uint32_t> Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 4 > b.size()) return std::nullopt;
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

std::optional<int> Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  if (at + 2 > b.size()) return std::nullopt;
  return (b[at] << 8) | b[at + 1];
}

int Signed16(int v) { return v >= 0x8000 ? v - 0x10000 : v; }

// Has no bounds check: callers pass only positions they have already read. A negative value wraps
// to two's complement, so -250 is stored as FF 06.
void Write16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
  const auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u >> 8);
  b[at + 1] = static_cast<std::uint8_t>(u & 0xFF);
}

/// Offset of the face's table directory: the file's start, or the collection's entry.
std::optional<std::size_t> FaceOffset(const std::vector<std::uint8_t>& b, int faceIndex) {
  auto tag = Read32(b, 0);
  if (!tag) return std::nullopt;
  if (*tag != 0x74746366u) return faceIndex == 0 ? std::optional<std::size_t>(0) : std::nullopt;  // "ttcf"
  auto count = Read32(b, 8);
  if (!count || faceIndex < 0 || static_cast<std::uint32_t>(faceIndex) >= *count) return std::nullopt;
  // Face offsets are four bytes each after a 12-byte header, so face 2 is read at byte 20.
  auto offset = Read32(b, 12 + 4 * static_cast<std::size_t>(faceIndex));
  if (!offset) return std::nullopt;
  return *offset;
}

std::optional<std::size_t> TableOffset(const std::vector<std::uint8_t>& b, std::size_t face, std::uint32_t wanted,
                                       std::size_t minimumLength) {
  auto count = Read16(b, face + 4);
  if (!count) return std::nullopt;
  for (int i = 0; i < *count; ++i) {
    const std::size_t entry = face + 12 + 16 * static_cast<std::size_t>(i);
    auto tag = Read32(b, entry);
    auto offset = Read32(b, entry + 8);
    auto length = Read32(b, entry + 12);
    if (!tag || !offset || !length) return std::nullopt;
    if (*tag == wanted) {
      // This check is what lets DeepenFontDescent dereference its reads untested: 78 bytes just
      // cover the 16-bit field at 76.
      if (*length < minimumLength || std::size_t{*offset} + minimumLength > b.size()) return std::nullopt;
      return *offset;
    }
  }
  return std::nullopt;
}

}  // namespace

bool DeepenFontDescent(std::vector<std::uint8_t>& bytes, int faceIndex) {
  auto face = FaceOffset(bytes, faceIndex);
  if (!face) return false;
  auto hhea = TableOffset(bytes, *face, 0x68686561u, 10);  // "hhea"
  auto os2 = TableOffset(bytes, *face, 0x4F532F32u, 78);   // "OS/2"
  if (!hhea || !os2) return false;
  const int clip = *Read16(bytes, *os2 + 76);  // usWinDescent, positive below the line
  const int lineDescent = Signed16(*Read16(bytes, *hhea + 6));
  const bool useTypo = (*Read16(bytes, *os2 + 62) & 0x80) != 0;
  const int typoDescent = Signed16(*Read16(bytes, *os2 + 70));
  // Line descents are negative below the baseline while clip is positive, hence the negation: -200
  // against a clip of 250 gives 200 < 250, and -250 is written.
  const bool deepenLine = -lineDescent < clip;
  const bool deepenTypo = useTypo && -typoDescent < clip;
  if (!deepenLine && !deepenTypo) return false;
  if (deepenLine) Write16(bytes, *hhea + 6, -clip);
  if (deepenTypo) Write16(bytes, *os2 + 70, -clip);
  return true;
}

}  // namespace engine
