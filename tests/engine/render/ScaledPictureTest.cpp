// The world drawn at a lower picture scale: the world cameras draw into a smaller
// picture stretched over the screen with filtering (a hard edge turns soft), the
// interface camera draws after it at full size (its edges stay hard), and at
// scale 1 the picture is as before.
#include <vector>

#include "tests/engine/render/RenderFixture.h"

namespace engine::test {
namespace {

struct ScaledPicture : RenderFixture {
  ScaledPicture() {
    // World: a white square on black, left of centre; interface: a white square on the right.
    Camera& world = AddCamera("World", kHeight / 16.0f);
    world.cullingMask = ~(1u << Camera::kInterfaceLayer);
    Camera& ui = AddCamera("Interface", kHeight / 16.0f);
    ui.cullingMask = 1u << Camera::kInterfaceLayer;
    ui.clearFlags = CameraClearFlags::Depth;
    ui.depth = 1;
    // 8 pixels a unit: squares 32 pixels wide around x = 40 and x = 120.
    Sprite& white = SolidSprite({Color::White()}, 8, 2);
    AddSprite("WorldSquare", white, {-5, 0, 0});
    AddSprite("UiSquare", white, {5, 0, 0}).GetGameObject().layer = Camera::kInterfaceLayer;
  }
  /// Grey levels along the middle row.
  std::vector<int> Row() {
    std::vector<std::uint8_t> px;
    IntSize size;
    EXPECT_TRUE(platform->GetRenderDevice()->ReadPixels(px, size));
    std::vector<int> row;
    for (int x = 0; x < size.width; ++x) row.push_back(px[static_cast<std::size_t>((size.height / 2 * size.width + x) * 4)]);
    return row;
  }
  static bool Soft(const std::vector<int>& row, int from, int to) {
    for (int x = from; x < to; ++x)
      if (row[static_cast<std::size_t>(x)] > 0 && row[static_cast<std::size_t>(x)] < 255) return true;
    return false;
  }
};

TEST_F(ScaledPicture, TheWorldIsDrawnSmallerAndStretchedTheInterfaceAtFullSize) {
  Frame();
  const std::vector<int> sharp = Row();
  EXPECT_FALSE(Soft(sharp, 0, kWidth)) << "full scale: hard edges";
  render.SetFixedPictureScale(0.5f);
  Frame();
  const std::vector<int> scaled = Row();
  EXPECT_TRUE(Soft(scaled, 0, kWidth / 2)) << "the world's square has soft edges";
  EXPECT_FALSE(Soft(scaled, kWidth / 2, kWidth)) << "the interface's square stays hard";
  EXPECT_EQ(sharp[40], 255);
  EXPECT_EQ(sharp[20], 0);
  EXPECT_EQ(scaled[40], 255) << "the world's square is still where it was";
  EXPECT_EQ(scaled[20], 0);
  render.SetFixedPictureScale(0);
  Frame();
  EXPECT_EQ(Row(), sharp) << "back at scale 1, the picture is as before";
}

}  // namespace
}  // namespace engine::test
