// A demo conversation played to its end by taps, with its screenshots.
#include "tests/story/conversation/ConversationDialogFixture.h"

namespace {

using tw::test::ConversationDialogTest;
using tw::test::ConvState;
using tw::test::IllustState;
using Conversation::ConvDirection_InsertIllust;
using Conversation::ConversationDialog;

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
  EXPECT_EQ(dialog->State(), ConvState::Out);
  ASSERT_TRUE(StepUntil([&] { return !held; }, 60)) << "the dialog removes itself";
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(DialogManager::Ins()->DialogPopup.empty());
}

}  // namespace
