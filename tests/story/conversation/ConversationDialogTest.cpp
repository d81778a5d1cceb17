// The conversation dialog as the game shows it: the root scene's dialog
// manager makes it from its template, a demo script with its pictures,
// voices and illustrations loaded as the map loads them, and scripted taps
// at the controls' screen centres.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "catalogue/pictures/PictureInfo.h"
#include "engine/anim/Typewriter.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/YesNoDialog.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/CommonDialogID.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/PersonID.h"
#include "scenes/characters/PictureClipImage.h"
#include "story/conversation/ConvDirection_InsertIllust.h"
#include "story/conversation/ConversationDialog.h"
#include "story/conversation/ConversationInfo.h"
#include "story/conversation/ConversationPicture.h"
#include "story/conversation/ConversationTextArea.h"
#include "tests/support/GameTest.h"

namespace {

using Conversation::ConvDirection_InsertIllust;
using Conversation::ConversationDialog;
using Conversation::ConversationInfo;
using S = ConversationDialog::eState;
using IllustState = ConvDirection_InsertIllust::eState;

class ConversationDialogTest : public tw::test::GameTest {
 protected:
  // What the map's resources load before a conversation: the script, its
  // further assets (the illustrations, as textures), every picture's sprites
  // and every speaker's voice sheet.
  std::shared_ptr<ConversationInfo> LoadScript(ID::ConversationID id) {
    std::shared_ptr<ConversationInfo> script;
    auto* host = SequenceManager::Ins();
    host->StartCoroutine(AssetsCache::LoadWait<ConversationInfo>({id.Address()}));
    EXPECT_TRUE(StepUntil([&] { return AssetsCache::Get<ConversationInfo>(id.Address()) != nullptr; }, 30));
    script = AssetsCache::Get<ConversationInfo>(id.Address());
    if (!script) return nullptr;
    bool texturesDone = false;
    host->StartCoroutine(AssetsCache::LoadWait<engine::Texture>(script->AdditionalAssets, [&] { texturesDone = true; }));
    std::set<int> pictures, persons;
    for (const auto& remark : script->Infos) {
      for (const auto& sprite : remark.SpriteInfos) pictures.insert(sprite.PictureID.IntValue());
      for (const auto& sound : remark.SoundInfos)
        if (sound.CueInfo.TypeID == ID::ConversationAudioTypeID::ConvVoice) persons.insert(sound.CueInfo.Person.IntValue());
    }
    int pending = 0;
    for (int p : pictures)
      if (auto info = ID::PictureID(p).PictureInfo()) {
        ++pending;
        host->StartCoroutine(info->LoadSprites([&pending] { --pending; }));
      }
    for (int p : persons) host->StartCoroutine(ID::PersonID(p).LoadConvVoiceCueSheet());
    EXPECT_TRUE(StepUntil([&] { return texturesDone && pending == 0; }, 60));
    Step(2);
    return script;
  }

  ConversationDialog* Open(ID::ConversationID id) {
    script = LoadScript(id);
    if (!script) return nullptr;
    auto* made = DialogManager::Ins()->CreateDialog(ID::CommonDialogID::Conversation);
    auto* conversation = dynamic_cast<ConversationDialog*>(made);
    if (!conversation) return nullptr;
    conversation->Initialize(script);
    conversation->OnCloseed() += [this] { ++closed; };
    held = conversation;
    return conversation;
  }

  // The dialog reaches its first remark after its in animation.
  void AwaitDisplay() {
    ASSERT_TRUE(StepUntil([&] { return held && held->State() == S::Display && held->RemarkIndex == 0; }, 60));
  }
  void Tap() { TapControl(held->ProgressButton.Get()); }
  engine::Typewriter& Typer() { return *held->TextArea->TypeWriter; }
  std::string Line() const { return held->TextArea->TextMesh->GetText(); }
  std::string Name() const { return held->TextArea->NameText->GetText(); }
  bool NamePlateShown() const { return held->TextArea->NameBackImage->gameObject()->ActiveInHierarchy(); }
  ConvDirection_InsertIllust* Illust() const {
    return dynamic_cast<ConvDirection_InsertIllust*>(held->DirectionBehaviours[0].Get());
  }
  float IllustAlpha() const { return Illust()->CanvasGroup->Alpha(); }
  bool IllustShown() const { return Illust()->CanvasGroup->gameObject()->ActiveInHierarchy(); }
  // Taps through the typing of the current remark.
  void CompleteLine() {
    if (!held->TextArea->IsCompleted()) Tap();
    ASSERT_TRUE(held->TextArea->IsCompleted());
  }

  std::shared_ptr<ConversationInfo> script;
  engine::Ptr<ConversationDialog> held;
  int closed = 0;
};

TEST_F(ConversationDialogTest, ADemoConversationPlaysToItsEndByTaps) {
  ConversationDialog* dialog = Open(ID::ConversationID::Main00_Start);
  ASSERT_NE(dialog, nullptr) << "the root scene lists the conversation under its common ID";
  EXPECT_EQ(dialog->transform()->Parent(), DialogManager::Ins()->FullScreenLayer.Get());
  AwaitDisplay();
  ASSERT_EQ(dialog->RemarkIndex, 0);
  EXPECT_EQ(Name(), "マルベル");
  EXPECT_TRUE(NamePlateShown());
  EXPECT_FALSE(dialog->BackButton->IsInteractable()) << "nothing to go back to";
  Step();
  EXPECT_EQ(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing) << "the remark's voice started";

  // Typed at 30 characters a second.
  Step(30);
  EXPECT_NEAR(Typer().VisibleCount(), 15, 1);
  EXPECT_FALSE(dialog->TextArea->IsCompleted());
  // A tap completes the line and stays on the remark.
  Tap();
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  EXPECT_EQ(Line(), script->Infos[0].Script);
  EXPECT_EQ(dialog->RemarkIndex, 0);
  ASSERT_EQ(dialog->Pictures.size(), 1u);
  Step(20);
  SaveScreenshot("conversation-remark");

  // The next tap advances: two speakers, the new one highlighted in front.
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  EXPECT_EQ(Name(), "ペルウィン");
  ASSERT_EQ(dialog->Pictures.size(), 2u);
  EXPECT_TRUE(dialog->BackButton->IsInteractable());
  Step(40);
  const auto* left = dialog->Pictures[0].Get();
  const auto* right = dialog->Pictures[1].Get();
  EXPECT_EQ(left->Picture->BaseImage->GetColor(), engine::Color(0.6f, 0.6f, 0.6f, 1)) << "the silent one is shaded";
  EXPECT_EQ(right->Picture->BaseImage->GetColor(), engine::Color(1, 1, 1, 1));
  EXPECT_GT(right->transform()->GetSiblingIndex(), left->transform()->GetSiblingIndex()) << "the speaker in front";
  CompleteLine();
  SaveScreenshot("conversation-two-speakers");

  // Remark 2 starts the lantern square's illustration: it fades in over 1 s
  // and stays up; the tap that ends the line waits for it.
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 2);
  EXPECT_TRUE(IllustShown());
  EXPECT_EQ(Illust()->EventType, ConvDirection_InsertIllust::eEventType::In);
  EXPECT_EQ(Illust()->MainImage->GetTexture(), AssetsCache::Get<engine::Texture>("Maps/Illust/LanternSquare"));
  Step(30);
  EXPECT_GT(IllustAlpha(), 0.3f);
  EXPECT_LT(IllustAlpha(), 0.7f);
  StepUntil([&] { return Illust()->IsDone(); }, 60);
  Step();
  EXPECT_FLOAT_EQ(IllustAlpha(), 1);
  CompleteLine();
  Step(10);
  SaveScreenshot("conversation-illustration");

  // Remark 3 lies inside the range: the illustration stays up.
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 3);
  EXPECT_TRUE(IllustShown());
  EXPECT_FLOAT_EQ(IllustAlpha(), 1);
  EXPECT_EQ(dialog->Pictures[1]->SpriteInfo->VariationIndex, 4) << "the speaker's expression changed";
  CompleteLine();

  // Remark 4 ends the range: it fades out, and a voice and a sound start.
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 4);
  EXPECT_EQ(Illust()->State(), IllustState::Out);
  StepUntil([&] { return Illust()->IsDone(); }, 90);
  Step();
  EXPECT_FALSE(IllustShown());
  CompleteLine();

  // Past the last remark the dialog closes, once.
  Tap();
  EXPECT_EQ(dialog->State(), S::Out);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 60)) << "the dialog removes itself";
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DialogManager::Ins()->DialogPopup.empty());
}

}  // namespace
