/*
 * Holds the save data of the catalogue tests in memory and records what was done to it. Every
 * unlock except a song's goes through Entry, which finds or adds the flag for a number, and each
 * unlock also leaves a text in one shared call log, so tests can check the order across kinds. Has
 * and Unlocked look without adding anything.
 */
#include "tests/catalogue/support/FakeStatusStore.h"

#include <algorithm>
#include <string>

namespace tw::test {

void FakeItemStatus::IncrementCount(ID::ItemID, std::int32_t count) {
  std::int32_t next = std::max(Count + count, 0);
  // Ownership is only ever set here. With 3 held, a change of -5 stops at 0 and the item stays
  // owned; a second -5 leaves 0 as it was and counts no write.
  if (next > 0) IsOwned = true;
  if (next == Count) return;
  Count = next;
  ++Writes;
}

void FakeUnlockData::SetUnlock(ID::MapID mapID) {
  Entry(maps, mapID.IntValue()) = true;
  calls.push_back("map " + std::to_string(mapID.IntValue()));
}

void FakeUnlockData::SetUnlock(ID::ActorID actorID) {
  Entry(actors, actorID.IntValue()) = true;
  calls.push_back("actor " + std::to_string(actorID.IntValue()));
}

void FakeUnlockData::SetUnlock(ID::MiscLockID miscID) {
  Entry(misc, miscID.IntValue()) = true;
  calls.push_back("misc " + std::to_string(miscID.IntValue()));
}

void FakeUnlockData::SetUnlock(ID::SongID songID, const std::vector<ID::DifficultID>& difficulties) {
  std::string call = "song " + std::to_string(songID.IntValue()) + " [";
  for (std::size_t i = 0; i < difficulties.size(); ++i)
    call += (i ? "," : "") + std::to_string(difficulties[i].IntValue());
  calls.push_back(call + "]");
  std::vector<int> numbers;
  // An existing song keeps its flags, so difficulties add up over several calls.
  auto [it, added] = songs.try_emplace(songID.IntValue(), std::array<bool, 4>{});
  for (ID::DifficultID d : difficulties) {
    numbers.push_back(d.IntValue());
    // A difficulty outside 0 to 3 sets no flag but still appears in both call lists.
    if (d.IntValue() >= 0 && d.IntValue() < 4) it->second[static_cast<std::size_t>(d.IntValue())] = true;
  }
  songCalls.emplace_back(songID.IntValue(), numbers);
}

bool& FakeUnlockData::Entry(std::vector<std::pair<int, bool>>& list, int number) {
  for (auto& [n, unlocked] : list)
    if (n == number) return unlocked;
  // Growing the vector can move its elements, so a reference returned earlier must not be kept
  // across another lookup.
  list.emplace_back(number, false);
  return list.back().second;
}

bool FakeUnlockData::Has(const std::vector<std::pair<int, bool>>& list, int number) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.first == number; });
}

bool FakeUnlockData::Unlocked(const std::vector<std::pair<int, bool>>& list, int number) {
  for (const auto& [n, unlocked] : list)
    if (n == number) return unlocked;
  return false;
}

void FakeStatusStore::FillAll() {
  // Indexing a map creates a missing record with its default values and leaves an existing one as
  // it is.
  for (int i = 0; i < ID::ConversationID::Count(); ++i) conversations[i];
  for (int i = 0; i < ID::EventID::Count(); ++i) events[i];
  for (int i = 0; i < ID::MapID::Count(); ++i) maps[i];
  for (int i = 0; i < ID::OrdealID::Count(); ++i) ordeals[i];
  for (int i = 0; i < ID::RewardID::Count(); ++i) rewards[i];
  for (int i = 0; i < ID::ItemID::Count(); ++i) items[i];
  for (int i = 0; i < ID::TpProductID::Count(); ++i) products[i];
}

}  // namespace tw::test
