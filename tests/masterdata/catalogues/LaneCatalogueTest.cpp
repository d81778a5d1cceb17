// Lanes, side lanes, note kinds, touch states and flick directions, and the
// lane geometry that does not need a camera.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "masterdata/ids/Direction4ID.h"
#include "masterdata/ids/EditLaneID.h"
#include "masterdata/ids/EditLaneRecord.h"
#include "masterdata/ids/InputStateID.h"
#include "masterdata/ids/LaneGroupID.h"
#include "masterdata/ids/LaneGroupRecord.h"
#include "masterdata/ids/LaneID.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/ids/SideLaneID.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector3;
using ID::LaneID;
using ID::SideLaneID;

class LaneCatalogue : public ::testing::Test {
 protected:
  // Settings are shared instances reached through Ins(), so those installed by one test would set
  // the geometry of the next. Destroying them lets the following test start from the defaults
  // again.
  void TearDown() override {
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    engine::Object::DestroyImmediate(SO::ScoreSO::Ins());
  }
};

TEST_F(LaneCatalogue, LaneSettingsGeometryWithTheDefaults) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  // The field is the tap width plus a flick strip on both sides: 210 + 2 * 15 = 240. Origins are
  // left edges of a field centred on 0, hence -120 for the whole field and -105 for the tap part.
  EXPECT_EQ(lanes.TotalWidth(), 240.0f);
  EXPECT_EQ(lanes.TapWidth(), 210.0f);
  EXPECT_EQ(lanes.Origin(), Vector3(-120, 0, 0));
  EXPECT_EQ(lanes.TapOrigin(), Vector3(-105, 0, 0));
  EXPECT_EQ(lanes.Center(), Vector3(0, 0, 0));
  EXPECT_EQ(lanes.SideLaneOriginX(SideLaneID::Left), -120.0f);
  EXPECT_EQ(lanes.SideLaneOriginX(SideLaneID::Right), 120.0f);
  // Left alone takes the negative edge; whatever else is passed, Invalid included, lands on the
  // right edge at 120.
  EXPECT_EQ(lanes.SideLaneOriginX(SideLaneID::Invalid), 120.0f);
  EXPECT_EQ(lanes.SideLaneOrigin(SideLaneID::Left), Vector3(-120, 0, 0));
  EXPECT_EQ(lanes.ActorOrigin(SideLaneID::Right), Vector3(120, 105, 0));
  // The ratio runs from the left tap edge across the tap width: -105 + 0.5 * 210 = 0. The flick
  // strips are outside this range.
  EXPECT_EQ(lanes.RatioToWorldTapX(0.5f), 0.0f);
  EXPECT_EQ(lanes.RatioToWorldTapX(0.0f), -105.0f);
  EXPECT_EQ(lanes.RatioToWorldTapX(1.0f), 105.0f);
  EXPECT_EQ(lanes.RatioToWorldY(0.5f), 50.0f);
}

TEST_F(LaneCatalogue, LaneRelationsAndOrigins) {
  const SO::LaneSO& lanes = *SO::LaneSO::Ins();
  struct Case {
    LaneID lane;
    bool ground, left, right;
    SideLaneID side;
    LaneID mirror;
    Vector3 origin, tapOrigin;
    int groupWidth;
  };
  // The last column is the lane's number times the 864 units of a lane, with no range check:
  // Invalid (-1) gives -864 and 3 gives 2592. MirrorLane swaps Left and Right, keeps Center, and
  // answers Left for values that are no lane.
  const Case cases[] = {
      {LaneID::Left, false, true, false, SideLaneID::Left, LaneID::Right, {-120, 0, 0}, {-120, 0, 0}, 0},
      {LaneID::Center, true, false, false, SideLaneID::Invalid, LaneID::Center, lanes.Origin(), lanes.TapOrigin(), 864},
      {LaneID::Right, false, false, true, SideLaneID::Right, LaneID::Left, {120, 0, 0}, {120, 0, 0}, 1728},
      {LaneID::Invalid, false, false, false, SideLaneID::Invalid, LaneID::Left, {0, 0, 0}, {0, 0, 0}, -864},
      {LaneID(3), false, false, false, SideLaneID::Invalid, LaneID::Left, {0, 0, 0}, {0, 0, 0}, 2592},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane.ToString());
    EXPECT_EQ(c.lane.IsGround(), c.ground);
    EXPECT_EQ(c.lane.IsLeft(), c.left);
    EXPECT_EQ(c.lane.IsRight(), c.right);
    EXPECT_EQ(c.lane.SideLaneID(), c.side);
    EXPECT_EQ(c.lane.MirrorLane(), c.mirror);
    EXPECT_EQ(c.lane.Origin(), c.origin);
    EXPECT_EQ(c.lane.OriginX(), c.origin.x);
    EXPECT_EQ(c.lane.OriginY(), c.origin.y);
    EXPECT_EQ(c.lane.TapOrigin(), c.tapOrigin);
    EXPECT_EQ(c.lane.GroupWidth(), c.groupWidth);
  }
  // Center is the one lane whose two origins differ, -120 against -105, since the flick strips lie
  // between the field's edge and the tap area. The side lanes have the same point for both.
  EXPECT_NE(LaneID::Center.Origin(), LaneID::Center.TapOrigin());
  EXPECT_EQ(LaneID::CountF, 3.0f);

  struct SideCase {
    SideLaneID side;
    LaneID lane;
    SideLaneID other;
    bool left, right;
  };
  // Values that are no side turn into Invalid both as a lane and as the other side, unlike
  // MirrorLane, which answers Left for such lanes.
  const SideCase sides[] = {{SideLaneID::Left, LaneID::Left, SideLaneID::Right, true, false},
                            {SideLaneID::Right, LaneID::Right, SideLaneID::Left, false, true},
                            {SideLaneID::Invalid, LaneID::Invalid, SideLaneID::Invalid, false, false},
                            {SideLaneID(2), LaneID::Invalid, SideLaneID::Invalid, false, false}};
  for (const SideCase& c : sides) {
    SCOPED_TRACE(c.side.ToString());
    EXPECT_EQ(c.side.LaneID(), c.lane);
    EXPECT_EQ(c.side.Other(), c.other);
    EXPECT_EQ(c.side.IsLeft(), c.left);
    EXPECT_EQ(c.side.IsRight(), c.right);
    // A side has the geometry of its lane, so Invalid sits at (0, 0, 0) here.
    // LaneSO::SideLaneOriginX gives 120 for the same Invalid side, so the two aren't
    // interchangeable for bad values.
    EXPECT_EQ(c.side.Origin(), c.lane.Origin());
    EXPECT_EQ(c.side.TapOrigin(), c.lane.TapOrigin());
    EXPECT_EQ(c.side.OriginX(), c.lane.OriginX());
    EXPECT_EQ(c.side.OriginY(), c.lane.OriginY());
  }
}

TEST_F(LaneCatalogue, TheGeometryFollowsTheInstalledSettings) {
  auto lanes = std::make_shared<SO::LaneSO>();
  lanes->OriginalTapWidth = 100;
  lanes->FlickWidth = 10;
  // Initialize makes this object the one Ins() returns. The lane constants hold no positions of
  // their own, so their answers change at once: the field is 100 + 2 * 10 = 120 wide, its right
  // edge at 60 and the tap edge at -50.
  lanes->Initialize(lanes);
  EXPECT_EQ(LaneID::Right.Origin(), Vector3(60, 0, 0));
  EXPECT_EQ(LaneID::Center.TapOrigin(), Vector3(-50, 0, 0));

  auto score = std::make_shared<SO::ScoreSO>();
  score->WidthResolution = 100;
  // Group widths come from the chart settings, not the lane settings, so they need their own
  // install: Right is lane 2, and 2 * 100 = 200.
  score->Initialize(score);
  EXPECT_EQ(LaneID::Right.GroupWidth(), 200);
}

TEST_F(LaneCatalogue, ChartPositionsAcrossTheField) {
  // The ratio spans all three lanes, 3 * 864 = 2592 units, and the result is counted from the
  // start of the given lane: 0.5 gives 1296, less Center's 864, which is 432. WidthToGroupRatio
  // goes back the same way, so 864 in Left is 864 / 2592, a third.
  EXPECT_EQ(LaneID::Center.GroupRatioToWidth(0.5f), 432);
  EXPECT_EQ(LaneID::Center.WidthToGroupRatio(432), 0.5f);
  EXPECT_EQ(LaneID::Left.GroupRatioToWidth(0.0f), 0);
  EXPECT_EQ(LaneID::Right.GroupRatioToWidth(1.0f), 864);
  EXPECT_EQ(LaneID::Left.WidthToGroupRatio(864), 1.0f / 3.0f);
  EXPECT_EQ(LaneID::Center.GroupRatioToWidth(0.4f), 172) << "1036.8 truncated, less 864";
  // This case fixes the order of the steps: truncating first gives 777 - 864 = -87, while
  // subtracting first would give -86.4 and truncate to -86. The 0.4 case above comes out as 172
  // either way.
  EXPECT_EQ(LaneID::Center.GroupRatioToWidth(0.3f), -87) << "truncation toward zero: 777.6 gives 777";
}

// Placement is tested on real nodes, so this fixture builds on RuntimeTest. Its TearDown replaces
// the inherited one and must therefore call it, after the lane settings are gone.
class LanePlacement : public tw::test::RuntimeTest {
 protected:
  void TearDown() override {
    engine::Object::DestroyImmediate(SO::LaneSO::Ins());
    RuntimeTest::TearDown();
  }
};

TEST_F(LanePlacement, NodesTurnAndScaleToTheirLane) {
  engine::GameObject* node = engine::GameObject::Create("Sprite");
  engine::GameObject* reference = engine::GameObject::Create("Reference");
  struct Case {
    LaneID lane;
    Vector3 euler;
  };
  // Invalid is turned like Right. All cases reuse one node, so SetRotation has to replace the
  // previous rotation; if it added to it, the second case would already fail.
  const Case cases[] = {{LaneID::Center, {90, 0, 0}}, {LaneID::Left, {180, 90, 90}}, {LaneID::Right, {0, 90, 90}},
                        {LaneID::Invalid, {0, 90, 90}}};
  for (const Case& c : cases) {
    SO::LaneSO::SetRotation(*node->transform(), c.lane);
    reference->transform()->SetLocalEulerAngles(c.euler);
    // Rotations are compared by what they do to a vector, because different Euler angles, or a
    // quaternion and its negative, can describe the same turn. The unequal parts 1, 2, 3 make a
    // swapped axis or a wrong sign show up.
    Vector3 expected = reference->transform()->LocalRotation() * Vector3(1, 2, 3);
    Vector3 actual = node->transform()->LocalRotation() * Vector3(1, 2, 3);
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << c.lane.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << c.lane.ToString();
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << c.lane.ToString();
  }
  // The node's x scale is divided out, so a sprite on a scaled node still covers the wanted
  // length. Center measures along the tap width, 0.5 * 210 / 2 = 52.5; Left measures along the
  // height, where 0.5 is 50 units, and 50 / 2 = 25.
  node->transform()->SetLocalScale({2, 1, 1});
  EXPECT_EQ(SO::LaneSO::GetSpriteSizeX(*node->transform(), LaneID::Center, 0.5f), 52.5f);
  EXPECT_EQ(SO::LaneSO::GetSpriteSizeX(*node->transform(), LaneID::Left, 0.5f), 25.0f);
}

TEST_F(LaneCatalogue, NotesInputAndDirections) {
  EXPECT_EQ(ID::NoteID::Tap.EditLaneID(), ID::EditLaneID::Tap);
  EXPECT_EQ(ID::NoteID::Slide.EditLaneID(), ID::EditLaneID::Slide);
  EXPECT_EQ(ID::NoteID::Flick.EditLaneID().IntValue(), 5);
  EXPECT_EQ(ID::NoteID::Invalid.EditLaneID(), ID::EditLaneID::Invalid);
  EXPECT_EQ(ID::NoteID::Invalid.EnumName(), "Invalid (-1)");
  EXPECT_EQ(ID::NoteID::Count(), 3);

  using ID::InputStateID;
  // -1 and 4 lie just outside the four states and must match none of them; in particular an
  // invalid state is not the same as IsNone.
  for (int n = -1; n <= 4; ++n) {
    InputStateID s(n);
    EXPECT_EQ(s.IsNone(), n == 0);
    EXPECT_EQ(s.IsTrigger(), n == 1);
    EXPECT_EQ(s.IsButton(), n == 2);
    EXPECT_EQ(s.IsRelease(), n == 3);
  }

  using ID::Direction4ID;
  struct Case {
    Direction4ID d;
    bool vertical, horizontal;
  };
  // Horizontal is not simply the opposite of vertical: Invalid and the out-of-range 4 are neither.
  const Case cases[] = {{Direction4ID::Left, false, true}, {Direction4ID::Up, true, false},
                        {Direction4ID::Right, false, true}, {Direction4ID::Down, true, false},
                        {Direction4ID::Invalid, false, false}, {Direction4ID(4), false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.d.IsVartical(), c.vertical) << c.d.ToString();
    EXPECT_EQ(c.d.IsHorizontal(), c.horizontal) << c.d.ToString();
  }
}

TEST_F(LaneCatalogue, EditingViewCatalogues) {
  EXPECT_EQ(ID::LaneGroupID::NoteGroupCount, 3);
  EXPECT_EQ(ID::LaneGroupID::Count(), 7);
  EXPECT_EQ(ID::EditLaneID::Count(), 9);
  EXPECT_EQ(ID::EditLaneID::Marker.IntValue(), 8);

  auto groups = std::make_shared<ID::LaneGroupRecords>();
  groups->ModifyRecordCount(ID::LaneGroupID::Count());
  // Slot 3 is the row of LaneGroupID::Notes. Rows are found by the id's number, so the table is
  // sized to the full count before a single slot is filled.
  groups->Records[3] = std::make_shared<ID::LaneGroupRecord>();
  groups->Records[3]->IsDivision = true;
  // Ids without a row, such as 9 below, are answered from this one, so its default IsDivision has
  // to be false.
  groups->InvalidRecord = std::make_shared<ID::LaneGroupRecord>();
  ID::LaneGroupID::SetInfo(groups, false);
  EXPECT_TRUE(ID::LaneGroupID::Notes.IsDivision());
  EXPECT_FALSE(ID::LaneGroupID(9).IsDivision());

  auto lanes = std::make_shared<ID::EditLaneRecords>();
  lanes->ModifyRecordCount(ID::EditLaneID::Count());
  lanes->Records[5] = std::make_shared<ID::EditLaneRecord>();
  // This row is the way back from editing lane 5 to its note kind; the way there, Flick to 5, is
  // checked in the test above and doesn't need a table.
  lanes->Records[5]->NoteID = ID::NoteID::Flick;
  lanes->InvalidRecord = std::make_shared<ID::EditLaneRecord>();
  // Set explicitly so that the lookup of -1 below gives Invalid whatever a fresh row holds.
  lanes->InvalidRecord->NoteID = ID::NoteID::Invalid;
  ID::EditLaneID::SetInfo(lanes, false);
  EXPECT_EQ(ID::EditLaneID::Flick.NoteID(), ID::NoteID::Flick);
  EXPECT_EQ(ID::EditLaneID(-1).NoteID(), ID::NoteID::Invalid);
  // The fixture's TearDown covers the settings objects but not these static tables, so the test
  // that installs them clears them itself.
  ID::LaneGroupID::Original.reset();
  ID::EditLaneID::Original.reset();
}

}  // namespace
