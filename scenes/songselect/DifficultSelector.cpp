/*
 * Builds the difficulty buttons from LineOriginal and passes song changes on to them. Awake makes
 * the copies, and Subscribe attaches to the SongSelector events as soon as a selector exists, in
 * Awake or else in Start. OnDestroy detaches only if that happened.
 */
#include "scenes/songselect/DifficultSelector.h"

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Retarget.h"
#include "masterdata/ids/DifficultID.h"
#include "scenes/songselect/DifficultSelectorLine.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(SongSelect::DifficultSelector, "SongSelect.DifficultSelector") {
  TW_FIELD(LineOriginal);
  TW_FIELD(LayoutGroup);
}

namespace SongSelect {

DifficultSelector::DifficultSelector(const DifficultSelector& other)
    : engine::Behaviour(other), LineOriginal(other.LineOriginal), LayoutGroup(other.LayoutGroup) {}

void DifficultSelector::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LineOriginal, map);
  engine::Retarget(LayoutGroup, map);
}

void DifficultSelector::Awake() {
  engine::Behaviour::Awake();
  // Existing lines mean the buttons are already made; a second pass would double them.
  if (!LineOriginal || !LineObjects.empty()) return;
  engine::Transform* parent = LineOriginal->transform()->Parent();
  for (int d = 0; d < ID::DifficultID::Count(); ++d) {
    engine::GameObject* copy = engine::Instantiate(*LineOriginal->gameObject(), parent);
    if (!copy) continue;
    // Activation comes before SetDifficutlID because the line looks up its CanvasGroup in Awake,
    // and UpdateInfo needs that to set the alpha.
    copy->SetActive(true);
    auto* line = copy->GetComponent<DifficultSelectorLine>();
    if (!line) continue;
    line->SetDifficutlID(ID::DifficultID(d));
    LineObjects.emplace_back(line);
  }
  LineOriginal->gameObject()->SetActive(false);
  Subscribe();
}

// The controller may wake after this group.
void DifficultSelector::Start() {
  engine::Behaviour::Start();
  Subscribe();
}

void DifficultSelector::Subscribe() {
  if (subscribed_) return;
  SongSelector* selector = SongSelector::Ins();
  // subscribed_ stays false without a selector, which lets Start try again; once true it prevents
  // a double subscription.
  if (!selector) return;
  subscribed_ = true;
  selector->OnSongIDChanged += engine::Delegate<void()>(this, &DifficultSelector::OnSongIDChanged);
  selector->OnDifficultIDChanged += engine::Delegate<void()>(this, &DifficultSelector::OnDifficultIDChanged);
}

void DifficultSelector::OnDestroy() {
  // The selector may already be gone, and then there is nothing to detach from.
  if (subscribed_)
    if (SongSelector* selector = SongSelector::Ins()) {
      selector->OnSongIDChanged -= engine::Delegate<void()>(this, &DifficultSelector::OnSongIDChanged);
      selector->OnDifficultIDChanged -= engine::Delegate<void()>(this, &DifficultSelector::OnDifficultIDChanged);
    }
  engine::Behaviour::OnDestroy();
}

void DifficultSelector::OnSongIDChanged() {
  // Name and frame belong to the difficulty, so a song change needs only UpdateInfo.
  for (const engine::Ptr<DifficultSelectorLine>& line : LineObjects)
    if (line) line->UpdateInfo();
}

}  // namespace SongSelect
