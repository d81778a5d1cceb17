// Scale factors of the canvas scaler, and canvases placed for a camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTest.h"

namespace {

using engine::CanvasScaler;
using engine::ScaleMode;
using engine::ScreenMatchMode;

// One screen and scaler setting with the factor expected from it; the reference resolution is the
// same for all rows and is set in the loop.
struct ScaleCase {
  const char* name;
  ScaleMode mode;
  ScreenMatchMode match;
  float matchValue;
  int w, h;
  float dpi;
  float factor;
};

TEST(CanvasScalers, FactorsFromTheScreen) {
  // Against the 1280 x 720 reference, a 1280 x 1080 screen has ratios of 1 in width and 1.5 in
  // height. Expand takes the smaller and Shrink the larger. Halfway is their geometric mean,
  // sqrt(1.5) or about 1.225, not the average 1.25. The physical case counts 72 points to the
  // inch: 144 / 72 = 2.
  const ScaleCase cases[] = {
      {"constant", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1920, 1080, 96, 2},
      {"width", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1920, 1080, 96, 1.5f},
      {"widthOnNarrow", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1280, 1080, 96, 1},
      {"heightOnNarrow", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, 1280, 1080, 96, 1.5f},
      {"halfway", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1280, 1080, 96,
       std::sqrt(1.5f)},
      {"expand", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, 1280, 1080, 96, 1},
      {"shrink", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, 1280, 1080, 96, 1.5f},
      {"physical", ScaleMode::ConstantPhysicalSize, ScreenMatchMode::MatchWidthOrHeight, 0, 1280, 720, 144, 2},
  };
  for (const ScaleCase& c : cases) {
    // A bare scaler with no game object is enough, because the screen size and dpi are passed in
    // as arguments.
    CanvasScaler s;
    s.uiScaleMode = c.mode;
    // Set for every row, though it should count in constant pixel size alone: the "width" row must
    // still give 1.5.
    s.scaleFactor = 2;
    s.referenceResolution = {1280, 720};
    s.screenMatchMode = c.match;
    s.matchWidthOrHeight = c.matchValue;
    s.physicalUnit = engine::PhysicalUnit::Points;
    EXPECT_NEAR(s.ComputeScaleFactor(static_cast<float>(c.w), static_cast<float>(c.h), c.dpi), c.factor, 1e-5) << c.name;
  }
}

class ScaledCanvas : public tw::test::UiTest {};

TEST_F(ScaledCanvas, TheCanvasCoversTheScreenInReferenceUnits) {
  engine::RenderSystem::Get().SetScreenSize(640, 480);
  auto* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {320, 240};
  // A 20 x 20 square in the top-right corner of the reference screen.
  auto* img = MakeImage("Corner", canvas->transform(), {-10, -10}, {20, 20}, {1, 0, 0, 1});
  // Both anchors move to the top-right corner, so the position (-10, -10) counts from there. The
  // square spans 300..320 by 220..240 units, which at factor 2 is pixels 600..640 by 440..480.
  img->rectTransform()->SetAnchorMin({1, 1});
  img->rectTransform()->SetAnchorMax({1, 1});
  Step();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
  EXPECT_FLOAT_EQ(canvas->rectTransform()->GetRect().width, 320);
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 639, 479).r, 255);
  EXPECT_EQ(PixelAt(*frame, 601, 441).r, 255);
  EXPECT_EQ(PixelAt(*frame, 598, 479).r, 0);
}

// A window the player resizes: the next frame's canvas and its corner
// follow the new screen, whatever its shape.
TEST_F(ScaledCanvas, FollowsTheScreenWhenItsSizeChanges) {
  engine::RenderSystem::Get().SetScreenSize(1280, 720);
  auto* canvas = MakeCanvas();
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  scaler->matchWidthOrHeight = 0.5f;
  auto* img = MakeImage("Corner", canvas->transform(), {-10, -10}, {20, 20}, {1, 0, 0, 1});
  img->rectTransform()->SetAnchorMin({1, 1});
  img->rectTransform()->SetAnchorMax({1, 1});
  // Lays the canvas out once at the first size, so the loop tests a change and not a first layout.
  Step();
  struct Size {
    int w, h;
  };
  // One squarer screen, one wider, then back to the first. For 1024 x 768 the ratios are 0.533 and
  // 0.711, the factor about 0.616 and the canvas about 1663 units wide.
  for (Size size : {Size{1024, 768}, Size{2340, 1080}, Size{1280, 720}}) {
    engine::RenderSystem::Get().SetScreenSize(size.w, size.h);
    Step();
    const float factor = scaler->ComputeScaleFactor(static_cast<float>(size.w), static_cast<float>(size.h), 96);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), factor) << size.w << "x" << size.h;
    EXPECT_NEAR(canvas->rectTransform()->GetRect().width * factor, size.w, 0.5f) << size.w << "x" << size.h;
    engine::Vector3 corners[4];
    img->rectTransform()->GetWorldCorners(corners);
    // Index 2 is the top-right corner. It must land on the screen's own corner, so an image left
    // at the old size's place fails here.
    EXPECT_NEAR(corners[2].x, size.w, 0.5f) << size.w << "x" << size.h;
    EXPECT_NEAR(corners[2].y, size.h, 0.5f) << size.w << "x" << size.h;
  }
}

TEST_F(ScaledCanvas, ACameraCanvasFillsTheCamerasViewAndTakesTouches) {
  auto* camGo = engine::GameObject::Create("Camera");
  camGo->SetTag("MainCamera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  camGo->transform()->SetPosition({0, 0, -10});
  // The turn and the offset make sure the canvas takes its place from the camera: one left facing
  // along the world's axes would not put the square in the middle of the view.
  camGo->transform()->SetEulerAngles({0, 30, 0});
  auto* canvas = MakeCanvas();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  canvas->planeDistance = 50;
  auto* img = MakeImage("Centre", canvas->transform(), {0, 0}, {40, 40}, {0, 1, 0, 1});
  int clicks = 0;
  img->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  Step();
  auto frame = Capture();
  EXPECT_EQ(PixelAt(*frame, 160, 120).g, 255);
  // The square should cover 140..180 by 100..140, as on an unscaled overlay canvas. This point is
  // just inside a corner, and the next is just past the right edge.
  EXPECT_EQ(PixelAt(*frame, 178, 138).g, 255);
  EXPECT_EQ(PixelAt(*frame, 183, 120).g, 0);
  engine::InputScript script;
  // The touch lands near the bottom-right corner of the square, so it clicks only if the hit area
  // follows the camera as the drawing does. The wait puts press and release in different frames.
  script.Down(0, {175, 105}).Wait().Up(0, {175, 105});
  Step(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
