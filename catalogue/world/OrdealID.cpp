// The members of ID::OrdealID beyond the pattern: saved state, picture, skip
// price and requirement text.
#include "masterdata/ids/OrdealID.h"

#include <algorithm>
#include <vector>

#include "catalogue/world/IStatusStore.h"
#include "catalogue/world/SpriteLoad.h"
#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/SongID.h"

namespace ID {

UserDatas::IOrdealStatus* OrdealID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadOrdealStatus(*this) : nullptr;
}

// An invalid ID is answered before any lookup. A missing store or a missing record also counts as
// not achieved.
bool OrdealID::IsAchieved() const {
  if (!IsValid()) return false;
  const UserDatas::IOrdealStatus* status = Status();
  return status != nullptr && status->GetStatusID() == OrdealStateID::Achieved;
}

bool OrdealID::IsOccurring() const {
  if (!IsValid()) return false;
  const UserDatas::IOrdealStatus* status = Status();
  return status != nullptr && status->GetStatusID() == OrdealStateID::Occurring;
}

// The ordeal has no picture of its own: it borrows the jacket of its first listed song. Without
// songs nothing is loaded.
engine::Routine OrdealID::LoadSprite() const {
  const std::vector<Ordeal_Song>& songs = SongDatas();
  if (songs.empty()) return LoadSpriteOnce(std::nullopt);
  return LoadSpriteOnce(songs.front().SongID.JacketAddress());
}

// Must pick the same song as LoadSprite, or the picture asked for here is not the one loaded
// there.
std::shared_ptr<engine::Sprite> OrdealID::GetSprite() const {
  const std::vector<Ordeal_Song>& songs = SongDatas();
  if (songs.empty()) return nullptr;
  return songs.front().SongID.GetJacket();
}

std::string OrdealID::GetOrdealDialogText(std::int32_t gaugeCount) {
  return NetFormat::Composite("ゲージ <color=#E26719><size=120%>{0}本</size></color> 以上でクリア！", {gaugeCount});
}

// Gives the TP of the row with the highest PlayCount still below count, or -1 when there is none.
// With rows (3, 50) and (5, 30), a count of 3 gives -1, 4 gives 50 and 6 gives 30.
std::int32_t OrdealID::GetRemediesTP(std::int32_t count) const {
  const std::shared_ptr<::Map::Ordeal_RemediesInfo>& remedies = RemediesInfo();
  if (!remedies) {
    // Content must give every ordeal in use a price table; without one there is no skip.
    engine::Log::Warning("OrdealID " + ToString() + " has no RemediesInfo; no skip is offered.");
    return -1;
  }
  // Sorts a copy, because the table is a shared asset. The sort is stable, so of two rows with the
  // same PlayCount the one listed later sets the price.
  std::vector<::Map::Ordeal_RemediesInfo::Info> rows = remedies->Infos;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.PlayCount < b.PlayCount; });
  std::int32_t price = -1;
  for (const auto& row : rows)
    if (row.PlayCount < count) price = row.TP;
  return price;
}

}  // namespace ID
