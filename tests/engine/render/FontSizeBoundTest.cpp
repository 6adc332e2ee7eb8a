// Each pixel size a face is drawn at holds a device font: only the most recently used
// few stay open, texts drawn with a closed size are released after the frame, and a
// text drawn again at that size simply opens it again.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/TextRenderService.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

/// A render device that only keeps account of its fonts and textures.
class CountingDevice : public RenderDevice {
 public:
  // An entry exists from OpenFont until CloseFont, so an empty map at the end of a test means
  // every font was given back.
  std::map<FontId, int> openFonts;         // id -> pixel size
  // Textures from CreateTexture carry font 0, which is never an open font because ids start at 1.
  std::map<TextureId, FontId> liveTextures;  // id -> font it was rendered with
  int opens = 0;

  IntSize OutputSize() const override { return {320, 200}; }
  std::string Name() const override { return "counting"; }
  TextureId LoadTexture(const std::string&, std::string& error) override {
    error = "no files";
    return 0;
  }
  TextureId CreateTexture(int, int, const std::uint8_t*) override { return NewTexture(0); }
  // The erase count makes a second destroy of the same id, or a destroy of an unknown one, fail
  // the test.
  void DestroyTexture(TextureId id) override { EXPECT_EQ(liveTextures.erase(id), 1u) << "texture " << id; }
  IntSize TextureSize(TextureId id) const override { return liveTextures.count(id) ? IntSize{10, 10} : IntSize{}; }
  void SetClip(const IntRect*) override {}
  void Clear(Color) override {}
  void FillRect(const Rect&, Color) override {}
  void DrawGeometry(TextureId, const RenderVertex*, int, const int*, int) override {}
  void Present() override {}
  bool ReadPixels(std::vector<std::uint8_t>&, IntSize&) override { return false; }
  bool SavePng(const std::string&, std::string&) override { return false; }
  // Each call hands out a new id, even for a size opened before, so a reopened size can be told
  // from one that stayed open.
  FontId OpenFont(const std::string&, int, int pixelSize, std::string&) override {
    ++opens;
    openFonts[nextFont_] = pixelSize;
    return nextFont_++;
  }
  void CloseFont(FontId id) override { EXPECT_EQ(openFonts.erase(id), 1u) << "font " << id; }
  void SetFontScript(FontId, std::string_view, bool) override {}
  int FontLineHeight(FontId id) const override { return openFonts.count(id) ? 10 : 0; }
  IntSize MeasureText(FontId, std::string_view, int) override { return {10, 10}; }
  // The texture remembers its font, which lets a test check that no texture is left once its font
  // has closed.
  TextureId RenderText(FontId id, std::string_view, int, TextLineAlign) override {
    EXPECT_TRUE(openFonts.count(id)) << "rendered with a closed font";
    return NewTexture(id);
  }

 private:
  TextureId NewTexture(FontId font) {
    liveTextures[nextTexture_] = font;
    return nextTexture_++;
  }
  // Counting starts at 1 because 0 stands for no font or texture, and ids are never reused, so a
  // stale id cannot match a newer object.
  FontId nextFont_ = 1;
  TextureId nextTexture_ = 1;
};

TEST(FontSizeBound, OpeningBeyondTheBoundClosesTheLeastRecentlyUsedSize) {
  CountingDevice device;
  Font font(&device, "face.ttf", 0, "Latn", false, 3);
  std::vector<FontId> closed;
  font.SetOnClose([&](FontId id) { closed.push_back(id); });
  // The declarators run from left to right, so 10 is the oldest size at this point.
  const FontId s10 = font.AtSize(10), s11 = font.AtSize(11), s12 = font.AtSize(12);
  // This call also counts as a use: the order, oldest first, becomes 11, 12, 10, and the next new
  // size closes 11 rather than 10.
  EXPECT_EQ(font.AtSize(10), s10) << "an open size is reused";
  const FontId s13 = font.AtSize(13);  // 11 is now the oldest
  EXPECT_EQ(closed, std::vector<FontId>{s11});
  EXPECT_EQ(device.openFonts, (std::map<FontId, int>{{s10, 10}, {s12, 12}, {s13, 13}}));
  EXPECT_EQ(font.OpenSizes(), 3u);
  const FontId again = font.AtSize(11);  // reopens, closing 12
  EXPECT_NE(again, 0u);
  EXPECT_EQ(closed, (std::vector<FontId>{s11, s12}));
  // Sizes 10, 11, 12 and 13 opened once each and 11 a second time; the reuse of 10 opened nothing.
  EXPECT_EQ(device.opens, 5);
}

TEST(FontSizeBound, TextsOfAClosedSizeAreReleasedAfterTheFrameAndDrawAgain) {
  CountingDevice device;
  Log log;
  {
    // The inner scope destroys the service while the device and the log still exist, so the checks
    // after it see what its destructor released.
    TextRenderService text(&device, log);
    text.MapFont("Default", "face.ttf");
    // Four sizes more than may stay open: going through them in order closes each one before its
    // turn comes again, so later frames have to reopen it.
    const int sizes = static_cast<int>(Font::kDefaultOpenSizes) + 4;
    const TextImage first = text.Rasterise("Default", 10, "hello", 0, TextLineAlign::Left);
    for (int frame = 0; frame < 3; ++frame) {
      for (int s = 10; s < 10 + sizes; ++s) {
        const TextImage img = text.Rasterise("Default", s, "hello", 0, TextLineAlign::Left);
        EXPECT_NE(img.texture, 0u) << "size " << s << " frame " << frame;
        // The size of a text drawn earlier in this frame may close while the frame goes on, but
        // its texture has to last until EndFrame.
        EXPECT_TRUE(device.liveTextures.count(img.texture)) << "a drawn texture stays alive until the frame ends";
      }
      EXPECT_LE(device.openFonts.size(), Font::kDefaultOpenSizes);
      text.EndFrame();
      EXPECT_EQ(device.liveTextures.size(), text.CacheSize()) << "every texture left is a cached one";
      for (auto& [texture, font] : device.liveTextures)
        EXPECT_TRUE(device.openFonts.count(font)) << "texture " << texture << " outlived its font";
    }
    // Size 10 closed during the first round, so its first texture is gone; drawing the text again
    // made one with a new id.
    EXPECT_FALSE(device.liveTextures.count(first.texture));
    EXPECT_EQ(text.OpenFontCount(), device.openFonts.size());
  }
  EXPECT_TRUE(device.openFonts.empty());
  EXPECT_TRUE(device.liveTextures.empty());
}

TEST(FontSizeBound, TextsBeyondTheByteBudgetGoLeastRecentlyUsedFirst) {
  CountingDevice device;  // every text is 10 x 10 pixels: 400 bytes
  Log log;
  TextRenderService text(&device, log);
  text.MapFont("Default", "face.ttf");
  text.SetByteBudget(2000);
  // Returns the texture id, so an equal id on a later draw shows that the cached text was used.
  auto draw = [&](const std::string& s) { return text.Rasterise("Default", 12, s, 0, TextLineAlign::Left).texture; };
  // Ending the frame after each text lets the budget drop earlier ones: 2000 / 400 leaves five, t3
  // to t7.
  for (int i = 0; i < 8; ++i) {
    draw(std::string("t") + std::to_string(i));
    text.EndFrame();
  }
  EXPECT_EQ(text.CacheSize(), 5u);
  EXPECT_EQ(text.CacheBytes(), 2000u);
  EXPECT_EQ(device.liveTextures.size(), 5u);
  const TextureId kept = draw("t3");  // the oldest left, used again: now the newest
  // With t3 this frame draws nine texts, 3600 bytes against a budget of 2000.
  for (int i = 0; i < 8; ++i) draw(std::string("frame") + std::to_string(i));  // one frame over the budget
  text.EndFrame();
  EXPECT_EQ(draw("t3"), kept) << "a text used again is not the one dropped";
  EXPECT_EQ(text.CacheSize(), 9u) << "what the ended frame drew stays, however much it is";
  // Only t3 was drawn since the last EndFrame, so the other eight are no longer protected and the
  // cache shrinks from nine to five.
  text.EndFrame();
  EXPECT_EQ(text.CacheSize(), 5u);
  EXPECT_EQ(draw("t3"), kept);
  EXPECT_EQ(device.liveTextures.size(), text.CacheSize());
}

// With a null device, AtSize and Rasterise answer 0 and nothing is counted as open or cached.
TEST(FontSizeBound, WithoutADeviceNothingOpens) {
  Font font(nullptr, "face.ttf", 0, "Latn", false, 1);
  for (int s = 1; s < 20; ++s) EXPECT_EQ(font.AtSize(s), 0u);
  EXPECT_EQ(font.OpenSizes(), 0u);
  Log log;
  TextRenderService text(nullptr, log);
  text.MapFont("Default", "face.ttf");
  for (int s = 1; s < 20; ++s) EXPECT_EQ(text.Rasterise("Default", s, "hi", 0, TextLineAlign::Left).texture, 0u);
  EXPECT_EQ(text.CacheSize(), 0u);
  EXPECT_EQ(text.OpenFontCount(), 0u);
}

// A suite in GoogleTest cannot mix TEST and TEST_F, so the tests that need the fixture have a
// suite of their own.
struct FontSizeBoundSdl : RenderFixture {};

TEST_F(FontSizeBoundSdl, ManySizesKeepFewFacesOpenAndDrawTheSameAfterReopening) {
  TextRenderService& text = render.Text();
  const Vector2 before = text.Measure(TextStyle{.size = 18}, "Hello");
  // Size 18 comes up here too, followed by 29 larger ones, 19 to 47.
  for (int s = 8; s < 48; ++s) {
    (void)text.Measure(TextStyle{.size = static_cast<float>(s)}, "Hello");
    Frame();
  }
  EXPECT_LE(text.OpenFontCount(), Font::kDefaultOpenSizes);
  EXPECT_EQ(text.Measure(TextStyle{.size = 18}, "Hello"), before) << "a reopened size measures the same";
}

TEST_F(FontSizeBoundSdl, EverySizeOfAFaceSharesOneOpenFaceAndDrawsAtItsOwnSize) {
  RenderDevice& device = *render.Device();
  const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Faces may already be open here, so the later counts are compared with this one.
  const std::size_t before = device.FontFaceCount();
  std::string error;
  std::vector<FontId> ids;
  for (int s = 8; s < 8 + 40; ++s) ids.push_back(device.OpenFont(file, 0, s, error));
  ASSERT_NE(ids.front(), 0u) << error;
  EXPECT_EQ(device.FontFaceCount(), before + 1) << "forty sizes of one face hold one face open";
  // Switching between sizes sets the shared face to each id's own size.
  const IntSize small = device.MeasureText(ids.front(), "Hello", 0);
  const IntSize large = device.MeasureText(ids.back(), "Hello", 0);
  // The sizes are 47 and 8, a ratio of almost 6, so a factor of 3 leaves ample room for rounding.
  EXPECT_GT(large.width, 3 * small.width);
  // Measuring the small size again after the large one would show a face still set to the size of
  // the previous call.
  EXPECT_EQ(device.MeasureText(ids.front(), "Hello", 0), small);
  EXPECT_GT(device.FontLineHeight(ids.back()), device.FontLineHeight(ids.front()));
  const TextureId text = device.RenderText(ids.front(), "Hello", 0, TextLineAlign::Left);
  EXPECT_EQ(device.TextureSize(text).width, small.width);
  device.DestroyTexture(text);
  // Starts at 1 to keep the first size open, so the shared face still has one user.
  for (std::size_t i = 1; i < ids.size(); ++i) device.CloseFont(ids[i]);
  EXPECT_EQ(device.FontFaceCount(), before + 1) << "the face stays while one size is open";
  EXPECT_EQ(device.MeasureText(ids.front(), "Hello", 0), small);
  device.CloseFont(ids.front());
  EXPECT_EQ(device.FontFaceCount(), before);
  EXPECT_EQ(device.MeasureText(ids.front(), "Hello", 0), IntSize{}) << "a closed id draws nothing";
}

}  // namespace
}  // namespace engine::test
