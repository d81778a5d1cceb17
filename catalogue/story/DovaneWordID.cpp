// The clerk-line lottery of ID::DovaneWordID.
#include "masterdata/ids/DovaneWordID.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/Lottery.h"
#include "masterdata/ids/DovaneWordRecord.h"

namespace ID {
namespace {

// A table with fewer rows than lines draws only the lines it has; say so once
// per installed table, not on every tap.
void ReportShortTable(const std::shared_ptr<DovaneWordRecords>& table, std::size_t rows) {
  static std::weak_ptr<const DovaneWordRecords> reported;
  static bool reportedNoTable = false;
  if (!table) {
    if (reportedNoTable) return;
    reportedNoTable = true;
  } else {
    if (reported.lock() == table) return;
    reported = table;
  }
  engine::Log::Warning("ID.DovaneWordRecords holds " + std::to_string(rows) + " rows for " +
                       std::to_string(DovaneWordID::Count()) + " clerk lines; the missing lines are never drawn.");
}

}  // namespace

DovaneWordID DovaneWordID::Lottery() {
  const auto& rows = Records();
  if (rows.size() < static_cast<std::size_t>(Count())) ReportShortTable(Original, rows.size());
  ::Lottery lottery;
  for (std::int32_t i = 0; i < Count(); ++i) {
    // A missing or empty row is no line: it weighs nothing.
    const auto index = static_cast<std::size_t>(i);
    std::int32_t expect = index < rows.size() && rows[index] ? rows[index]->Expect : 0;
    lottery.Add(i, expect);
  }
  return DovaneWordID(lottery.Evaluate());
}

}  // namespace ID
