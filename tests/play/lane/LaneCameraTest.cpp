// The lane camera and the lane cache on a phone and a tablet screen, checked
// against a pinhole camera worked out here from the lane settings alone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/judge/JudgePointData.h"
#include "play/lane/LaneCache.h"
#include "play/lane/LaneCamera.h"
#include "play/score/raw/Flick.h"
#include "play/score/raw/Tap.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }

struct Screen {
  const char* name;
  int width, height;
  // The frustum height the settings' curve asks for at this aspect.
  float curveHeight;
};
// The phone's converted field of view is too low for its curve value, so it
// widens; the tablet's is high enough.
const Screen kScreens[] = {{"phone", 2400, 1080, 120.0f}, {"tablet", 2048, 1536, 80.0f}};

// The lane camera as the settings describe it, unrotated at (0, 150, -131),
// looking along +z: the vertical field of view from the horizontal 50
// degrees, widened to the curve's height, and the view shifted down by the
// vanishing value (the tangent below the view axis at the lower screen edge).
struct Pinhole {
  double width, height, tanHalf, tanDown;
  Vector3 position{0.0f, 150.0f, -131.0f};

  static Pinhole For(const Screen& s) {
    double aspect = double(float(s.width) / float(s.height));
    double vfov = 2.0 * std::atan(std::tan(Rad(25.0)) / aspect);
    double frustum = 2.0 * 131.0 * std::tan(vfov / 2.0);
    if (s.curveHeight > frustum) vfov = 2.0 * std::atan(s.curveHeight * 0.5 / 131.0);
    // 1.333 or narrower gives 1.25, 1.777 or wider 1.12.
    double r = std::clamp((aspect - 1.333) / (1.777 - 1.333), 0.0, 1.0);
    double v = 1.12 + (1.0 - r) * 0.13;
    return {double(s.width), double(s.height), std::tan(vfov / 2.0), v};
  }
  Vector2 Project(Vector3 p) const {
    double x = p.x - position.x, y = p.y - position.y, z = p.z - position.z;
    double ndcX = x / (z * tanHalf * (width / height));
    double ndcY = (y / z + tanDown) / tanHalf - 1.0;
    return {float((ndcX + 1) / 2 * width), float((ndcY + 1) / 2 * height)};
  }
};

class LaneCameraTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SO::LaneSO& lanes = *SO::LaneSO::Ins();
    lanes.OriginalFrustumHeightCurve = engine::AnimationCurve();
    lanes.OriginalFrustumHeightCurve.AddKey(2048.0f / 1536.0f, 80.0f);
    lanes.OriginalFrustumHeightCurve.AddKey(2400.0f / 1080.0f, 120.0f);
  }
  void TearDown() override {
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    RuntimeTest::TearDown();
  }
  // A lane camera that has woken, started and applied its view.
  LaneCamera* MakeCamera(const Screen& s) {
    engine::Screen::SetResolution(s.width, s.height);
    engine::GameObject* object = engine::GameObject::Create("LaneCamera");
    object->transform()->SetPosition(SO::LaneSO::Ins()->CameraOrigin);
    auto* camera = object->AddComponent<engine::Camera>();
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 3000.0f;
    auto* lane = object->AddComponent<LaneCamera>();
    Step(2);  // start: parameters, then a frame: the projection from them
    return lane;
  }
  static void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 0.05f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
  }
  static void ExpectRect(engine::Rect actual, float x, float y, float w, float h) {
    EXPECT_NEAR(actual.x, x, 0.05f);
    EXPECT_NEAR(actual.y, y, 0.05f);
    EXPECT_NEAR(actual.width, w, 0.05f);
    EXPECT_NEAR(actual.height, h, 0.05f);
  }
};

TEST_F(LaneCameraTest, TheCameraPlacesItselfAndSetsItsViewForTheScreen) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    LaneCamera* lane = MakeCamera(s);
    Pinhole view = Pinhole::For(s);
    EXPECT_EQ(SO::LaneSO::Ins()->LaneCamera.Get(), lane->Camera.Get());
    EXPECT_EQ(lane->Camera->transform()->Position(), Vector3(0, 150, -131));
    EXPECT_NEAR(lane->FieldOfView, 2.0 * std::atan(view.tanHalf) * 180.0 / kPi, 1e-3);
    for (Vector3 p : {Vector3(-120, 0, 0), Vector3(120, 0, 0), Vector3(-120, 100, 0), Vector3(40, 0, 700)}) {
      Vector3 screen = lane->Camera->WorldToScreenPoint(p);
      ExpectNear({screen.x, screen.y}, view.Project(p));
    }
    engine::Object::DestroyImmediate(lane->gameObject());
  }
}

TEST_F(LaneCameraTest, TheCacheHoldsTheLaneCornersOnScreen) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    LaneCamera* lane = MakeCamera(s);
    Pinhole view = Pinhole::For(s);
    LaneCache& cache = *SO::LaneSO::Ins()->GetCache();
    cache.Update();
    ASSERT_TRUE(cache.IsInitialized);

    Vector2 left = view.Project({-120, 0, 0});
    Vector2 right = view.Project({120, 0, 0});
    Vector2 tapLeft = view.Project({-105, 0, 0});
    float groundWidth = right.x - left.x;
    float wallHeight = view.Project({-120, 100, 0}).y - left.y;
    float tapWidth = groundWidth * 210.0f / 240.0f;

    ExpectNear(cache.Full.ScreenSize, {groundWidth, wallHeight});
    ExpectNear(cache.Inner.ScreenSize, {tapWidth, wallHeight});
    const Vector2 fullOrigins[] = {left, left, right};
    const Vector2 innerOrigins[] = {left, tapLeft, right};
    for (int laneIndex = 0; laneIndex < 3; ++laneIndex) {
      SCOPED_TRACE(laneIndex);
      Vector3 full = cache.Full.ScreenOrigin[size_t(laneIndex)];
      Vector3 inner = cache.Inner.ScreenOrigin[size_t(laneIndex)];
      ExpectNear({full.x, full.y}, fullOrigins[laneIndex]);
      ExpectNear({inner.x, inner.y}, innerOrigins[laneIndex]);
    }
    ExpectNear(cache.Full.TargetSize[0], {wallHeight, groundWidth});
    ExpectNear(cache.Full.TargetSize[1], {groundWidth, wallHeight});
    ExpectNear(cache.Inner.TargetSize[2], {wallHeight, tapWidth});
    EXPECT_EQ(cache.Inner.WorldOrigin[1], Vector2(-105, 0));
    EXPECT_EQ(cache.Inner.WorldOrigin[0], cache.Full.WorldOrigin[0]);
    EXPECT_EQ(cache.Infos.size(), 2u);
    EXPECT_EQ(cache.Infos[0], &cache.Full);
    EXPECT_EQ(cache.Infos[1], &cache.Inner);
    engine::Object::DestroyImmediate(lane->gameObject());
  }
}

TEST_F(LaneCameraTest, HitAreasOfTapsAndFlicks) {
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    LaneCamera* lane = MakeCamera(s);
    Pinhole view = Pinhole::For(s);
    SO::LaneSO::Ins()->GetCache()->Update();
    Vector2 left = view.Project({-120, 0, 0});
    Vector2 right = view.Project({120, 0, 0});
    Vector2 tapLeft = view.Project({-105, 0, 0});
    float g = (right.x - left.x) * 210.0f / 240.0f;
    float fullG = right.x - left.x;
    float wall = view.Project({-120, 100, 0}).y - left.y;

    // A ground tap over the middle half of the lane: its own width (collision width 1).
    Score::Raw::Tap ground(0, 216, 432);
    ground.UpdateWorldRect();
    ExpectRect(ground.WorldRect, tapLeft.x + g * 0.25f, tapLeft.y - g * notes.TapCenterCollisionHeightOuter, g * 0.5f,
               g * (notes.TapCenterCollisionHeightInner + notes.TapCenterCollisionHeightOuter));

    // A side tap widened by 0.2 lane: start 0.15, width 0.45 up the wall.
    Score::Raw::Tap side(0, 216, 216);
    side.LaneID(ID::LaneID::Left);
    side.UpdateWorldRect();
    float inner = g * notes.TapSideCollisionHeightInner;
    float outer = g * notes.TapSideCollisionHeightOuter;
    ExpectRect(side.WorldRect, left.x - outer, left.y + wall * 0.15f, inner + outer, wall * 0.45f);
    side.LaneID(ID::LaneID::Right);
    side.UpdateWorldRect();
    ExpectRect(side.WorldRect, right.x - inner, right.y + wall * 0.15f, inner + outer, wall * 0.45f);

    // A flick covers its whole lane, whatever its width.
    Score::Raw::Flick narrow(0, 600, 216, ID::LaneID::Center, ID::Direction4ID::Up, Score::Raw::Flick::eAnimType::None);
    Score::Raw::Flick wide(0, 0, 864, ID::LaneID::Center, ID::Direction4ID::Up, Score::Raw::Flick::eAnimType::None);
    narrow.UpdateWorldRect();
    wide.UpdateWorldRect();
    EXPECT_EQ(narrow.WorldRect, wide.WorldRect);
    ExpectRect(narrow.WorldRect, left.x, left.y - fullG * notes.FlickCollisionHeightOuter, fullG,
               fullG * (notes.FlickCollisionHeightInner + notes.FlickCollisionHeightOuter));
    engine::Object::DestroyImmediate(lane->gameObject());
  }
}

TEST_F(LaneCameraTest, ATouchMeetsTheLanePlaneWhereThePointLies) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    LaneCamera* lane = MakeCamera(s);
    Pinhole view = Pinhole::For(s);
    for (Vector2 world : {Vector2(-120, 0), Vector2(30, 20), Vector2(115, 95)}) {
      Vector2 touch = view.Project({world.x, world.y, 0});
      Vector2 back = LaneCamera::ScreenToLanePlane(touch);
      EXPECT_NEAR(back.x, world.x, 0.01f);
      EXPECT_NEAR(back.y, world.y, 0.01f);
      JudgePointData point;
      point.Position.Screen = touch;
      EXPECT_EQ(point.Position.World(), back) << "a touch point's world position";
    }
    engine::Object::DestroyImmediate(lane->gameObject());
  }
}

TEST_F(LaneCameraTest, MakeRectPutsOuterAwayFromTheField) {
  LaneCache cache;
  LaneCache::LaneInfo& info = cache.Full;
  info.TargetSize = {Vector2(50, 200), Vector2(200, 50), Vector2(50, 200)};
  info.ScreenOrigin = {Vector3(100, 300, 0), Vector3(100, 300, 0), Vector3(300, 300, 0)};
  // G = 200: inner 0.5 is 100 px, outer 0.25 is 50 px.
  ExpectRect(info.MakeRect(ID::LaneID::Center, 0.0f, 1.0f, 0.5f, 0.25f), 100, 250, 200, 150);
  ExpectRect(info.MakeRect(ID::LaneID::Left, 0.5f, 0.5f, 0.5f, 0.25f), 50, 325, 150, 25);
  ExpectRect(info.MakeRect(ID::LaneID::Right, 0.5f, 0.5f, 0.5f, 0.25f), 200, 325, 150, 25);
}

TEST_F(LaneCameraTest, WithoutALaneCameraTheCacheStaysAsItWas) {
  LaneCache& cache = *SO::LaneSO::Ins()->GetCache();
  cache.Update();
  EXPECT_FALSE(cache.IsInitialized);
  EXPECT_EQ(cache.Full.ScreenSize, Vector2(0, 0));
  EXPECT_EQ(LaneCamera::ScreenToLanePlane({100, 100}), Vector2(0, 0));
  // A copy of the settings copies the cache and points its infos at the copy.
  LaneCache copy(cache);
  EXPECT_EQ(copy.Infos[0], &copy.Full);
  EXPECT_EQ(copy.Full._cache, &copy);
}

}  // namespace
