/*
 * Checks the transform, rectangle, hierarchy and camera helpers on live objects inside a test
 * runtime. Placement creates the elements, and EnableCounter records activation and size
 * callbacks, so a test can tell a write that happened from one that was skipped. Destruction takes
 * effect at the end of a frame and mouse input is read after one, so the position of each Step
 * call between an action and its expectation matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "framework/core/CameraUtil.h"
#include "framework/core/TransformExtensions.h"
#include "tests/support/UiTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using TE = TransformExtensions;

class Placement : public tw::test::UiTest {
 protected:
  // Asks Create for a RectTransform as the object's transform, which is what makes the static_cast
  // valid.
  RectTransform* Rect(const std::string& name, Transform* parent = nullptr) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
  }
};

// Its counters only go up, so the tests compare running totals rather than resetting them.
class EnableCounter : public engine::UIBehaviour {
 public:
  int enables = 0;
  int sizeChanges = 0;

 protected:
  void OnEnable() override {
    UIBehaviour::OnEnable();
    ++enables;
  }

 public:
  void OnRectTransformDimensionsChange() override { ++sizeChanges; }
};

TEST_F(Placement, ActiveFlagsWriteOnlyOnChange) {
  GameObject* go = GameObject::Create("Obj");
  auto* c = go->AddComponent<EnableCounter>();
  // Adding the component to an active object has already enabled it once, and a flag that already
  // matches is not written.
  TE::SetActiveSelf(go, true);
  EXPECT_EQ(c->enables, 1);  // no second activation
  // The object is switched off and on again, so OnEnable arrives a second time although the flag
  // ends as it began. With false it simply ends inactive.
  TE::Reactivate(go, true);
  EXPECT_EQ(c->enables, 2);
  TE::Reactivate(go, false);
  EXPECT_FALSE(go->ActiveSelf());
  TE::SetActiveSelf(go, true);
  EXPECT_EQ(c->enables, 3);
  TE::SetEnableSelf(c, true);
  EXPECT_EQ(c->enables, 3);
  EXPECT_THROW(TE::SetActiveSelf(nullptr, true), engine::NullReferenceException);
}

TEST_F(Placement, UiSettersWriteOnlyWhenTheValueDiffers) {
  RectTransform* r = Rect("R");
  // The element has no parent, so local and world position agree and z = 7 can be read back
  // through Position.
  r->SetLocalPosition({3, 4, 7});
  // A 2D position that matches keeps z; one that differs sets z to 0.
  TE::SetPosition(r, Vector2(3, 4));
  EXPECT_EQ(r->Position(), Vector3(3, 4, 7));
  TE::SetPosition(r, Vector2(3, 5));
  EXPECT_EQ(r->Position(), Vector3(3, 5, 0));
  TE::SetPosition(r, 1.0f, 2.0f);
  EXPECT_EQ(r->Position(), Vector3(1, 2, 0));

  auto* c = r->gameObject()->AddComponent<EnableCounter>();
  // Writing back the present size must not raise a dimension callback; the first real change, a
  // height of 40, raises exactly one.
  TE::SetSize(r, r->SizeDelta());
  TE::SetSizeX(r, r->SizeDelta().x);
  EXPECT_EQ(c->sizeChanges, 0);
  TE::SetSizeY(r, 40);
  EXPECT_EQ(c->sizeChanges, 1);
  TE::SetAPositionX(r, 12);
  TE::SetAPositionY(r, -3);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(12, -3));
  TE::SetLPositionZ(r, 5);
  // The cast selects the Transform overload. The vector checked next combines three setters: x 9
  // from this call, y -3 from the anchored position and z 5.
  TE::SetPositionX(static_cast<Transform*>(r), 9);  // a plain transform setter always writes
  EXPECT_EQ(r->LocalPosition(), Vector3(9, -3, 5));
}

TEST_F(Placement, LocalPositionFromTheParentsLowerLeftCorner) {
  RectTransform* parent = Rect("P");
  parent->SetSizeDelta({200, 100});
  RectTransform* child = Rect("C", parent);
  // Local positions count from the parent's pivot. With the pivot in the middle of a 200 x 100
  // rectangle the lower left corner lies at (-100, -50), and offset (0, 0) lands there.
  TE::SetLocalPosition(child, Vector2(0, 0));
  EXPECT_EQ(child->LocalPosition(), Vector3(-100, -50, 0));
  // With the pivot at the upper left, the lower left corner is at (0, -100), so offset (10, 20)
  // becomes (10, -80).
  parent->SetPivot({0, 1});
  TE::SetLocalPosition(child, Vector2(10, 20));
  EXPECT_EQ(child->LocalPosition(), Vector3(10, 20 - 100, 0));
}

TEST_F(Placement, PathsDepthsAndTheHierarchyWalk) {
  // The scene has to be active before the objects are created, because they join it and its name
  // then starts the full path.
  engine::SceneManager::Get().SetActiveScene(engine::SceneManager::Get().CreateScene("S"));
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B", a->transform());
  GameObject* c = GameObject::Create("C", b->transform());
  GameObject* d = GameObject::Create("D", a->transform());
  EXPECT_EQ(TE::GetFullPath(c->transform()), "A/B/C");
  EXPECT_EQ(TE::GetFullPath(c->transform(), true), "S/A/B/C");
  EXPECT_EQ(TE::GetHierarchyDepth(c->transform()), 2);
  EXPECT_EQ(TE::GetHierarchyDepth(a->transform()), 0);

  std::vector<Transform*> walk;
  // The starting transform is delivered twice in a row, so code that must act once per object has
  // to allow for that.
  for (Transform* t : TE::GetAllHierarchy(b->transform())) walk.push_back(t);
  EXPECT_EQ(walk, (std::vector<Transform*>{b->transform(), b->transform(), c->transform()}));
  d->SetActive(false);
  walk.clear();
  for (Transform* t : TE::GetAllHierarchy(a->transform())) walk.push_back(t);
  EXPECT_EQ(walk.size(), 4u);  // a, a, b, c: the inactive d is left out
  walk.clear();
  for (Transform* t : TE::GetAllHierarchy(a->transform(), true)) walk.push_back(t);
  EXPECT_EQ(walk.back(), d->transform());

  // The two flags stand in the order in which FindTransformFromScenePath takes them after the
  // path.
  struct Case {
    std::string path;
    bool fail, prefix;
    Transform* want;
  } cases[] = {{"S/A/B/C", false, false, c->transform()},
               {"S/C", false, false, c->transform()},  // one candidate: the middle is not checked
               {"Other/C", false, false, nullptr},
               {"S/Cx", false, false, nullptr},
               {"S/D", false, false, d->transform()},  // inactive objects count
               {"S/B", false, true, b->transform()}};
  for (const Case& k : cases) EXPECT_EQ(TE::FindTransformFromScenePath(k.path, k.fail, k.prefix), k.want) << k.path;
  // A second C makes the last name ambiguous, so the middle of the path now decides: S/A/D/C picks
  // the new object and S/X/C fits neither. With the second argument true, that mismatch yields the
  // first C instead of null.
  GameObject* c2 = GameObject::Create("C", d->transform());
  EXPECT_EQ(TE::FindTransformFromScenePath("S/A/D/C"), c2->transform());
  EXPECT_EQ(TE::FindTransformFromScenePath("S/X/C"), nullptr);
  EXPECT_EQ(TE::FindTransformFromScenePath("S/X/C", true), c->transform());
  EXPECT_EQ(TE::FindTransformFromScenePath("S/Cq", false, true), nullptr);
}

TEST_F(Placement, SyncCoversAnotherElement) {
  RectTransform* root = Rect("Root");
  root->SetSizeDelta({400, 400});
  RectTransform* original = Rect("Original", root);
  original->SetAnchorMin({0, 0});
  original->SetAnchorMax({0.5f, 1});
  // The size delta is added to the span between the anchors: width 0.5 * 400 - 20 = 180 and height
  // 400 - 40 = 360.
  original->SetSizeDelta({-20, -40});
  original->SetAnchoredPosition({30, 10});
  RectTransform* other = Rect("Other", root);
  other->SetLocalPosition({0, 0, 0});
  // Anchors are measured against the parent, and T hangs under Other instead of Root. Equal
  // anchors alone therefore do not ensure equal size or place, so width and world position are
  // compared separately.
  RectTransform* t = Rect("T", other);
  TE::Sync(t, original);
  EXPECT_EQ(t->AnchorMin(), original->AnchorMin());
  EXPECT_EQ(t->GetRect().width, original->GetRect().width);
  EXPECT_EQ(t->Position(), original->Position());

  RectTransform* w = Rect("W", other);
  // Starting at (5, 6) shows which axis moves: SyncWidth takes over x and the width, SyncHeight
  // takes over y and the height.
  w->SetPosition({5, 6, 0});
  TE::SyncWidth(w, original);
  EXPECT_FLOAT_EQ(w->Position().y, 6);  // its own y
  EXPECT_FLOAT_EQ(w->Position().x, original->Position().x);
  EXPECT_FLOAT_EQ(w->GetRect().width, original->GetRect().width);
  RectTransform* h = Rect("H", other);
  h->SetPosition({5, 6, 0});
  TE::SyncHeight(h, original);
  EXPECT_FLOAT_EQ(h->Position().x, 5);  // its own x
  EXPECT_FLOAT_EQ(h->Position().y, original->Position().y);
  EXPECT_FLOAT_EQ(h->GetRect().height, original->GetRect().height);
}

TEST_F(Placement, CameraViewsAndTheLaneShift) {
  auto* go = GameObject::Create("Cam");
  go->SetTag("Lane");
  auto* cam = go->AddComponent<engine::Camera>();
  cam->fieldOfView = 60;
  // The visible height at a distance is 2 * distance * tan(fov / 2), here 2 * 10 * tan(30°) =
  // 11.547; the width is that times the aspect ratio.
  EXPECT_NEAR(TE::GetFrustumHeight(cam, 10), 11.547f, 1e-3);
  EXPECT_NEAR(TE::GetCllippingPlane(cam, 10).x, 11.547f * cam->Aspect(), 1e-3);
  // Read before the projection is changed, so that the vertical scale can be compared afterwards.
  // Its inverse is tan(30°), about 0.577, the value at which the shift entry [2][1] is 0; passing
  // 0 moves that entry to 1 and leaves the scale alone.
  float m11 = cam->ProjectionMatrix()[1][1];
  TE::SetVerticalProjectionMatrix(cam, 1 / m11);
  EXPECT_NEAR(cam->ProjectionMatrix()[2][1], 0, 1e-6);  // unchanged view
  TE::SetVerticalProjectionMatrix(cam, 0);
  EXPECT_FLOAT_EQ(cam->ProjectionMatrix()[2][1], 1);
  EXPECT_FLOAT_EQ(cam->ProjectionMatrix()[1][1], m11);
  EXPECT_EQ(CameraUtil::FindCameraOfTag("Lane"), cam);
  EXPECT_EQ(CameraUtil::FindCameraOfTag("None"), nullptr);
}

TEST_F(Placement, DestroyingChildrenAndLists) {
  GameObject* root = GameObject::Create("Root");
  std::vector<GameObject*> kids;
  for (int i = 0; i < 3; ++i) kids.push_back(GameObject::Create("K", root->transform()));
  TE::DestroyAllChilds(root->transform());
  EXPECT_EQ(root->transform()->ChildCount(), 3);  // gone at the end of the frame
  Step();
  EXPECT_EQ(root->transform()->ChildCount(), 0);
  std::vector<Transform*> list{GameObject::Create("X")->transform(), GameObject::Create("Y")->transform()};
  // Taken before DestroyAll, which empties the list at once. The Ptr stays true until the object
  // is really destroyed at the end of the frame and then turns false, where a raw pointer would
  // dangle.
  engine::Ptr<GameObject> x = list[0]->gameObject();
  TE::DestroyAll(list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(x);
  Step();
  EXPECT_FALSE(x);
}

TEST_F(Placement, StretchScreenRectAndMouseTest) {
  RectTransform* r = Rect("R");
  r->SetSizeDelta({40, 20});
  r->SetLocalPosition({100, 50, 0});
  EXPECT_FALSE(TE::IsStretchX(r));
  engine::Rect sr;
  TE::GetScreenRect(r, sr);
  // The rectangle starts at its lower left corner: centre (100, 50) minus half the size (20, 10)
  // gives (80, 40).
  EXPECT_EQ(sr, (engine::Rect{80, 40, 40, 20}));
  RectTransform* child = Rect("C", r);
  // The anchors span the full 0 to 1 in x but only 0.2 to 1 in y, and a partial span does not
  // count as stretched.
  child->SetAnchorMin({0, 0.2f});
  child->SetAnchorMax({1, 1});
  EXPECT_TRUE(TE::IsStretchX(child));
  EXPECT_FALSE(TE::IsStretchY(child));
  // The element covers x 80 to 120 and y 40 to 60, so (90, 45) hits it and (130, 45) misses. A
  // frame is stepped after each move before the result is read.
  engine::InputScript script;
  script.MouseMove({90, 45});
  Step();
  EXPECT_TRUE(TE::IsOnMouse(r));
  script.MouseMove({130, 45});
  Step();
  EXPECT_FALSE(TE::IsOnMouse(r));
}

}  // namespace
