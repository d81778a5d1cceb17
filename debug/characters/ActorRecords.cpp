/*
 * Both checks build a key, pass its entry key and file path to the matching store, and count the
 * record as stored only when the answer is Exist; every other state gives false.
 */
#include "debug/characters/ActorRecords.h"

#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"

namespace DebugScene::ActorRecords {

bool IsStatusStored(ID::ActorID actor) {
  auto& files = UserDatas::ActorStatusFiles::Ins();
  const UserDatas::ActorStatusKey key(actor);
  return files.GetFileStatus(key.EntryKey(), key.FilePath()) == UserDatas::ActorStatusFiles::eKeyState::Exist;
}

bool IsPairStored(ID::ActorID main, ID::ActorID partner) {
  auto& files = UserDatas::ActorPairFiles::Ins();
  const UserDatas::ActorPairKey key(main, partner);
  return files.GetFileStatus(key.EntryKey(), key.FilePath()) == UserDatas::ActorPairFiles::eKeyState::Exist;
}

}  // namespace DebugScene::ActorRecords
