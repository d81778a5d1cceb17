// Play-skin addresses, the judge-text sprites and the offered skins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/ids/BackGround2dID.h"
#include "masterdata/ids/BackGroundSkinID.h"
#include "masterdata/ids/CenterInfoSkinID.h"
#include "masterdata/ids/FlickNoteSkinID.h"
#include "masterdata/ids/GaugeSkinID.h"
#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeTextSkinID.h"
#include "masterdata/ids/JudgeTextSkinRecord.h"
#include "masterdata/ids/LaneSkinID.h"
#include "masterdata/ids/LaneSkinRecord.h"
#include "masterdata/ids/MeasureLineSkinID.h"
#include "masterdata/ids/PlayHeaderSkinID.h"
#include "masterdata/ids/SkinID.h"
#include "masterdata/ids/SlideNoteSkinID.h"
#include "masterdata/ids/SlideVertexID.h"
#include "masterdata/ids/TapNoteSkinID.h"
#include "masterdata/ids/TransitionSkinID.h"

namespace {

using namespace ID;

// The test installs no records: an address is put together from fixed text and the name of the
// value, so it can be asked for before any table is loaded.
TEST(PlaySkin, Addresses) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // An undefined number still gives an address, with "Invalid (5)" in the place of the name, and
  // not an empty string. The vertex sprites do not depend on the skin: SlideNoteSkinID(4) gets the
  // same SlideVertexNoFx as SlideNote.
  const Case cases[] = {
      {TapNoteSkinID::TapNote.Address(), "PlaySkin/Note/TapNote"},
      {TapNoteSkinID::TapNote.SpriteAddress(), "PlaySkin/Note/Resource/TapNote"},
      {TapNoteSkinID::TapNote.ExSpriteAddress(), "PlaySkin/Note/Resource/ExTapNote"},
      {TapNoteSkinID::TapNote.FlowSpriteAddress(), "PlaySkin/Note/Resource/FlowTapNote"},
      {FlickNoteSkinID::FlickNote.Address(), "PlaySkin/Note/FlickNote"},
      {SlideNoteSkinID::SlideNote.Address(), "PlaySkin/Note/SlideNote"},
      {SlideNoteSkinID::SlideNote.VertexAddress(), "PlaySkin/Note/SlideNoteVertex"},
      {SlideNoteSkinID::SlideNote.VertexSpriteAddress(), "PlaySkin/Note/Resource/SlideVertexNoFx"},
      {SlideNoteSkinID(4).VertexNoFxSpriteAddress(), "PlaySkin/Note/Resource/SlideVertexNoFx"},
      {MeasureLineSkinID::MeasureLine.Address(), "PlaySkin/Note/MeasureLine"},
      {LaneSkinID::Default.Address(), "PlaySkin/UI/NoteLaneDefault"},
      {LaneSkinID::Flat.Address(), "PlaySkin/UI/NoteLaneFlat"},
      {LaneSkinID(5).Address(), "PlaySkin/UI/NoteLaneInvalid (5)"},
      {GaugeSkinID::Default.Address(), "PlaySkin/UI/GaugeDefault"},
      {PlayHeaderSkinID::Default.Address(), "PlaySkin/UI/HeaderDefault"},
      {CenterInfoSkinID::None.Address(), "PlaySkin/UI/CenterInfoNone"},
      {CenterInfoSkinID::Combo.Address(), "PlaySkin/UI/CenterInfoCombo"},
      {BackGroundSkinID::Default.Address(), "PlaySkin/UI/BackGroundDefault"},
      {BackGroundSkinID::SkeletalDefault.Address(), "PlaySkin/UI/BackGroundSkeletalDefault"},
      {BackGroundSkinID::CrossFade_01.Address(), "PlaySkin/UI/BackGroundCrossFade_01"},
      {BackGround2dID::DayTown.Address(), "PlaySkin/BackGround2D/DayTown"},
      {BackGround2dID::TWstagebg_2.Address(), "PlaySkin/BackGround2D/TWstagebg_2"},
      {TransitionSkinID::Fade.Address(), "PlaySkin/Transition/Fade"},
      {TransitionSkinID::Swipe.Address(), "PlaySkin/Transition/Swipe"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  EXPECT_EQ(BackGround2dID::Count(), 10);
  EXPECT_EQ(SlideVertexID::TapMute.IntValue(), 5);
}

TEST(PlaySkin, JudgeTextSprites) {
  struct Case {
    JudgeTextSkinID skin;
    JudgeID judge;
    const char* address;
  };
  // JustPlus has no sprite name of its own and shares the one of Just. The skin None still yields
  // a path, so a caller cannot tell from the address that nothing should be drawn. Undefined skins
  // and judges each keep their "Invalid (n)" text in their own part of the path.
  const Case cases[] = {
      {JudgeTextSkinID::Default, JudgeID::Just, "PlaySkin/Judge/Default/Just"},
      {JudgeTextSkinID::Default, JudgeID::JustPlus, "PlaySkin/Judge/Default/Just"},
      {JudgeTextSkinID::Slang, JudgeID::Near, "PlaySkin/Judge/Slang/Near"},
      {JudgeTextSkinID::Slang, JudgeID::Miss, "PlaySkin/Judge/Slang/Miss"},
      {JudgeTextSkinID::None, JudgeID::Near, "PlaySkin/Judge/None/Near"},
      {JudgeTextSkinID::Default, JudgeID(7), "PlaySkin/Judge/Default/Invalid (7)"},
      {JudgeTextSkinID(4), JudgeID::Miss, "PlaySkin/Judge/Invalid (4)/Miss"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.skin.GetSpriteAddress(c.judge), c.address);
}

// Covers both ways a skin is left out or placed: by the state and order key of its own row, and by
// the invalid row when it has none.
TEST(PlaySkin, SkinsOfferedAreTheReleasedOnesInTheirOrder) {
  auto lanes = std::make_shared<LaneSkinRecords>();
  // Both tuples deduce to one type, as a braced range requires, because the two names decay to
  // const char* in spite of their different lengths.
  for (auto [state, order, name] : {std::tuple{ContentStateID::Release, 2, "Standard"},
                                    std::tuple{ContentStateID::Release, 1, "Flat"}}) {
    auto row = std::make_shared<LaneSkinRecord>();
    row->ReleaseStateID = state;
    // The order keys run against the row order: row 0 has 2 and row 1 has 1. The expected list
    // therefore starts with Flat, which it would not do if the sort were skipped.
    row->OrderIndex = order;
    row->DispName = name;
    lanes->Records.push_back(row);
  }
  lanes->InvalidRecord = std::make_shared<LaneSkinRecord>();
  lanes->InvalidRecord->DispName = "?";
  LaneSkinID::SetInfo(lanes, false);
  std::vector<std::string> offered;
  // The second argument asks for sorting by OrderIndex; with false the source order would stay.
  for (LaneSkinID id : ReleasableContentIDExtensions::WhereDisplay(LaneSkinID::MakeEnumerable(), true))
    offered.push_back(id.DispName());
  EXPECT_EQ(offered, (std::vector<std::string>{"Flat", "Standard"}));
  // The table has rows for 0 and 1 only, so 2 takes its name from the invalid row.
  EXPECT_EQ(LaneSkinID(2).DispName(), "?");

  auto texts = std::make_shared<JudgeTextSkinRecords>();
  // Makes the table as long as the catalogue but leaves the rows empty. Only row 1 is filled
  // below.
  texts->ModifyRecordCount(JudgeTextSkinID::Count());
  texts->Records[1] = std::make_shared<JudgeTextSkinRecord>();
  texts->Records[1]->ReleaseStateID = ContentStateID::Release;
  texts->InvalidRecord = std::make_shared<JudgeTextSkinRecord>();
  // Decides what happens to every skin without a row. With Release here, those skins would be
  // offered as well.
  texts->InvalidRecord->ReleaseStateID = ContentStateID::Develop;
  JudgeTextSkinID::SetInfo(texts, false);
  std::vector<JudgeTextSkinID> shown;
  for (JudgeTextSkinID id : ReleasableContentIDExtensions::WhereDisplay(JudgeTextSkinID::MakeList(), true))
    shown.push_back(id);
  EXPECT_EQ(shown, std::vector<JudgeTextSkinID>{JudgeTextSkinID::Slang}) << "empty rows read the invalid row";

  // These are plain tests without a fixture, so the tables are dropped by hand. The checks above
  // are EXPECTs, which do not leave the function when they fail, so these lines are still reached.
  LaneSkinID::Original.reset();
  JudgeTextSkinID::Original.reset();
}

TEST(PlaySkin, TheCatalogueWithoutValues) {
  EXPECT_EQ(SkinID::Count(), 0);
  EXPECT_TRUE(SkinID::MakeList().empty());
  // With a count of zero there is no valid number, not even 0.
  for (int n : {-1, 0, 1}) EXPECT_FALSE(SkinID(n).IsValid());
  // The constructor takes 3 unchecked; only Clamp changes it. With no value to clamp to, the
  // result is -1 and not 0.
  SkinID s(3);
  s.Clamp();
  EXPECT_EQ(s.IntValue(), -1);
}

}  // namespace
