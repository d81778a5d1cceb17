// Scene references a layout names in fields read through accessors (a
// slider's fill and handle, a toggle's group, a reference or list of them
// behind a setter) reach the object once the tree is built, each instance
// pointing into its own copy.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Ptr;

// The component the references point at. Its id tells the two in a panel apart: A has 1, B has 2.
struct Pin : engine::Behaviour {
  TW_TYPE(Pin, engine::Behaviour)
  int id = 0;
};

// Holds its references behind setters, as the engine's controls do.
struct Guarded : engine::Behaviour {
  TW_TYPE(Guarded, engine::Behaviour)
  Ptr<Pin> pin_;
  // Lists go through their setter as one value, so order and length must survive the binding.
  std::vector<Ptr<Pin>> pins_;
  // Remembers what Awake saw. Looking at the references after Instantiate would not show whether
  // they arrived before or after Awake.
  bool boundInAwake = false;

 protected:
  void Awake() override {
    Behaviour::Awake();
    // The size test comes before the indexing, so an unbound, empty list gives false instead of
    // reading out of range.
    boundInAwake = pin_ && pins_.size() == 2 && pins_[0] && pins_[1];
  }
};

// References are written as node paths that begin with the root's own name, and the type of the
// field decides which component of the node is meant: the group path Panel yields the ToggleGroup
// on the root. The pins list names B before A, so a list filled in tree order would be noticed,
// and A is referenced twice.
constexpr const char* kPanel = R"({
  "name": "Panel", "transform": {"type": "RectTransform"},
  "components": [
    {"type": "AccessorTestGuarded", "pin": "Panel/A", "pins": ["Panel/B", "Panel/A"]},
    {"type": "engine.ToggleGroup"}
  ],
  "children": [
    {"name": "A", "components": [{"type": "AccessorTestPin", "id": 1}]},
    {"name": "B", "components": [{"type": "AccessorTestPin", "id": 2}]},
    {"name": "Slider", "transform": {"type": "RectTransform"},
     "components": [{"type": "engine.Slider", "fillRect": "Panel/Slider/Fill", "handleRect": "Panel/Slider/Handle"}],
     "children": [{"name": "Fill", "transform": {"type": "RectTransform"}},
                  {"name": "Handle", "transform": {"type": "RectTransform"}}]},
    {"name": "Toggle", "transform": {"type": "RectTransform"},
     "components": [{"type": "engine.Toggle", "group": "Panel", "isOn": false}]}
  ]
})";

class AccessorReferenceTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Maps the address asked for below to the layout file. The catalog has to be on disk before
    // Open, which fails without one.
    content.Write("catalog.json",
                  R"({"assets": [{"address": "Layouts/Panel", "file": "Layouts/Panel.layout.json", "type": "Layout"}]})");
    content.Write("Layouts/Panel.layout.json", kPanel);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    auto handle = engine::Assets::LoadAsync<engine::Layout>("Layouts/Panel");
    // Requests finish in a later frame, so one step has to pass before the status is checked and
    // the result taken.
    Step();
    ASSERT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << handle.Error();
    layout = handle.Result();
  }
  tw::test::TempContent content;
  // The load handle is local to SetUp; this pointer keeps the layout for the test body.
  std::shared_ptr<engine::Layout> layout;
};

TEST_F(AccessorReferenceTest, ReferencesBehindSettersAreAssignedToEachInstanceBeforeAwake) {
  // Both instances exist before either is checked, so a reference that ended up in the other copy
  // would show as a different pointer.
  GameObject* first = layout->Instantiate(nullptr);
  GameObject* second = layout->Instantiate(nullptr);
  ASSERT_TRUE(first && second);
  for (GameObject* panel : {first, second}) {
    SCOPED_TRACE(panel == first ? "first" : "second");
    engine::Transform* t = panel->transform();
    auto* guarded = panel->GetComponent<Guarded>();
    ASSERT_TRUE(guarded);
    // Find takes a path relative to the panel and leaves out the panel's name, unlike the paths in
    // the layout. Comparing addresses rather than ids matters, as both copies have a pin with id
    // 1.
    EXPECT_EQ(guarded->pin_.Get(), t->Find("A")->gameObject()->GetComponent<Pin>());
    ASSERT_EQ(guarded->pins_.size(), 2u);
    EXPECT_EQ(guarded->pins_[0]->id, 2);
    // Two references to the same node must give the same component, also when one of them sits in
    // a list.
    EXPECT_EQ(guarded->pins_[1].Get(), guarded->pin_.Get());
    EXPECT_TRUE(guarded->boundInAwake) << "through the setter before Awake";

    auto* slider = t->Find("Slider")->gameObject()->GetComponent<engine::Slider>();
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->FillRect(), t->Find("Slider/Fill"));
    EXPECT_EQ(slider->HandleRect(), t->Find("Slider/Handle"));
    auto* toggle = t->Find("Toggle")->gameObject()->GetComponent<engine::Toggle>();
    ASSERT_TRUE(toggle);
    // The reference points upwards, from a child to a component on the root.
    EXPECT_EQ(toggle->Group(), panel->GetComponent<engine::ToggleGroup>());
  }
}

TW_DEFINE_TYPE(Pin, "test.accessor.AccessorTestPin") { TW_FIELD(id); }
// The layout uses just the last part of this registered name, AccessorTestGuarded.
TW_DEFINE_TYPE(Guarded, "test.accessor.AccessorTestGuarded") {
  // The getter returns a copy, so a change to what it returns would never reach the component. A
  // reference takes effect only when it is passed to the setter.
  t.Field<Ptr<Pin>>("pin", [](const Guarded& g) { return g.pin_; },
                    [](Guarded& g, Ptr<Pin> p) { g.pin_ = std::move(p); });
  // The whole list is handed over in one call and replaces the old one, so its elements have to be
  // resolved before the setter runs.
  t.Field<std::vector<Ptr<Pin>>>("pins", [](const Guarded& g) { return g.pins_; },
                                 [](Guarded& g, std::vector<Ptr<Pin>> p) { g.pins_ = std::move(p); });
}

}  // namespace
