// Every scene (and the dialogs a player opens on the way) at a desktop's
// 16:9, a tablet's 4:3 and a long phone's screen: each shot into the test
// screenshots as <scene>-<width>x<height>, and no control reaches past the
// screen's edge or covers another one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "flow/dialog/DialogManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "play/sequence/PlaySequence.h"
#include "scenes/characters/select/ActorSelectDialog.h"
#include "scenes/characters/select/TopObject.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/shop/ShopSequence.h"
#include "scenes/shop/Shop_TpTransaction.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "story/conversation/ConversationDialog.h"
#include "story/map/MapManager.h"
#include "tests/app/ScreenLayout.h"
#include "tests/app/WholeRound.h"

namespace {

using Flow = SequenceManager::eState;
using HomeScene::HomeSequence;

// A screen size in pixels, the parameter each test of the suite runs with.
struct Screen {
  int width, height;
};

// Serves both the screenshot names and the test names, so it has to stay within letters and
// digits, which is what gtest allows there.
std::string Name(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class ScreenLayout : public tw::test::WholeRound, public ::testing::WithParamInterface<Screen> {
 protected:
  // The size is set after the base's set-up, so it is the last one set before the test body opens
  // its scenes.
  void SetUp() override {
    WholeRound::SetUp();
    engine::RenderSystem::Get().SetScreenSize(GetParam().width, GetParam().height);
  }

  // Shoots the screen and checks the controls under root (all of them when none).
  void Check(const std::string& scene, const engine::GameObject* root = nullptr,
             const std::vector<tw::test::MeantOverlap>& meant = {}) {
    SCOPED_TRACE(scene);
    // Shot before the checks, so there is a picture to look at when one fails.
    SaveScreenshot(scene + "-" + Name(GetParam()));
    const std::vector<tw::test::ControlBox> controls = tw::test::TouchableControls(root);
    // An empty list has no faults and would pass the check below without having looked at
    // anything.
    EXPECT_FALSE(controls.empty()) << "a player has something to touch";
    std::string faults;
    // Joins all faults into one message. The checks here do not end the test, so one run reports
    // every scene it gets to.
    for (const std::string& fault : tw::test::LayoutFaults(controls, GetParam().width, GetParam().height, meant))
      faults += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << scene << " at " << Name(GetParam()) << ":" << faults;
  }

  // Gives none while the dialog is still on its way in, so waiting for a result also waits until
  // it can be used. None therefore does not prove that the dialog is gone.
  static Option::OptionDialog* Settings() {
    auto* dialog = engine::FindObjectOfType<Option::OptionDialog>();
    return dialog && dialog->IsTransitionable() ? dialog : nullptr;
  }
  static ActorSelect::ActorSelectDialog* CharacterSelect() {
    // Asks whether the manager exists before using it, so this can be polled at any moment.
    if (!DialogManager::IsExist()) return nullptr;
    for (const auto& d : DialogManager::Ins()->DialogPopup)
      if (auto* select = dynamic_cast<ActorSelect::ActorSelectDialog*>(d.Get())) return select;
    return nullptr;
  }
};

// Title to home and its dialogs, song select, the play confirmation, a
// play, its result, and back home.
TEST_P(ScreenLayout, TheRoundFromTheTitleHolds) {
  const Screen screen = GetParam();
  // The game plays itself, so the result shows a cleared play.
  SceneResources::Ins()->IsAuto = true;
  ASSERT_TRUE(TitleShown());
  Step(30);
  Check("title");
  // The middle follows the screen size under test, so the tap lands on every one of them.
  TapAt({screen.width / 2.0f, screen.height / 2.0f});
  HomeSequence* home = HomeShown();
  ASSERT_TRUE(home);
  Check("home");

  TapControl(home->Header->ActorSelectButton.Get());
  ActorSelect::ActorSelectDialog* select = nullptr;
  // The dialog and the top page inside it keep separate states; the back button is tapped only
  // after both have arrived.
  ASSERT_TRUE(StepUntil([&] {
    select = CharacterSelect();
    return select && select->State() == ActorSelect::ActorSelectDialog::eState::Top &&
           select->TopObject->State() == ActorSelect::TopObject::eState::Top;
  }));
  Step(20);
  Check("characterselect", select->gameObject());
  // Turns false once the dialog is destroyed, which the plain pointer could not tell; the wait
  // below relies on it.
  engine::Ptr<ActorSelect::ActorSelectDialog> held(select);
  TapControl(select->TopObject->BackButton.Get());
  ASSERT_TRUE(StepUntil([&] { return !held; }));
  Step(30);

  TapControl(home->Header->ConfigButton.Get());
  ASSERT_TRUE(StepUntil([] { return Settings() != nullptr; }, 240));
  Step(10);
  Check("settings", Settings()->gameObject());
  TapControl(Settings()->CloseButton.Get());
  // Looks for the object itself, because Settings() would already give none while the dialog is
  // still closing.
  ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<Option::OptionDialog>() == nullptr; }, 240));
  // The dialog being gone is not enough: home must accept a transition again before its music
  // button is tapped.
  ASSERT_TRUE(StepUntil([] { return HomeSequence::Ins()->IsTransitinalable(); }));
  Step(30);

  TapControl(home->MusicButton.Get());
  ASSERT_TRUE(SongSelectShown());
  Check("songselect");
  TapControl(SongSelect::SongInfo::Ins()->PlayButton.Get());
  // The play confirmation is the same dialog class as the settings, so the same helper finds it.
  ASSERT_TRUE(StepUntil([] { return Settings() != nullptr; }, 240));
  Check("playconfirm", Settings()->gameObject());
  TapControl(Settings()->PlayConfirmEnterButton.Get());
  ASSERT_TRUE(StepUntil([] { return PlaySequence::Ins() && PlaySequence::Ins()->State() == PlaySequence::eState::Play; },
                        60 * 30));
  // Lets the play run for 240 steps, so that the shot shows it under way and not its first frame.
  Step(60 * 4);
  Check("play");
  ResultScene::ResultSequence* result = ResultShown();
  ASSERT_TRUE(result);
  Check("result");
  TapControl(result->OkButton.Get());
  // The result leads back to song select, so home is reached through that screen's back button.
  ASSERT_TRUE(SongSelectShown());
  TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
  ASSERT_TRUE(HomeShown());
}

// The first world's map with its opening conversation and after it, an
// ordeal's song select (the difficulty buttons carry their bonus labels),
// and the shop.
TEST_P(ScreenLayout, TheMapAnOrdealAndTheShopHold) {
  // Set before the scene opens, because the shared resources carry the choice of world into it.
  SceneResources::Ins()->MapID = ID::MapID::Main_00;
  ASSERT_TRUE(OpenScene(Flow::Map));
  using MapScene::MapManager;
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 240));
  // Held this way because the conversation goes away while the loop below taps through it; a plain
  // pointer would be left dangling.
  engine::Ptr<Conversation::ConversationDialog> conversation(MapManager::Ins()->ConversationDialog.Get());
  ASSERT_TRUE(StepUntil([&] { return conversation->State() == Conversation::ConversationDialog::eState::Display; }));
  Step(30);
  Check("conversation", conversation->gameObject());
  // Taps only while a line is on display and gives the dialog ten steps between tries. Running out
  // of the 60 tries fails nothing by itself; the wait for the idle map after it does.
  for (int i = 0; i < 60 && conversation; ++i) {
    if (conversation->State() == Conversation::ConversationDialog::eState::Display)
      TapControl(conversation->ProgressButton.Get());
    Step(10);
  }
  // The outcome is kept instead of asserted at once, so that a stuck map is shot before the test
  // ends.
  const bool idle = StepUntil([] { return MapManager::Ins()->IsIdle(); }, 900);
  if (!idle) SaveScreenshot("map-stuck-" + Name(GetParam()));
  ASSERT_TRUE(idle);
  Step(40);
  // The character marker stands on its step.
  Check("map", nullptr, {{"Map/ActorLayer/Actor", "Map/Steps/Step"}});

  SceneResources::Ins()->OrdealID = ID::OrdealID::Main01_Song01;
  ASSERT_TRUE(OpenScene(Flow::SongSelect));
  SongSelectSequence* ordeal = SongSelectShown();
  ASSERT_TRUE(ordeal);
  Check("songselect-ordeal");
  // The bonus labels stay on the screen and clear of the other buttons.
  const auto& lines = ordeal->DifficultSelector()->LineObjects;
  // The labels are plain texts and not controls, so the check above does not see them and they are
  // measured here. Lines without a label on show are skipped.
  for (const auto& line : lines) {
    if (!line || !line->TpBonusText || !line->TpBonusText->gameObject()->ActiveInHierarchy()) continue;
    SCOPED_TRACE(line->DifficultIDValue().EnumName());
    const engine::Rect label = tw::test::ScreenRect(line->TpBonusText->gameObject());
    EXPECT_GE(label.x, -1.0f);
    EXPECT_LE(label.x + label.width, GetParam().width + 1.0f);
    EXPECT_LE(label.y + label.height, GetParam().height + 1.0f);
    for (const auto& other : lines) {
      // A label belongs to its own line, so only the buttons of the other lines count.
      if (!other || other.Get() == line.Get()) continue;
      const engine::Rect button = tw::test::ScreenRect(other->DifficultyButton->gameObject());
      // Apart, the difference is negative: a label ending at 160 and a button starting at 200 give
      // -40. Width and height are tested one by one, as the product of two negative values would
      // look like an overlap.
      const float w = std::min(label.x + label.width, button.x + button.width) - std::max(label.x, button.x);
      const float h = std::min(label.y + label.height, button.y + button.height) - std::max(label.y, button.y);
      EXPECT_FALSE(w > 1 && h > 1) << "the label covers the " << other->DifficultIDValue().EnumName() << " button";
    }
  }
  TapControl(SongSelect::SongInfo::Ins()->BackButton.Get());
  // Song select opened for an ordeal goes back to the map, not to home; the flow has to arrive
  // there before the next scene is opened.
  ASSERT_TRUE(StepUntil([] { return SequenceManager::Ins()->State() == Flow::Map; }, 600));

  ASSERT_TRUE(OpenScene(Flow::Shop));
  // The instance is tested first, as the wait may begin before the shop's object exists.
  ASSERT_TRUE(StepUntil([] {
    return ShopScene::Shop_TpTransaction::Ins() && ShopScene::Shop_TpTransaction::Ins()->State() == ShopScene::Shop_TpTransaction::eState::Top;
  }));
  Step(30);
  Check("shop");
}

// Runs both tests at each size, six runs in all, with names ending like "/s1280x720". The sizes
// are 16:9, 4:3 and about 2.17:1, so a layout is tried both narrower and wider than the desktop's.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values(Screen{1280, 720}, Screen{1024, 768}, Screen{2340, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return "s" + Name(info.param); });

}  // namespace
