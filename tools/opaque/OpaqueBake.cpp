// Bakes the opaque interior of a picture: `nibblet_opaque in.png out.opaque.json`.
// The content bake runs it after each picture is baked (see OpaqueInterior).
#include <cstdio>
#include <fstream>

#include "engine/platform/sdl/SdlPngReader.h"
#include "engine/render/OpaqueInterior.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: nibblet_opaque in.png out.opaque.json\n");
    return 2;
  }
  std::vector<std::uint8_t> rgba;
  engine::IntSize size;
  std::string error;
  if (!engine::SdlPngReader::Read(argv[1], rgba, size, error)) {
    std::fprintf(stderr, "nibblet_opaque: %s\n", error.c_str());
    return 1;
  }
  const auto rects = engine::OpaqueInterior::Find(size.width, size.height, rgba.data(), size.width * 4);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << engine::OpaqueInterior::ToJson(rects);
  if (!out) {
    std::fprintf(stderr, "nibblet_opaque: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
