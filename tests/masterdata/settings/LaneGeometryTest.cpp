// The lane camera's view of the field, checked against a pinhole camera
// worked out here from the camera's pose, field of view and the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "masterdata/ids/ConfigLaneAdjustID.h"
#include "masterdata/ids/ConfigLaneAdjustRecord.h"
#include "masterdata/settings/LaneAdjustSetting.h"
#include "masterdata/settings/LaneSO.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Shared by the engine camera in SetUp and by Pinhole, so both look along the same axis.
constexpr float kPitchDegrees = 28.0f;  // looking down at the lanes
constexpr float kFov = 46.0f;           // vertical

// A camera at `position` turned down by the pitch about x: forward, up and
// right in world space, and the projection of a point onto a w x h screen
// whose lower view edge lies at tangent `tanDown` below the view axis.
struct Pinhole {
  Vector3 position;
  float width, height;
  // A larger value shows more of the ground below the axis and correspondingly less above it,
  // because the whole view still spans 2 tan(fov / 2).
  double tanDown;  // tan(fov / 2) for the unshifted view

  double Pitch() const { return kPitchDegrees * M_PI / 180.0; }
  double TanHalf() const { return std::tan(kFov / 2.0 * M_PI / 180.0); }
  // Turns the point into camera axes, divides by depth and maps -1..1 to pixels counted from the
  // lower left. With y / z = -tanDown, ndcY is -1 and the pixel is 0; with y / z = 2 TanHalf() -
  // tanDown, ndcY is 1 and the pixel is the full height. The point must lie in front of the
  // camera, since z is a divisor.
  Vector2 Project(Vector3 p) const {
    double a = Pitch();
    double rx = p.x - position.x, ry = p.y - position.y, rz = p.z - position.z;
    double x = rx;                                          // right (1, 0, 0)
    double y = ry * std::cos(a) + rz * std::sin(a);         // up (0, cos, sin)
    double z = -ry * std::sin(a) + rz * std::cos(a);        // forward (0, -sin, cos)
    double aspect = double(width) / double(height);
    // The field of view is vertical, so the horizontal half tangent is wider by the aspect ratio:
    // at 1920x1080, 0.424 * 1.778 is about 0.755. The shift in tanDown does not enter here.
    double ndcX = x / (z * TanHalf() * aspect);
    // The view spans tanDown below the axis and 2 tan(fov/2) - tanDown above it.
    double ndcY = (y / z + tanDown) / TanHalf() - 1.0;
    return {float((ndcX + 1) / 2 * width), float((ndcY + 1) / 2 * height)};
  }
  // The ground point seen at the bottom centre of the screen.
  Vector3 DownCross() const {
    double a = Pitch();
    // Direction: forward + up x (-tanDown).
    double dy = -std::sin(a) - tanDown * std::cos(a);
    // Forward and up have no x part, so the ray stays at the camera's x and needs only the y and z
    // components.
    double dz = std::cos(a) - tanDown * std::sin(a);
    // Ray length at which the height reaches zero. For a camera at (0, 150, -131) with the
    // unshifted view, dy is about -0.844 and dz about 0.684, so s is about 177.7 and the ground is
    // met near z = -9.5. The ray must point downwards for s to be positive.
    double s = -position.y / dy;
    return {position.x, 0.0f, float(position.z + dz * s)};
  }
};

class LaneGeometry : public tw::test::RuntimeTest {
 protected:
  // Poses the camera from the same LaneSO origin that ViewOf reads, so the engine and the pinhole
  // start from identical data and a difference in results comes from the projection alone.
  void SetUp() override {
    RuntimeTest::SetUp();
    engine::GameObject* object = engine::GameObject::Create("LaneCamera");
    camera = object->AddComponent<engine::Camera>();
    camera->fieldOfView = kFov;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 3000.0f;
    object->transform()->SetPosition(SO::LaneSO::Ins()->CameraOrigin);
    object->transform()->SetRotation(glm::angleAxis(glm::radians(kPitchDegrees), Vector3(1, 0, 0)));
    // Ins() is shared by the whole process, so this pointer outlives the test body unless TearDown
    // discards the LaneSO.
    SO::LaneSO::Ins()->LaneCamera = camera;
  }
  // Undoes the static state a test may have set: the LaneSO holding the camera pointer, the
  // adjustment lookup and the installed table. This is done before the base class ends the
  // runtime.
  void TearDown() override {
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    SO::LaneAdjustSetting::SetLookup(nullptr);
    ID::ConfigLaneAdjustID::Original.reset();
    RuntimeTest::TearDown();
  }
  Pinhole ViewOf(int width, int height, double tanDown) const {
    return {SO::LaneSO::Ins()->CameraOrigin, float(width), float(height), tanDown};
  }
  // The player's lane adjustment: step _3, adding `amount`.
  static void AdjustLanesBy(float amount) {
    auto table = std::make_shared<ID::ConfigLaneAdjustRecords>();
    // The table is sized first so that index 3 exists when its row is assigned below.
    table->ModifyRecordCount(ID::ConfigLaneAdjustID::Count());
    table->Records[3] = std::make_shared<ID::ConfigLaneAdjustRecord>();
    table->Records[3]->Amount = amount;
    table->InvalidRecord = std::make_shared<ID::ConfigLaneAdjustRecord>();
    ID::ConfigLaneAdjustID::SetInfo(table, false);
    // Selects the row filled above; without the lookup the amount in the table would not be
    // picked.
    SO::LaneAdjustSetting::SetLookup([] { return ID::ConfigLaneAdjustID::_3; });
  }
  engine::Camera* camera = nullptr;
};

struct Aspect {
  int width, height;
};
// Ratios of about 1.778, 1.333 and 2.222: both ends of the range over which the vanishing point
// varies, and one screen well beyond it.
const Aspect kAspects[] = {{1920, 1080}, {1024, 768}, {2400, 1080}};

TEST_F(LaneGeometry, TheLaneFrameOnScreen) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  for (const Aspect& s : kAspects) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine::Screen::SetResolution(s.width, s.height);
    // With tanDown equal to tan(fov / 2) the shift cancels out and Project acts as an ordinary
    // centred camera.
    Pinhole view = ViewOf(s.width, s.height, std::tan(kFov / 2.0 * M_PI / 180.0));
    Vector2 origin = view.Project(lanes.Origin());
    EXPECT_NEAR(lanes.ScreenOrigin().x, origin.x, 0.05f);
    EXPECT_NEAR(lanes.ScreenOrigin().y, origin.y, 0.05f);
    // Each corner supplies one coordinate: the right one gives the width, the raised one the
    // height, both measured from the projected origin.
    Vector2 size{view.Project({120, 0, 0}).x - origin.x, view.Project({-120, 100, 0}).y - origin.y};
    EXPECT_NEAR(lanes.ScreenSize().x, size.x, 0.05f);
    EXPECT_NEAR(lanes.ScreenSize().y, size.y, 0.05f);
    EXPECT_GT(lanes.ScreenSize().x, 0.0f);
  }
}

TEST_F(LaneGeometry, TheVanishingPointFollowsTheScreenShape) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  struct Case {
    int width, height;
    float v;
  };
  // The value falls from 1.25 at ratio 1.333 to 1.12 at 1.777 and is held at the ends. 1000x800
  // has ratio 1.25 and stays at 1.25; 2400x1080 stays at 1.12. 1555x1000 lies halfway, (1.555 -
  // 1.333) / 0.444 = 0.5, which gives 1.25 - 0.065 = 1.185.
  const Case cases[] = {{1920, 1080, 1.12f}, {2400, 1080, 1.12f}, {1000, 800, 1.25f},
                        {1024, 768, 1.25f - (4.0f / 3.0f - 1.333f) / 0.444f * 0.13f}, {1555, 1000, 1.185f}};
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_NEAR(lanes.GetVanishPointVertical(false), c.v, 1e-5f) << c.width << "x" << c.height;
    EXPECT_EQ(lanes.GetVanishPointVertical(true), lanes.GetVanishPointVertical(false)) << "step _0 adds nothing";
  }
  engine::Screen::SetResolution(1024, 768);
  // 1024 / 768 is 1.33333, slightly above 1.333, so the result is just below the upper value:
  // 0.00033 / 0.444 * 0.13 takes off about 0.0001.
  EXPECT_NEAR(lanes.GetVanishPointVertical(false), 1.2499f, 1e-4f);

  AdjustLanesBy(0.05f);
  EXPECT_NEAR(lanes.GetVanishPointVertical(true), lanes.GetVanishPointVertical(false) + 0.05f, 1e-6f);
}

TEST_F(LaneGeometry, TheGroundSeenAtTheBottomOfTheScreen) {
  AdjustLanesBy(0.04f);
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  for (const Aspect& s : kAspects) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine::Screen::SetResolution(s.width, s.height);
    // Both values serve directly as the pinhole's tanDown. At 1920x1080 they are 1.12 and 1.12 +
    // 0.04 = 1.16.
    float plain = lanes.GetVanishPointVertical(false);
    float adjusted = lanes.GetVanishPointVertical(true);

    // Must run before the call with false: it returns the crossing for the plain view but leaves
    // the adjusted view on the camera, and the later checks depend on that view.
    Vector3 unadjusted = lanes.GetDownCrossZ(true);
    Vector3 expected = ViewOf(s.width, s.height, plain).DownCross();
    EXPECT_NEAR(unadjusted.x, expected.x, 1e-3f);
    EXPECT_NEAR(unadjusted.y, 0.0f, 1e-3f);
    EXPECT_NEAR(unadjusted.z, expected.z, 0.05f);

    // The camera is left with the adjusted view, which the plain call reads.
    Vector3 current = lanes.GetDownCrossZ(false);
    Vector3 expectedAdjusted = ViewOf(s.width, s.height, adjusted).DownCross();
    EXPECT_NEAR(current.z, expectedAdjusted.z, 0.05f);
    // Ensures the adjustment really moved the crossing; otherwise the two comparisons could pass
    // on one and the same view.
    EXPECT_NE(current.z, unadjusted.z);
    // A point of the ground lane projected through the shifted view lands where the pinhole says.
    Vector3 ahead{30, 0, 200};
    // Only y is compared, because the adjustment shifts the view vertically.
    Vector3 onScreen = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(onScreen.y, ViewOf(s.width, s.height, adjusted).Project(ahead).y, 0.05f);
  }
}

TEST_F(LaneGeometry, WithoutACameraTheScreenValuesAreZero) {
  SO::LaneSO::Ins()->LaneCamera = nullptr;
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  EXPECT_EQ(lanes.ScreenOrigin(), Vector2(0, 0));
  EXPECT_EQ(lanes.ScreenSize(), Vector2(0, 0));
  EXPECT_EQ(lanes.GetDownCrossZ(true), Vector3(0, 0, 0));
}

TEST_F(LaneGeometry, SpritesStartAtTheirRatioAlongALane) {
  engine::GameObject* object = engine::GameObject::Create("Note");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->sprite = std::make_shared<engine::Sprite>();
  renderer->sprite->rect = {0, 0, 2000, 500};  // 20 x 5 world units
  // The depth of 37 is arbitrary but must come through unchanged in each case below.
  object->transform()->SetLocalPosition({0, 0, 37});
  struct Case {
    ID::LaneID lane;
    float ratio;
    Vector3 position;
  };
  // Half the sprite's size is added so that its edge, not its centre, sits at the ratio. Center
  // runs along x from -105 over 210 units: 52.5 - 105 + 10 = -42.5. The side lanes run up y over
  // 100 units: 0.5 * 100 + 2.5 = 52.5. Invalid is placed on the same x as Right.
  const Case cases[] = {{ID::LaneID::Center, 0.25f, {210 * 0.25f - 105 + 10, 0, 37}},
                        {ID::LaneID::Left, 0.5f, {-120, 52.5f, 37}},
                        {ID::LaneID::Right, 0.0f, {120, 2.5f, 37}},
                        {ID::LaneID::Invalid, 1.0f, {120, 102.5f, 37}}};
  for (const Case& c : cases) {
    // GetPosition is checked before SetPosition moves the object. Later cases therefore start from
    // the previous case's place, and only z carries over into the result.
    EXPECT_EQ(SO::LaneSO::GetPosition(*object->transform(), *renderer, c.lane, c.ratio), c.position)
        << c.lane.ToString();
    SO::LaneSO::SetPosition(*object->transform(), *renderer, c.lane, c.ratio);
    EXPECT_EQ(object->transform()->LocalPosition(), c.position) << c.lane.ToString();
  }
}

TEST_F(LaneGeometry, ARunTimeCopyKeepsTheAuthoredValues) {
  auto authored = std::make_shared<SO::LaneSO>();
  authored->Height = 90;
  // Replaces the object on which SetUp put its camera, which is why LaneCamera is null afterwards.
  authored->Initialize(authored);
  EXPECT_EQ(SO::LaneSO::Ins()->Height, 90.0f);
  EXPECT_EQ(SO::LaneSO::Ins()->LaneCamera, nullptr) << "the play sets the camera on the installed copy";
  ASSERT_NE(SO::LaneSO::Ins()->GetCache<engine::Reflectable>(), nullptr) << "the play's lane cache";
  // Asked for as the base type Reflectable, so the test needs no header of the cache's concrete
  // class.
  EXPECT_NE(SO::LaneSO::Ins()->GetCache<engine::Reflectable>(), authored->GetCache<engine::Reflectable>())
      << "the run-time copy has a cache of its own";
}

}  // namespace
