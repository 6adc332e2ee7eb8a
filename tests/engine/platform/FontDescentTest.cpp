/*
 * Checks DeepenFontDescent, which edits font bytes in place and returns whether it changed them.
 * The table cases build tiny fonts in memory, run the function, then read the descents back from
 * the same offsets. Where nothing may change, the whole buffer is compared with a copy taken
 * before the call. The last test needs installed fonts, so what it covers depends on the machine.
 */
#include "engine/platform/FontDescent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A file that can't be opened gives an empty vector, which the callers take as "not installed".
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A one-face font file holding only an "hhea" and an "OS/2" table with the given descents.
std::vector<std::uint8_t> TinyFont(int lineDescent, int typoDescent, int clipDescent, bool useTypo) {
  // A 12-byte header and two 16-byte directory records put hhea at 44 and OS/2 at 80.
  // LineBoxReachesTheClippingDescent repeats this sum, so change both together.
  const std::size_t hhea = 12 + 2 * 16, os2 = hhea + 36;
  std::vector<std::uint8_t> b(os2 + 96, 0);
  auto put16 = [&b](std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v & 0xFF);
  };
  auto put32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put32(0, 0x00010000u);
  put16(4, 2);
  put32(12, 0x68686561u), put32(20, static_cast<std::uint32_t>(hhea)), put32(24, 36);
  put32(28, 0x4F532F32u), put32(36, static_cast<std::uint32_t>(os2)), put32(40, 96);
  put16(hhea + 6, lineDescent & 0xFFFF);
  put16(os2 + 62, useTypo ? 0x80 : 0);
  put16(os2 + 70, typoDescent & 0xFFFF);
  // Stored as a positive distance, unlike the two negative descents: a clip of 276 matches a
  // descent of -276.
  put16(os2 + 76, clipDescent);
  return b;
}

// Undoes put16 for negative values: -234 is stored as FF 16, read as 65302, and 65536 is
// subtracted.
int Signed16(const std::vector<std::uint8_t>& b, std::size_t at) {
  const int v = (b[at] << 8) | b[at + 1];
  return v >= 0x8000 ? v - 0x10000 : v;
}

TEST(FontDescentTest, LineBoxReachesTheClippingDescent) {
  struct Case {
    const char* name;
    int line, typo, clip;
    bool useTypo, patched;
    int lineAfter, typoAfter;
  };
  const Case cases[] = {
      {"shallow line, typo used", -234, -234, 276, true, true, -276, -276},
      {"shallow line, typo not used", -234, -200, 276, false, true, -276, -200},
      {"already deep enough", -483, -492, 483, false, false, -483, -492},
      {"deeper than the clip", -300, -300, 276, true, false, -300, -300},
  };
  for (const Case& c : cases) {
    auto bytes = TinyFont(c.line, c.typo, c.clip, c.useTypo);
    const auto before = bytes;
    EXPECT_EQ(engine::DeepenFontDescent(bytes, 0), c.patched) << c.name;
    const std::size_t hhea = 12 + 2 * 16, os2 = hhea + 36;
    EXPECT_EQ(Signed16(bytes, hhea + 6), c.lineAfter) << c.name;
    EXPECT_EQ(Signed16(bytes, os2 + 70), c.typoAfter) << c.name;
    if (!c.patched) {
      EXPECT_EQ(bytes, before) << c.name;
    }
  }
}

TEST(FontDescentTest, LeavesWhatIsNotAFontItKnowsAlone) {
  std::vector<std::uint8_t> empty, junk(40, 0xAB);
  auto truncated = TinyFont(-234, -234, 276, true);
  // The directory and the hhea descent at byte 50 survive the cut, but OS/2 at 80 is gone; even
  // so, no byte may change.
  truncated.resize(60);  // the table directory names tables past the end
  auto font = TinyFont(-234, -234, 276, true);
  for (auto* bytes : {&empty, &junk, &truncated}) {
    const auto before = *bytes;
    EXPECT_FALSE(engine::DeepenFontDescent(*bytes, 0));
    EXPECT_EQ(*bytes, before);
  }
  EXPECT_FALSE(engine::DeepenFontDescent(font, 1));  // a single-face file has no second face
}

TEST(FontDescentTest, TheRoundedInterfaceFaceGetsItsDeeperDescent) {
  auto bytes = ReadFile("/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf");
  if (bytes.empty()) GTEST_SKIP() << "the interface font is not installed";
  EXPECT_TRUE(engine::DeepenFontDescent(bytes, 0));
  EXPECT_FALSE(engine::DeepenFontDescent(bytes, 0));  // once is enough
  auto dejavu = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  // A missing second font only drops this check; the test still counts.
  if (!dejavu.empty()) {
    EXPECT_FALSE(engine::DeepenFontDescent(dejavu, 0));
  }
}

}  // namespace
