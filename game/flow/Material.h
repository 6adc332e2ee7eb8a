#pragma once
// Material: how a screen overlay is drawn. The fade material ("AutoFade", a
// data asset {"type": "Material"}) is unlit: it draws the quad's own colour
// with alpha blending on top of everything, which is what the renderer's
// full-screen quad does; `shader` names that shading for content authors.
#include <string>

#include "engine/data/Asset.h"

namespace game {

class Material : public engine::Asset {
 public:
  /// Name of the shading; the game draws every overlay unlit with vertex colour and alpha.
  std::string shader = "Unlit/VertexColor";
};

}  // namespace game
