// The script model: its default, the direction links and the entry in force
// at each remark, the authoring copy and the text forms.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "story/conversation/ConversationInfo.h"
#include "story/conversation/ConversationInfoReference.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Conversation;
using ID::ConversationDirectionID;

// For the illustration kinds the first argument decides the role: "1" starts a range, "2" ends
// one, and "0" stands for a single remark.
DirectionInfo Direction(ConversationDirectionID id, std::initializer_list<std::string> args) {
  DirectionInfo d;
  d.DirectionID = id;
  d.Argments = args;
  return d;
}

// A script of n remarks with the given directions placed.
ConversationInfo ScriptWith(int n, std::initializer_list<std::pair<int, DirectionInfo>> directions) {
  ConversationInfo script;
  // Replaces the one empty remark of a new script, so there are exactly n. Each place given must
  // be below n, as the loop indexes without a check.
  script.Infos.assign(static_cast<std::size_t>(n), RemarkInfo());
  for (const auto& [at, d] : directions) script.Infos[static_cast<std::size_t>(at)].DirectionInfo = d;
  return script;
}

// Reduces every link to its remark indexes so that a whole result can be compared at once. A start
// at 1 with its end at 4 gives {1, 4}, and a start at 2 without an end gives {2}.
std::vector<std::vector<int>> Links(const ConversationInfo& script) {
  std::vector<DirectionLink> links{DirectionLink()};  // emptied first
  script.MakeDirectionLinkList(links);
  std::vector<std::vector<int>> out;
  for (const DirectionLink& link : links) {
    std::vector<int> remarks;
    for (const auto& d : link.DirectionInfos) remarks.push_back(d.RemarkIndex);
    out.push_back(remarks);
  }
  return out;
}

// Two kinds of illustration that share the same arguments but are paired separately, which the
// table below checks by mixing them.
const auto Front = ConversationDirectionID::InsertIllust;
const auto Back = ConversationDirectionID::InsertIllust_Back;

// Fixes the defaults that the other tests and the builders count on, above all the single empty
// remark: code that wants an empty script has to clear the list.
TEST(ConversationInfoModel, AScriptMadeWithoutARemarkListHasOneEmptyRemark) {
  ConversationInfo script;
  ASSERT_EQ(script.Infos.size(), 1u);
  const RemarkInfo& remark = script.Infos[0];
  EXPECT_EQ(remark.NameText, "");
  EXPECT_EQ(remark.Script, "");
  EXPECT_FALSE(remark.IsAutoSkip());
  EXPECT_FALSE(remark.DirectionInfo.DirectionID.IsValid());
  EXPECT_TRUE(remark.SpriteInfos.empty() && remark.SoundInfos.empty());
  EXPECT_TRUE(script.AdditionalAssets.empty());

  const SpriteInfo sprite;
  EXPECT_EQ(sprite.PictureID, ID::PictureID::Invalid);
  EXPECT_EQ(sprite.UniquePictureID, ID::UniquePictureID::Invalid);
  EXPECT_EQ(sprite.PositionID, ID::ConversationPicturePositionID::Left);
  EXPECT_EQ(sprite.AnimationID, ID::ConversationAnimationID::Invalid);
  // Speed and volume start at 1 and not 0, so an entry that leaves them out still moves and can be
  // heard.
  EXPECT_FLOAT_EQ(sprite.AnimationSpeed, 1);
  const ConvSoundInfo sound;
  EXPECT_EQ(sound.CueInfo.TypeID, ID::ConversationAudioTypeID::ConvVoice);
  EXPECT_FLOAT_EQ(sound.Volume, 1);
}

// The ID is looked up by the asset's name each time it is asked for, so changing the name changes
// the answer. A name that matches no value gives Invalid.
TEST(ConversationInfoModel, TheSourceIDIsTheValueNamedByTheAsset) {
  ConversationInfo script;
  script._enumName = "Main00_Talk01";
  EXPECT_EQ(script.SourceID(), ID::ConversationID::Main00_Talk01);
  script._enumName = "NoSuchTalk";
  EXPECT_EQ(script.SourceID(), ID::ConversationID::Invalid);
}

// Links come in the order of their starts. An end is not used up by the first start that finds it:
// starts at 2 and 5 with an end at 9 give {2, 9} and {5, 9}.
TEST(ConversationInfoModel, DirectionLinksPairEachStartWithTheFirstLaterEndOfItsKind) {
  struct Case {
    const char* what;
    ConversationInfo script;
    std::vector<std::vector<int>> links;
  };
  const Case cases[] = {
      {"one range", ScriptWith(6, {{1, Direction(Front, {"1"})}, {4, Direction(Front, {"2"})}}), {{1, 4}}},
      {"a start without an end", ScriptWith(4, {{2, Direction(Front, {"1", "0", "0"})}}), {{2}}},
      {"two starts share one end",
       ScriptWith(12, {{2, Direction(Front, {"1"})}, {5, Direction(Front, {"1"})}, {9, Direction(Front, {"2"})}}),
       {{2, 9}, {5, 9}}},
      {"an end of the other kind ends nothing",
       ScriptWith(6, {{0, Direction(Front, {"1"})}, {2, Direction(Back, {"2"})}, {4, Direction(Front, {"2"})}}),
       {{0, 4}}},
      {"only the first end counts",
       ScriptWith(6, {{0, Direction(Back, {"1"})}, {2, Direction(Back, {"2"})}, {4, Direction(Back, {"2"})}}),
       {{0, 2}}},
      {"an end before its start ends nothing",
       ScriptWith(6, {{1, Direction(Front, {"2"})}, {3, Direction(Front, {"1"})}}), {{3}}},
      {"a one-remark illustration and arguments without a kind are no links",
       ScriptWith(5, {{0, Direction(Front, {"0", "120", "-40"})}, {1, Direction(Front, {})},
                      {2, Direction(ConversationDirectionID::Invalid, {"1"})}}),
       {}},
  };
  // The case's description is attached to the comparison, as all the cases fail on this one
  // statement.
  for (const Case& c : cases) EXPECT_EQ(Links(c.script), c.links) << c.what;
}

// The entry in force is the last one whose index is not above the remark asked for. With entries
// at 2 and 9, remark 8 gives 2, remark 9 gives 9, and 40 still gives 9 since nothing ends the last
// entry. Before the first entry, and in an empty link, the answer is null.
TEST(ConversationInfoModel, GetLastDataGivesTheEntryInForceAtEachRemark) {
  DirectionLink link;
  link.AddData(2, Direction(Front, {"1"}));
  link.AddData(9, Direction(Front, {"2"}));
  DirectionLink single;
  single.AddData(3, Direction(Front, {"1"}));
  const DirectionLink empty;
  struct Case {
    // Points at the links declared above, which several rows share and which outlive the table.
    const DirectionLink* link;
    int remark;
    std::optional<int> inForce;  // the entry's remark index
  };
  const Case cases[] = {
      {&link, -1, std::nullopt}, {&link, 0, std::nullopt}, {&link, 1, std::nullopt}, {&link, 2, 2},
      {&link, 5, 2},             {&link, 8, 2},            {&link, 9, 9},            {&link, 40, 9},
      {&single, 2, std::nullopt}, {&single, 3, 3},         {&single, 7, 3},          {&empty, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const DirectionLink::Data* data = c.link->GetLastData(c.remark);
    SCOPED_TRACE(c.link->ToString() + " at " + std::to_string(c.remark));
    // Fatal, so that the expected index is read further down only when the row has one.
    ASSERT_EQ(data != nullptr, c.inForce.has_value());
    if (data) {
      EXPECT_EQ(data->RemarkIndex, *c.inForce);
    }
  }
}

// The source sets the fields that must be left behind to values other than their defaults. Without
// that, a copy that wrongly carried them would look the same as one that did not.
TEST(ConversationInfoModel, TheCopyCarriesNamesLinesAndPicturesOnly) {
  ConversationInfo source;
  source.AdditionalAssets = {"Maps/Illust/A"};
  RemarkInfo& r = source.Infos[0];
  r.NameText = "Marbelle";
  r.Script = "Hello";
  r.AutoSkipSecond = 2;
  r.IsAnimationOnly = true;
  r.DirectionInfo = Direction(Front, {"1"});
  r.SoundInfos.resize(1);
  SpriteInfo sprite;
  sprite.PictureID = ID::PictureID::Pelwyn_Default;
  sprite.VariationIndex = 3;
  sprite.IsActive = true;
  sprite.PositionID = ID::ConversationPicturePositionID::Right;
  sprite.AnimationID = ID::ConversationAnimationID::Action_None;
  sprite.AnimationSpeed = 2;
  sprite.UniqueSprite = std::make_shared<engine::Sprite>();
  r.SpriteInfos = {sprite};
  // The source now has two remarks and the target starts with one, so the copy also has to change
  // the length of the list.
  source.Infos.push_back(RemarkInfo());
  source.Infos[1].NameText = "Pelwyn";

  ConversationInfo copy;
  // Both scripts have assets of their own, which tells a list left alone from one that was
  // replaced or emptied.
  copy.AdditionalAssets = {"kept"};
  copy.Copy(source);
  ASSERT_EQ(copy.Infos.size(), 2u);
  EXPECT_EQ(copy.AdditionalAssets, std::vector<std::string>{"kept"});
  const RemarkInfo& c = copy.Infos[0];
  EXPECT_EQ(c.ToString(), "Marbelle : Hello");
  EXPECT_FALSE(c.IsAutoSkip() || c.IsAnimationOnly);
  EXPECT_FALSE(c.DirectionInfo.DirectionID.IsValid());
  EXPECT_TRUE(c.SoundInfos.empty());
  ASSERT_EQ(c.SpriteInfos.size(), 1u);
  EXPECT_EQ(c.SpriteInfos[0].ToString(), sprite.ToString());
  // Compared separately because the text form used above holds the picture, variation, active
  // flag, position and animation but not the speed.
  EXPECT_FLOAT_EQ(c.SpriteInfos[0].AnimationSpeed, 2);
  EXPECT_EQ(c.SpriteInfos[0].UniqueSprite, nullptr) << "the run-time sprite is not copied";
  EXPECT_EQ(copy.Infos[1].NameText, "Pelwyn");
}

// Tools and failure messages show these strings, so their exact punctuation and number of decimals
// are fixed here.
TEST(ConversationInfoModel, TextFormsReadAsTheToolsShowThem) {
  SpriteInfo sprite;
  sprite.PictureID = ID::PictureID::Marbelle_Default;
  sprite.VariationIndex = 2;
  sprite.IsActive = true;
  sprite.PositionID = ID::ConversationPicturePositionID::Center;
  // The animation was never set, and an invalid ID is written with its number, -1, after its name.
  EXPECT_EQ(sprite.ToString(), "Marbelle_Default : 2, True, Center, Invalid (-1)");

  DirectionLink link;
  EXPECT_EQ(link.ToString(), "");
  link.AddData(2, Direction(Front, {"1", "120", "-40"}));
  link.AddData(9, Direction(Front, {"2"}));
  // Entries are joined by the same comma and space as the arguments within an entry, so the text
  // is meant for reading and cannot be split back reliably.
  EXPECT_EQ(link.ToString(), "2 : InsertIllust : 1, 120, -40, 9 : InsertIllust : 2");

  ConvSoundInfo sound;
  sound.CueInfo.Person = ID::PersonID::Marbelle;
  sound.CueInfo.CueName = "hai_2";
  sound.Volume = 0.8f;
  sound.Pan = -0.5f;
  // Volume is written with three decimals and pan with two: 0.8 becomes 0.800 and -0.5 becomes
  // -0.50.
  EXPECT_EQ(sound.ToString(), "Marbelle : hai_2 : 0.800, -0.50");
  EXPECT_EQ(Direction(ConversationDirectionID::Invalid, {}).ToString(), "Invalid (-1) : ");
}

// Nothing is loaded here. The reference answers from the path it was made with, so its existence
// says nothing about whether a load would succeed.
TEST(ConversationInfoModel, AReferenceExistsWhenItNamesAnAsset) {
  EXPECT_FALSE(ConversationInfoReference("").IsExist());
  ConversationInfoReference ref("Maps/ConversationID/Main00_Start");
  EXPECT_TRUE(ref.IsExist());
  EXPECT_EQ(ref.AssetGUID(), "Maps/ConversationID/Main00_Start");
}

}  // namespace
