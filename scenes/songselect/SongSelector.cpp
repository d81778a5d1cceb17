/*
 * Turns a choice of song or difficulty, be it a carousel stop, a tapped line or the stored
 * preferences, into one consistent state of folder, carousel and lines. Awake wires the callbacks;
 * Initialize then builds the lines, fills them and picks the first song. From there
 * SetSelectIndex, SetSongID and SetDifficultID may call one another to bring the carousel index
 * and the difficulty in line with the selection. Each setter stores its value before it calls on,
 * so nested calls and listeners already read the new one.
 */
#include "scenes/songselect/SongSelector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SE_Common.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/ScreenSizeFitter.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "catalogue/world/Ordeal_Song.h"
#include "save/userdata/MiscData.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelectSlider.h"
#include "scenes/songselect/SongSelectorLine.h"

TW_DEFINE_TYPE(SongSelect::SongSelector, "SongSelect.SongSelector") {
  TW_FIELD(SelectingMoveAmount);
  TW_FIELD(LineOriginal);
  TW_FIELD(SongLineFrame);
  TW_FIELD(DifficultLineFrame);
  TW_FIELD(StatusColors);
  TW_FIELD(Slider);
  TW_FIELD(ViewportSizeFitter);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(ExecuteDone);
}

namespace SongSelect {

namespace {

// Gives null for an invalid difficulty or one past the list: with three sprites, IntValue 3 has
// none.
std::shared_ptr<engine::Sprite> At(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, ID::DifficultID d) {
  if (!d.IsValid() || d.IntValue() >= static_cast<int>(sprites.size())) return nullptr;
  return sprites[static_cast<size_t>(d.IntValue())];
}

}  // namespace

// The song, the difficulty and subscribed_ are left at their defaults, so the copy's own Awake
// binds callbacks that capture the copy and not the original.
SongSelector::SongSelector(const SongSelector& other)
    : SingletonStateInScene(other),
      SelectingMoveAmount(other.SelectingMoveAmount),
      LineOriginal(other.LineOriginal),
      SongLineFrame(other.SongLineFrame),
      DifficultLineFrame(other.DifficultLineFrame),
      StatusColors(other.StatusColors),
      Slider(other.Slider),
      ViewportSizeFitter(other.ViewportSizeFitter) {}

// The copy constructor took over the original's pointers; these are moved to the cloned objects.
// The sprite lists are shared and need no such step.
void SongSelector::OnCloned(const engine::CloneMap& map) {
  SingletonStateInScene::OnCloned(map);
  engine::Retarget(LineOriginal, map);
  engine::Retarget(Slider, map);
  engine::Retarget(ViewportSizeFitter, map);
}

std::shared_ptr<engine::Sprite> SongSelector::LineFrameOf(ID::DifficultID d) {
  return Ins() ? At(Ins()->SongLineFrame, d) : nullptr;
}

std::shared_ptr<engine::Sprite> SongSelector::DifficultFrameOf(ID::DifficultID d) {
  return Ins() ? At(Ins()->DifficultLineFrame, d) : nullptr;
}

void SongSelector::Awake() {
  SingletonStateInScene::Awake();
  if (subscribed_) return;
  subscribed_ = true;
  if (Slider) {
    // Only an index change plays the sound; a display change selects silently.
    Slider->onIndexChanged = [this] {
      SE_Common::PlayParamChange();
      SetSelectIndex(Slider->Index);
    };
    Slider->onDisplayChanged = [this] { SetSelectIndex(Slider->Index); };
  }
  // Keeps the carousel's items equal to the folder's keys whenever the folder announces a new
  // list, as the index is used on both.
  SongFolder.onDisplayKeyChanged += engine::ActionOf<const std::vector<SongFolder::FolderKey>&>(
      [this](const std::vector<SongFolder::FolderKey>& keys) {
        if (Slider) Slider->Source = keys;
      });
}

void SongSelector::InitializeFolder() {
  SongID = UserDatas::MiscData::LastSelectedSongID();
  DifficultID = SongFolder.Initialize(UserDatas::MiscData::LastSelectedDifficultID());
}

void SongSelector::Initialize(bool isAllowNoLoop) {
  if (!Slider || !LineOriginal) {
    engine::Log::Error("SongSelector: the carousel or its line template is missing.");
    return;
  }
  if (ViewportSizeFitter) ViewportSizeFitter->UpdateRect();
  engine::Ptr<SongSelector> self(this);
  Slider->Create(
      LineOriginal.Get(),
      [self](SongSelectorLine* line) {
        if (!line->JacketButton) return;
        engine::Ptr<SongSelectorLine> lineRef(line);
        line->JacketButton->SetCallback([self, lineRef] {
          if (!self || !lineRef || !self->Slider) return;
          auto& objects = self->Slider->Objects;
          // The position is looked up at the tap and not captured. The third object with a
          // LoopStartIndex of -2 gives target 2 - 2 = 0.
          auto it = std::find_if(objects.begin(), objects.end(),
                                 [&](const engine::Ptr<SongSelectorLine>& o) { return o.Get() == lineRef.Get(); });
          if (it == objects.end()) return;
          const int target = static_cast<int>(it - objects.begin()) + self->Slider->LoopStartIndex;
          // A carousel that takes no drags does not glide either: it moves at once.
          if (self->Slider->Enabled())
            self->Slider->SetTargetIndex(target);
          else
            self->Slider->SetIndex(target, true, false);
        });
      },
      true, true);

  InitializeFolder();
  // An empty category falls back to All, which also replaces the stored category; the folder is
  // then set up anew from the preferences.
  if (SongFolder.DisplayKeys.empty()) {
    UserDatas::MiscData::LastSelectedSongSelectCategoryID(ID::MapID::All);
    InitializeFolder();
  }
  const int index = SongFolder.FindMatchIndex(SongID, DifficultID);
  Slider->Source = SongFolder.DisplayKeys;
  // The casts keep the subtraction signed, so fewer than two lines cannot wrap round. With 9 lines
  // and isAllowNoLoop false, 8 keys loop and 7 do not; without looping the carousel is disabled
  // too, and taps then move it at once.
  const bool loop = static_cast<int>(SongFolder.DisplayKeys.size()) > static_cast<int>(Slider->Objects.size()) - 2 ||
                    isAllowNoLoop;
  Slider->m_IsLoop = loop;
  Slider->SetEnabled(loop);
  if (engine::HorizontalOrVerticalLayoutGroup* group = Slider->LayoutGroup()) group->padding.top = 180;
  if (SongFolder.DisplayKeys.empty()) {
    // Only a catalogue whose fallback song has no chart gets here.
    engine::Log::Error("SongSelector: no song can be listed.");
    GoNext(eState::Idle);
    return;
  }
  SliderSetIndex(index);
  const ID::OrdealID ordeal = SceneResources::Ins()->OrdealID;
  // An ordeal opens on its first song instead of the stored one. SetDifficultID follows with the
  // unchanged difficulty to make the keys and refresh every line for it.
  if (ordeal.IsValid() && !ordeal.SongDatas().empty()) {
    SetSongID(ordeal.SongDatas().front().SongID, false);
    SetDifficultID(DifficultID);
  } else {
    SetSelectIndex(index);
  }
  Slider->ResetPosition();
  GoNext(eState::Idle);
}

void SongSelector::SliderSetIndex(int index) {
  if (Slider && !Slider->Source.empty()) Slider->SetIndex(index, false, false);
}

void SongSelector::SetSelectIndex(int index) {
  if (IsDisplayOption()) return;
  const std::vector<SongFolder::FolderKey>& keys = SongFolder.DisplayKeys;
  if (index < 0 || index >= static_cast<int>(keys.size())) return;
  // Copied, not referenced: the setters below can make the folder rebuild its keys, while
  // key.DifficultID is still read after SetSongID.
  const SongFolder::FolderKey key = keys[static_cast<size_t>(index)];
  SetSongID(key.SongID, true);
  SetDifficultID(key.DifficultID);
  if (Slider && index != Slider->Index) SliderSetIndex(index);
}

void SongSelector::SetSongID(ID::SongID id, bool wait) {
  SongID = id;
  OnSongIDChanged.Invoke();
  // A song that matches no key falls back to the first item, so the carousel never gets a negative
  // index.
  const int index = std::max(0, SongFolder.FindMatchIndex(SongID, DifficultID));
  if (Slider && index != Slider->Index) SliderSetIndex(index);
  UpdateSongSelectLines();
  if (SongSelectSequence* sequence = SongSelectSequence::Ins()) sequence->SetPreviewSound(wait);
}

void SongSelector::SetDifficultID(ID::DifficultID id) {
  DifficultID = id;
  SongFolder.MakeDisplayKeys(id);
  UpdateSongSelectLines();
  const int index = SongFolder.FindMatchIndex(SongID, DifficultID);
  // The rebuilt list may hold the song at another place. Selecting it there runs both setters
  // again; an index out of range is ignored by SetSelectIndex.
  if (Slider && index != Slider->Index) SetSelectIndex(index);
  OnDifficultIDChanged.Invoke();
  // Passes the field and not id, since the nested calls above may have settled on another
  // difficulty.
  if (Slider)
    for (const engine::Ptr<SongSelectorLine>& line : Slider->Objects)
      if (line) line->SetDifficultID(DifficultID);
}

void SongSelector::UpdateSongSelectLines() {
  if (Slider && !Slider->Source.empty()) {
    for (int i = 0; i < Slider->DispObjectCount(); ++i) {
      // Line i stands at i + LoopStartIndex, which can lie outside the list; Clamp turns it into
      // an item index. The highlight compares the unclamped position, so a song repeated on
      // several lines is highlighted on one at most.
      const SongFolder::FolderKey& item = Slider->Source[static_cast<size_t>(Slider->Clamp(i + Slider->LoopStartIndex))];
      if (SongSelectorLine* line = Slider->Objects[static_cast<size_t>(i)].Get())
        line->SetSongID(item.SongID, i + Slider->LoopStartIndex == Slider->Index);
    }
  }
  // If the song resolves to another difficulty, SetDifficultID takes it over and comes back here;
  // the recursion ends once ResolveSelection returns the difficulty it was given.
  const auto [song, difficulty] = SongFolder::ResolveSelection(SongID, DifficultID);
  if (difficulty != DifficultID) SetDifficultID(difficulty);
}

}  // namespace SongSelect
