// The demo's conversation scripts as the map loads them: each by its map's
// label, every picture, expression, voice and illustration it names exists,
// and each survives the comma-separated exchange.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "framework/core/CsvExporter.h"
#include "catalogue/pictures/PictureInfo.h"
#include "masterdata/id/MasterDataStartup.h"
#include "masterdata/ids/ConversationID.h"
#include "story/conversation/ConversationInfo.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/TestRuntime.h"

namespace {

using Conversation::ConversationInfo;

// The cue names of a sheet of the built content.
std::set<std::string> CueNames(const std::string& acb) {
  // A sheet that is missing or not valid JSON gives an empty set and no failure here; the loss
  // shows later, at each sound that names one of its cues.
  std::ifstream in(tw::test::ContentDir() + "/Sound/WU0/" + acb);
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> names;
  // The last argument turns parse exceptions off: bad text gives a discarded value, which is not
  // an object.
  const nlohmann::json sheet = nlohmann::json::parse(text.str(), nullptr, false);
  if (sheet.is_object())
    for (const auto& cue : sheet.value("cues", nlohmann::json::array())) names.insert(cue.value("name", ""));
  return names;
}

// Each test starts with both labels loaded, after the store is open and the master data has run,
// and ends with every logged warning or error turned into a failure.
class DemoScripts : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    store = engine::AssetStore::Current();
    ASSERT_TRUE(store->Open(tw::test::ContentDir()));
    ASSERT_TRUE(ID::MasterDataStartup::Run(*runtime).Succeeded());
    // Every released conversation has its script, under its map's label.
    for (const char* label : {"Main_00", "Main_01"}) {
      auto handle = engine::Assets::LoadLabelAsync<ConversationInfo>(label, {});
      // Loading may take several steps, so the runtime is stepped, ten times at most; the status
      // check then decides.
      for (int i = 0; i < 10 && !handle.IsDone(); ++i) Step();
      ASSERT_EQ(handle.Status(), engine::AssetStatus::Succeeded) << label;
      // The map shares ownership, so the scripts outlive the handle of this pass. Two scripts with
      // one source ID would leave a single entry.
      for (const auto& script : handle.Result()) scripts[script->SourceID()] = script;
    }
  }
  void TearDown() override {
    for (const std::string& text : log->Texts(engine::LogLevel::Warning)) ADD_FAILURE() << text;
    for (const std::string& text : log->Texts(engine::LogLevel::Error)) ADD_FAILURE() << text;
    RuntimeTest::TearDown();
  }

  engine::AssetStore* store = nullptr;
  std::map<ID::ConversationID, std::shared_ptr<ConversationInfo>> scripts;
};

TEST_F(DemoScripts, EveryReleasedConversationHasItsScriptUnderItsOwnName) {
  int released = 0;
  for (ID::ConversationID id : ID::ConversationID::MakeList()) {
    if (id.ReleaseStateID() != ID::ContentStateID::Release) continue;
    ++released;
    SCOPED_TRACE(id.EnumName());
    // Checked before the indexing below, which would insert a null script for a missing ID and
    // spoil the count at the end.
    ASSERT_TRUE(scripts.contains(id));
    EXPECT_EQ(scripts[id]->Address(), id.Address());
    EXPECT_GE(scripts[id]->Infos.size(), 2u);
  }
  // Guards against a list that releases nothing, where the loop would pass without a check. With
  // eight found above and eight entries in the map, no other script can be there.
  EXPECT_EQ(released, 8);
  EXPECT_EQ(scripts.size(), 8u) << "no script outside the released ones";
}

TEST_F(DemoScripts, EveryPictureExpressionVoiceAndIllustrationExists) {
  // The keys must match the names built for each sound below: the person's for a voice, the audio
  // type's for the rest. A new speaker or type needs its sheet here.
  const std::map<std::string, std::set<std::string>> sheets{
      {"Marbelle", CueNames("Voice/ConvVoice/ConvMarbelle.acb")},
      {"Pelwyn", CueNames("Voice/ConvVoice/ConvPelwyn.acb")},
      {"SE_Map", CueNames("SE/SE_Map.acb")}};
  int directions = 0, voices = 0;
  std::set<int> expressions;
  for (const auto& [id, script] : scripts) {
    SCOPED_TRACE(id.EnumName());
    for (std::size_t r = 0; r < script->Infos.size(); ++r) {
      const Conversation::RemarkInfo& remark = script->Infos[r];
      SCOPED_TRACE(r);
      for (const Conversation::SpriteInfo& sprite : remark.SpriteInfos) {
        std::shared_ptr<ID::PictureInfo> picture = sprite.PictureID.PictureInfo();
        ASSERT_NE(picture, nullptr) << sprite.ToString();
        EXPECT_LT(sprite.VariationIndex, static_cast<int>(picture->VariationInfos.size())) << sprite.ToString();
        // Picture and variation are packed in one number, so that a face used twice counts once:
        // picture 3 with variation 2 gives 302. The numbers stay distinct while variations are
        // below 100.
        expressions.insert(sprite.PictureID.IntValue() * 100 + sprite.VariationIndex);
      }
      for (const Conversation::ConvSoundInfo& sound : remark.SoundInfos) {
        const auto& cue = sound.CueInfo;
        const std::string sheet = cue.TypeID == ID::ConversationAudioTypeID::ConvVoice ? cue.Person.EnumName()
                                                                                       : cue.TypeID.EnumName();
        ASSERT_TRUE(sheets.contains(sheet)) << sound.ToString();
        EXPECT_TRUE(sheets.at(sheet).contains(cue.CueName)) << sound.ToString();
        if (cue.TypeID == ID::ConversationAudioTypeID::ConvVoice) ++voices;
      }
      const Conversation::DirectionInfo& direction = remark.DirectionInfo;
      // This leaves the rest of the remark unchecked, so checks that concern every remark must
      // stand above it.
      if (!direction.DirectionID.IsValid()) continue;
      ++directions;
      ASSERT_FALSE(direction.AdditionalAssets.empty()) << direction.ToString();
      const std::string& texture = direction.AdditionalAssets[0];
      EXPECT_FALSE(store->GetCatalog().FindAddress(texture).empty()) << texture;
      EXPECT_NE(std::find(script->AdditionalAssets.begin(), script->AdditionalAssets.end(), texture),
                script->AdditionalAssets.end())
          << texture << " is preloaded with its script";
    }
    // Every ranged illustration has its end.
    std::vector<Conversation::DirectionLink> links;
    script->MakeDirectionLinkList(links);
    for (const auto& link : links) EXPECT_EQ(link.DirectionInfos.size(), 2u) << link.ToString();
  }
  // Lower bounds, since the loops above would also pass on scripts that name nothing.
  EXPECT_GE(directions, 3);
  EXPECT_GE(voices, 15);
  EXPECT_GE(expressions.size(), 8u) << "the scripts show the cast's faces";
}

TEST_F(DemoScripts, EveryScriptSurvivesTheCommaSeparatedExchange) {
  for (const auto& [id, script] : scripts) {
    SCOPED_TRACE(id.EnumName());
    CsvExporter csv;
    ASSERT_TRUE(script->ExportCsv(csv));
    ConversationInfo back;
    std::istringstream in(csv.Builder());
    std::string error;
    ASSERT_TRUE(back.ImportCsv(in, &error)) << error;
    // The loop indexes both lists with one r, so the sizes must agree first.
    ASSERT_EQ(back.Infos.size(), script->Infos.size());
    for (std::size_t r = 0; r < script->Infos.size(); ++r) {
      EXPECT_EQ(back.Infos[r].NameText, script->Infos[r].NameText);
      EXPECT_EQ(back.Infos[r].Script, script->Infos[r].Script);
    }
  }
}

TEST_F(DemoScripts, TheLanternIllustrationIsInForceFromItsStartToItsEnd) {
  const auto& script = scripts[ID::ConversationID::Main00_Start];
  ASSERT_NE(script, nullptr);
  std::vector<Conversation::DirectionLink> links;
  script->MakeDirectionLinkList(links);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].ToString(), "2 : InsertIllust : 1, 0, 60, 4 : InsertIllust : 2");
  // The remark whose data counts at each remark, -1 for none: the start at 2 holds for 2 and 3,
  // and the end at 4 takes over from there.
  const int inForce[] = {-1, -1, 2, 2, 4};
  for (int r = 0; r < 5; ++r) {
    const auto* data = links[0].GetLastData(r);
    EXPECT_EQ(data ? data->RemarkIndex : -1, inForce[r]) << "remark " << r;
  }
}

}  // namespace
