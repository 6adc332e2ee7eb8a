// A sound that cannot be loaded — no file, or a file that is not a sound — does not stop its
// scene: the source is logged with the file, object and field, and stays silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(MissingClip, SceneLoadsAndTheSourceStaysSilent) {
  // The directory name is fixed, so remove_all first clears what an aborted earlier run may have
  // left.
  const fs::path dir = fs::temp_directory_path() / "nibblet-missing-clip";
  fs::remove_all(dir);
  fs::create_directories(dir / "Resources/Sounds");
  fs::create_directories(dir / "Scenes");
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything loads it.
  std::ofstream(dir / "Resources/Sounds/junk.wav") << "not riff";
  // Both spellings of a clip reference are covered, an object with "asset" and a plain string. Ids
  // 2 and 4 belong to the components, and they are the numbers the log lines must carry.
  std::ofstream(dir / "Scenes/s.json") << R"({"objects": [
    {"id": 1, "name": "Gone", "components": [{"type": "AudioSource", "id": 2, "clip": {"asset": "Sounds/none"}}]},
    {"id": 3, "name": "Junk", "components": [{"type": "AudioSource", "id": 4, "clip": "Sounds/junk"}]}]})";
  World world({.logToStderr = false});
  auto& registry = world.AddSystem<TypeRegistry>();
  // The AudioSource type and the audio loaders are registered before the scene is loaded, so the
  // clips themselves are the one thing that cannot be resolved.
  RegisterAudioTypes(registry);
  auto& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{(dir / "Resources").string()},
                                               (dir / "Scenes").string());
  RegisterAudioLoaders(resources);
  world.GetSceneManager().SetSource(
      [&resources](const std::string& n, std::string& e) { return resources.GetSceneLoader().Prepare(n, e); });

  // The load has to succeed even though neither clip can be loaded.
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  world.Step(1.0f / 60);
  const std::string file = (dir / "Scenes/s.json").string();
  // Each line is expected exactly once, counted after a step, so a message repeated by the first
  // frame would fail.
  for (const char* line : {": object 2, field clip: cannot load asset Sounds/none",
                           ": object 4, field clip: cannot load asset Sounds/junk"})
    EXPECT_EQ(world.GetLog().CountStartingWith(file + line), 1) << line;
  for (const char* name : {"Gone", "Junk"}) {
    auto* source = world.FindGameObject(name)->GetComponent<AudioSource>();
    // An explicit Play must not start either source, so the silence does not depend on
    // playOnAwake.
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << name;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
