// The small catalogues a conversation script names: animations and their
// kinds, sound kinds, directions and picture positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "masterdata/ids/ConversationAnimationID.h"
#include "masterdata/ids/ConversationAnimationRecord.h"
#include "masterdata/ids/ConversationAnimationTypeID.h"
#include "masterdata/ids/ConversationAnimationTypeRecord.h"
#include "masterdata/ids/ConversationAudioTypeID.h"
#include "masterdata/ids/ConversationAudioTypeRecord.h"
#include "masterdata/ids/ConversationDirectionID.h"
#include "masterdata/ids/ConversationPicturePositionID.h"
#include "masterdata/ids/ConversationPicturePositionRecord.h"
#include "masterdata/ids/DifficultRecord.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::ConversationAnimationID;
using ID::ConversationAnimationTypeID;
using ID::ConversationAudioTypeID;
using ID::ConversationDirectionID;
using ID::ConversationPicturePositionID;
using namespace tw::test;

TEST(ConversationAnimationID, NamesInThreeBlocks) {
  EXPECT_EQ(ConversationAnimationID::Count(), 120);
  // The blocks start at 0, 30 and 90, with free slots after each. The prefix of a name tells its
  // block, but it is the row and not the number that gives the kind of an animation.
  ExpectNames<ConversationAnimationID>({
      {0, "In_Empty"},
      {5, "In_FadeUpShake"},
      {6, "Reserved_006"},
      {29, "Reserved_029"},
      {30, "Action_None"},
      {34, "Action_Jump2"},
      {36, "Action_Tremble"},
      {37, "Reserved_037"},
      {90, "Out_Empty"},
      {93, "Out_FadeShake"},
      {94, "Reserved_094"},
      {119, "Reserved_119"},
      {120, "Invalid (120)"},
  });
  // 17 is the size of the three named blocks together: 6 values from 0 to 5, 7 from 30 to 36 and 4
  // from 90 to 93.
  EXPECT_EQ(ExpectFreeSlotRule<ConversationAnimationID>("Reserved_"), 17);
  ExpectParses<ConversationAnimationID>({{"Action_Jump2", 34}, {"Reserved_094", 94}, {"in_fade", -1}, {"In_Fade", 4}});

  ConversationAnimationID id(200);
  id.Clamp();
  EXPECT_EQ(id.IntValue(), 119);
  // Counting up does not clamp: from 119 it goes to 120, which is undefined, whereas Clamp brings
  // 200 back to 119.
  ConversationAnimationID last(119);
  EXPECT_EQ((++last).IntValue(), 120);
  std::vector<ConversationAnimationID> all = ConversationAnimationID::MakeList();
  ASSERT_EQ(all.size(), 120u);
  EXPECT_EQ(all.front(), ConversationAnimationID::In_Empty);
  EXPECT_EQ(all.back().EnumName(), "Reserved_119");
}

TEST(ConversationAnimationID, RowsGiveKindParameterAndClip) {
  // A row that sets nothing counts as an In animation without parameter or clip. The rows below
  // depend on that, since just two of them are filled.
  ID::ConversationAnimationRecord fresh;
  EXPECT_EQ(fresh.AnimationTypeID, ConversationAnimationTypeID::In);
  EXPECT_EQ(fresh.Param, 0);
  EXPECT_EQ(fresh.Clip, nullptr);

  // Two separate objects, compared by pointer, so the checks can tell the clip of the value's own
  // row from that of the invalid row.
  auto jump = std::make_shared<engine::AnimationClip>();
  auto invalidClip = std::make_shared<engine::AnimationClip>();
  ScopedTable<ConversationAnimationID> table([&](int n, ID::ConversationAnimationRecord& row) {
    // 32 is the value of Action_Jump. The other valid rows stay as they were constructed.
    if (n == 32) {
      row.AnimationTypeID = ConversationAnimationTypeID::Action;
      row.Param = 3;
      row.Clip = jump;
    }
    // Kind, parameter and clip all differ from the defaults, so a fallback to the invalid row
    // cannot be confused with a row nobody filled.
    if (n < 0) {
      row.AnimationTypeID = ConversationAnimationTypeID::Out;
      row.Param = 9;
      row.Clip = invalidClip;
    }
  });
  EXPECT_EQ(ConversationAnimationID::Action_Jump.AnimationTypeID(), ConversationAnimationTypeID::Action);
  EXPECT_EQ(ConversationAnimationID::Action_Jump.Param(), 3);
  EXPECT_EQ(ConversationAnimationID::Action_Jump.Clip(), jump);
  // Null is a normal answer for a valid value, so IsValid does not tell whether there is a clip to
  // play.
  EXPECT_EQ(ConversationAnimationID::In_Fade.Clip(), nullptr) << "a value without motion";
  for (int undefined : {120, -1}) {
    ConversationAnimationID id(undefined);
    EXPECT_FALSE(id.IsValid());
    EXPECT_EQ(id.AnimationTypeID(), ConversationAnimationTypeID::Out) << undefined;
    EXPECT_EQ(id.Param(), 9) << undefined;
    EXPECT_EQ(id.Clip(), invalidClip) << undefined;
  }
}

TEST(ConversationAnimationTypeID, FourKinds) {
  EXPECT_EQ(ConversationAnimationTypeID::Count(), 4);
  ExpectNames<ConversationAnimationTypeID>({{0, "In"}, {1, "Action"}, {2, "Switch"}, {3, "Out"}, {4, "Invalid (4)"}});
  ScopedTable<ConversationAnimationTypeID> table([](int n, ID::ConversationAnimationTypeRecord& row) {
    // The number in the text shows which row was read: 2 gives "t2". The invalid row is filled
    // with n = -1, so the undefined value 4 reads "k-1".
    row.TriggerName = "t" + std::to_string(n);
    row.TypeName = "k" + std::to_string(n);
  });
  EXPECT_EQ(ConversationAnimationTypeID::Switch.TriggerName(), "t2");
  EXPECT_EQ(ConversationAnimationTypeID(4).TypeName(), "k-1");
}

TEST(ConversationAudioTypeID, FiveSheets) {
  EXPECT_EQ(ConversationAudioTypeID::Count(), 5);
  ExpectNames<ConversationAudioTypeID>(
      {{0, "ConvVoice"}, {1, "SE_Map"}, {2, "SE_System"}, {3, "SE_Common"}, {4, "SE_Play"}, {5, "Invalid (5)"}});
  ConversationAudioTypeID seven(7);
  // 7 lies past the five kinds and goes to the last one, 4.
  seven.Clamp();
  EXPECT_EQ(seven, ConversationAudioTypeID::SE_Play);
  // Ten times the value keeps the index apart from the value itself: 3 reads 30, and the undefined
  // 5 reads the invalid row's -10.
  ScopedTable<ConversationAudioTypeID> table([](int n, ID::ConversationAudioTypeRecord& row) { row.CsvIndex = n * 10; });
  EXPECT_EQ(ConversationAudioTypeID::SE_Common.CsvIndex(), 30);
  EXPECT_EQ(ConversationAudioTypeID(5).CsvIndex(), -10);
}

TEST(ConversationDirectionID, TwoDirectionsWithoutATable) {
  EXPECT_EQ(ConversationDirectionID::Count(), 2);
  ExpectNames<ConversationDirectionID>({{0, "InsertIllust"}, {1, "InsertIllust_Back"}, {2, "Invalid (2)"}});
  // The list comes in value order and is complete without a table being installed, because names
  // and range belong to the ID class and not to its rows.
  EXPECT_EQ(ConversationDirectionID::MakeList(),
            (std::vector<ConversationDirectionID>{ConversationDirectionID::InsertIllust, ConversationDirectionID::InsertIllust_Back}));
}

TEST(ConversationPicturePositionID, PositionIsZeroOutsideTheValuesWhateverTheInvalidRowHolds) {
  ExpectNames<ConversationPicturePositionID>({{0, "Left"}, {1, "Right"}, {2, "Center"}, {3, "Invalid (3)"}});
  ExpectParses<ConversationPicturePositionID>({{"Center", 2}, {"Centre", -1}, {"center", -1}});
  ScopedTable<ConversationPicturePositionID> table([](int n, ID::ConversationPicturePositionRecord& row) {
    // The three positions come out as -300, 0 and 300 for n = 0, 1 and 2. The invalid row gets 7
    // and 8, neither of them zero, so that a zero position cannot have been read from it.
    row.PositionX = n < 0 ? 7.0f : -300.0f + 300.0f * static_cast<float>(n);
    row.PositionY = n < 0 ? 8.0f : -20.0f;
  });
  // The two pairs are kept apart because they differ for undefined values. Position tests the
  // value first and gives (0, 0), while PositionX and PositionY read the invalid row and give 7
  // and 8. Code that swaps one form for the other changes what happens to an undefined position.
  struct Case {
    int value;
    float x, y;          // Position
    float rowX, rowY;    // PositionX, PositionY
  };
  for (const Case& c : std::vector<Case>{{0, -300, -20, -300, -20},
                                         {1, 0, -20, 0, -20},
                                         {2, 300, -20, 300, -20},
                                         {3, 0, 0, 7, 8},
                                         {-1, 0, 0, 7, 8}}) {
    ConversationPicturePositionID id(c.value);
    EXPECT_EQ(id.Position(), engine::Vector2(c.x, c.y)) << c.value;
    EXPECT_EQ(id.PositionX(), c.rowX) << c.value;
    EXPECT_EQ(id.PositionY(), c.rowY) << c.value;
  }
}

TEST(ConversationKinds, AWrongTableKeepsTheOneInstalled) {
  // Two of the four catalogues get a table, so that it can be checked afterwards that the refused
  // one did not replace it. For the other two the message is the whole check.
  ScopedTable<ConversationAnimationID> animations;
  ScopedTable<ConversationPicturePositionID> positions;
  engine::LogCapture log;
  // One table serves for three refusals, as its row type fits none of them. The audio kind gets
  // null, and its message has the same form, so the log does not tell a missing table from one of
  // the wrong kind.
  auto wrong = std::make_shared<ID::DifficultRecords>();
  ConversationAnimationID::SetInfo(wrong, false);
  ConversationAnimationTypeID::SetInfo(wrong, false);
  ConversationAudioTypeID::SetInfo(nullptr, false);
  ConversationPicturePositionID::SetInfo(wrong, false);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            (std::vector<std::string>{"ID.ConversationAnimationRecord is null.", "ID.ConversationAnimationTypeRecord is null.",
                                      "ID.ConversationAudioTypeRecord is null.", "ID.ConversationPicturePositionRecord is null."}));
  // The installed tables are still the same objects, so a refused call has no effect beyond its
  // message.
  EXPECT_EQ(ConversationAnimationID::Original, animations.table);
  EXPECT_EQ(ConversationPicturePositionID::Original, positions.table);
}

}  // namespace
