/*
 * Lays walks down in the save records, opens map scenes and plays through them by touch, and reads
 * the records back from the cache or from the files. A walk goes into the records before the map
 * is opened, and the opening helpers then step frames until the manager is idle. The helpers that
 * use ASSERT return void, since a failed ASSERT returns only from the function it stands in; the
 * test that called it runs on.
 */
#include "tests/story/map/support/MapTest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "flow/dialog/DialogManager.h"
#include "flow/dialog/OkDialog.h"
#include "flow/scene/SceneResources.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "save/actor/ActorData.h"
#include "save/keys/MapStatusKey.h"
#include "save/progress/MapStatus.h"
#include "save/progress/MapStatusFiles.h"
#include "save/userdata/UserData.h"
#include "story/conversation/ConversationDialog.h"

namespace tw::test::map {

bool MapScene_::OpenMap(ID::MapID map) {
  SceneResources::Ins()->MapID = map;
  return OpenScene(Flow::Map);
}

ID::StepStateID MapScene_::Saved(ID::MapID map, int step) {
  // A world without a record and a step without one both read as Secret, the same as a step saved
  // in that state.
  auto status = UserDatas::MapStatusFiles::Ins().Load(map, false);
  const UserDatas::StepStatus* s = status ? status->GetStatus(step) : nullptr;
  return s ? s->StateID : ID::StepStateID::Secret;
}

namespace {

nlohmann::json Entry(const TempDataFolder& data, const UserDatas::IFileKey& key) {
  const std::string text = data.Read(key.FilePath());
  // Null stands both for empty text and for a file without the entry, so callers check is_object()
  // before they look for a field.
  if (text.empty()) return nullptr;
  nlohmann::json file = engine::ParseJson(text);
  return file.contains(key.EntryKey()) ? file[key.EntryKey()] : nlohmann::json();
}

}  // namespace

ID::StepStateID MapScene_::OnDisk(ID::MapID map, int step) const {
  const nlohmann::json entry = Entry(*data, UserDatas::MapStatusKey(map));
  if (entry.is_object() && entry.contains("StepStatus"))
    for (const nlohmann::json& s : entry["StepStatus"])
      if (s.value("StepID", -1) == step) {
        // A state may be stored by its name or as a number, and both forms are read.
        const nlohmann::json& state = s["StateID"];
        if (state.is_string()) return ID::StepStateID::Parse(state.get<std::string>());
        return ID::StepStateID(state.get<int>());
      }
  return ID::StepStateID::Secret;
}

std::string MapScene_::OnDisk(const UserDatas::IFileKey& key, const std::string& field) const {
  const nlohmann::json entry = Entry(*data, key);
  if (!entry.is_object() || !entry.contains(field)) return "";
  const nlohmann::json& value = entry[field];
  return value.is_string() ? value.get<std::string>() : engine::DumpJson(value);
}

void MapScene_::Walk(ID::MapID map, const std::vector<std::pair<int, ID::StepStateID>>& steps, int last) {
  auto status = UserDatas::MapStatusFiles::Ins().Load(map, false);
  ASSERT_TRUE(status);
  // The old steps go first, so that the world holds just the listed ones. Save gets only the key,
  // so the edits are made on the record that Load returned.
  status->StepStatus.clear();
  for (const auto& [step, state] : steps) status->StepStatus.emplace_back(step, state);
  status->LastStepID = last;
  UserDatas::MapStatusFiles::Ins().Save(UserDatas::MapStatusKey(map));
}

void MapScene_::OpenIdle(ID::MapID map) {
  ASSERT_TRUE(OpenMap(map));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 300));
  Step(40);
}

void MapMove::OpenAfterOpening() {
  ASSERT_TRUE(OpenMap(ID::MapID::Main_00));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 240));
  // The pointer turns false once the dialog is destroyed, which ends the loop early. Each pass
  // steps 10 frames and a tap adds 3, so 60 passes come to at most 780 frames.
  engine::Ptr<Conversation::ConversationDialog> held(MapManager::Ins()->ConversationDialog.Get());
  for (int i = 0; i < 60 && held; ++i) {
    if (held->State() == Conversation::ConversationDialog::eState::Display) TapControl(held->ProgressButton.Get());
    Step(10);
  }
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle(); }, 900));
  Step(2);
}

int MapMove::TP() { return UserData::Actor()->TP; }

void MapOrdeal::OpenBeforeOrdeal() {
  Walk(ID::MapID::Main_01, {{0, ID::StepStateID::AfterEvent}}, 0);
  ASSERT_TRUE(OpenMap(ID::MapID::Main_01));
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->IsIdle() && MapManager::Ins()->StepID == 0; }, 300));
  Step(40);
}

void MapOrdeal::ArriveAtOrdeal() {
  TapControl(StepAt(1)->StepButton.Get());
  ASSERT_TRUE(StepUntil([] { return MapManager::Ins()->ConversationDialog != nullptr; }, 300));
  engine::Ptr<Conversation::ConversationDialog> held(MapManager::Ins()->ConversationDialog.Get());
  for (int i = 0; i < 80 && held; ++i) {
    if (held->State() == Conversation::ConversationDialog::eState::Display) TapControl(held->ProgressButton.Get());
    Step(10);
  }
  ASSERT_FALSE(held);
}

std::vector<std::string> MapOrdeal::ReadThrough(int frames) {
  std::vector<std::string> texts;
  engine::Ptr<OkDialog> last;
  bool lastShown = false;
  // 3000 frames give 300 passes of 10; the 3 frames of a tap come on top. Fewer than 10 give no
  // pass and an empty list.
  for (int i = 0; i < frames / 10 && !MapManager::Ins()->IsIdle(); ++i) {
    // Held at once: a throw-away copy of the dialog is destroyed as it closes.
    engine::Ptr<OkDialog> ok(dynamic_cast<OkDialog*>(DialogManager::Ins()->GetDialog(typeid(OkDialog))));
    const bool shown = ok && ok->State() == OkDialog::eState::Display;
    if (auto* conv = MapManager::Ins()->ConversationDialog.Get();
        conv && conv->State() == Conversation::ConversationDialog::eState::Display) {
      TapControl(conv->ProgressButton.Get());
    } else if (shown) {
      // A dialog can stay on display over several passes. Its text is taken when it differs from
      // the last pass's dialog or wasn't displayed then, so repeated taps on one showing add one
      // text.
      if (ok.Get() != last.Get() || !lastShown) {
        texts.push_back(ok->Text->GetText());
        if (OnOk) OnOk(*ok);
      }
      TapControl(ok->OkButton.Get());
    }
    last = ok;
    lastShown = shown;
    Step(10);
  }
  return texts;
}

}  // namespace tw::test::map
