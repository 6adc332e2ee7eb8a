// UI types from data: a canvas with a button bound to a method, a toggle in a
// group, a text that a LocalizedText can write into.
#include "UiFixture.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/ITextTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTypes.h"

namespace uitest {
namespace {

// Receives the events the JSON binds by method name: Hit takes no argument, Set takes the toggle's
// new state. values keeps the bools in arrival order, so a test sees both how often Set ran and
// with what.
class Counter : public Component {
 public:
  int hits = 0;
  std::vector<bool> values;
  void Hit() { ++hits; }
  void Set(bool v) { values.push_back(v); }
};

// Fields are built in declaration order: resources takes registry, and loader takes both, so the
// three must stay in this order.
class UiData : public UiTest {
 protected:
  TypeRegistry& registry = world.AddSystem<TypeRegistry>();
  Resources& resources = world.AddSystem<Resources>(world, registry, std::vector<std::string>{});
  SceneLoader loader{registry, resources, ""};

  // Registration comes before any Build call, because the JSON names types and bound methods by
  // these strings.
  UiData() {
    RegisterUiTypes(registry);
    registry.Component<Counter>("Counter").Method("Hit", &Counter::Hit).Method("Set", &Counter::Set);
  }
  GameObject& Build(const char* json) {
    world.BeginConstruction();
    GameObject& go = loader.BuildObject(world, Json::parse(json), "test.json", nullptr);
    world.EndConstruction();
    return go;
  }
};

// Ids tie the JSON together: the Counter has id 9, and both onClick and onValueChanged name 9 as
// their target.
TEST_F(UiData, AButtonFromDataCallsItsBoundMethodWhenClicked) {
  GameObject& root = Build(R"({
    "id": 1, "name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 2,
                    "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1920, 1080]},
                   {"type": "Counter", "id": 9}, {"type": "ToggleGroup", "id": 7}],
    "children": [
      {"id": 2, "name": "Play", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [10, 10], "sizeDelta": [200, 100]},
        {"type": "Image", "id": 3, "color": "#ff8000"},
        {"type": "Button", "targetGraphic": {"ref": 3}, "onClick": [{"target": 9, "method": "Hit"}]}]},
      {"id": 4, "name": "Music", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [400, 10], "sizeDelta": [100, 100]},
        {"type": "Image"},
        {"type": "Toggle", "isOn": true, "group": {"ref": 7}, "onValueChanged": [{"target": 9, "method": "Set"}]},
        {"type": "Text", "text": "Music", "fontSize": 30, "alignment": "MiddleCenter"}]}
    ]})");
  auto* counter = root.GetComponent<Counter>();
  EXPECT_EQ(root.GetComponent<Canvas>()->sortingOrder, 2);
  // Play covers x 10 to 210 and y 10 to 110, so (20, 20) is inside it. Press and release each run
  // a frame and land on the same object, which gives one click.
  MouseDown({20, 20});
  MouseUp({20, 20});
  EXPECT_EQ(counter->hits, 1);
  auto* toggle = root.GetChild(1)->GetComponent<Toggle>();
  EXPECT_EQ(toggle->GetGroup(), root.GetComponent<ToggleGroup>());
  auto* mark = root.GetChild(1)->GetComponent<ITextTarget>();
  ASSERT_NE(mark, nullptr);
  mark->SetLocalizedText("Musique");
  EXPECT_EQ(root.GetChild(1)->GetComponent<Text>()->GetText(), "Musique");
  // The toggle starts on and is alone in its group, so the group must allow having none on before
  // a click can turn it off.
  root.GetComponent<ToggleGroup>()->allowSwitchOff = true;
  MouseDown({410, 20});
  MouseUp({410, 20});
  // The single entry comes from the click; loading isOn as true did not call Set.
  EXPECT_EQ(counter->values, std::vector<bool>{false});
}

// In the JSON the key "type" already names the component, so the image's own type field is set
// through "imageType".
TEST_F(UiData, AnImageIsSlicedFromDataThroughItsTypeAliasAndCloningKeepsIt) {
  GameObject& board = Build(R"({"id": 1, "name": "Board", "components": [{"type": "RectTransform"},
    {"type": "Image", "imageType": "Sliced", "border": {"left": 4, "bottom": 4, "right": 4, "top": 4}}]})");
  EXPECT_EQ(board.GetComponent<Image>()->type, Image::Type::Sliced);
  GameObject* copy = resources.Instantiate(board);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Image>()->type, Image::Type::Sliced);
}

TEST_F(UiData, UnknownFieldsAreRefused) {
  EXPECT_THROW(Build(R"({"id": 1, "components": [{"type": "ScrollRect", "speed": 3}]})"), LoadError);
}

}  // namespace
}  // namespace uitest
