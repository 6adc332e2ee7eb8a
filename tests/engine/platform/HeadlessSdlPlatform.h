#pragma once
// A headless SDL platform of a given size for tests that draw through the
// software renderer and read the pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Platform.h"

namespace engine {

inline std::unique_ptr<Platform> MakeHeadlessSdlPlatform(int width, int height) {
  std::string error;
  auto platform = CreateSdlPlatform(PlatformDef{.width = width, .height = height, .headless = true}, error);
  EXPECT_TRUE(platform) << error;
  return platform;
}

}  // namespace engine
