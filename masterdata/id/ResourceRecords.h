#pragma once
// ID.ResourceRecords: every record table of the game in one packed resource
// ("ID/ResourceRecords"). Each field holds one table; installing the set hands
// each table, in field order, to the ID type it belongs to as a run-time copy,
// so nothing done at run time changes the loaded tables.
//
// In content the set names each table by its address:
//   {"$type": "ID.ResourceRecords", "SongRecords": "MasterData/SongRecords", ...}
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace ID {

class IDTypeInfo;
class IRecord;
#define TW_RESOURCE_RECORD(field, table, id) class table;
#include "masterdata/id/ResourceRecordList.h"
#undef TW_RESOURCE_RECORD

class ResourceRecords : public engine::Asset {
  TW_TYPE(ResourceRecords, engine::Asset)
 public:
  static constexpr const char* ResourcePath = "ID/ResourceRecords";

  // What one installation did: the fields whose table was there, and the
  // names of those that held none.
  struct InstallResult {
    int installed = 0;
    std::vector<std::string> missing;
  };

  // One field of the set: its name, the ID type its table goes to, and the
  // table it holds (none when absent).
  struct Entry {
    const char* field;
    const IDTypeInfo& (*idType)();
    std::shared_ptr<IRecord> (*table)(const ResourceRecords&);
  };
  // Every field, in declaration (installation) order.
  static std::span<const Entry> Entries();

  // Loads the set from the packed resources, synchronously, and installs it.
  // A missing set installs nothing: logged as an error and reported as none,
  // so that the start-up can stop rather than run without tables.
  static std::optional<InstallResult> LoadResources();
  // Installs every table, in field order, each as a run-time copy. A field
  // without a table makes its type log "<record class> is null." and keep its
  // earlier table; the other fields are installed all the same.
  InstallResult LoadResourcesImpl() const;

#define TW_RESOURCE_RECORD(field, table, id) std::shared_ptr<::ID::table> field;
#include "masterdata/id/ResourceRecordList.h"
#undef TW_RESOURCE_RECORD
};

}  // namespace ID
