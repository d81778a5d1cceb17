/*
 * Takes layouts from JSON text to live object trees and compares the result with the text. The
 * fixture writes a small content directory, opens it as the current asset store and loads one
 * layout through it; the tests then instantiate that layout, or parse short texts of their own.
 * JSON reaches the component types declared here through the names and fields registered in the
 * TW_DEFINE_TYPE blocks at the end, so a field and its registration have to change together.
 * Problems are checked through the log, whose messages and counts are part of what the tests
 * expect.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Image.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Ptr;
using engine::Transform;

struct Marker : engine::Behaviour {
  TW_TYPE(Marker, engine::Behaviour)
  int id = 0;
};

// The fields cover the different ways a value can arrive: a plain number, a key left out (title),
// objects and components named by path, a component named by type, a path that leads nowhere, and
// an asset address.
struct Holder : engine::Behaviour {
  TW_TYPE(Holder, engine::Behaviour)
  int count = 5;
  std::string title = "untitled";
  Ptr<GameObject> target;
  Ptr<Marker> marker;
  Ptr<Transform> panel;
  Ptr<engine::Component> self;
  Ptr<Marker> missing;
  std::shared_ptr<engine::TextAsset> text;
  // Not registered as a field below, so Awake is what sets it to true, not the JSON.
  bool boundInAwake = false;

 protected:
  // Samples the references at the moment Awake runs; checking them after Instantiate couldn't tell
  // early binding from late. The pointer called missing stays out of the condition because it is
  // null on purpose and would keep the flag false.
  void Awake() override {
    Behaviour::Awake();
    boundInAwake = target && marker && panel && text;
  }
};

// The default pivot differs from the [0, 1] in the dialog, so a pivot that was never read can't
// pass for one that was.
struct PanelTransform : Transform {
  TW_TYPE(PanelTransform, Transform)
  engine::Vector2 pivot{0.5f, 0.5f};
};

// Button carries two Markers, one under the full registered name with id 4 and one under the short
// name with id 5, which tests both spellings and the choice between them. Nowhere and
// NoSuchComponent are deliberate mistakes whose messages the first test looks for. Reference paths
// start with the root's own name.
constexpr const char* kDialog = R"({
  "name": "Dialog",
  "transform": {"localPosition": [1, 2, 0], "localScale": [2, 2, 1]},
  "components": [
    {"type": "Holder", "count": 9, "target": "Dialog/Panel/Button", "marker": "Dialog/Panel/Button",
     "panel": "Dialog/Panel", "self": "Dialog:Holder", "missing": "Dialog/Nowhere", "text": "Notes/Readme"},
    {"type": "NoSuchComponent"}
  ],
  "children": [
    {"name": "Panel", "transform": {"type": "PanelTransform", "pivot": [0, 1], "localEulerAngles": [0, 0, 90]},
     "children": [
       {"name": "Button", "components": [{"type": "test.layout.Marker", "id": 4}, {"type": "Marker", "id": 5}]},
       {"name": "Hidden", "active": false, "components": [{"type": "Marker"}]},
       {"name": "Off", "layer": 5, "tag": "Finish", "components": [{"type": "Marker", "enabled": false}]}
     ]}
  ]
})";

class LayoutTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The address is what loads and references use, while the file path is relative to the content
    // directory and has to match the names written just below.
    content.Write("catalog.json", R"({"assets": [
      {"address": "Layouts/Dialog", "file": "Layouts/Dialog.layout.json", "type": "Layout"},
      {"address": "Notes/Readme", "file": "Notes/Readme.txt", "type": "TextAsset"}]})");
    content.Write("Layouts/Dialog.layout.json", kDialog);
    content.Write("Notes/Readme.txt", "hello");
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    auto handle = engine::Assets::LoadAsync<engine::Layout>("Layouts/Dialog");
    // The load is given one frame to finish; the status is asserted before Result is read, so a
    // failed load stops here with its error text.
    Step();
    ASSERT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << handle.Error();
    layout = handle.Result();
  }

  tw::test::TempContent content;
  std::shared_ptr<engine::Layout> layout;
};

// Goes through the dialog from the root down. The two deliberate mistakes in it must leave a
// message and a null pointer, not stop the tree from being built.
TEST_F(LayoutTest, InstantiateBuildsTheTreeAndBindsFieldsBeforeAwake) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* dialog = layout->Instantiate(parent->transform());
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Name(), "Dialog");
  EXPECT_EQ(dialog->ParentObject(), parent);
  EXPECT_EQ(dialog->transform()->LocalPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(dialog->transform()->LocalScale(), engine::Vector3(2, 2, 1));

  auto* holder = dialog->GetComponent<Holder>();
  ASSERT_TRUE(holder);
  EXPECT_EQ(holder->count, 9);
  EXPECT_EQ(holder->title, "untitled") << "a missing key keeps the constructor's default";
  // Find starts below the transform it is called on, so the path leaves out "Dialog", unlike the
  // paths in the JSON.
  GameObject* button = dialog->transform()->Find("Panel/Button")->gameObject();
  EXPECT_EQ(holder->target.Get(), button) << "an object by path";
  ASSERT_TRUE(holder->marker);
  EXPECT_EQ(holder->marker->id, 4) << "a component by path: the first of its type on the node";
  EXPECT_EQ(holder->self.Get(), holder) << "a component named by type after the path";
  ASSERT_TRUE(holder->text) << "an asset by address";
  EXPECT_EQ(holder->text->Text(), "hello");
  EXPECT_TRUE(holder->boundInAwake) << "references are bound before Awake runs";
  EXPECT_FALSE(holder->missing);
  // The message names Marker because that is the type the pointer is declared with.
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "reference 'Dialog/Nowhere' names no Marker"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "unknown type 'NoSuchComponent'"));

  // The field is declared as a plain Transform pointer, so the cast succeeds only if the layout
  // really created the derived type.
  auto* panel = dynamic_cast<PanelTransform*>(holder->panel.Get());
  ASSERT_TRUE(panel) << "the transform's type is resolved by name";
  EXPECT_EQ(panel->pivot, engine::Vector2(0, 1));
  EXPECT_NEAR(panel->LocalEulerAngles().z, 90.0f, 1e-3f);

  // Hidden and Off differ: an inactive object keeps its Marker from awaking, whereas Off stays
  // active and has just the component disabled.
  GameObject* hidden = panel->Find("Hidden")->gameObject();
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_FALSE(hidden->GetComponent<Marker>()->HasAwoken());
  GameObject* off = panel->Find("Off")->gameObject();
  EXPECT_FALSE(off->GetComponent<Marker>()->Enabled());
  EXPECT_EQ(off->Layer(), 5);
  EXPECT_EQ(off->Tag(), "Finish");
  EXPECT_EQ(button->GetComponents<Marker>().size(), 2u);
}

TEST_F(LayoutTest, EachInstancePointsIntoItsOwnCopy) {
  GameObject* first = layout->Instantiate();
  GameObject* second = layout->Instantiate();
  auto* a = first->GetComponent<Holder>();
  auto* b = second->GetComponent<Holder>();
  ASSERT_TRUE(a && b && a->target && b->target);
  EXPECT_NE(a->target.Get(), b->target.Get());
  // Being different objects isn't enough: the second target must also sit under the second root,
  // not in some other tree.
  EXPECT_EQ(b->target->transform()->Root(), second->transform());
  EXPECT_EQ(a->text, b->text) << "assets are shared";
}

TEST_F(LayoutTest, TheTypeKeyNamesTheComponentAndSetsNoFieldOfIt) {
  // The component's name must not reach a field of the component.
  std::string error;
  auto image = engine::Layout::Parse(
      R"({"name": "Picture", "transform": {"type": "RectTransform"}, "components": [{"type": "engine.Image"}]})", error);
  ASSERT_TRUE(image) << error;
  GameObject* go = image->Instantiate();
  ASSERT_TRUE(go && go->GetComponent<engine::Image>());
  // The check is indirect: a type key passed on to the component's fields would have to show up as
  // a warning.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
}

// Tests both sides of the nesting limit. With a limit of 256, fits is (256 - 1) / 2 = 127, whose
// deepest objects lie at 2 * 127 + 1 = 255; one more node puts them at 257, which Parse must
// refuse.
TEST_F(LayoutTest, ATreeAsDeepAsTheReadingRuleAllowsBuildsAndADeeperOneIsRefused) {
  // Node i of the chain lies at depth 2i-1; the leaf and the last node's component at 2n+1.
  auto chain = [](int nodes) {
    std::string text;
    for (int i = 0; i < nodes; ++i) text += R"({"name": "N", "components": [{"type": "Marker", "id": 1}], "children": [)";
    text += R"({"name": "Leaf"})";
    // Closes the children array and then the node, once for each node opened above.
    for (int i = 0; i < nodes; ++i) text += "]}";
    return text;
  };
  const int fits = (engine::kJsonDepthLimit - 1) / 2;
  std::string error;
  auto deep = engine::Layout::Parse(chain(fits), error);
  ASSERT_TRUE(deep) << error;
  GameObject* top = deep->Instantiate();
  ASSERT_TRUE(top);
  // Builds one N per node, then substr(2) drops the top node's own "N/" because Find starts below
  // it. This needs fits to be at least 2, since substr(2) throws on a lone "N".
  std::string path = "N";
  for (int i = 1; i < fits; ++i) path += "/N";
  EXPECT_TRUE(top->transform()->Find(path.substr(2) + "/Leaf"));

  EXPECT_FALSE(engine::Layout::Parse(chain(fits + 1), error));
  EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
}

TEST_F(LayoutTest, AnImageTakesItsTypeAndFillFromTheLayout) {
  struct Case {
    // Pasted into the component right after its type key, so any added keys have to begin with a
    // comma.
    const char* fields;
    engine::ImageType type;
  };
  // The last case gives the image type as the number 3 and the fill method by name, so enum fields
  // are tested in both forms.
  const Case cases[] = {
      {"", engine::ImageType::Simple},
      {R"(, "imageType": "Simple")", engine::ImageType::Simple},
      {R"(, "imageType": "Sliced", "fillCenter": false)", engine::ImageType::Sliced},
      {R"(, "imageType": "Tiled")", engine::ImageType::Tiled},
      {R"(, "imageType": 3, "fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 0.25)",
       engine::ImageType::Filled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    std::string error;
    auto picture = engine::Layout::Parse(
        std::string(R"({"name": "Picture", "transform": {"type": "RectTransform"},
                        "components": [{"type": "engine.Image")") +
            c.fields + "}]}",
        error);
    ASSERT_TRUE(picture) << error;
    GameObject* go = picture->Instantiate();
    // Guards against a null object so that a failed build ends in the assertion below, not in a
    // crash.
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetType(), c.type);
    if (c.type == engine::ImageType::Sliced) {
      EXPECT_FALSE(image->fillCenter);
    }
    if (c.type == engine::ImageType::Filled) {
      EXPECT_EQ(image->fillMethod, engine::FillMethod::Horizontal);
      EXPECT_EQ(image->fillOrigin, 1);
      EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    }
  }
  // Has to come before the bad layout below, which logs a warning on purpose.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);

  std::string error;
  auto bad = engine::Layout::Parse(R"({"name": "Picture", "transform": {"type": "RectTransform"},
                                      "components": [{"type": "engine.Image", "imageType": "Stretched"}]})",
                                   error);
  // A bad enum name is not a parse error: the layout still parses and the image is still created,
  // with the problem showing in the log.
  ASSERT_TRUE(bad) << error;
  GameObject* go = bad->Instantiate();
  auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
  ASSERT_TRUE(image);
  EXPECT_EQ(image->GetType(), engine::ImageType::Simple) << "an unknown name keeps the default";
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Stretched"));
}

}  // namespace

TW_DEFINE_TYPE(Marker, "test.layout.Marker") { TW_FIELD(id); }
// Each field that the dialog's JSON sets has to be listed here.
TW_DEFINE_TYPE(Holder, "test.layout.Holder") {
  TW_FIELD(count);
  TW_FIELD(title);
  TW_FIELD(target);
  TW_FIELD(marker);
  TW_FIELD(panel);
  TW_FIELD(self);
  TW_FIELD(missing);
  TW_FIELD(text);
}
TW_DEFINE_TYPE(PanelTransform, "test.layout.PanelTransform") { TW_FIELD(pivot); }
