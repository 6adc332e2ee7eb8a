// Sounds played by animation events: a child found by name or relative path
// plays, a name without child or without audio source plays nothing and is
// looked up only once, and a clip's event reaches PlayAudio with its argument.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"
#include "game/Registry.h"
#include "game/interaction/AnimationAudioTrigger.h"
#include "tests/game/camera/PlayWorld.h"

namespace {

using game::AnimationAudioTrigger;

struct AudioTriggerWorld : ::testing::Test {
  engine::World world{{.logToStderr = false}};
  std::unique_ptr<engine::AudioClip> clip = playtest::SilentClip(1);
  engine::GameObject& owl = world.CreateGameObject("Owl");
  AnimationAudioTrigger& trigger = owl.AddComponent<AnimationAudioTrigger>();

  /// A child (or grandchild, by "Parent/Child") of the owl with a silent audio source.
  engine::AudioSource& Source(const std::string& name, engine::GameObject* parent = nullptr) {
    auto& s = world.CreateGameObject(name, parent ? parent : &owl).AddComponent<engine::AudioSource>();
    s.playOnAwake = false;
    s.clip = clip.get();
    return s;
  }
};

TEST_F(AudioTriggerWorld, PlaysAChildByNameOrPath) {
  engine::AudioSource& hoot = Source("Hoot");
  auto& sounds = world.CreateGameObject("Sounds", &owl);
  engine::AudioSource& wings = Source("Wings", &sounds);
  trigger.PlayAudio("Hoot");
  trigger.PlayAudio("Sounds/Wings");
  EXPECT_TRUE(hoot.IsPlaying());
  EXPECT_TRUE(wings.IsPlaying());
  // A second call restarts the cached source.
  const auto generation = hoot.GetPlayGeneration();
  trigger.PlayAudio("Hoot");
  EXPECT_EQ(hoot.GetPlayGeneration(), generation + 1);
}

TEST_F(AudioTriggerWorld, AMissIsRememberedAndPlaysNothing) {
  world.CreateGameObject("Silent", &owl);  // a child without audio source
  for (const char* name : {"Missing", "Silent"}) {
    SCOPED_TRACE(name);
    trigger.PlayAudio(name);
    ASSERT_TRUE(trigger.audioSources.contains(name));
    EXPECT_FALSE(trigger.audioSources.at(name));
  }
  // A matching child appearing later is not looked up again.
  engine::AudioSource& late = Source("Missing");
  trigger.PlayAudio("Missing");
  EXPECT_FALSE(late.IsPlaying());
  EXPECT_EQ(trigger.audioSources.size(), 2u);
}

TEST_F(AudioTriggerWorld, AnAnimationEventCallsPlayAudioWithItsArgument) {
  game::RegisterAllTypes(world.AddSystem<engine::TypeRegistry>());
  engine::AudioSource& hoot = Source("Hoot");
  engine::AnimationClip anim;
  anim.length = 0.5f;
  anim.events.push_back({.time = 0.05f, .function = "PlayAudio", .arg = std::string("Hoot")});
  auto controller = playtest::MakeController({}, {});
  controller->layers.front().states.front().clip = &anim;
  owl.AddComponent<engine::Animator>().controller = controller.get();
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
  EXPECT_TRUE(hoot.IsPlaying());
  EXPECT_FALSE(world.GetLog().Contains("Animation event 'PlayAudio' has no receiver on 'Owl'"));
}

}  // namespace
