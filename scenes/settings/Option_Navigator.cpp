/*
 * Builds the list of voice icons from a hidden template and keeps the touched one as the current
 * choice. Every enable after Awake runs Rebuild, which refills SkinList and Icons and puts
 * SelectIndex on the configured voice. Select moves SelectIndex and plays a preview but leaves the
 * settings record alone; Decide is what writes and saves it. OnDestroy passes the recorded voice
 * back to SystemVoice, so a preview that was not decided does not count as the choice.
 */
#include "scenes/settings/Option_Navigator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SoundManager.h"
#include "flow/audio/SystemVoice.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/SystemVoiceID.h"
#include "save/config/ConfigData.h"
#include "save/userdata/UserData.h"
#include "scenes/characters/ActorIconImage.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/settings/Option_NavigatorIcon.h"

namespace Option {

TW_DEFINE_TYPE(Option_Navigator, "Option.Option_Navigator") {
  TW_FIELD(IconOriginal);
  TW_FIELD(IconTransform);
  TW_FIELD(DecideButton);
}

namespace {

// The voice loads on the audio manager, so that it goes on when the page goes away.
void LoadVoiceThenPlay(ID::SystemVoiceSkinID voice, ID::SystemVoiceID::Enum line) {
  // The line id is captured by value, because the callback may run after this function has
  // returned.
  auto play = [line] { SystemVoice::Play(ID::SystemVoiceID(line), 0, 1, 0); };
  if (SoundManager* manager = SoundManager::Ins())
    manager->StartCoroutine(SystemVoice::LoadSystemVoiceCue(voice, play));
}

}  // namespace

void Option_Navigator::Awake() {
  engine::Behaviour::Awake();
  Dialog = GetComponentInParent<OptionDialog>();
  // The template is only a source for clones; Rebuild switches each clone on by itself.
  if (IconOriginal) IconOriginal->gameObject()->SetActive(false);
  engine::Ptr<Option_Navigator> self(this);
  if (DecideButton) DecideButton->SetCallback([self] {
      if (self) self->Decide();
    });
  awoken_ = true;
}

void Option_Navigator::OnEnable() {
  engine::Behaviour::OnEnable();
  // Waits for Awake, which hides the template first.
  if (awoken_) Rebuild();
}

void Option_Navigator::Rebuild() {
  for (auto& icon : Icons)
    if (icon) engine::Object::Destroy(icon->gameObject());
  Icons.clear();
  SkinList = ID::SystemVoiceSkinID::GetSelectableList();
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  const ID::SystemVoiceSkinID configured = config ? config->System.SystemVoice : ID::SystemVoiceSkinID::None;
  auto it = std::find(SkinList.begin(), SkinList.end(), configured);
  // A configured voice that is not selectable falls back to the first entry: the third of three
  // voices gives 2, an unlisted one gives 0.
  SelectIndex = it == SkinList.end() ? 0 : static_cast<int>(it - SkinList.begin());
  // SkinList and SelectIndex are already set here, so Decide works even without a template.
  if (!IconOriginal) return;
  engine::Ptr<Option_Navigator> self(this);
  for (size_t i = 0; i < SkinList.size(); ++i) {
    Option_NavigatorIcon* icon = engine::Instantiate(*IconOriginal, IconTransform.Get());
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    icon->SetInfo(SkinList[i]);
    // Each button captures its own position in SkinList, which is what Select expects.
    const int index = static_cast<int>(i);
    if (icon->BackImageButton) icon->BackImageButton->SetCallback([self, index] {
        if (self) self->Select(index);
      });
    if (index == SelectIndex)
      if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(icon->gameObject());
    Icons.emplace_back(icon);
  }
  SetActorIndex(SelectIndex);
}

void Option_Navigator::SetActorIndex(int k) {
  for (size_t i = 0; i < Icons.size(); ++i) {
    Option_NavigatorIcon* icon = Icons[i].Get();
    if (!icon || icon->VoiceID == ID::SystemVoiceSkinID::None || !icon->IconImage) continue;
    // SetInfo has hidden the picture of a voice without a valid actor, so there is nothing to
    // animate.
    if (!icon->VoiceID.ActorID().IsValid()) continue;
    const auto anime = static_cast<int>(i) == k ? ID::ActorCommonAnimeID::Walk : ID::ActorCommonAnimeID::Idle;
    icon->IconImage->SetAnimation(ID::ActorCommonAnimeID(anime), false);
  }
}

void Option_Navigator::Select(int i) {
  // Checked before the cast to size_t, which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int>(SkinList.size())) return;
  SelectIndex = i;
  LoadVoiceThenPlay(SkinList[static_cast<size_t>(i)], ID::SystemVoiceID::TitleCall);
  SetActorIndex(i);
}

void Option_Navigator::Decide() {
  UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  if (!config || SkinList.empty()) return;
  // The empty test above is needed for this clamp: an empty list would give an upper bound of -1,
  // below the lower bound, which std::clamp does not allow.
  const ID::SystemVoiceSkinID chosen = SkinList[static_cast<size_t>(std::clamp(SelectIndex, 0, static_cast<int>(SkinList.size()) - 1))];
  // Written before the save and before the move to the Sound tab, whose Refresh reads this field.
  config->System.SystemVoice = chosen;
  UserData::Save();
  SE_Common::PlayParamChange();
  LoadVoiceThenPlay(chosen, ID::SystemVoiceID::OK);
  if (Dialog) Dialog->GoNext(OptionDialog::eState::Sound);
}

void Option_Navigator::OnDestroy() {
  if (const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins())
    SystemVoice::ModifySystemVoiceIfPreviewd(config->System.SystemVoice);
  engine::Behaviour::OnDestroy();
}

// Dialog, Icons and SkinList need no retargeting, since Awake and Rebuild fill them for each
// clone.
void Option_Navigator::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(IconOriginal, map);
  engine::Retarget(IconTransform, map);
  engine::Retarget(DecideButton, map);
}

}  // namespace Option
