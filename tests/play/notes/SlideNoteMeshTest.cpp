// The band mesh of a slide against geometry worked out by hand from the
// lane settings' defaults (tap area 210 wide from x = -105, walls at
// x = -120 and +120, 100 high; band width 0.95, thickness 10) and the note
// speed of 400 units a second: the rings of a curved slide on the ground
// and of slides up both walls, the head ring on the judge line inside a
// segment, and the triangles that are left once the head has moved on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "play/notes/SlideNotePlayer.h"
#include "tests/play/support/ChartText.h"
#include "tests/play/support/NoteFieldTest.h"

namespace {

using tw::test::ChartText;

class SlideNoteMeshTest : public tw::test::NoteFieldTest {
 protected:
  Score::Objects::SlideNote& OnlySlide() {
    EXPECT_EQ(Player().SlidePlayer->ActiveNoteCount(), 1);
    return *Player().SlidePlayer->ActiveObjects().at(0);
  }
  // Ring k's four corners: (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin) at depth z.
  static void ExpectRing(const Score::Objects::SlideNoteMesh& mesh, int k, float xMin, float xMax, float yMin,
                         float yMax, float z) {
    SCOPED_TRACE("ring " + std::to_string(k));
    const std::vector<engine::Vector3>& v = mesh.Vertices();
    ASSERT_GE(v.size(), 4u * static_cast<size_t>(k) + 4);
    const engine::Vector3 expected[4] = {{xMin, yMin, z}, {xMin, yMax, z}, {xMax, yMax, z}, {xMax, yMin, z}};
    for (int i = 0; i < 4; ++i) {
      const engine::Vector3& got = v[4 * static_cast<size_t>(k) + static_cast<size_t>(i)];
      EXPECT_NEAR(got.x, expected[i].x, 1e-3f) << "corner " << i;
      EXPECT_NEAR(got.y, expected[i].y, 1e-3f) << "corner " << i;
      EXPECT_NEAR(got.z, expected[i].z, 1e-2f) << "corner " << i;
    }
  }
};

TEST_F(SlideNoteMeshTest, ACurvedSlideOnTheGroundHasARingAtEachVertex) {
  // At 2 s (grid 1536 after the 1 s lead-in): left, middle, right, half a second apart.
  Load(ChartText().SlideThrough(1536, {{0, 0, 1, 0}, {768, 324, 1, 1}, {1536, 648, 1, 0}}, {0, 768, 1536}).Json());
  const Score::Objects::SlideNoteMesh& mesh = OnlySlide().Mesh();
  ASSERT_EQ(mesh.Vertices().size(), 12u);
  // Spans of 52.5 across the tap area; the band keeps 0.95 of each, centred.
  ExpectRing(mesh, 0, -103.6875f, -53.8125f, 0.0f, 10.0f, 0.0f);
  ExpectRing(mesh, 1, -24.9375f, 24.9375f, 0.0f, 10.0f, 200.0f);
  ExpectRing(mesh, 2, 53.8125f, 103.6875f, 0.0f, 10.0f, 400.0f);
  EXPECT_EQ(mesh.Triangles().size(), 60u) << "two caps and two segments of four sides";
  for (int index : mesh.Triangles()) {
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 12);
  }
}

TEST_F(SlideNoteMeshTest, SlidesUpTheWallsLieOnTheirInnerSide) {
  Load(ChartText()
           .SlideThrough(1536, {{0, 0, 0, 0}, {768, 216, 0, 0}}, {0, 768})
           .SlideThrough(1536, {{0, 432, 2, 0}, {768, 648, 2, 0}}, {0, 768})
           .Json());
  ASSERT_EQ(Player().SlidePlayer->ActiveNoteCount(), 2);
  const Score::Objects::SlideNoteMesh& left = Player().SlidePlayer->ActiveObjects()[0]->Mesh();
  const Score::Objects::SlideNoteMesh& right = Player().SlidePlayer->ActiveObjects()[1]->Mesh();
  // Spans of 25 up the wall; the thickness of 10 towards the field.
  ExpectRing(left, 0, -120.0f, -110.0f, 0.625f, 24.375f, 0.0f);
  ExpectRing(left, 1, -120.0f, -110.0f, 25.625f, 49.375f, 200.0f);
  ExpectRing(right, 0, 110.0f, 120.0f, 50.625f, 74.375f, 0.0f);
  ExpectRing(right, 1, 110.0f, 120.0f, 75.625f, 99.375f, 200.0f);
}

TEST_F(SlideNoteMeshTest, TheHeadRingStaysOnTheJudgeLineAndPassedSegmentsAreNotDrawn) {
  Load(ChartText().SlideThrough(3072, {{0, 0, 1, 0}, {768, 324, 1, 1}, {1536, 648, 1, 0}}, {0, 768, 1536}).Json(6.0f));
  Start();
  RunTo(2.9f);
  Score::Objects::SlideNote& slide = OnlySlide();
  const Score::Objects::SlideNoteMesh& mesh = slide.Mesh();
  EXPECT_EQ(mesh.ActivePosition(), 0.0f) << "before the judge line the band is whole";
  ExpectRing(mesh, 0, -103.6875f, -53.8125f, 0.0f, 10.0f, 0.0f);

  // A fifth of the way along the first segment, and well into the second.
  for (float fraction : {0.2f, 0.7f, 1.3f}) {
    SCOPED_TRACE(fraction);
    audio->syncedMs = (3.0 + 0.5 * fraction - 1.0) * 1000.0 - 1000.0 / 60.0;
    Frame();
    const float f = fraction < 1.0f ? fraction : fraction - 1.0f;
    const int active = fraction < 1.0f ? 0 : 1;
    ASSERT_EQ(mesh.ActiveIndex(), active);
    EXPECT_NEAR(mesh.ActivePosition(), f, 1e-4f);
    const float xMin0 = active == 0 ? -103.6875f : -24.9375f, xMax0 = active == 0 ? -53.8125f : 24.9375f;
    const float xMin1 = active == 0 ? -24.9375f : 53.8125f, xMax1 = active == 0 ? 24.9375f : 103.6875f;
    const float z = 200.0f * (static_cast<float>(active) + f);
    ExpectRing(mesh, active, xMin0 + (xMin1 - xMin0) * f, xMax0 + (xMax1 - xMax0) * f, 0.0f, 10.0f, z);
    EXPECT_NEAR(slide.transform()->Position().z + z, 0.0f, 1e-2f) << "the head ring on the judge line";
    EXPECT_EQ(mesh.Triangles().size(), static_cast<size_t>(24 * (3 - active) - 12));
    for (int index : mesh.Triangles()) EXPECT_GE(index, 4 * active) << "nothing of the passed segments";
  }
}

TEST_F(SlideNoteMeshTest, ATwoVertexSlideIsDrawnUntilItsHeadReachesTheEnd) {
  Load(ChartText().SlideThrough(3072, {{0, 324, 1, 0}, {768, 324, 1, 1}}, {0, 768}).Json(6.0f));
  Start();
  RunTo(3.2f);
  Score::Objects::SlideNote& slide = OnlySlide();
  EXPECT_EQ(slide.Mesh().Vertices().size(), 8u);
  EXPECT_EQ(slide.Mesh().Triangles().size(), 36u);
  EXPECT_TRUE(slide._renderer->Enabled());
  RunTo(3.5f);
  EXPECT_FALSE(slide.Mesh().IsExistNextVertex());
  EXPECT_FALSE(slide._renderer->Enabled()) << "nothing is left to draw";
}

}  // namespace
