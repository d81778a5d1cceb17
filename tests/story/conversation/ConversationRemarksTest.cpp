// Each kind of remark as the dialog shows it, frame by frame: the line, the
// pictures, the sounds and the direction; advancing by tap, by time and by
// Back; the skip question; the device back key; a voice that will not load.
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Serialize.h"
#include "masterdata/ids/ConversationAnimationRecord.h"
#include "masterdata/ids/ConversationAnimationTypeID.h"
#include "masterdata/ids/ConversationStateID.h"
#include "save/progress/ConversationStatusFiles.h"
#include "story/StoryDebugFlags.h"
#include "tests/story/conversation/ConversationDialogFixture.h"

namespace {

using tw::test::ConversationDialogTest;
using tw::test::ConvState;
using tw::test::IllustState;
using Conversation::ConvDirection_InsertIllust;
using Conversation::ConversationDialog;
using Conversation::ConversationPicture;
using Conversation::RemarkInfo;
using ID::ConversationAnimationID;
using ID::ConversationPicturePositionID;
using ID::PersonID;
using ID::PictureID;
using EventType = ConvDirection_InsertIllust::eEventType;

// 60 characters: typed out in 2 s.
const std::string kSixty = std::string("あいうえおかきくけこ") + "さしすせそたちつてと" + "なにぬねのはひふへほ" +
                           "まみむめもやゆよらり" + "るれろわをんアイウエ" + "オカキクケコサシスセ";

// Adds to the dialog fixture a ready-made remark, a frame counter and a tap split into its two
// halves. The split matters because an illustration reacts when the finger goes down while the
// dialog advances when it lifts, and several tests look at the state between the two.
class ConversationRemarks : public ConversationDialogTest {
 protected:
  // The default line has three characters, so at 30 a second it is typed within about 6 frames.
  // There is no entrance animation and no voice, which keeps both out of tests that are about
  // something else.
  RemarkInfo Plain(const std::string& line = "うん。") {
    return Remark("マルベル", line, {Picture(PictureID::Marbelle_Default, 1, true, ConversationPicturePositionID::Left)},
                  {});
  }
  // Steps until the remark at index is shown; the frames it took.
  int FramesUntilRemark(int index, int limit = 600) {
    // Gives 0 when the remark is already shown, and also stops when the dialog is gone or the
    // limit is reached. Callers therefore check the returned number against a range, or the index
    // itself.
    int frames = 0;
    while (held && held->RemarkIndex != index && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
  // A finger down in one frame and up in the next, stepped one frame at a time.
  void Down() {
    const engine::Vector2 at = Centre(held->ProgressButton.Get());
    Input().Down(0, at);
    Step();
  }
  void Up() {
    // Measured again, so the finger lifts over the button's present place even if the layout moved
    // after the press.
    const engine::Vector2 at = Centre(held->ProgressButton.Get());
    Input().Up(0, at);
    Step();
  }
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle whatever the scale.
  // The cast is unchecked, so the component must sit on a RectTransform.
  static engine::Vector2 Centre(const engine::Component* c) {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
};

// Follows one remark through its life at 60 frames a second. The steps add up from the frame it is
// shown, so changing one of them shifts the expected numbers after it.
TEST_F(ConversationRemarks, APlainRemarkTypesItsLineShowsItsPicturesAndStartsItsVoiceInTheFrameItIsShown) {
  auto s = Script({Remark("マルベル", kSixty,
                          {Picture(PictureID::Marbelle_Default, 1, true, ConversationPicturePositionID::Left,
                                   ConversationAnimationID::In_Fade),
                           Picture(PictureID::Pelwyn_Default, 0, false, ConversationPicturePositionID::Right)},
                          {Voice(PersonID::Marbelle, "hai_2")}),
                   Plain()});
  ConversationDialog* dialog = OpenShown(s);
  ASSERT_NE(dialog, nullptr);
  // The frame the remark is shown: typing starts from nothing, the pictures
  // are on stage (the speaker's entrance from transparent), the voice starts.
  EXPECT_EQ(Typer().VisibleCount(), 0);
  EXPECT_FALSE(dialog->TextArea->IsCompleted());
  ASSERT_EQ(dialog->Pictures.size(), 2u);
  EXPECT_LT(PictureAlpha(0), 0.05f) << "the entrance clip brings the speaker in from transparent";
  EXPECT_FLOAT_EQ(PictureAlpha(1), 1) << "no animation: shown at once";
  EXPECT_EQ(dialog->Pictures[0]->Picture->Info(), PictureID::Marbelle_Default.PictureInfo());
  // The player has left Stop in this frame but need not be playing yet; Playing is expected one
  // frame later.
  EXPECT_NE(dialog->Source->GetStatus(), engine::PlaybackStatus::Stop);
  EXPECT_EQ(dialog->CurrentDirection, nullptr) << "no direction chosen yet";
  Step();
  EXPECT_EQ(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing);
  EXPECT_GT(PictureAlpha(0), 0);
  EXPECT_LT(PictureAlpha(0), 1);
  // With the frame before, 21 frames or 0.35 s have passed, just beyond the clip's 0.3 s.
  Step(20);
  EXPECT_FLOAT_EQ(PictureAlpha(0), 1) << "the fade takes 0.3 s";
  // 30 characters a second: all 60 after 2 s, not before.
  Step(100 - 21);
  // 100 frames are 1.67 s, and at 30 characters a second that makes 50. The tolerance of one
  // allows for the frame in which typing starts.
  EXPECT_NEAR(Typer().VisibleCount(), 50, 1);
  EXPECT_FALSE(dialog->TextArea->IsCompleted());
  // Brings the total to 121 frames, one past the 120 that 60 characters need.
  Step(21);
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  EXPECT_EQ(Line(), kSixty);
  EXPECT_EQ(dialog->RemarkIndex, 0) << "the end of the typing does not advance";
  // Two further seconds, so that the voice has ended as well. A remark without an automatic time
  // has to wait for a tap.
  Step(120);
  EXPECT_EQ(dialog->RemarkIndex, 0) << "nor the end of the voice";
}

TEST_F(ConversationRemarks, ATapCompletesTheTypingAndTheNextAdvances) {
  ConversationDialog* dialog = OpenShown(Script({Remark("マルベル", kSixty), Plain()}));
  ASSERT_NE(dialog, nullptr);
  // About 5 of the 60 characters are out by now, so the completion that follows can only come from
  // the tap.
  Step(10);
  Tap();
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  EXPECT_EQ(Line(), kSixty);
  EXPECT_EQ(dialog->RemarkIndex, 0);
  Tap();
  EXPECT_EQ(dialog->RemarkIndex, 1);
  // The dialog also keeps the index of the remark it came from.
  EXPECT_EQ(dialog->BeforeIndex, 0);
}

// The plate has to come back with the next named remark, so hiding it must not outlast the remark
// without a name.
TEST_F(ConversationRemarks, AnEmptyNameHidesThePlateAndTheLineIsStillTyped) {
  ConversationDialog* dialog = OpenShown(Script({Remark("", kSixty), Plain()}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(NamePlateShown());
  Step(30);
  EXPECT_GT(Typer().VisibleCount(), 10);
  // The first tap completes the line and the second advances to a remark that has a name.
  Tap();
  Tap();
  EXPECT_TRUE(NamePlateShown());
}

TEST_F(ConversationRemarks, AnAnimationOnlyRemarkChangesPicturesAndSoundsAndKeepsThePreviousLine) {
  // The name and the line given here differ from those of the remark before, so they would be
  // noticed if the dialog showed them.
  RemarkInfo jump = Remark("ペルウィン", "（使われない）",
                           {Picture(PictureID::Marbelle_Default, 3, true, ConversationPicturePositionID::Left,
                                    ConversationAnimationID::Action_Jump)},
                           {Voice(PersonID::Pelwyn, "ehehe_1")});
  jump.IsAnimationOnly = true;
  ConversationDialog* dialog = OpenShown(Script({Plain("さあ、行こう。"), jump, Plain()}));
  ASSERT_NE(dialog, nullptr);
  CompleteLine();
  Step(120);
  // Makes sure the player is silent before the tap, so that Playing afterwards proves the new
  // remark's own voice.
  ASSERT_NE(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing) << "the first voice has ended";
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  EXPECT_EQ(Line(), "さあ、行こう。");
  EXPECT_EQ(Name(), "マルベル");
  // The text area is left as it was, completed. If its typing were started again, the single tap
  // at the end of this test would not be enough to advance.
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  EXPECT_EQ(dialog->Pictures[0]->SpriteInfo->VariationIndex, 3);
  Step();
  EXPECT_EQ(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing) << "its voice started";
  // Ten frames after the remark changed, the clip is about a sixth of a second in and the picture
  // is off the ground.
  Step(9);
  EXPECT_GT(dialog->Pictures[0]->AnimationRoot->AnchoredPosition().y, 10) << "the jump moves the picture";
  Step(30);
  // The clip has to hand the picture back exactly at its resting place, or each jump would leave
  // it a little higher or lower.
  EXPECT_FLOAT_EQ(dialog->Pictures[0]->AnimationRoot->AnchoredPosition().y, 0);
  Tap();
  EXPECT_EQ(dialog->RemarkIndex, 2) << "already complete: one tap advances";
}

// Covers both orders of events: the quick remark is fully typed long before its time is up, and
// the slow one is still typing when it is due.
TEST_F(ConversationRemarks, AnAutomaticRemarkAdvancesInTheFirstFrameAfterItsTimeAndFinishesItsTypingFirst) {
  RemarkInfo quick = Plain("はやい！");
  quick.AutoSkipSecond = 2;
  // 120 characters need 4 s, twice the time the remark is given.
  RemarkInfo slow = Remark("ペルウィン", kSixty + kSixty);
  slow.AutoSkipSecond = 2;
  ConversationDialog* dialog = OpenShown(Script({quick, slow, Plain()}));
  ASSERT_NE(dialog, nullptr);
  // 2 s is 120 frames of 1/60 s; it is due once more than that has passed.
  const int frames = FramesUntilRemark(1);
  // The comparison with 2 s is strict and the time is a sum of rounded frame lengths, so the
  // change comes in frame 120 or 121.
  EXPECT_GE(frames, 120);
  EXPECT_LE(frames, 121);
  // Still typing when due: that frame completes the line, the next advances.
  StepUntil([&] { return dialog->TextArea->IsCompleted(); }, 200);
  // The wait gave up at 200 frames and typing alone would have taken 240, so it was the timer that
  // completed the line. The index shows that it did not also advance in that frame.
  EXPECT_EQ(dialog->RemarkIndex, 1);
  EXPECT_EQ(Line(), kSixty + kSixty);
  EXPECT_LT(Typer().VisibleCount(), Typer().TotalCount() + 1);
  Step();
  EXPECT_EQ(dialog->RemarkIndex, 2);
}

// Going back passes over automatic remarks, which would otherwise carry the player forward again
// by themselves.
TEST_F(ConversationRemarks, BackShowsTheNearestEarlierRemarkThatIsNotAutomaticCompleteAndWithoutItsEntrance) {
  std::vector<RemarkInfo> remarks;
  for (int i = 0; i < 6; ++i) {
    // The line and the expression both depend on the index, so a wrong target or a picture left
    // from another remark shows up.
    RemarkInfo r = Remark("マルベル", "せりふ " + std::to_string(i) + " です。",
                          {Picture(PictureID::Marbelle_Default, i % 5, true, ConversationPicturePositionID::Left,
                                   ConversationAnimationID::In_Fade)});
    // 30 s is far longer than the test runs, so these remarks count as automatic but never advance
    // during it.
    if (i == 3 || i == 4) r.AutoSkipSecond = 30;
    remarks.push_back(r);
  }
  ConversationDialog* dialog = OpenShown(Script(remarks));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->BackButton->IsInteractable()) << "nothing before remark 0";
  // The conversation checker's jump.
  dialog->SetIndex(5, false);
  Step(2);
  ASSERT_TRUE(dialog->BackButton->IsInteractable());
  // From 5 the search passes over 4 and 3, which are automatic, and stops at 2.
  EXPECT_EQ(dialog->BackAvailableIndex(), 2);
  TapControl(dialog->BackButton.Get());
  ASSERT_EQ(dialog->RemarkIndex, 2);
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  EXPECT_EQ(Line(), "せりふ 2 です。");
  EXPECT_FLOAT_EQ(PictureAlpha(0), 1) << "going back leaves the entrance out";
  EXPECT_EQ(dialog->Pictures[0]->SpriteInfo->VariationIndex, 2);
  // Two more presses lead from 2 to 1 and from 1 to 0. At 0 the button must be disabled again.
  TapControl(dialog->BackButton.Get());
  TapControl(dialog->BackButton.Get());
  EXPECT_EQ(dialog->RemarkIndex, 0);
  EXPECT_FALSE(dialog->BackButton->IsInteractable());

  // When every earlier remark is automatic there is nothing to go back to.
  dialog->SetIndex(4, false);
  EXPECT_TRUE(dialog->BackButton->IsInteractable());
  // From 1 the only earlier remark is 0, which is not automatic, so one such remark is enough to
  // enable the button.
  dialog->SetIndex(1, false);
  EXPECT_TRUE(dialog->BackButton->IsInteractable());
  auto allAuto = Script({Plain(), Plain(), Plain()});
  allAuto->Infos[0].AutoSkipSecond = 30;
  allAuto->Infos[1].AutoSkipSecond = 30;
  // The open dialog is given another script. The button's state has to follow the new script's
  // remarks and not the old one's.
  dialog->Initialize(allAuto);
  dialog->SetIndex(2, false);
  EXPECT_FALSE(dialog->BackButton->IsInteractable());
}

// The skipped remark is an automatic one on purpose: its timer would advance the conversation
// behind the question if it were not held.
TEST_F(ConversationRemarks, SkipAsksFirstNoResumesWhereItWasAndYesClosesOnce) {
  RemarkInfo timed = Plain("まって。");
  timed.AutoSkipSecond = 3;
  ConversationDialog* dialog = OpenShown(Script({Plain(), timed, Plain()}));
  ASSERT_NE(dialog, nullptr);
  CompleteLine();
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  // One of the remark's 3 s has passed when the question opens, so it is still well short of being
  // due.
  Step(60);
  TapControl(dialog->SkipButton.Get());
  ASSERT_TRUE(dialog->SkipDialog) << "never completed: it asks";
  const float timer = dialog->CurrentRemarkTime;
  EXPECT_EQ(dialog->SkipDialog->Text->GetText(), ConversationDialog::kSkipQuestion);
  // 5 s go by, more than the 2 s that were left, so a timer still running would have advanced the
  // remark.
  Step(300);
  EXPECT_EQ(dialog->RemarkIndex, 1) << "the automatic remark waits while the question is open";
  EXPECT_FLOAT_EQ(dialog->CurrentRemarkTime, timer);
  // The device back key belongs to the question on top.
  Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false).Wait();
  // The key must not reach the conversation underneath, which would start closing and leave
  // Display.
  Step(3);
  EXPECT_EQ(dialog->State(), ConvState::Display);
  // A pointer of its own, because the dialog lets go of SkipDialog before the question has
  // finished disappearing, and the second wait below still has to look at it.
  engine::Ptr<YesNoDialog> question = dialog->SkipDialog;
  TapControl(question->NoButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !dialog->SkipDialog; }, 60));
  ASSERT_TRUE(StepUntil([&] { return !question->gameObject()->ActiveSelf(); }, 60)) << "the question has gone";
  EXPECT_EQ(dialog->State(), ConvState::Display);
  EXPECT_EQ(dialog->RemarkIndex, 1) << "resumed on the same remark";

  // Answering No must leave the button usable, and the question is asked anew each time.
  TapControl(dialog->SkipButton.Get());
  ASSERT_TRUE(dialog->SkipDialog);
  TapControl(dialog->SkipDialog->OkButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held; }, 120));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(StepUntil([&] { return DialogManager::Ins()->DialogPopup.empty(); }, 60)) << "both have closed";
  // Another second of frames, in which a late second notification would be counted.
  Step(60);
  EXPECT_EQ(closed, 1);
}

TEST_F(ConversationRemarks, SkipOfACompletedConversationClosesAtOnceAndPressesWhileClosingChangeNothing) {
  // The conversation has to be recorded as achieved before Skip is pressed, since that record
  // decides whether the question is asked.
  UserDatas::ConversationStatusFiles::Ins()
      .Load(ID::ConversationID::Main00_Talk01, true)
      ->UpdateID(ID::ConversationID::Main00_Talk01, ID::ConversationStateID::Achieved);
  ConversationDialog* dialog = Open(ID::ConversationID::Main00_Talk01);
  ASSERT_NE(dialog, nullptr);
  AwaitDisplay();
  Step(5);
  // Skip during the typing; then Skip, Back, a tap and the back key while it closes.
  TapControl(dialog->SkipButton.Get());
  EXPECT_FALSE(dialog->SkipDialog) << "completed before: no question";
  ASSERT_NE(dialog->State(), ConvState::Display);
  // Kept for comparison: while the dialog closes, none of the presses that follow may move it to
  // another remark.
  const int shown = dialog->RemarkIndex;
  TapControl(dialog->SkipButton.Get());
  TapControl(dialog->BackButton.Get());
  Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false).Wait();
  // The key presses step frames too, so the dialog may already have removed itself by now, and Tap
  // needs it to exist.
  if (held) {
    EXPECT_EQ(held->RemarkIndex, shown);
    Tap();
  }
  ASSERT_TRUE(StepUntil([&] { return !held; }, 120));
  EXPECT_EQ(closed, 1) << "closed once";
}

TEST_F(ConversationRemarks, TheDebugFlagSkipsWithoutAsking) {
  // The flag is static and outlives the test, so it is set back at the end; otherwise later tests
  // would never see the question.
  StoryDebugFlags::AutoCompOrdeal = true;
  ConversationDialog* dialog = OpenShown(Script({Plain(), Plain()}));
  ASSERT_NE(dialog, nullptr);
  TapControl(dialog->SkipButton.Get());
  EXPECT_FALSE(dialog->SkipDialog);
  EXPECT_TRUE(StepUntil([&] { return !held; }, 120));
  StoryDebugFlags::AutoCompOrdeal = false;
  EXPECT_EQ(closed, 1);
}

// Unlike Skip, the key asks nothing: no answer is given here and the dialog still closes, although
// the script was never completed.
TEST_F(ConversationRemarks, TheDeviceBackKeyClosesTheTopmostConversation) {
  ConversationDialog* dialog = OpenShown(Script({Plain(), Plain()}));
  ASSERT_NE(dialog, nullptr);
  Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false).Wait();
  Step(3);
  EXPECT_NE(dialog->State(), ConvState::Display);
  EXPECT_TRUE(StepUntil([&] { return !held; }, 120));
  EXPECT_EQ(closed, 1);
}

// Both voices belong to one remark and go through a single player. That player belongs to the
// dialog, so no voice can go on after it is gone.
TEST_F(ConversationRemarks, VoicesOverlapOnTheOnePlayerAndStopWithTheDialog) {
  ConversationDialog* dialog = OpenShown(Script({Remark("マルベル", "いっしょに！", {},
                                                        {Voice(PersonID::Marbelle, "hai_2"),
                                                         Voice(PersonID::Pelwyn, "ehehe_1")}),
                                                 Plain()}));
  ASSERT_NE(dialog, nullptr);
  Step();
  EXPECT_EQ(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing);
  // A weak pointer watches the player without keeping it alive. A shared one would itself stop it
  // from expiring.
  std::weak_ptr<engine::SoundPlayer> player = dialog->Source;
  Input().Key(engine::KeyCode::Escape, true).Wait().Key(engine::KeyCode::Escape, false).Wait();
  ASSERT_TRUE(StepUntil([&] { return !held; }, 120));
  Step();
  EXPECT_TRUE(player.expired()) << "the dialog's player, and with it its voices, is gone";
}

TEST_F(ConversationRemarks, AVoiceWhoseSheetFailedToLoadIsLeftOutAndTheConversationGoesOn) {
  // A person without a voice sheet in the content: the load fails (logged by
  // the sound system) and nothing is kept.
  AllowLog("ConvNone");
  PersonID::CueSheets.erase(PersonID::Pelwyn.Value);
  // The sound is of the voice kind, so the fixture tries to load a sheet for this person before
  // the dialog opens, and the load that fails is that one.
  auto s = Script({Remark("だれか", "……", {}, {Voice(PersonID::None, "hai_2")}), Plain()});
  ConversationDialog* dialog = OpenShown(s);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(PersonID::CueSheets.contains(PersonID::None.Value));
  Step();
  EXPECT_NE(dialog->Source->GetStatus(), engine::PlaybackStatus::Playing);
  // The omission is expected as a note at Info level: a missing voice is not an error of the
  // conversation.
  bool logged = false;
  for (const std::string& text : log->Texts(engine::LogLevel::Info))
    logged = logged || text.find("left out") != std::string::npos;
  EXPECT_TRUE(logged);
  CompleteLine();
  Tap();
  EXPECT_EQ(dialog->RemarkIndex, 1) << "nothing waits for the voice";
}

// Walks the illustration through its states In, Display, Out and done. As long as it is not done
// it takes the taps, and the remark stays although its line is complete.
TEST_F(ConversationRemarks, AnIllustrationOfOneRemarkComesWithItsFilterAndTakesTheTapsUntilItIsDone) {
  RemarkInfo shown = Plain("見て！");
  shown.DirectionInfo = Illustration({"0", "120", "-40"});
  ConversationDialog* dialog = OpenShown(Script({Plain(), shown, Plain()}));
  ASSERT_NE(dialog, nullptr);
  CompleteLine();
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  ConvDirection_InsertIllust* illust = Illust();
  EXPECT_EQ(dialog->CurrentDirection, illust);
  EXPECT_TRUE(illust->Enabled());
  EXPECT_EQ(illust->EventType, EventType::InOut);
  EXPECT_EQ(illust->State(), IllustState::In);
  EXPECT_TRUE(IllustShown());
  EXPECT_TRUE(illust->FilterImage->ActiveSelf()) << "the filter belongs to a one-remark illustration";
  EXPECT_EQ(illust->MainImage->rectTransform()->AnchoredPosition(), engine::Vector2(120, -40));
  EXPECT_EQ(illust->MainImage->rectTransform()->SizeDelta(), engine::Vector2(960, 540)) << "its texture's size";
  // The three characters are typed by now, so from here on it is the illustration alone that keeps
  // a tap from advancing.
  Step(10);
  EXPECT_TRUE(dialog->TextArea->IsCompleted());
  // A tap during the fade-in shows it whole; it does not advance.
  Down();
  // The state changes on the press, before the finger lifts. The lift that follows finds the
  // illustration not yet done and so does not advance.
  EXPECT_EQ(illust->State(), IllustState::Display);
  Up();
  Step();
  EXPECT_FLOAT_EQ(IllustAlpha(), 1);
  EXPECT_EQ(dialog->RemarkIndex, 1);
  // The next starts the fade-out, one during it ends it.
  Tap();
  EXPECT_EQ(illust->State(), IllustState::Out);
  EXPECT_EQ(dialog->RemarkIndex, 1);
  // 20 frames are a third of the fade-out's second, so the alpha lies between its two ends.
  Step(20);
  EXPECT_GT(IllustAlpha(), 0);
  EXPECT_LT(IllustAlpha(), 1);
  // The finger that ends the fade-out finds the illustration done when it
  // lifts, so that tap also advances; the next remark hides the layer.
  Down();
  EXPECT_TRUE(illust->IsDone());
  // The press has ended the illustration but the remark changes only with the lift, so the dialog
  // must be looked at between the two.
  EXPECT_EQ(dialog->RemarkIndex, 1);
  Step();
  EXPECT_FALSE(IllustShown());
  Up();
  EXPECT_EQ(dialog->RemarkIndex, 2);
  // The new remark has no direction, so the behaviour is switched off as well and not merely
  // hidden.
  EXPECT_FALSE(illust->Enabled());
  EXPECT_FALSE(IllustShown());
}

TEST_F(ConversationRemarks, AnAutomaticRemarkWithAnIllustrationAdvancesWhenTheIllustrationIsDone) {
  RemarkInfo shown = Plain("じっと見て。");
  shown.AutoSkipSecond = 1;
  shown.DirectionInfo = Illustration({"0"});
  ConversationDialog* dialog = OpenShown(Script({shown, Plain()}));
  ASSERT_NE(dialog, nullptr);
  // 5 s against the remark's 1 s. The fade-in ends by itself in that time, and the illustration
  // then waits in Display for a press.
  Step(300);
  EXPECT_EQ(dialog->RemarkIndex, 0) << "time does not advance it while the illustration waits for its taps";
  EXPECT_EQ(Illust()->State(), IllustState::Display);
  Down();
  EXPECT_EQ(Illust()->State(), IllustState::Out);
  Up();
  // The fade-out takes its second; the remark follows within a few frames.
  const int frames = FramesUntilRemark(1, 120);
  // The fade-out lasts 60 frames, but the press and the lift had already used some before the
  // counting began. The upper bound leaves a few frames for the dialog to notice that it is done.
  EXPECT_GE(frames, 58);
  EXPECT_LE(frames, 63);
}

// Uses a start and an end with a remark without a direction between them. That middle remark has
// to keep the image up although it says nothing about it itself.
TEST_F(ConversationRemarks, ARangedIllustrationFadesInOverASecondStaysForItsRangeAndFadesOutAtItsEnd) {
  RemarkInfo start = Plain("はじまり。");
  // Takes the texture that is not the helper's default, so the check of the shown image cannot
  // pass by accident.
  start.DirectionInfo = Illustration({"1", "0", "60"}, kCopper);
  RemarkInfo end = Plain("おわり。");
  end.DirectionInfo = Illustration({"2"}, kCopper);
  ConversationDialog* dialog = OpenShown(Script({Plain(), start, Plain("なか。"), end, Plain()}));
  ASSERT_NE(dialog, nullptr);
  CompleteLine();
  // The finger lifts in the frame the remark changes; that touch does not
  // also act on the illustration that starts with it.
  Down();
  Up();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  ConvDirection_InsertIllust* illust = Illust();
  EXPECT_EQ(illust->EventType, EventType::In);
  EXPECT_EQ(illust->State(), IllustState::In);
  // The filter goes with an illustration of a single remark; a range is shown without it, as its
  // remarks go on normally.
  EXPECT_FALSE(illust->FilterImage->ActiveSelf());
  EXPECT_EQ(illust->MainImage->GetTexture(), AssetsCache::Get<engine::Texture>(kCopper));
  // InTime 1 s: full alpha one second after the start remark is shown.
  int frames = 0;
  while (!illust->IsDone() && frames < 120) {
    Step();
    ++frames;
  }
  // One second is 60 frames, and the two extra allow for the rounding of the frame lengths and the
  // frame in which the end is noticed.
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 62);
  // One more frame, so that the final alpha is checked after the state has changed and not in the
  // same update.
  Step();
  EXPECT_FLOAT_EQ(IllustAlpha(), 1) << "it stays up";
  CompleteLine();
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 2);
  EXPECT_TRUE(IllustShown());
  EXPECT_FLOAT_EQ(IllustAlpha(), 1);
  CompleteLine();
  Down();
  Up();
  ASSERT_EQ(dialog->RemarkIndex, 3);
  EXPECT_EQ(illust->State(), IllustState::Out);
  // The fade-out has to start from the alpha the range was held at. A start from anywhere else
  // would be seen as a jump.
  EXPECT_FLOAT_EQ(IllustAlpha(), 1) << "the end starts at full alpha";
  Step(20);
  EXPECT_LT(IllustAlpha(), 1);
  // A tap during the fade-out ends it at once (and then completes the line).
  Tap();
  EXPECT_TRUE(illust->IsDone());
  Step();
  EXPECT_FALSE(IllustShown());
  CompleteLine();
  Tap();
  EXPECT_EQ(dialog->RemarkIndex, 4);
  EXPECT_FALSE(IllustShown());
}

TEST_F(ConversationRemarks, BackDuringAnIllustrationsFadeShowsTheRemarkBeforeAndTheIllustrationComesAgain) {
  RemarkInfo shown = Plain("見て！");
  shown.DirectionInfo = Illustration({"0"});
  ConversationDialog* dialog = OpenShown(Script({Plain("まえ。"), shown, Plain()}));
  ASSERT_NE(dialog, nullptr);
  CompleteLine();
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  // 10 frames into a fade of 60, so Back arrives while the illustration is still in its first
  // state.
  Step(10);
  ASSERT_EQ(Illust()->State(), IllustState::In);
  TapControl(dialog->BackButton.Get());
  EXPECT_EQ(dialog->RemarkIndex, 0);
  EXPECT_EQ(Line(), "まえ。");
  EXPECT_FALSE(IllustShown());
  // The interrupted illustration has to report itself done. If it did not, it would go on taking
  // the taps on a remark it does not belong to.
  EXPECT_TRUE(Illust()->IsDone());
  // One tap is enough, because a remark reached by Back is shown with its line complete.
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1) << "one remark on, none skipped";
  // It starts again from the fade-in, and nothing of the interrupted run is kept.
  EXPECT_EQ(Illust()->State(), IllustState::In);
  EXPECT_TRUE(IllustShown());
}

TEST_F(ConversationRemarks, AScriptWithoutRemarksClosesAtOnceWithAnError) {
  AllowLog("has no remarks");
  auto empty = Script({});
  // Open and not OpenShown, as there is no first remark to wait for and that wait would fail.
  ConversationDialog* dialog = Open(empty);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(StepUntil([&] { return !held; }, 120));
  EXPECT_EQ(closed, 1);
}

// The link of this start has no end, so there is no range over which to show the image. It counts
// as done in the very frame the remark appears, which leaves the taps to the dialog.
TEST_F(ConversationRemarks, AStartWithoutAnEndIsHiddenAndDoesNotHoldTheConversation) {
  RemarkInfo start = Plain("どこへ？");
  start.DirectionInfo = Illustration({"1"});
  ConversationDialog* dialog = OpenShown(Script({start, Plain()}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(IllustShown());
  EXPECT_TRUE(Illust()->IsDone());
  CompleteLine();
  Tap();
  EXPECT_EQ(dialog->RemarkIndex, 1);
}

// The first remark sets the type to InOut with a valid argument, so there is a known earlier value
// for the unreadable one to leave in place.
TEST_F(ConversationRemarks, ADirectionWhoseEventTypeIsNoNumberKeepsThePreviousTypeAndIsLogged) {
  AllowLog("x");
  RemarkInfo first = Plain("ひとつめ。");
  first.DirectionInfo = Illustration({"0"});
  RemarkInfo broken = Plain("ふたつめ。");
  broken.DirectionInfo = Illustration({"x"});
  ConversationDialog* dialog = OpenShown(Script({first, broken, Plain()}));
  ASSERT_NE(dialog, nullptr);
  // Three taps take the first illustration through its course: the fade-in is cut short, the
  // fade-out starts, and the fade-out is ended.
  Tap();
  Tap();
  Tap();
  ASSERT_TRUE(Illust()->IsDone());
  // Cleared after the valid illustration, so an error found at the end was logged for the second
  // one.
  log->Clear();
  CompleteLine();
  Tap();
  ASSERT_EQ(dialog->RemarkIndex, 1);
  EXPECT_EQ(Illust()->EventType, EventType::InOut);
  EXPECT_FALSE(log->Texts(engine::LogLevel::Error).empty());
}

// Drives one picture slot directly, without remarks, to check how it handles its clips, its tint
// and the moment a picture is exchanged.
TEST_F(ConversationRemarks, ASlotAddsAClipOnceAndAPictureChangeWaitsForItsEvent) {
  ConversationDialog* dialog = OpenShown(Script({Plain(), Plain()}));
  ASSERT_NE(dialog, nullptr);
  ConversationPicture* slot = dialog->Pictures[0].Get();
  const auto entry = Picture(PictureID::Pelwyn_Default, 2, false, ConversationPicturePositionID::Right);
  slot->UpdateSprite(ConversationAnimationID::Action_Jump, entry);
  // The same call again: the clip is already there, so neither the list of names nor the clip
  // count may grow.
  slot->UpdateSprite(ConversationAnimationID::Action_Jump, entry);
  EXPECT_EQ(slot->Animations, std::vector<std::string>{"Action_Jump"});
  EXPECT_EQ(slot->Animation->GetClipCount(), 1);
  // A jump does not exchange pictures, so the new one is in place at once.
  EXPECT_EQ(slot->Picture->Info(), PictureID::Pelwyn_Default.PictureInfo());

  // A colour a clip changes eases back to the tint, 30 % a frame.
  slot->Picture->BaseImage->SetColor({0, 0, 0, 1});
  Step();
  // The entry is not active, so its tint is the shaded 0.6. One frame from black covers 30 % of
  // the way: 0.3 x 0.6 = 0.18.
  EXPECT_NEAR(slot->Picture->BaseImage->GetColor().r, 0.18f, 1e-5f);

  // A reserved animation made a picture-change one for this test.
  const ConversationAnimationID change(60);
  auto row = ConversationAnimationID::Original->Records.at(60);
  // The row belongs to a table shared by the whole process, so the copy is kept to put it back
  // after the test.
  const auto saved = *row;
  row->AnimationTypeID = ID::ConversationAnimationTypeID::Switch;
  engine::SerializeContext none;
  row->Clip = engine::AnimationClip::FromJson(
      R"({"length": 0.2, "events": [{"time": 0.1, "functionName": "OnChangePicture"}]})", none);
  ASSERT_TRUE(row->Clip);
  slot->UpdateSprite(change, Picture(PictureID::Marbelle_Default, 4, true, ConversationPicturePositionID::Left));
  EXPECT_EQ(slot->Picture->Info(), PictureID::Pelwyn_Default.PictureInfo()) << "the old picture until the event";
  // 12 frames are 0.2 s, the length of the clip, so its event at 0.1 s has been passed.
  Step(12);
  EXPECT_EQ(slot->Picture->Info(), PictureID::Marbelle_Default.PictureInfo());
  *row = saved;

  // An entry with no picture at all leaves the view transparent.
  slot->UpdateSprite(ConversationAnimationID::Invalid,
                     Picture(PictureID::Invalid, 0, true, ConversationPicturePositionID::Center));
  // Transparent even though the entry is marked active, so the earlier picture cannot remain
  // visible.
  EXPECT_FLOAT_EQ(slot->Picture->BaseImage->GetColor().a, 0);
}

// The same remark at 20:9 and at 4:3, to show the layout on a screen much wider and on one
// narrower than the first.
TEST_F(ConversationRemarks, ScreenshotsOnAWidePhoneAndATablet) {
  ConversationDialog* dialog = Open(ID::ConversationID::Main01_Song01_After);
  ASSERT_NE(dialog, nullptr);
  AwaitDisplay();
  CompleteLine();
  Step(30);
  engine::RenderSystem::Get().SetScreenSize(2400, 1080);
  // Gives the layout frames to follow the new size before the image is taken.
  Step(2);
  SaveScreenshot("conversation-wide-phone");
  engine::RenderSystem::Get().SetScreenSize(1024, 768);
  Step(2);
  SaveScreenshot("conversation-tablet");
  // The screen size belongs to the render system and not to the test, so later tests would
  // otherwise run at the tablet's size.
  engine::RenderSystem::Get().SetScreenSize(kWidth, kHeight);
}

}  // namespace
