/*
 * Takes the pixel scale from the length of the mapped y axis.
 */
#include "engine/render/RenderContext.h"

#include <cmath>

namespace engine {

float WorldToPixels::PixelsPerUnit() const { return std::sqrt(m01 * m01 + m11 * m11); }

}  // namespace engine
