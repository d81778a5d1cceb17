// Placing a picture's base image and its parts on the screen.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/pictures/PartInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/catalogues/PictureClipInfo.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// A frame, the base image inside it and a part image on the base; every
// image shows a 200 x 100 sprite and starts moved, scaled and turned.
class PictureClip : public tw::test::RuntimeTest {
 protected:
  // The order matters, as each object needs its parent first. The chain of frame, base and part is
  // also what DoClipChild needs, since it looks at the part's grandparent.
  void SetUp() override {
    RuntimeTest::SetUp();
    frame = Rect(GameObject::Create<RectTransform>("Frame"));
    base = MakeImage("Base", frame);
    part = MakeImage("Part", base->rectTransform());
  }
  // The cast is not checked. It holds only for objects created with a RectTransform, not for one
  // from a plain GameObject::Create.
  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
  Image* MakeImage(const char* name, engine::Transform* parent) {
    GameObject* go = GameObject::Create<RectTransform>(name, parent);
    auto* image = go->AddComponent<Image>();
    image->SetSprite(engine::Sprite::Create(std::make_shared<engine::Texture>(200, 100), {0, 0, 200, 100}));
    RectTransform* r = Rect(go);
    // These starting values differ from what the clips write, so a field that was left alone can
    // be told from one that was set. The size of 10 x 10 also differs from the sprite's 200 x 100.
    r->SetSizeDelta({10, 10});
    r->SetAnchoredPosition({30, 40});
    r->SetLocalScale({3, 3, 3});
    r->SetLocalEulerAngles({0, 0, 45});
    return image;
  }
  RectTransform* frame = nullptr;
  Image* base = nullptr;
  Image* part = nullptr;
};

TEST_F(PictureClip, TheBaseIsPlacedAtTheOriginWithItsPivotScaleAndAngle) {
  // The arguments are pivot x, pivot y, angle and scale. Of the two flags passed to DoClip, the
  // first zeroes the anchored position and the second takes the sprite's native size.
  Picture::PictureClipInfo clip(0.25f, 0.75f, 10.0f, 2.0f);
  clip.DoClip(*base, true, true);
  RectTransform* r = base->rectTransform();
  EXPECT_EQ(r->SizeDelta(), Vector2(200, 100));
  EXPECT_EQ(r->Pivot(), Vector2(0.25f, 0.75f));
  EXPECT_EQ(r->LocalScale(), Vector3(2, 2, 2));
  // Compared with a tolerance, since an angle read back from a rotation may be off by a rounding
  // error.
  EXPECT_NEAR(r->LocalEulerAngles().z, 10.0f, 1e-4f);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(PictureClip, WithoutResetOnlyTheLocalPositionIsZeroed) {
  // Anchored at the frame's lower left corner, 50 left of and below its pivot.
  RectTransform* r = base->rectTransform();
  // With the anchors in the corner, the anchored and the local origin are 50 apart on each axis.
  // If both anchors sat at the frame's pivot, the two kinds of reset would give the same result.
  r->SetAnchorMin({0, 0});
  r->SetAnchorMax({0, 0});
  r->SetAnchoredPosition({30, 40});
  Picture::PictureClipInfo clip;
  clip.DoClip(*base, false, false);
  EXPECT_EQ(r->SizeDelta(), Vector2(10, 10)) << "no native size";
  EXPECT_EQ(r->LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(r->LocalPosition(), Vector3(0, 0, 0));
  // The local position is the anchor's offset plus the anchored position: -50 + 50 = 0.
  EXPECT_EQ(r->AnchoredPosition(), Vector2(50, 50)) << "where the local origin puts it";

  clip.DoClip(*base, true, false);
  // The other way round, an anchored position of 0 leaves the image on the corner, at -50 locally.
  EXPECT_EQ(r->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(r->LocalPosition(), Vector3(-50, -50, 0));
}

// The shift is minus the native size times the clip's pivot: 200 * 0.5 = 100 and 100 * 0.5 = 50.
// The scale of 0.5 does not enter into it, and the reset flag makes no difference to the result.
TEST_F(PictureClip, APartIsShiftedByItsOwnSizeTimesThePivot) {
  for (bool reset : {true, false}) {
    part->rectTransform()->SetPivot({0.5f, 0.5f});
    Picture::PartInfo eye;
    eye.Pivot = {0.5f, 0.5f};
    eye.Scale = 0.5f;
    eye.Angle = -20.0f;
    eye.DoClipChild(*part, reset, true);
    RectTransform* r = part->rectTransform();
    EXPECT_EQ(r->SizeDelta(), Vector2(200, 100)) << reset;
    EXPECT_EQ(r->AnchoredPosition(), Vector2(-100, -50)) << reset;
    EXPECT_EQ(r->LocalScale(), Vector3(0.5f, 0.5f, 0.5f)) << reset;
    // Euler angles are read back in the range from 0 to 360, so -20 appears as 340.
    EXPECT_NEAR(r->LocalEulerAngles().z, 340.0f, 1e-3f) << reset;
    EXPECT_EQ(r->Pivot(), Vector2(0.5f, 0.5f)) << "the pivot is left as it was";
  }
}

TEST_F(PictureClip, APartOutsideAPictureIsLeftAlone) {
  // The base sits under a plain transform: its part has no layout grandparent.
  GameObject* plain = GameObject::Create("Plain");
  // The part keeps its base as parent; only the grandparent changes. DoClipChild must then return
  // before it touches anything, so size, scale and position all keep their starting values.
  base->transform()->SetParent(plain->transform());
  Picture::PictureClipInfo clip(0.5f, 0.5f, 0.0f, 2.0f);
  clip.DoClipChild(*part, true, true);
  RectTransform* r = part->rectTransform();
  EXPECT_EQ(r->SizeDelta(), Vector2(10, 10));
  EXPECT_EQ(r->LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(r->AnchoredPosition(), Vector2(30, 40));

  clip.DoClipChild(*base, true, true);  // the base's own parent is no layout rectangle
  EXPECT_EQ(base->rectTransform()->LocalScale(), Vector3(3, 3, 3));
}

TEST(PictureClipInfo, CopiesAndDefaults) {
  // The defaults leave a picture as it is: centred pivot, no turn and a scale of 1.
  Picture::PictureClipInfo fresh;
  EXPECT_EQ(fresh.Pivot, Vector2(0.5f, 0.5f));
  EXPECT_EQ(fresh.Angle, 0.0f);
  EXPECT_EQ(fresh.Scale, 1.0f);

  Picture::PartInfo source;
  source.Pivot = {0.1f, 0.2f};
  source.Angle = 30.0f;
  source.Scale = 1.5f;
  source.SpriteReference = engine::AssetReferenceSprite("Pic/Eye");
  Picture::PartInfo copy;
  copy.Copy(source);
  EXPECT_EQ(copy.Pivot, source.Pivot);
  EXPECT_EQ(copy.Angle, 30.0f);
  EXPECT_EQ(copy.Scale, 1.5f);
  // The sprite reference belongs to the part and not to the placement, so this shows that copying
  // a part takes more than the placement fields.
  EXPECT_EQ(copy.SpriteKey(), "Pic/Eye");

  Picture::PictureClipInfo placement;
  placement.Copy(source);  // a part copied as a placement keeps only the placement
  EXPECT_EQ(placement.Scale, 1.5f);
}

}  // namespace
