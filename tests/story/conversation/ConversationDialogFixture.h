/*
 * Takes a conversation script to an open dialog and gives tests the means to tap it and read what
 * it shows. Open stores the script, lets Prepare load the assets it names, and then creates the
 * dialog and initialises it; OpenShown goes on stepping frames until the first remark is
 * displayed. The readers and Tap go through held, so they need a successful Open and a dialog that
 * still exists. The static builders assemble scripts in memory, and these pass through the same
 * loading as the demo scripts. Loading, typing and fading move on as frames are stepped, so a test
 * decides how much time passes between two checks.
 */
#pragma once
// The conversation dialog as the game shows it: the root scene's dialog
// manager makes it from its template over what the map's resources would have
// loaded (the script, its illustrations, pictures and voices), and scripted
// taps at the controls' screen centres.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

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


namespace tw::test {

using Conversation::ConvDirection_InsertIllust;
using Conversation::ConversationDialog;
using Conversation::ConversationInfo;
using ConvState = ConversationDialog::eState;
using IllustState = ConvDirection_InsertIllust::eState;

// GoogleTest makes a new fixture object for each test, so script, held and closed start fresh
// every time.
class ConversationDialogTest : public tw::test::GameTest {
 protected:
  // The demo script as the map's resources load it.
  std::shared_ptr<ConversationInfo> LoadScript(ID::ConversationID id) {
    // Starting the coroutine is not enough, as the load needs frames to finish. If it does not
    // arrive within the limit the test is marked failed and null is returned, which Open passes on
    // as null.
    SequenceManager::Ins()->StartCoroutine(AssetsCache::LoadWait<ConversationInfo>({id.Address()}));
    EXPECT_TRUE(StepUntil([&] { return AssetsCache::Get<ConversationInfo>(id.Address()) != nullptr; }, 30));
    return AssetsCache::Get<ConversationInfo>(id.Address());
  }
  // What the map's resources load with a script: its further assets (the
  // illustrations, as textures), every picture's sprites and every
  // speaker's voice sheet.
  void Prepare(const ConversationInfo& s) {
    auto* host = SequenceManager::Ins();
    bool texturesDone = false;
    host->StartCoroutine(AssetsCache::LoadWait<engine::Texture>(s.AdditionalAssets, [&] { texturesDone = true; }));
    // Sets, because the same picture or speaker usually returns in many remarks and needs loading
    // once.
    std::set<int> pictures, persons;
    for (const auto& remark : s.Infos) {
      for (const auto& sprite : remark.SpriteInfos) pictures.insert(sprite.PictureID.IntValue());
      for (const auto& sound : remark.SoundInfos)
        if (sound.CueInfo.TypeID == ID::ConversationAudioTypeID::ConvVoice) persons.insert(sound.CueInfo.Person.IntValue());
    }
    int pending = 0;
    for (int p : pictures)
      if (auto info = ID::PictureID(p).PictureInfo()) {
        // Counted before the load is started, so a load that finishes at once takes the number
        // from 1 back to 0 and not below it.
        ++pending;
        host->StartCoroutine(info->LoadSprites([&pending] { --pending; }));
      }
    // These loads report nothing back, so the wait below does not cover them and a missing voice
    // sheet does not fail the preparation. The test with a speaker who has no sheet relies on
    // that.
    for (int p : persons) host->StartCoroutine(ID::PersonID(p).LoadConvVoiceCueSheet());
    EXPECT_TRUE(StepUntil([&] { return texturesDone && pending == 0; }, 60));
    Step(2);
  }

  // Made by the dialog manager, handed the script, as the map does.
  ConversationDialog* Open(std::shared_ptr<ConversationInfo> s) {
    // Kept in the fixture so that a test which opened by ID can compare the dialog with the
    // script's own text.
    script = std::move(s);
    if (!script) return nullptr;
    // Must come before the dialog is created and initialised, because its first remark may already
    // need an illustration, a picture or a voice.
    Prepare(*script);
    auto* conversation =
        dynamic_cast<ConversationDialog*>(DialogManager::Ins()->CreateDialog(ID::CommonDialogID::Conversation));
    if (!conversation) return nullptr;
    conversation->Initialize(script);
    // Counts every notification instead of setting a flag, so a dialog that closes twice is
    // noticed.
    conversation->OnCloseed() += [this] { ++closed; };
    held = conversation;
    return conversation;
  }
  ConversationDialog* Open(ID::ConversationID id) { return Open(LoadScript(id)); }
  // Opened and showing its first remark (the frame after it reached Display).
  ConversationDialog* OpenShown(std::shared_ptr<ConversationInfo> s) {
    // A failed wait leaves AwaitDisplay but not this method, so the dialog is returned either way
    // and the failure is already recorded.
    ConversationDialog* dialog = Open(std::move(s));
    if (dialog) AwaitDisplay();
    return dialog;
  }

  void AwaitDisplay() {
    // The test for held comes first because a dialog can close and remove itself while frames are
    // stepped, as one without remarks does.
    ASSERT_TRUE(StepUntil([&] { return held && held->State() == ConvState::Display && held->RemarkIndex == 0; }, 60));
  }
  void Tap() { TapControl(held->ProgressButton.Get()); }
  engine::Typewriter& Typer() { return *held->TextArea->TypeWriter; }
  std::string Line() const { return held->TextArea->TextMesh->GetText(); }
  std::string Name() const { return held->TextArea->NameText->GetText(); }
  bool NamePlateShown() const { return held->TextArea->NameBackImage->gameObject()->ActiveInHierarchy(); }
  ConvDirection_InsertIllust* Illust() const {
    // Takes the first direction by its place in the list. The cast gives null for another type,
    // and the helpers below use the result unchecked, so the illustration has to stay first.
    return dynamic_cast<ConvDirection_InsertIllust*>(held->DirectionBehaviours[0].Get());
  }
  float IllustAlpha() const { return Illust()->CanvasGroup->Alpha(); }
  bool IllustShown() const { return Illust()->CanvasGroup->gameObject()->ActiveInHierarchy(); }
  float PictureAlpha(std::size_t slot) const { return held->Pictures[slot]->CanvasGroup->Alpha(); }
  // Taps through the typing of the current remark.
  void CompleteLine() {
    // Taps only while the line is still being typed. On a completed line the same tap would
    // advance to the next remark.
    if (!held->TextArea->IsCompleted()) Tap();
    ASSERT_TRUE(held->TextArea->IsCompleted());
  }

  // Pieces of a script written in a test.
  static Conversation::SpriteInfo Picture(ID::PictureID picture, int expression, bool active,
                                          ID::ConversationPicturePositionID at,
                                          ID::ConversationAnimationID animation = ID::ConversationAnimationID::Invalid) {
    Conversation::SpriteInfo e;
    e.PictureID = picture;
    e.VariationIndex = expression;
    e.IsActive = active;
    e.PositionID = at;
    e.AnimationID = animation;
    return e;
  }
  static Conversation::ConvSoundInfo Voice(ID::PersonID person, const std::string& cue) {
    Conversation::ConvSoundInfo s;
    s.CueInfo.TypeID = ID::ConversationAudioTypeID::ConvVoice;
    s.CueInfo.Person = person;
    s.CueInfo.CueName = cue;
    return s;
  }
  // The first argument chooses the kind: "0" for one remark, "1" for the start of a range and "2"
  // for its end. A second and third one place the image, so "120", "-40" moves it to (120, -40).
  static Conversation::DirectionInfo Illustration(std::vector<std::string> arguments,
                                                  const std::string& texture = kLantern) {
    Conversation::DirectionInfo d;
    d.DirectionID = ID::ConversationDirectionID::InsertIllust;
    d.Argments = std::move(arguments);
    d.AdditionalAssets = {texture};
    return d;
  }
  static Conversation::RemarkInfo Remark(const std::string& name, const std::string& line,
                                         std::vector<Conversation::SpriteInfo> pictures = {},
                                         std::vector<Conversation::ConvSoundInfo> sounds = {}) {
    Conversation::RemarkInfo r;
    r.NameText = name;
    r.Script = line;
    r.SpriteInfos = std::move(pictures);
    r.SoundInfos = std::move(sounds);
    return r;
  }
  static std::shared_ptr<ConversationInfo> Script(std::vector<Conversation::RemarkInfo> remarks) {
    auto s = std::make_shared<ConversationInfo>();
    s->Infos = std::move(remarks);
    // Prepare loads from this list and not from the directions' own lists. A test that uses a
    // third texture has to add it here too.
    s->AdditionalAssets = {kLantern, kCopper};
    return s;
  }
  static constexpr const char* kLantern = "Maps/Illust/LanternSquare";
  static constexpr const char* kCopper = "Maps/Illust/CopperStage";

  std::shared_ptr<ConversationInfo> script;
  // Becomes null when the dialog is removed, which is how the tests wait for its end.
  engine::Ptr<ConversationDialog> held;
  int closed = 0;
};

}  // namespace tw::test
