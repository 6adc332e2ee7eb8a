#pragma once
// TextAnchor: where a text block sits relative to its point or rectangle; the
// horizontal part also aligns the lines of wrapped text.
namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

/// 0 left, 0.5 centre, 1 right.
[[nodiscard]] inline constexpr float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// 0 bottom, 0.5 middle, 1 top.
[[nodiscard]] inline constexpr float AnchorY(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
