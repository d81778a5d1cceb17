// Projection between world and screen, rays and projection matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Camera;
using engine::Vector3;

// Sets up cameras for a 640 by 360 screen, the size on which the expected pixel positions in these
// tests rest.
class Cameras : public tw::test::RuntimeTest {
 protected:
  // The camera starts with its default settings; a test changes projection or viewport on the
  // returned pointer afterwards.
  Camera* Make(Vector3 pos, Vector3 euler) {
    engine::RenderSystem::Get().SetScreenSize(640, 360);
    auto* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
};

// The tolerance is the caller's, since values in pixels carry larger rounding errors than those
// near zero.
void ExpectNear(Vector3 a, Vector3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Cameras, WorldToScreenAndBackRoundTrip) {
  struct Case {
    const char* name;
    bool ortho;
    Vector3 pos, euler;
    engine::Rect viewport;
  } cases[] = {
      {"perspective", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
      {"perspectiveTurned", false, {3, 2, -8}, {15, -30, 5}, {0, 0, 1, 1}},
      {"orthographic", true, {1, 1, -5}, {0, 0, 0}, {0, 0, 1, 1}},
      {"orthographicTilted", true, {0, 5, -5}, {40, 0, 0}, {0, 0, 1, 1}},
      {"halfViewport", false, {0, 0, -10}, {0, 10, 0}, {0.5f, 0, 0.5f, 1}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-2, 1, 5}, {0.25f, 0.75f, -3}};
  for (const Case& c : cases) {
    Camera* cam = Make(c.pos, c.euler);
    cam->orthographic = c.ortho;
    cam->rect = c.viewport;
    for (Vector3 p : points) {
      // The z of a screen or viewport point holds the depth along the view, and without it the way
      // back to the world point would not be determined.
      Vector3 s = cam->WorldToScreenPoint(p);
      ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
      Vector3 v = cam->WorldToViewportPoint(p);
      ExpectNear(cam->ViewportToWorldPoint(v), p, 1e-3f);
    }
  }
}

TEST_F(Cameras, KnownProjections) {
  Camera* cam = Make({0, 0, -10}, {0, 0, 0});
  // The point the camera looks at is the screen centre, 10 units deep.
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {320, 180, 10}, 1e-3f);
  // With a 60 degree view, tan 30 x 10 units up is the top edge.
  ExpectNear(cam->WorldToScreenPoint({0, 10 * std::tan(glm::radians(30.0f)), 0}), {320, 360, 10}, 1e-2f);
  cam->orthographic = true;
  // The size is half the view's height, so half its width is 5 x 640 / 360, about 8.89. The point
  // is thus the bottom left corner, pixel (0,0), and its depth is 3 - (-10) = 13.
  cam->orthographicSize = 5;
  ExpectNear(cam->WorldToScreenPoint({-5 * 640.0f / 360.0f, -5, 3}), {0, 0, 13}, 1e-3f);
}

TEST_F(Cameras, ScreenRaysMeetPlanes) {
  Camera* cam = Make({0, 5, -10}, {20, 0, 0});
  engine::Plane ground({0, 1, 0}, Vector3(0, 0, 0));
  // The targets lie on the ground plane, so the ray through a target's own pixel must hit the
  // plane at that target again.
  for (Vector3 target : {Vector3(0, 0, 0), Vector3(2, 0, 3), Vector3(-4, 0, 1)}) {
    Vector3 s = cam->WorldToScreenPoint(target);
    engine::Ray ray = cam->ScreenPointToRay(s);
    float enter = 0;
    ASSERT_TRUE(ground.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), target, 1e-3f);
  }
  // A ray looking away from a plane does not meet it in front.
  engine::Plane above({0, 1, 0}, Vector3(0, 100, 0));
  // The ray starts at height 0 and points down, so the plane at height 100 lies 100 units behind
  // it. Raycast returns false yet still writes the signed distance.
  float enter = 0;
  EXPECT_FALSE(above.Raycast(engine::Ray({0, 0, 0}, {0, -1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, -100);
}

TEST_F(Cameras, ProjectionMatrixCanBeSetAndReset) {
  Camera* cam = Make({0, 0, -10}, {0, 0, 0});
  engine::Matrix4x4 own = cam->ProjectionMatrix();
  EXPECT_NEAR(own[1][1], 1 / std::tan(glm::radians(30.0f)), 1e-5);
  // Matrices are indexed column first, so [2][1] adds view-space z to clip y. The origin is 10
  // units ahead, at view z -10 with w 10, which gives y / w = -1, the bottom edge, or 0 in
  // viewport terms.
  engine::Matrix4x4 shifted = own;
  shifted[2][1] = 1;  // row 1, column 2: the lower edge of the view on its axis
  cam->SetProjectionMatrix(shifted);
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 0, 0}).y, 0, 1e-5);
  cam->fieldOfView = 90;  // settings do not touch a set matrix
  EXPECT_EQ(cam->ProjectionMatrix(), shifted);
  // The matrix is worked out from the settings again and picks up the field of view changed
  // meanwhile: 1 / tan 45 is 1.
  cam->ResetProjectionMatrix();
  EXPECT_NEAR(cam->ProjectionMatrix()[1][1], 1, 1e-5);
}

TEST_F(Cameras, MainIsTheFirstEnabledMainCamera) {
  Camera* a = Make({0, 0, 0}, {0, 0, 0});
  Camera* b = Make({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Camera::Main(), nullptr);
  b->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), b);
  // a is tagged after b but was created first, and it wins: creation order decides, not the order
  // of tagging.
  a->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), b);
  // The disabled camera is left out of the count as well as out of the choice of main.
  EXPECT_EQ(Camera::AllCamerasCount(), 1);
}

}  // namespace
