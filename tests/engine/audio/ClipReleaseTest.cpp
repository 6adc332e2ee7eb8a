// Letting decoded samples go: a clip decoded from a file drops them and gets
// the very same samples back when it is asked for again or played; a voice
// still mixing the old samples keeps its share; clips that cannot decode again
// (built from samples, streamed) keep what they have.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "tests/engine/audio/OggFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ClipRelease : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("nibblet_clip_release_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string Ogg(const char* name, int frames, int channels = 1, int rate = 22050) {
    const std::string file = (dir / name).string();
    EXPECT_TRUE(testing::WriteOgg(file, frames, channels, rate));
    return file;
  }
};

TEST_F(ClipRelease, ReleasedSamplesComeBackIdenticalAndAPlayingShareSurvives) {
  std::string error;
  auto clip = AudioClip::LoadFile(Ogg("line.ogg", 22050), error);
  ASSERT_TRUE(clip) << error;
  const std::vector<float> first = *clip->GetData();
  const std::size_t bytes = clip->HeldBytes();
  ASSERT_EQ(bytes, first.size() * sizeof(float));
  const auto mixing = clip->GetData();  // what a voice holds while it plays

  EXPECT_TRUE(clip->ReleaseSamples());
  EXPECT_FALSE(clip->HoldsSamples());
  EXPECT_EQ(clip->HeldBytes(), 0u);
  EXPECT_EQ(*mixing, first) << "the voice still mixing keeps its samples";
  EXPECT_EQ(clip->GetSamples(), static_cast<int>(first.size() / 2)) << "the length stays known";

  EXPECT_EQ(*clip->GetData(), first) << "read again, the samples are decoded to the same values";
  EXPECT_TRUE(clip->HoldsSamples());
  EXPECT_EQ(clip->HeldBytes(), bytes);

  // A scene that does not use it releases; one that does has it back at its load.
  clip->OnSceneChanged(false, 1);
  EXPECT_FALSE(clip->HoldsSamples());
  clip->OnSceneChanged(true, 2);
  EXPECT_TRUE(clip->HoldsSamples());
  EXPECT_EQ(*clip->GetData(), first);
}

TEST_F(ClipRelease, ClipsThatCannotDecodeAgainKeepTheirSamples) {
  auto built = AudioClip::FromSamples({0.1f, 0.2f, 0.3f, 0.4f}, 1, 48000);
  EXPECT_FALSE(built->ReleaseSamples());
  built->OnSceneChanged(false, 1);
  EXPECT_EQ(built->GetData()->size(), 8u);

  std::string error;
  auto streamed = AudioClip::LoadFile(Ogg("music.ogg", 48000 * 2, 2, 48000), error, 1.0f);
  ASSERT_TRUE(streamed && streamed->IsStreamed()) << error;
  EXPECT_FALSE(streamed->ReleaseSamples());
  EXPECT_FALSE(streamed->HoldsSamples());
}

TEST_F(ClipRelease, ResourcesHandsOutAReleasedClipWithItsSamplesBack) {
  Ogg("tap.ogg", 4410);
  TypeRegistry registry;
  World world;
  Resources& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()});
  RegisterAudioLoaders(resources);
  auto* clip = resources.Load<AudioClip>("tap");
  ASSERT_TRUE(clip);
  const std::vector<float> first = *clip->GetData();
  clip->ReleaseSamples();
  EXPECT_EQ(resources.Load<AudioClip>("tap"), clip) << "the same instance";
  EXPECT_TRUE(clip->HoldsSamples()) << "back before the caller plays it";
  EXPECT_EQ(*clip->GetData(), first);
}

}  // namespace
}  // namespace engine
