// The built header over the player's records: its forms, title images,
// balance and rating read-outs, margin, and the three dialogs it opens
// (stand-ins here, registered under their common dialog IDs).
#include "scenes/common/HeaderObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "debug/flags/DebugFlagSeams.h"
#include "engine/assets/Layout.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/storage/Preferences.h"
#include "flow/cache/AssetsCache.h"
#include "flow/dialog/CommonDialog.h"
#include "flow/dialog/DialogManager.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/CommonDialogID.h"
#include "play/rating/RatingManager.h"
#include "save/actor/ActorData.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/common/IHeaderActorSelectDialog.h"
#include "scenes/common/IHeaderConfigDialog.h"
#include "scenes/common/IHeaderWorldSelectDialog.h"
#include "scenes/common/ScenesDebugFlags.h"
#include "tests/scenes/support/MenuSceneTest.h"
#include "tests/support/BuildPaths.h"

// Stand-ins of the three dialogs: they open and close as the small common
// dialogs do, run their close task while closing, and record what the
// header asked of them.
class HeaderTestDialog : public CommonDialog {
  TW_TYPE(HeaderTestDialog, CommonDialog)
 public:
  // Waits for the close task, if one is set, and then for the base class's own closing. The first
  // pair of parentheses fetches the stored task, the second starts it; an empty task must not be
  // called.
  engine::Routine Execute_Done() override {
    if (OnCloseTask()) co_yield OnCloseTask()();
    co_yield CommonDialog::Execute_Done();
  }
  // The code tells the header how the dialog ended: in the world select test, 0 means back and 1
  // means a world was chosen.
  void Close(int code) { SetExitCodeClose(code); }
  engine::Event<> loaded;
};
TW_DEFINE_TYPE(HeaderTestDialog, "HeaderTestDialog") {}

class HeaderTestConfigDialog : public HeaderTestDialog, public IHeaderConfigDialog {
  TW_TYPE(HeaderTestConfigDialog, HeaderTestDialog)
 public:
  // Leaves a mark that the header asked for the standard form; the settings test reads it right
  // after the tap.
  void SetStandardType() override { standard = true; }
  engine::Event<>& OnLoaded() override { return loaded; }
  bool standard = false;
};
// The interface is declared to the engine's type registration as well as in the C++ base list.
TW_DEFINE_TYPE(HeaderTestConfigDialog, "HeaderTestConfigDialog") { t.Implements<IHeaderConfigDialog>(); }

class HeaderTestActorSelectDialog : public HeaderTestDialog, public IHeaderActorSelectDialog {
  TW_TYPE(HeaderTestActorSelectDialog, HeaderTestDialog)
 public:
  engine::Event<>& OnLoaded() override { return loaded; }
  // The close tasks in the order they ran.
  static inline std::vector<std::string> closeOrder;

 protected:
  // A close task of its own, as the character select has.
  void Awake() override {
    // The task is set while the dialog wakes, so it is already there when the header adds its own.
    // The header has to chain the two: replacing this one would drop "dialog" from the recorded
    // order.
    HeaderTestDialog::Awake();
    OnCloseTask([]() -> engine::Routine { return OwnCloseTask(); });
  }

 private:
  static engine::Routine OwnCloseTask() {
    // Gives up one turn before recording. A header task that did not wait for this one would get
    // its entry in first and the order check would fail.
    co_yield nullptr;
    closeOrder.push_back("dialog");
  }
};
TW_DEFINE_TYPE(HeaderTestActorSelectDialog, "HeaderTestActorSelectDialog") {
  t.Implements<IHeaderActorSelectDialog>();
}

// Plays the world select without any picking: the test writes the chosen world into selected, and
// the header reads it back through SelectedMapID.
class HeaderTestWorldSelectDialog : public HeaderTestDialog, public IHeaderWorldSelectDialog {
  TW_TYPE(HeaderTestWorldSelectDialog, HeaderTestDialog)
 public:
  void SetIsSongSelect(bool on) override { isSongSelect = on; }
  ID::MapID SelectedMapID() const override { return selected; }
  bool isSongSelect = false;
  ID::MapID selected = ID::MapID::Invalid;
};
TW_DEFINE_TYPE(HeaderTestWorldSelectDialog, "HeaderTestWorldSelectDialog") {
  t.Implements<IHeaderWorldSelectDialog>();
}

namespace {

using eType = HeaderObject::eType;
using eSequence = HeaderObject::eSequence;

class HeaderObjectTest : public tw::test::MenuSceneTest {
 protected:
  void TearDown() override {
    // The flag reader and the song ID are static or shared state that outlives the test, so both
    // are cleared before the next one starts.
    ScenesDebugFlags::GetBoolReader = nullptr;
    SceneResources::Ins()->SongID = ID::SongID::Invalid;
    MenuSceneTest::TearDown();
  }

  // The title image shows the picture of the sequence.
  static bool ShowsTitle(const engine::Image* image, eSequence sequence) {
    const auto sprite = image->GetSprite();
    // For eSequence::Home the sprite must be named "Title_Home". An image without a sprite gives
    // false.
    return sprite && sprite->Name() == std::string("Title_") + engine::EnumName(sequence);
  }
  // The header of a scene, 0.6 s and a little more after it opened.
  HeaderObject* Open(eType type, eSequence sequence) {
    HeaderObject* header = MakeHeader();
    EXPECT_TRUE(header);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and callers assert on the null pointer.
    if (!header) return nullptr;
    header->SetActorID();
    header->Initialize(type, sequence);
    Step(50);
    return header;
  }
  // Null counts as inactive. The state in the hierarchy is asked for, so a part that is itself
  // switched on but sits under a hidden parent is inactive too.
  static bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  static bool Active(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }

  // The root scene's dialog manager with the stand-ins as the templates of
  // the settings, the character select and the world select.
  DialogManager* Dialogs() {
    std::ifstream in(tw::test::ContentDir() + "/Scenes/00_Root.scene.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = engine::ParseJson(text.str());
    // Takes just the root named DialogManager from the scene and turns it back into text, because
    // Layout::Parse reads a string; the other roots are not built.
    for (const auto& root : scene.at("roots"))
      if (root.at("name") == "DialogManager") {
        std::string error;
        managerLayout = engine::Layout::Parse(engine::DumpJson(root), error);
        EXPECT_TRUE(managerLayout) << error;
      }
    if (!managerLayout) {
      ADD_FAILURE() << "no dialog manager in the root scene";
      return nullptr;
    }
    // The manager has to be instantiated before Ins is asked for it: the instance appears when it
    // wakes, and the null check below reports a manager that did not.
    managerLayout->Instantiate();
    DialogManager* manager = DialogManager::Ins();
    if (!manager) {
      ADD_FAILURE() << "the dialog manager did not wake";
      return nullptr;
    }
    // Builds a template around one component, given by its registered type name, which must match
    // the string in TW_DEFINE_TYPE. The anchors run from 0,0 to 1,1 with no extra size, so the
    // dialog fills its parent, and it starts at alpha 0.
    auto stand_in = [](const char* type) {
      std::string error;
      auto layout = engine::Layout::Parse(std::string(R"({"name": "StandIn", "transform": {"type": "RectTransform",
          "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "engine.CanvasGroup", "alpha": 0}, {"type": ")") + type + R"("}]})", error);
      EXPECT_TRUE(layout) << error;
      return layout;
    };
    // The IDs' integer values index this list directly, so each one used below must be less than
    // nine.
    manager->DialogOriginals.resize(9);
    manager->DialogOriginals[ID::CommonDialogID(ID::CommonDialogID::Config).IntValue()] =
        stand_in("HeaderTestConfigDialog");
    manager->DialogOriginals[ID::CommonDialogID(ID::CommonDialogID::ActorSelect).IntValue()] =
        stand_in("HeaderTestActorSelectDialog");
    manager->DialogOriginals[ID::CommonDialogID(ID::CommonDialogID::WorldSelect).IntValue()] =
        stand_in("HeaderTestWorldSelectDialog");
    return manager;
  }
  // Returns the first open dialog of type T, or null when there is none. It dereferences the
  // manager, so Dialogs must have succeeded before.
  template <class T>
  static T* Shown() {
    for (const auto& d : DialogManager::Ins()->DialogPopup)
      if (auto* t = dynamic_cast<T*>(d.Get())) return t;
    return nullptr;
  }
  std::shared_ptr<engine::Layout> managerLayout;
};

// A first start, a few points spent and one cleared chart, written by the
// game's own records; then the next start reads them back from the files.
TEST_F(HeaderObjectTest, TheBalanceAndRatingOfASavedGameShowAfterTheNextStart) {
  // SetTP also saves the record, which the check for ActorData.twp relies on. Assigning TP
  // directly, as done further down, changes memory alone.
  UserData::Actor()->SetTP(12345);
  const ID::SongID song = ID::SongID::DisplayList().at(0);
  auto result = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(song, ID::DifficultID::Normal), true);
  ASSERT_TRUE(result);
  result->Score = 987654;
  result->StatusID = ID::PlayStateID::FullCombo;
  // Save receives just the key, so the score and status must be written into the loaded record
  // before this call.
  UserDatas::ResultFiles::Ins().Save(UserDatas::ResultKey(song, ID::DifficultID::Normal));
  ASSERT_TRUE(data.Exists("Localfiles/ActorData.twp"));
  // What is in memory now no longer counts: only the files do.
  UserData::Actor()->TP = 0;
  result->Score = 0;
  LoadUserData();
  ASSERT_EQ(UserData::Actor()->TP, 12345);
  // The score in memory was set to 0, so a positive rating shows that the result came back from
  // its file and was rated again during the load.
  ASSERT_GT(RatingManager::Rating, 0.0f);

  // The toggle and the seams must be in place before the header is opened, because Initialize
  // decides whether the rating block shows.
  engine::Preferences::SetFloat("Debug/EnableRating", 1.0f);
  DebugFlagSeams::Install();
  HeaderObject* header = Open(eType::Home, eSequence::Home);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->TPText->GetText(), "12345");
  ASSERT_TRUE(Active(header->RateText.Get()));
  const float m = RatingManager::RatingDisplayMagnification;
  // Both numbers are scaled by the display factor first. If the scaled values were 12.5 and 15,
  // the text would read 12.50, followed by (15.00) in smaller grey type.
  EXPECT_EQ(header->RateText->GetText(), NetFormat::Composite("{0:F2} <color=#666666><size=70%>({1:F2})",
                                                              {RatingManager::Rating * m, RatingManager::RatingLimit * m}));
  // The share reached, in percent: 5 out of a limit of 200 would read 2.50%.
  EXPECT_EQ(header->AchivementText->GetText(),
            NetFormat::Composite("{0:F2}%", {RatingManager::Achivement / RatingManager::AchivementLimit * 100.0f}));
  // The comparison above would also hold for an achievement of zero; this makes sure the cleared
  // chart really counted.
  EXPECT_NE(header->AchivementText->GetText(), "0.00%");
  EXPECT_TRUE(ShowsTitle(header->AfterSequenceImage.Get(), eSequence::Home));
  EXPECT_NE(header->ActorImage->GetSprite(), nullptr) << "the main character's first idle frame";
  Screenshot("header-home-1280x720");

  // The open header is kept and the screen changes under it, so the second picture shows it laid
  // out anew rather than rebuilt.
  SetScreen(1024, 768);
  Step(2);
  Screenshot("header-home-1024x768");
}

TEST_F(HeaderObjectTest, EachFormShowsItsPartsAndItsTitle) {
  // The result form reads its title and artist from this song, so it must be set before SetSongID
  // is called in the loop.
  SceneResources::Ins()->SongID = ID::SongID::DisplayList().at(0);
  struct Case {
    eType type;
    eSequence sequence;
    bool banner;
    const char* shot;
  };
  // The Home form appears with two sequences, Home and Shop, which shows that the title follows
  // the sequence and not the form.
  for (const Case& c : {Case{eType::Home, eSequence::Home, false, "header-home"},
                        Case{eType::SongSelect, eSequence::MusicSelect, true, "header-songselect"},
                        Case{eType::Map, eSequence::Map, true, "header-map"},
                        Case{eType::Result, eSequence::Result, false, "header-result"},
                        Case{eType::Home, eSequence::Shop, false, "header-shop"}}) {
    HeaderObject* header = MakeHeader();
    ASSERT_TRUE(header);
    const bool result = c.type == eType::Result;
    if (result) header->SetSongID();
    header->SetActorID();
    header->Initialize(c.type, c.sequence);
    Step(10);
    // Ten frames in, the image must still be off; the forty that follow bring the total to the
    // fifty that Open also waits.
    EXPECT_FALSE(header->AfterSequenceImage->Enabled()) << c.shot << ": no title before 0.6 s";
    Step(40);
    const std::string what = c.shot;
    EXPECT_EQ(header->CurrentSequence, c.sequence) << what;
    EXPECT_TRUE(ShowsTitle(header->AfterSequenceImage.Get(), c.sequence)) << what;
    EXPECT_TRUE(header->AfterSequenceImage->Enabled()) << what;
    // The common part and the result part exclude each other: exactly one of them is active in
    // each form.
    EXPECT_EQ(Active(header->CommonObject.Get()), !result) << what;
    EXPECT_EQ(Active(header->ResultObject.Get()), result) << what;
    EXPECT_EQ(Active(header->Banner.Get()), c.banner) << what;
    EXPECT_EQ(Active(header->ActorSelectButton.Get()), !result) << what;
    EXPECT_EQ(Active(header->ConfigButton.Get()), !result) << what;
    EXPECT_FALSE(Active(header->RatingsObject.Get())) << what << ": the rating is a debug toggle";
    if (result) {
      EXPECT_EQ(header->SongTitleText->GetText(), SceneResources::Ins()->SongID.Title());
      EXPECT_EQ(header->SongArtistText->GetText(), SceneResources::Ins()->SongID.Artist());
      EXPECT_FALSE(header->SongTitleText->GetText().empty());
    }
    Screenshot(what);
    // Each case builds its own header, so the old one must be gone before the next is made and
    // photographed.
    engine::Object::DestroyImmediate(header->gameObject());
    Step();
  }
}

// The value 0.5 would pass a test for non-zero and 2 would pass a test for at least one; both must
// leave the block hidden.
TEST_F(HeaderObjectTest, TheRatingBlockShowsOnlyWhenItsToggleHoldsExactlyOne) {
  DebugFlagSeams::Install();
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*store)();
    bool shown;
  };
  const Case cases[] = {
      {"no toggle", [] {}, false},
      {"0", [] { engine::Preferences::SetFloat("Debug/EnableRating", 0.0f); }, false},
      {"0.5", [] { engine::Preferences::SetFloat("Debug/EnableRating", 0.5f); }, false},
      {"2", [] { engine::Preferences::SetFloat("Debug/EnableRating", 2.0f); }, false},
      {"1", [] { engine::Preferences::SetFloat("Debug/EnableRating", 1.0f); }, true},
  };
  for (const Case& c : cases) {
    // Removes what the previous case stored. It also lets the first case test a missing key rather
    // than a zero.
    engine::Preferences::DeleteKey("Debug/EnableRating");
    c.store();
    HeaderObject* header = MakeHeader();
    ASSERT_TRUE(header);
    header->Initialize(eType::Home, eSequence::Home);
    // Read without a step in between, so the visibility has to be settled by the time Initialize
    // returns.
    EXPECT_EQ(Active(header->RatingsObject.Get()), c.shown) << c.what;
    engine::Object::DestroyImmediate(header->gameObject());
    Step();
  }
}

TEST_F(HeaderObjectTest, WithoutAnyChartToReachTheAchievementReadsZero) {
  engine::Preferences::SetFloat("Debug/EnableRating", 1.0f);
  DebugFlagSeams::Install();
  // Empties the lookup and both sums before Initialize, so the share would be 0 divided by 0. The
  // header must not format that quotient but show a plain zero.
  RatingManager::SetResultLookup({});
  RatingManager::Achivement = 0;
  RatingManager::AchivementLimit = 0;
  HeaderObject* header = MakeHeader();
  ASSERT_TRUE(header);
  header->Initialize(eType::Home, eSequence::Home);
  EXPECT_EQ(header->AchivementText->GetText(), "0.00%");
}

TEST_F(HeaderObjectTest, TheBalanceFollowsEverySaveWhileTheHeaderIsEnabled) {
  HeaderObject* header = Open(eType::Home, eSequence::Home);
  ASSERT_TRUE(header);
  UserDatas::ActorData* actor = UserData::Actor();
  // The text is read right after each save with no frame between, so the header must update within
  // the call itself: 1200, then 1200 - 200 = 1000.
  actor->SetTP(1200);
  EXPECT_EQ(header->TPText->GetText(), "1200");
  actor->IncrementTP(-200);
  EXPECT_EQ(header->TPText->GetText(), "1000");

  header->gameObject()->SetActive(false);
  actor->SetTP(50);
  EXPECT_EQ(header->TPText->GetText(), "1000") << "a disabled header does not listen";
  // The 50 saved meanwhile was missed. What the test asks of the enabled header is that it hears
  // the next save, 70.
  header->gameObject()->SetActive(true);
  actor->SetTP(70);
  EXPECT_EQ(header->TPText->GetText(), "70");
  // The header is destroyed while enabled and listening, so its subscription has to end with it;
  // otherwise the save below would call into a destroyed object.
  engine::Object::DestroyImmediate(header->gameObject());
  Step();
  actor->SetTP(80);  // no listener is left behind
}

TEST_F(HeaderObjectTest, TheCharacterButtonSitsInTheMiddleAndTheMarginNeverDropsBelowForty) {
  // Screens of 16:9, 4:3 and 20:9, where the button's centre must lie within one unit of x = 640,
  // 512 and 1200. The size is set before the header is opened.
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
    SetScreen(w, h);
    HeaderObject* header = Open(eType::Home, eSequence::Home);
    ASSERT_TRUE(header);
    EXPECT_NEAR(Centre(header->ActorSelectButton.Get()).x, w / 2.0f, 1.0f) << w << "x" << h;
    // Where the margin starts far to the right, it keeps its floor.
    header->MarginTransform->SetAnchoredPosition({5000, 0});
    // Clears the width that an earlier frame may have left, so the 40 found after the step was
    // written during that step.
    header->MarginElement->SetMinWidth(0);
    Step();
    EXPECT_GE(header->MarginElement->MinWidth(), 40.0f);
    engine::Object::DestroyImmediate(header->gameObject());
    Step();
  }
}

TEST_F(HeaderObjectTest, TheSettingsOpenOnceTakeTheOptionTitleAndGiveItBackWhenClosed) {
  ASSERT_TRUE(Dialogs());
  HeaderObject* header = Open(eType::Home, eSequence::Home);
  ASSERT_TRUE(header);
  int closed = 0;
  header->OnConfigDialogClosed += [&] { ++closed; };

  Tap(header->ConfigButton.Get());
  auto* dialog = Shown<HeaderTestConfigDialog>();
  ASSERT_TRUE(dialog) << "the settings open under their common ID";
  EXPECT_TRUE(dialog->standard);
  EXPECT_FALSE(header->ConfigButton->Collision());
  // The button no longer takes touches, so the method is called directly to reach the header's own
  // refusal of a second dialog.
  header->CreateOptionDialog();
  EXPECT_EQ(DialogManager::Ins()->DialogPopup.size(), 1u) << "a second one is refused";

  EXPECT_EQ(header->CurrentSequence, eSequence::Home) << "until the dialog has loaded";
  // Stands for the end of loading. The sequence changes within this call, while the title picture
  // needs the frames stepped below.
  dialog->loaded.Invoke();
  EXPECT_EQ(header->CurrentSequence, eSequence::Option);
  Step(40);
  EXPECT_TRUE(ShowsTitle(header->AfterSequenceImage.Get(), eSequence::Option));
  Screenshot("header-settings-open");

  dialog->Close(1);
  // Closing runs as a routine over several frames, so the test waits for the closed event, for at
  // most 120 steps, before it looks at the restored button and title.
  ASSERT_TRUE(StepUntil([&] { return closed == 1; }, 120));
  EXPECT_TRUE(header->ConfigButton->Collision());
  EXPECT_EQ(header->CurrentSequence, eSequence::Home);
}

TEST_F(HeaderObjectTest, TheCharacterSelectHidesTheBannerAndRunsBothCloseTasks) {
  ASSERT_TRUE(Dialogs());
  HeaderObject* header = Open(eType::SongSelect, eSequence::MusicSelect);
  ASSERT_TRUE(header);
  auto& order = HeaderTestActorSelectDialog::closeOrder;
  // The list is static and may still hold entries from an earlier run.
  order.clear();
  // The inner lambda is handed to From uncalled. A coroutine lambda finds its captures in the
  // closure object, so that object must live as long as the routine runs; co_return makes the body
  // a coroutine although it never waits.
  header->OnActorSelectDialogCloseTask = [&order] {
    return engine::Routine::From([&order]() -> engine::Routine {
      order.push_back("header");
      co_return;
    });
  };
  int closed = 0;
  header->OnActorSelectDialogClosed += [&] { ++closed; };

  Tap(header->ActorSelectButton.Get());
  auto* dialog = Shown<HeaderTestActorSelectDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(header->ActorSelectButton->Collision());
  // The banner fades over several frames and is switched off at the end, so it is checked after
  // the steps and not right after the tap.
  Step(40);
  EXPECT_FALSE(header->Banner->gameObject()->ActiveSelf()) << "the banner faded out";
  dialog->loaded.Invoke();
  EXPECT_EQ(header->CurrentSequence, eSequence::CharacterSelect);

  dialog->Close(0);
  ASSERT_TRUE(StepUntil([&] { return closed == 1; }, 120));
  EXPECT_EQ(order, (std::vector<std::string>{"dialog", "header"})) << "the header's task follows the dialog's own";
  EXPECT_TRUE(header->ActorSelectButton->Collision());
  // The title is back as soon as the dialog has closed, but the banner needs further frames to
  // fade in to full alpha.
  EXPECT_EQ(header->CurrentSequence, eSequence::MusicSelect);
  Step(40);
  EXPECT_TRUE(header->Banner->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(header->Banner->CanvasGroup->Alpha(), 1.0f);
}

TEST_F(HeaderObjectTest, TheWorldSelectFromTheBannerMovesItOnlyWhenAWorldIsChosen) {
  ASSERT_TRUE(Dialogs());
  HeaderObject* header = Open(eType::SongSelect, eSequence::MusicSelect);
  ASSERT_TRUE(header);
  BannerSelector* banner = header->Banner.Get();
  int changes = 0, closed = 0;
  banner->OnBannerChanged += [&] { ++changes; };
  header->OnWorldSelectDialogClosed += [&] { ++closed; };

  struct Case {
    const char* what;
    int exitCode;
    ID::MapID chosen;
    ID::MapID shown;
    int changes;
  };
  // Both cases choose Main_01 and differ in the exit code. With 0 the banner stays on All with no
  // change raised; with 1 it moves and raises one. Back goes first because it expects the starting
  // entry All.
  for (const Case& c : {Case{"back", 0, ID::MapID::Main_01, ID::MapID::All, 0},
                        Case{"a world", 1, ID::MapID::Main_01, ID::MapID::Main_01, 1}}) {
    Tap(banner->BannerButton.Get());
    auto* dialog = Shown<HeaderTestWorldSelectDialog>();
    ASSERT_TRUE(dialog) << c.what;
    EXPECT_TRUE(dialog->isSongSelect) << c.what;
    // Here the title changes with the tap itself; no loaded event is involved, unlike with the
    // settings and the character select.
    EXPECT_EQ(header->CurrentSequence, eSequence::WorldSelect) << c.what;
    EXPECT_FALSE(banner->CanvasGroup->Interactable()) << c.what;
    Step(40);
    EXPECT_FALSE(header->IconButtonCanvasGroup->gameObject()->ActiveSelf()) << c.what;
    // The choice must be in place before Close, since the header asks for it while the dialog is
    // closing.
    dialog->selected = c.chosen;
    dialog->Close(c.exitCode);
    // The counter runs on through both cases, so the wait is for one more than it holds now.
    const int before = closed;
    ASSERT_TRUE(StepUntil([&] { return closed == before + 1; }, 120)) << c.what;
    EXPECT_EQ(banner->SelectedMapID(), c.shown) << c.what;
    EXPECT_EQ(changes, c.changes) << c.what;
    EXPECT_EQ(header->CurrentSequence, eSequence::MusicSelect) << c.what;
    EXPECT_TRUE(banner->CanvasGroup->Interactable()) << c.what;
    Step(40);
    EXPECT_TRUE(header->IconButtonCanvasGroup->gameObject()->ActiveSelf()) << c.what;
  }
}

// Dialogs is not called here, so there is no template to open. Each button must then undo or skip
// its preparations: touch stays on, the title is unchanged, and neither the banner nor the icon
// buttons stay faded out.
TEST_F(HeaderObjectTest, WithoutTheDialogsTheButtonsLeaveTheHeaderAsItWas) {
  HeaderObject* header = Open(eType::SongSelect, eSequence::MusicSelect);
  ASSERT_TRUE(header);
  Tap(header->ConfigButton.Get());
  Tap(header->ActorSelectButton.Get());
  Tap(header->Banner->BannerButton.Get());
  Step(40);
  EXPECT_TRUE(header->ConfigButton->Collision());
  EXPECT_TRUE(header->ActorSelectButton->Collision());
  EXPECT_EQ(header->CurrentSequence, eSequence::MusicSelect);
  EXPECT_TRUE(header->Banner->gameObject()->ActiveSelf());
  EXPECT_TRUE(header->IconButtonCanvasGroup->gameObject()->ActiveSelf());
  EXPECT_TRUE(header->Banner->CanvasGroup->Interactable());
}

}  // namespace
