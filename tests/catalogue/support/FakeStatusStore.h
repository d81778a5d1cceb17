#pragma once
// A save layer for the catalogue tests: status records kept in memory, an
// unlock record that remembers what was asked and set, and a count of the
// writes each would make. Install it with ScopedStatusStore.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "catalogue/world/IStatusStore.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ConversationID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/TpProductID.h"

namespace tw::test {

struct FakeConversationStatus : UserDatas::IConversationStatus {
  ID::ConversationStateID StatusID = ID::ConversationStateID::NoAchieved;
  ID::ConversationStateID GetStatusID() const override { return StatusID; }
};

struct FakeEventStatus : UserDatas::IEventStatus {
  ID::EventStateID StatusID = ID::EventStateID::NoAchieved;
  ID::EventStateID GetStatusID() const override { return StatusID; }
};

struct FakeMapStatus : UserDatas::IMapStatus {};

struct FakeOrdealStatus : UserDatas::IOrdealStatus {
  ID::OrdealStateID StatusID = ID::OrdealStateID::NoAchieved;
  std::int32_t ChallengesCount = 0;
  ID::OrdealStateID GetStatusID() const override { return StatusID; }
  std::int32_t GetChallengesCount() const override { return ChallengesCount; }
};

struct FakeRewardStatus : UserDatas::IRewardStatus {
  ID::RewardStateID StatusID = ID::RewardStateID::NoAchived;
  ID::RewardStateID GetStatusID() const override { return StatusID; }
};

// Counts as the save record's IncrementCount does: never below 0, owned once
// above 0, and a file write only when the count changed.
struct FakeItemStatus : UserDatas::IItemStatus {
  std::int32_t Count = 0;
  bool IsOwned = false;
  int Writes = 0;
  std::int32_t GetCount() const override { return Count; }
  bool GetIsOwned() const override { return IsOwned; }
  void IncrementCount(ID::ItemID itemID, std::int32_t count) override;
};

struct FakeTpProductStatus : UserDatas::ITpProductStatus {
  ID::ProductStateID StatusID = ID::ProductStateID::Dummy;
  std::int32_t Stock = 0;
  ID::ProductStateID GetStatusID() const override { return StatusID; }
  std::int32_t GetStock() const override { return Stock; }
};

// An unlock record: entries per kind in the order they were added (asking
// about a value adds a locked entry), and the saves it was asked for.
class FakeUnlockData : public UserDatas::IUnlockData {
 public:
  bool IsUnlocked(ID::MapID mapID) override { return Entry(maps, mapID.IntValue()); }
  bool IsUnlocked(ID::MiscLockID miscID) override { return Entry(misc, miscID.IntValue()); }
  void SetUnlock(ID::MapID mapID) override;
  void SetUnlock(ID::ActorID actorID) override;
  void SetUnlock(ID::SongID songID, const std::vector<ID::DifficultID>& difficulties) override;
  void SetUnlock(ID::MiscLockID miscID) override;
  void SaveThis(const std::string& additionalName) override { saves.push_back(additionalName); }

  // Whether the kind has an entry for the number, and whether it is unlocked.
  static bool Has(const std::vector<std::pair<int, bool>>& list, int number);
  static bool Unlocked(const std::vector<std::pair<int, bool>>& list, int number);

  std::vector<std::pair<int, bool>> maps, actors, misc;
  // Per song the four difficulty flags; one call per entry in songCalls.
  std::map<int, std::array<bool, 4>> songs;
  std::vector<std::pair<int, std::vector<int>>> songCalls;
  std::vector<std::string> saves;
  // Every SetUnlock in call order: "map 3", "actor 7", "song 100 [2]", "misc 0".
  std::vector<std::string> calls;

 private:
  static bool& Entry(std::vector<std::pair<int, bool>>& list, int number);
};

class FakeStatusStore : public UserDatas::IStatusStore {
 public:
  // A record for every value of every kind, as after the save data's start-up load.
  void FillAll();

  UserDatas::IConversationStatus* LoadConversationStatus(ID::ConversationID id) override { return Find(conversations, id); }
  UserDatas::IEventStatus* LoadEventStatus(ID::EventID id) override { return Find(events, id); }
  UserDatas::IMapStatus* LoadMapStatus(ID::MapID id) override { return Find(maps, id); }
  UserDatas::IOrdealStatus* LoadOrdealStatus(ID::OrdealID id) override { return Find(ordeals, id); }
  UserDatas::IRewardStatus* LoadRewardStatus(ID::RewardID id) override { return Find(rewards, id); }
  UserDatas::IItemStatus* LoadItemStatus(ID::ItemID id) override { return Find(items, id); }
  UserDatas::ITpProductStatus* LoadTpProductStatus(ID::TpProductID id) override { return Find(products, id); }
  void SaveItemStatus(ID::ItemID id) override { itemSaves.push_back(id.IntValue()); }
  UserDatas::IUnlockData* Unlock() override { return hasUnlock ? &unlock : nullptr; }

  // Every number the store was asked about, in order (any kind).
  std::vector<int> asked;

  std::map<int, FakeConversationStatus> conversations;
  std::map<int, FakeEventStatus> events;
  std::map<int, FakeMapStatus> maps;
  std::map<int, FakeOrdealStatus> ordeals;
  std::map<int, FakeRewardStatus> rewards;
  std::map<int, FakeItemStatus> items;
  std::map<int, FakeTpProductStatus> products;
  std::vector<int> itemSaves;
  FakeUnlockData unlock;
  bool hasUnlock = true;

 private:
  template <class TRecord, class TID>
  TRecord* Find(std::map<int, TRecord>& records, TID id) {
    asked.push_back(id.IntValue());
    auto it = records.find(id.IntValue());
    return it == records.end() ? nullptr : &it->second;
  }
};

// Installs a store for the life of the object, then removes it again.
class ScopedStatusStore {
 public:
  explicit ScopedStatusStore(UserDatas::IStatusStore* store) { UserDatas::IStatusStore::Install(store); }
  ~ScopedStatusStore() { UserDatas::IStatusStore::Install(nullptr); }
  ScopedStatusStore(const ScopedStatusStore&) = delete;
  ScopedStatusStore& operator=(const ScopedStatusStore&) = delete;
};

}  // namespace tw::test
