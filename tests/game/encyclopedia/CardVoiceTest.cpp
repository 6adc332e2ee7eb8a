// Reading a card aloud: the lines play one after another with their highlight,
// a line without a voice is skipped, the music is lowered while it speaks and
// given back after (also when the card goes mid-sentence), the speaker button
// starts again from the name, and "Read cards aloud" decides only the opening.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/SettingsStore.h"
#include "engine/ui/PointerEventData.h"
#include "game/encyclopedia/CardSpeakerButton.h"
#include "game/encyclopedia/CardVoice.h"
#include "game/settings/ReadAloudSetting.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using game::CardVoice;

// The card with a voice, its source and four highlights, and a speaker button.
constexpr const char* kVoicedCard = R"({"object": {"id": 1, "name": "VoicedCard", "layer": 5,
  "components": [{"type": "Tab", "tabName": "Tabs/voiced/name"},
    {"type": "AudioSource", "id": 50, "playOnAwake": false},
    {"type": "CardVoice", "id": 51, "link": "voiced", "audioSource": {"ref": 50},
     "highlights": [{"ref": 20}, {"ref": 21}, {"ref": 22}, {"ref": 23}]}],
  "children": [
    {"id": 20, "name": "Highlight0", "layer": 5, "active": false},
    {"id": 21, "name": "Highlight1", "layer": 5},
    {"id": 22, "name": "Highlight2", "layer": 5},
    {"id": 23, "name": "Highlight3", "layer": 5},
    {"id": 30, "name": "SpeakerButton", "layer": 5, "components": [
      {"type": "CircleCollider2D", "radius": 0.7}, {"type": "CardSpeakerButton"}]}]}})";

/// A silent mono 8 kHz WAV of `seconds`.
void WriteWav(const std::filesystem::path& path, float seconds) {
  // An output stream does not create missing folders, so the clip's folder has to exist before the
  // file is opened.
  std::filesystem::create_directories(path.parent_path());
  // The fraction is cut off: 0.5 s gives 4000 frames, which at two bytes each is 8000 bytes of
  // samples.
  const auto frames = static_cast<std::uint32_t>(seconds * 8000);
  std::ofstream out(path, std::ios::binary);
  // Both helpers copy the number's bytes as they lie in memory. WAV fields are little-endian, so
  // the header is only right on a little-endian host.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk,
  // 8 for the data chunk's header, then the samples. For 0.5 s that is 8036.
  u32(36 + frames * 2);
  out << "WAVEfmt ";
  // Format chunk: 16 bytes long, PCM, one channel, 8000 frames a second, 16000 bytes a second
  // (8000 * 2), 2 bytes a frame, 16 bits a sample.
  u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
  out << "data";
  u32(frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) u16(0);
}

struct CardVoiceTest : ::testing::Test {
  cardtest::CardWorld w;
  // Has to stay below `w`: members are built in declaration order, and this one uses its world and
  // folder.
  engine::SettingsStore& store = w.world.AddSystem<engine::SettingsStore>(
      (w.folder.path / "settings.json").string(), w.world.GetLog());
  engine::AudioMixer* mixer = nullptr;

  void SetUp() override {
    const auto resources = w.folder.path / "Resources";
    // The temporary stream closes at the end of this statement, so the card is completely on disk
    // before a test opens it.
    std::ofstream(resources / "Tabs" / "voiced.json") << kVoicedCard;
    // The name and the last two facts have a voice; the first fact has none.
    WriteWav(resources / "Voice" / "en" / "voiced" / "name.wav", 0.5f);
    WriteWav(resources / "Voice" / "en" / "voiced" / "fact2.wav", 1.0f);
    WriteWav(resources / "Voice" / "en" / "voiced" / "fact3.wav", 1.0f);
    engine::RegisterAudioLoaders(w.resources);
    mixer = w.resources.Load<engine::AudioMixer>("AudioMixer");
    // The exposed parameter finds its group by name, so both "VoiceDuck" strings must match.
    // Rebuild comes after both lists have been extended.
    mixer->groups.push_back({.name = "VoiceDuck", .parent = "Master"});
    mixer->exposedParameters.push_back({.name = CardVoice::kDuckParameter, .group = "VoiceDuck"});
    mixer->Rebuild();
  }

  // The odd start value keeps an unwritten result from passing as the unducked 0. EXPECT is used
  // because ASSERT cannot stand in a function that returns a value.
  [[nodiscard]] float Duck() const {
    float value = 12345;
    EXPECT_TRUE(mixer->GetFloat(CardVoice::kDuckParameter, value));
    return value;
  }
  // The returned reference belongs to the opened card, so it must not be used once that card is
  // closed.
  CardVoice& OpenCard() {
    w.Holder().Open("voiced");
    w.Frames(2);  // the card arrives, then starts
    return *w.holder->openedTab->GetComponent<CardVoice>();
  }
  [[nodiscard]] nlohmann::json Snapshot() { return CardVoice::SnapshotJson(w.world); }
};

// The runs add up to about 0.4, 1.0, 2.4 and 3.9 s. With lines of 0.5, 1 and 1 s and a short pause
// between them, these land in the name, in fact2, in fact3 and after the end.
TEST_F(CardVoiceTest, OpeningReadsTheLinesInTurnWithTheirHighlightAndDucksTheMusic) {
  CardVoice& voice = OpenCard();
  ASSERT_TRUE(voice.IsSpeaking());
  w.Frame();  // the clips have loaded
  EXPECT_EQ(Snapshot()["line"], "name");
  EXPECT_EQ(Snapshot()["highlight"], "Highlight0");
  EXPECT_EQ(Snapshot()["clip"], "Voice/en/voiced/name");
  w.Run(0.4f);
  EXPECT_NEAR(Duck(), CardVoice::kDuckVolume, 0.01);
  // After the name and the pause the first fact (no voice) is skipped for the second.
  w.Run(0.6f);
  EXPECT_EQ(Snapshot()["line"], "fact2");
  EXPECT_EQ(Snapshot()["highlight"], "Highlight2");
  // Highlight1 and Highlight3 are not laid out as inactive, so finding them off shows that the
  // voice switched them off.
  for (const char* other : {"Highlight0", "Highlight1", "Highlight3"})
    EXPECT_FALSE(voice.GetGameObject().GetTransform().Find(other)->GetGameObject().IsActiveSelf()) << other;
  w.Run(1.4f);
  EXPECT_EQ(Snapshot()["line"], "fact3");
  w.Run(1.5f);
  EXPECT_FALSE(voice.IsSpeaking());
  EXPECT_TRUE(Snapshot()["highlight"].is_null());
  EXPECT_NEAR(Duck(), 0, 0.01) << "the music comes back when the card has been read";
}

TEST_F(CardVoiceTest, OffStaysSilentOnOpeningAndTheSpeakerButtonStillReadsFromTheName) {
  // Set before the card opens, because the setting is only consulted at the opening.
  ASSERT_TRUE(game::ReadAloudSetting::Set(w.world, false));
  CardVoice& voice = OpenCard();
  w.Run(0.5f);
  EXPECT_FALSE(voice.IsSpeaking());
  EXPECT_NEAR(Duck(), 0, 0.01);
  auto& button = *voice.GetGameObject().GetTransform().Find("SpeakerButton")->GetGameObject()
                      .GetComponent<game::CardSpeakerButton>();
  engine::PointerEventData click;
  button.OnPointerClick(click);
  w.Frame();
  EXPECT_EQ(Snapshot()["line"], "name");
  w.Run(1.2f);
  EXPECT_EQ(Snapshot()["line"], "fact2");
  button.OnPointerClick(click);  // again, mid-fact: back to the name
  w.Frame();
  EXPECT_EQ(Snapshot()["line"], "name");
}

TEST_F(CardVoiceTest, ClosingTheCardMidSentenceGivesTheMusicBack) {
  OpenCard();
  w.Run(0.5f);
  // Without this check the test would also pass if the music had never been lowered.
  ASSERT_NEAR(Duck(), CardVoice::kDuckVolume, 0.01);
  w.holder->Close();
  w.Run(0.5f);
  EXPECT_NEAR(Duck(), 0, 0.01);
  EXPECT_TRUE(Snapshot().is_null());
}

TEST_F(CardVoiceTest, ClosingTheCardLetsItsDecodedLinesGoAndOpeningAgainReadsThemTheSame) {
  OpenCard();
  w.Frame();
  auto* name = w.resources.Load<engine::AudioClip>("Voice/en/voiced/name");
  auto* fact3 = w.resources.Load<engine::AudioClip>("Voice/en/voiced/fact3");
  ASSERT_TRUE(name && fact3);
  // A copy, since closing the card drops the clip's own samples, and the reloaded ones are
  // compared with these below.
  const std::vector<float> samples = *name->GetData();
  w.holder->Close();
  w.Run(0.5f);
  EXPECT_FALSE(name->HoldsSamples());
  EXPECT_FALSE(fact3->HoldsSamples()) << "a line not reached yet goes as well";

  w.holder->Open("voiced");
  w.Frames(2);
  ASSERT_TRUE(w.holder->openedTab);
  CardVoice& again = *w.holder->openedTab->GetComponent<CardVoice>();
  w.Frame();
  EXPECT_EQ(Snapshot()["line"], "name");
  EXPECT_TRUE(name->HoldsSamples());
  EXPECT_EQ(*name->GetData(), samples);
  EXPECT_TRUE(again.IsSpeaking());
}

TEST_F(CardVoiceTest, ASceneThatGoesWithTheSpeakingCardLeavesTheMusicUnducked) {
  OpenCard();
  w.Run(0.5f);
  ASSERT_NEAR(Duck(), CardVoice::kDuckVolume, 0.01);
  // The audio object goes before the card's holder, so giving the music back cannot depend on it.
  // Only one frame follows, which leaves no time for a gradual return.
  w.world.Destroy(w.audio->GetGameObject());
  w.world.Destroy(w.holder->GetGameObject());
  w.Frame();
  EXPECT_NEAR(Duck(), 0, 0.01) << "the mixer outlives the scene";
}

}  // namespace
