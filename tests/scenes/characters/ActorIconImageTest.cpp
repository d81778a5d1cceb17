// The animated character icon from the content's layout: it adopts its
// character, its animator steps the frames at the tempo it is given, and
// pausing, resuming and switching characters act as the menus rely on.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "scenes/characters/ActorIconImage.h"
#include "tests/scenes/characters/CharacterViewFixture.h"

namespace {

using ID::ActorCommonAnimeID;
using ID::ActorID;

// Runs the icon inside a canvas, one frame at a time, and compares the sprite it draws with the
// one its character's resource gives for the same animation and index. The animator advances the
// frame index, the tempo sets the animator's speed, and the icon copies the resulting sprite to
// its image. A step is 1/60 s and a state lasts one second at speed 1, so the step counts are
// chosen to land clearly before or after a frame change.
class ActorIconImageTest : public tw::test::CharacterViewTest {
 protected:
  // Gives null if the layout can't be placed or carries no icon, so every test asserts the result
  // before using it.
  ActorIconImage* NewIcon(engine::Vector2 at = {0, 0}) {
    engine::GameObject* go = Place("UI/Characters/ActorIcon", canvas->transform(), at);
    return go ? go->GetComponent<ActorIconImage>() : nullptr;
  }
  // Asks the character directly and goes round the player, so the expected sprite does not depend
  // on the code under test.
  static std::shared_ptr<engine::Sprite> Frame(ActorID actor, ActorCommonAnimeID anime, int index) {
    return actor.GetSprite(anime.IntValue(), index);
  }
};

TEST_F(ActorIconImageTest, AdoptsItsCharacterOnTheFirstFrameAndStepsTheFramesWithTheTempo) {
  ActorIconImage* icon = NewIcon();
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(icon->IconImage && icon->Animator);
  EXPECT_FALSE(icon->IsVaild()) << "no resource before its first frame";
  // The character is adopted during this first frame; until then the icon has no resource to draw
  // from.
  Step();
  EXPECT_TRUE(icon->IsVaild());
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Idle, 0));

  // 120 BPM x 1: speed 2, so the two idle frames take 0.25 s each.
  icon->SetSpeedFromBPM(120, 1);
  // 120 / 60 * 1 = 2. The icon also keeps this value apart from the animator, which Pause sets to
  // 0.
  EXPECT_FLOAT_EQ(icon->Animator->Speed(), 2);
  EXPECT_FLOAT_EQ(icon->LastSpeed(), 2);
  // 16 steps are about 0.267 s, just past the change at 0.25 s.
  Step(16);
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Idle, 1));
  // 31 steps in all are about 0.517 s, just past the end of the 0.5 s cycle.
  Step(15);
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Idle, 0)) << "it loops";

  // Without a reset a change to another state still begins at that state's first frame.
  icon->SetAnimation(ActorCommonAnimeID::Walk, false);
  Step();
  EXPECT_EQ(icon->AnimeID, ActorCommonAnimeID::Walk.IntValue());
  EXPECT_TRUE(icon->Animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Walk, 0));
  Step(16);
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Walk, 1));

  // A reset starts the state from its first frame.
  icon->SetAnimation(ActorCommonAnimeID::Walk, true);
  // One step after the reset the state is near its start. Had it run on from the 16 steps before,
  // it would still be in its second frame.
  Step();
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Walk, 0));
}

TEST_F(ActorIconImageTest, AnInvalidCharacterHidesTheIconAndAValidOneShowsItAgain) {
  ActorIconImage* icon = NewIcon();
  ASSERT_NE(icon, nullptr);
  icon->SetActorID(ActorID::Pelwyn);
  Step();
  EXPECT_TRUE(icon->IconImage->Enabled());
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Pelwyn, ActorCommonAnimeID::Idle, 0));

  // An invalid character only switches the image off. The icon reports the new ID but keeps the
  // last resource, so a lookup still finds Pelwyn's sprite.
  icon->SetActorID(ActorID::Invalid);
  Step();
  EXPECT_FALSE(icon->IconImage->Enabled());
  EXPECT_EQ(icon->ActorID(), ActorID::Invalid);
  EXPECT_EQ(icon->CurrentSprite(), Frame(ActorID::Pelwyn, ActorCommonAnimeID::Idle, 0)) << "the resource stays";

  icon->SetActorID(ActorID::Marbelle);
  Step();
  EXPECT_TRUE(icon->IconImage->Enabled());
  EXPECT_EQ(icon->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Idle, 0));
}

TEST_F(ActorIconImageTest, PauseHoldsTheFrameAndResumeRestoresTheTempoAndTheState) {
  ActorIconImage* icon = NewIcon();
  ASSERT_NE(icon, nullptr);
  // 132 / 60 * 0.5 = 1.1, a speed other than 1, so a resume that fell back to a default speed
  // would be noticed.
  icon->SetSpeedFromBPM(132, 0.5f);
  EXPECT_FLOAT_EQ(icon->LastSpeed(), 132 * (1.0f / 60.0f) * 0.5f);
  icon->SetAnimation(ActorCommonAnimeID::Walk, false);
  Step(40);
  icon->Pause();
  EXPECT_FLOAT_EQ(icon->Animator->Speed(), 0);
  // After 40 steps the state stands at about 40 / 60 * 1.1 = 0.73, in the middle of a cycle, where
  // any drift during the pause would show.
  const auto held = icon->IconImage->GetSprite();
  const float time = icon->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  Step(60);
  EXPECT_EQ(icon->IconImage->GetSprite(), held);
  EXPECT_FLOAT_EQ(icon->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, time);

  // Something else played another state meanwhile; resuming from the head plays the icon's own again.
  icon->Animator->Play("Jump");
  icon->Resume(true);
  EXPECT_FLOAT_EQ(icon->Animator->Speed(), 132 * (1.0f / 60.0f) * 0.5f);
  EXPECT_TRUE(icon->Animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
  Step(30);
  // 30 steps at speed 1.1 give 0.55. Going on from the paused 0.73 would give about 1.28, so this
  // also proves the restart from the head. The tolerance covers between two and three steps.
  EXPECT_NEAR(icon->Animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 30 / 60.0f * 1.1f, 0.05f);
}

TEST_F(ActorIconImageTest, AnAnimationOutsideTheCommonOnesIsRefusedWithAnError) {
  ActorIconImage* icon = NewIcon();
  ASSERT_NE(icon, nullptr);
  // The number is wrapped in the ID type without a check, so the refusal has to come from
  // SetAnimation itself.
  icon->SetAnimation(ActorCommonAnimeID(7), false);
  auto errors = log->Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("7 is not a common animation"), std::string::npos);
  log->Clear();
}

TEST_F(ActorIconImageTest, ScreenshotOfTheCastInEveryAnimation) {
  // One row per character, one column per animation, at the title's tempo.
  const ActorID cast[] = {ActorID::Marbelle, ActorID::Pelwyn};
  std::vector<ActorIconImage*> icons;
  for (int row = 0; row < 2; ++row)
    for (ActorCommonAnimeID anime : ActorCommonAnimeID::MakeList()) {
      // Columns lie 320 apart from x = -640 and rows at y = 200 and -200. The icons are stored row
      // by row, so the first entries are Marbelle's animations in list order.
      ActorIconImage* icon = NewIcon({-640.0f + 320.0f * anime.IntValue(), 200.0f - 400.0f * row});
      ASSERT_NE(icon, nullptr);
      icon->SetActorID(cast[row]);
      icon->SetSpeedFromBPM(132, 0.5f);
      icon->SetAnimation(anime, true);
      icons.push_back(icon);
    }
  // 20 steps at speed 1.1 reach about 0.37, still the first of two frames.
  Step(20);
  const auto frame = Screenshot("ActorIconImage_Cast");
  ASSERT_NE(frame, nullptr);
  for (std::size_t i = 0; i < icons.size(); ++i) {
    SCOPED_TRACE(i);
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(icons[i]->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their difference gives the width and the height.
    const engine::Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    // The character covers a good part of its icon: the image is not blank.
    EXPECT_GT(PaintedPixels(*frame, area), static_cast<int>(area.width * area.height) / 6);
  }
  // Half a beat later the walkers have taken their next step.
  Step(14);
  Screenshot("ActorIconImage_Cast_Next");
  // 34 steps reach about 0.62, past the middle, so the second frame is due. Index 1 is the first
  // row's second animation, the walk.
  EXPECT_EQ(icons[1]->IconImage->GetSprite(), Frame(ActorID::Marbelle, ActorCommonAnimeID::Walk, 1));
}

}  // namespace
