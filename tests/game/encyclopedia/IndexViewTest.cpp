// The index view: one view for the run, the list under letter headings by the
// language's rules (and none in Chinese, Japanese and Korean, which keep the
// order), the covered switch frame by frame, the card beside the list (the
// latest request wins, a missing or sceneless card), and the list height by
// the screen's shape and safe area.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/encyclopedia/IndexButton.h"
#include "game/encyclopedia/IndexLetter.h"
#include "game/encyclopedia/OpenIndexButton.h"
#include "game/encyclopedia/Tab.h"
#include "game/flow/AutoFade.h"
#include "tests/game/encyclopedia/IndexFixture.h"

namespace indextest {
namespace {

using game::Index::IndexView;
using Rows = std::vector<std::string>;

class IndexViewTest : public IndexTest {
 protected:
  static constexpr float kDt = 0.0625f;  // exact in binary: four frames make the 0.25 s half below
  IndexView* view = nullptr;
  // The view's sound source has no clip in the template; this one lets IsPlaying tell whether
  // choosing a card made a sound.
  std::unique_ptr<engine::AudioClip> click = engine::AudioClip::FromSamples(std::vector<float>(4800, 0.1f), 1,
                                                                            engine::AudioClip::kFrequency, "click");

  // The forest is loaded first so that the interface camera and the character exist when the view
  // is made. With a fade of 0.25 s, each step of kDt moves the cover's alpha by 0.0625 / 0.25 =
  // 0.25.
  void Open() {
    LoadForest();
    view = MakeView();
    ASSERT_NE(view, nullptr);
    view->fadeDuration = 0.25f;
    view->tabOpenSource->clip = click.get();
  }
  [[nodiscard]] Rows RowsNow() { return Snapshot()["rows"].get<Rows>(); }
  [[nodiscard]] bool Shown() { return Snapshot()["shown"].get<bool>(); }
  [[nodiscard]] std::vector<game::Tab*> Cards() { return view->tabRoot->GetComponentsInChildren<game::Tab>(true); }
  /// Shows the index through its whole fade.
  void ShowIndex() {
    Manager().Open(true);
    // A whole switch takes ten frames: four up, two covered, four down. Twelve leave two to spare.
    Frames(12, kDt);
  }
  engine::Button& Entry(const std::string& link) {
    for (auto& b : view->indexButtons)
      if (b->tabLink == link) return *b->button;
    // An unknown link fails the test, but a reference must still be returned, so the first entry
    // stands in. The list must not be empty.
    ADD_FAILURE() << link;
    return *view->indexButtons.front()->button;
  }
};

TEST_F(IndexViewTest, TheFirstViewStaysForTheRunAndLaterCopiesRemoveThemselves) {
  EXPECT_TRUE(IndexView::SnapshotJson(world).is_null());
  Open();
  // A Ref turns null when its object is destroyed, so the check after the next frame shows that
  // the copy removed itself.
  engine::Ref<engine::GameObject> copy = &MakeView()->GetGameObject();
  Frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(IndexView::Instance(world), view);
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("meadow"));
  EXPECT_EQ(IndexView::Instance(world), view) << "kept across scene loads";
  EXPECT_EQ(Snapshot()["entries"].size(), kLinks.size());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(view->fader->GetGameObject().IsActiveSelf());
}

// The names are sorted by the rules of the language, and a heading is put in wherever the letter
// differs from that of the entry before. The expected rows therefore test the sorting and the
// letter rules together.
TEST_F(IndexViewTest, TheForestIsListedUnderTheLettersOfEachLanguage) {
  struct Case {
    const char* code;
    Rows rows;
  };
  const std::vector<Case> cases{
      {"en", {"C", "Cep", "Cockchafer", "H", "Hedgehog", "O", "Owl", "P", "Poplar", "S", "Snail", "Squirrel"}},
      {"cs", {"H", "hlemýžď", "hřib", "CH", "chroust", "J", "ježek", "S", "sova", "T", "topol", "V", "veverka"}},
      {"es-ES", {"A", "Abejorro", "Álamo", "Ardilla", "B", "Boleto", "Búho", "C", "Caracol", "E", "Erizo"}},
      {"hu", {"B", "bagoly", "C", "cserebogár", "E", "éti csiga", "M", "mókus", "N", "nyárfa", "S", "sün", "V",
              "vargánya"}},
      {"de", {"E", "Eichhörnchen", "Eule", "I", "Igel", "M", "Maikäfer", "P", "Pappel", "S", "Schnecke", "Steinpilz"}},
      // No folding outside the rules: French "É" is a heading of its own.
      {"fr", {"C", "Cèpe", "Chouette", "É", "Écureuil", "E", "Escargot", "H", "Hanneton", "Hérisson", "P", "Peuplier"}},
      {"ru", {"Б", "Белка", "Белый гриб", "Ё", "Ёж", "М", "Майский жук", "С", "Сова", "Т", "Тополь", "У", "Улитка"}},
  };
  Open();
  for (const Case& c : cases) {
    loc.SetCurrentLanguageCode(c.code, false);
    // Checked twice: at once, when the replaced headings may still be waiting for destruction and
    // must not be counted, and again after a frame has removed them.
    EXPECT_EQ(RowsNow(), c.rows) << c.code;
    Frame();
    EXPECT_EQ(RowsNow(), c.rows) << c.code << " once the old headings are gone";
  }
  // Russian was the last case, so the snapshot holds its headings, and the first entry is the
  // squirrel, "Белка".
  auto snap = Snapshot();
  EXPECT_EQ(snap["headings"], nlohmann::json({"Б", "Ё", "М", "С", "Т", "У"}));
  EXPECT_EQ(snap["entries"][0], "IndexButton_squirrel");
}

TEST_F(IndexViewTest, TheLetterRulesAreExactAndCaseSensitive) {
  EXPECT_TRUE(loc.AddSourceFromCsv("rules",
                                   "Key,Czech[cs],Hungarian[hu],Spanish[es-ES],English[en]\n"
                                   "r/1,c,Alma,Abeja,x\nr/2,cibule,Ász,Álamo,y\nr/3,chata,eper,Árbol,z\n"
                                   "r/4,Chrám,éti,Bota,w\nr/5,,,,\n"));
  // Set before Open, because the view builds its entries from this shared list when it is made.
  Manager().tabLinks = {{"r/1", "one"}, {"r/2", "two"}, {"r/3", "three"}, {"r/4", "four"}, {"r/5", "five"}};
  struct Case {
    const char* code;
    Rows rows;
  };
  // A heading depends only on the entry before it, so a letter can come twice. In Czech "chata"
  // sorts after "cibule" and opens CH; "Chrám" follows it but counts as C, which opens a second C.
  const std::vector<Case> cases{
      // "c" alone stays "c"; "Ch" is not the digraph.
      {"cs", {"", "C", "c", "cibule", "CH", "chata", "C", "Chrám"}},
      // "Á" gets its own heading after "A"; lower-case "é" joins "e".
      {"hu", {"", "A", "Alma", "Á", "Ász", "E", "eper", "éti"}},
      {"es-ES", {"", "A", "Abeja", "Álamo", "Árbol", "B", "Bota"}},
  };
  Open();
  for (const Case& c : cases) {
    loc.SetCurrentLanguageCode(c.code, false);
    EXPECT_EQ(RowsNow(), c.rows) << c.code;
  }
}

TEST_F(IndexViewTest, JapaneseChineseAndKoreanDropTheHeadingsAndKeepTheOrder) {
  Open();
  loc.SetCurrentLanguageCode("cs", false);
  Frame();
  // The Czech order is snail, cep, cockchafer, hedgehog, owl, poplar, squirrel. Sorted by its own
  // rules, Japanese would put the cockchafer second, so the cep in that place shows that no new
  // sort took place.
  auto order = Snapshot()["entries"];
  const std::vector<std::pair<const char*, Rows>> cases{
      {"ja", {"カタツムリ", "ヤマドリタケ", "コフキコガネ", "ハリネズミ", "フクロウ", "ポプラ", "リス"}},
      {"zh-CN", {"蜗牛", "牛肝菌", "金龟子", "刺猬", "猫头鹰", "杨树", "松鼠"}},
      {"ko", {"달팽이", "그물버섯", "풍뎅이", "고슴도치", "올빼미", "포플러", "다람쥐"}},
  };
  for (auto& [code, rows] : cases) {
    loc.SetCurrentLanguageCode(code, false);
    // One frame lets the headings of the previous language be destroyed before the rows are read.
    Frame();
    EXPECT_EQ(RowsNow(), rows) << code;
    EXPECT_EQ(Snapshot()["entries"], order) << code << ": the Czech order stays";
    EXPECT_TRUE(Snapshot()["headings"].empty()) << code;
  }
}

// Opening only starts the switch. The index becomes visible under a full cover, so the change
// itself is not seen, and the cover then fades away.
TEST_F(IndexViewTest, ShowingPassesThroughTheCoverFrameByFrame) {
  Open();
  Manager().Open(true);
  struct Step {
    float alpha;
    bool faderOn, shown, interactable;
  };
  // Four frames up, two covered, the switch at the end of the second, four frames down.
  const std::vector<Step> expected{{0.25f, true, false, false}, {0.5f, true, false, false},
                                   {0.75f, true, false, false}, {1, true, false, false},
                                   {1, true, false, false},    {1, true, true, true},
                                   {0.75f, true, true, true},  {0.5f, true, true, true},
                                   {0.25f, true, true, true},  {0, false, true, true}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Row i is the state after frame i + 1: the alpha reaches 1 on frame 4, the index is shown on
    // frame 6, and on frame 10 the alpha is 0 and the fader goes off.
    Frame(kDt);
    const Step& e = expected[i];
    EXPECT_FLOAT_EQ(view->fader->color.a, e.alpha) << "frame " << i + 1;
    EXPECT_EQ(view->fader->GetGameObject().IsActiveSelf(), e.faderOn) << "frame " << i + 1;
    EXPECT_EQ(view->faderBlocker->IsActiveSelf(), e.faderOn) << "the fader takes presses, frame " << i + 1;
    EXPECT_EQ(Shown(), e.shown) << "frame " << i + 1;
    EXPECT_EQ(view->canvasGroup->interactable, e.interactable) << "frame " << i + 1;
  }
  // The first opening shows the first card of the list, without the choosing sound.
  EXPECT_EQ(view->openedTabLink, "cep");
  ASSERT_EQ(Cards().size(), 1u);
  EXPECT_FALSE(view->tabOpenSource->IsPlaying());
  EXPECT_TRUE(view->sceneButton->GetGameObject().IsActiveSelf());
  EXPECT_EQ(view->sceneButtonIndex->GetText(), "1");
  EXPECT_EQ(view->sceneButtonLabel->GetText(), "Forest");
}

TEST_F(IndexViewTest, ASceneChangeHidesAtOnceEvenDuringAFade) {
  Open();
  ShowIndex();
  ASSERT_TRUE(Shown());
  // Raises the event by hand in place of a real scene change. The view answers within the call, so
  // no frame is needed before the check.
  game::AutoFade::FadeOutCompleted(world).Invoke();
  EXPECT_FALSE(Shown()) << "at once";
  Manager().Open(true);
  // Two frames bring the cover to half. The event must also stop the running switch, or its later
  // step would show the index after all.
  Frames(2, kDt);
  game::AutoFade::FadeOutCompleted(world).Invoke();
  EXPECT_FALSE(view->fader->GetGameObject().IsActiveSelf());
  Frames(12, kDt);
  EXPECT_FALSE(Shown()) << "the interrupted opening never shows the index";
}

TEST_F(IndexViewTest, OverlappingSwitchesLeaveTheVisibilityOfTheLastSwitch) {
  Open();
  Manager().Open(true);
  Frames(2, kDt);
  view->closeButton->Press();
  // The button press does nothing because the canvas group is not interactable until the switch
  // step; a direct call to Open is not held back by that.
  EXPECT_FALSE(view->canvasGroup->interactable) << "the close press is refused while fading";
  Manager().Open(false);  // its switch step comes two frames after the opening's
  // The opening switches on frame 6 and the closing, begun after frame 2, on frame 8. This stops
  // at frame 7, between the two, and the next two frames pass the second switch.
  Frames(5, kDt);
  EXPECT_TRUE(Shown());
  Frames(2, kDt);
  EXPECT_FALSE(Shown());
  Frames(10, kDt);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(view->fader->GetGameObject().IsActiveSelf());
}

TEST_F(IndexViewTest, ReopeningShowsTheCardLeftAndChoosingReloadsWithSound) {
  Open();
  ShowIndex();
  engine::Ref<game::Tab> first = Cards()[0];
  Entry("owl").Press();
  EXPECT_TRUE(view->tabOpenSource->IsPlaying());
  // Destruction is only requested here, so the old card can still be read in this frame. The new
  // one arrives with the next frame, and until then openedTab is null.
  EXPECT_TRUE(first->GetGameObject().IsDestroyRequested()) << "the old card goes at once";
  EXPECT_FALSE(view->openedTab);
  Frame(kDt);
  ASSERT_EQ(Cards().size(), 1u);
  engine::Ref<game::Tab> owl = Cards()[0];
  // The owl is at 0 in the authored order and at 3 in the English one, so the lookup works
  // whichever of the two the buttons are kept in.
  auto owlLabel = view->indexButtons[0]->tabLink == "owl" ? view->indexButtons[0] : view->indexButtons[3];
  EXPECT_EQ(owlLabel->label->color, view->highlightedButtonColor);
  view->closeButton->Press();
  Frames(12, kDt);
  // Closing only makes the card inactive, which is why reopening can show the same object without
  // loading it again.
  EXPECT_FALSE(owl->GetGameObject().IsActiveInHierarchy());
  ShowIndex();
  EXPECT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Cards()[0], owl.Get()) << "the same card, shown again";
  EXPECT_TRUE(owl->GetGameObject().IsActiveInHierarchy());
  Entry("owl").Press();
  Frame(kDt);
  ASSERT_EQ(Cards().size(), 1u);
  EXPECT_NE(Cards()[0], owl.Get()) << "choosing the shown card loads it again";
}

TEST_F(IndexViewTest, OnlyTheLatestCardRequestIsShown) {
  Open();
  ShowIndex();
  std::vector<std::string> opened;
  auto listen = view->TabOpened.AddListener([&](game::Tab&, const std::string& link) { opened.push_back(link); });
  // Both requests fall in the same frame. The first is dropped before its card is made: no card is
  // left over from it and TabOpened is not raised for it.
  view->OpenTab("owl", true);
  view->OpenTab("poplar", true);
  Frames(3, kDt);
  ASSERT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Cards()[0]->tabName, "poplar");
  EXPECT_EQ(opened, (std::vector<std::string>{"poplar"}));
  // The number 3 comes from the meadow's settings, so the scene button follows the latest request
  // as well.
  EXPECT_EQ(view->sceneButtonIndex->GetText(), "3");
}

TEST_F(IndexViewTest, AMissingOrScenelessCardShowsNoSceneButton) {
  WriteCard("nowhere", "", "");
  Open();
  ShowIndex();
  view->OpenTab("nothing", true);
  Frame(kDt);
  EXPECT_TRUE(Logged("Cannot load resource Tabs/nothing"));
  EXPECT_TRUE(Cards().empty());
  // A failed load removes the old card but leaves the scene button as it was. With no card open,
  // pressing it must not leave a pending move.
  EXPECT_EQ(view->sceneButtonIndex->GetText(), "1") << "the previous card's scene stays";
  view->sceneButton->Press();
  EXPECT_EQ(Manager().tabToTeleport, "");
  view->OpenTab("nowhere", true);
  Frame(kDt);
  EXPECT_EQ(Cards().size(), 1u);
  // This card loads but has no scene settings, so the button is hidden instead of keeping the
  // forest's number.
  EXPECT_FALSE(view->sceneButton->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(Logged("Card nowhere has no scene settings"));
}

TEST_F(IndexViewTest, TheSceneButtonCarriesTheCharacterToTheCardsPlace) {
  Open();
  ShowIndex();
  Entry("snail").Press();
  // The card is loaded during this frame; the scene button needs it to know where to go.
  Frame(kDt);
  view->sceneButton->Press();
  // The snail is the third placement of the forest: 4 + 1 + 1 = 6. The scene stays the same, so
  // the character has moved by the time the press returns, while the index still has to fade out.
  EXPECT_EQ(CharacterPosition(), (engine::Vector3{6, 0, 0}));
  Frames(12, kDt);
  EXPECT_FALSE(Shown());
}

TEST_F(IndexViewTest, AnEmptyListOpensWithoutACard) {
  // Written before Open, since the view loads the index file as it is made. With no first entry
  // there is no card to open, yet the index still shows.
  WriteIndex({});
  Open();
  ShowIndex();
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Cards().empty());
  EXPECT_TRUE(Snapshot()["rows"].empty());
}

TEST_F(IndexViewTest, TheBookButtonSoundsAndOpensTheIndexUnderTheCameraItWasPlacedUnder) {
  Write("Test/Book.json", R"({"object": {"id": 1, "layer": 5, "components": [{"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceCamera"}],
    "children": [{"id": 2, "layer": 5, "components": [{"type": "RectTransform"}, {"type": "Image", "raycastTarget": true},
      {"type": "AudioSource", "playOnAwake": false},
      {"type": "OpenIndexButton", "indexManager": {"asset": "Index/IndexManager"}}]}]}})");
  Open();
  auto* gui = world.FindGameObject("GUI Camera");
  // The book's canvas names no camera in its template. Placing it under the interface camera's
  // transform is what gives it one.
  auto* book = resources.Instantiate("Test/Book", &gui->GetTransform());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->GetComponent<engine::Canvas>()->worldCamera.Get(), gui->GetComponent<engine::Camera>());
  auto* button = book->GetComponentInChildren<game::OpenIndexButton>();
  // The template does not set the button's audioSource either; the button has it by now, and only
  // the clip is added.
  button->audioSource->clip = click.get();
  engine::PointerEventData press;
  // Called directly, without a raycast. The sound and the fader both start within the call, before
  // a frame has run.
  button->OnPointerDown(press);
  EXPECT_TRUE(button->audioSource->IsPlaying());
  EXPECT_TRUE(view->fader->GetGameObject().IsActiveSelf()) << "the index starts to show";
  Frames(12, kDt);
  EXPECT_TRUE(Shown());
}

TEST_F(IndexViewTest, TheListHeightFollowsTheScreenShapeAndTheSafeArea) {
  struct Case {
    float aspect, topInset, height;
  };
  // The height grows in a straight line with the aspect: from 4:3 to 16:9 it gains 23, and from
  // 16:9 to 21:9 another 28.75, giving -130 + 28.75 = -101.25. An inset of 40 is added on top,
  // which makes -61.25.
  const std::vector<Case> cases{{4.0f / 3, 0, -153}, {16.0f / 9, 0, -130}, {4.0f / 3, 40, -113},
                                {16.0f / 9, 40, -90}, {21.0f / 9, 40, -61.25f}};
  Open();
  auto* camera = world.FindGameObject("GUI Camera")->GetComponent<engine::Camera>();
  for (const Case& c : cases) {
    camera->aspect = c.aspect;
    platform.topInset = c.topInset;
    // The height is set as the opening starts, so it is read before any frame. The frames at the
    // end of the loop let the fade finish before the next case.
    Manager().Open(true);
    EXPECT_NEAR(view->viewportRect->sizeDelta.y, c.height, 0.01f) << c.aspect << " " << c.topInset;
    EXPECT_EQ(view->viewportRect->sizeDelta.x, -20) << "the width stays";
    Frames(12, kDt);
  }
  EXPECT_EQ(view->canvas->worldCamera.Get(), camera) << "the interface camera draws the index";
  engine::Vector3 card = view->tabRoot->GetTransform().GetPosition();
  // Measured from the interface camera at (0, 500), the card stands 3 units to the left and 0.7
  // below.
  EXPECT_FLOAT_EQ(card.x, -3);
  EXPECT_FLOAT_EQ(card.y, 499.3f);
}

}  // namespace
}  // namespace indextest
