/*
 * Finds a file type by how a path ends: the first row in table order whose extension matches, case
 * included, wins.
 */
#include "masterdata/ids/SaveFileTypeID.h"

#include "masterdata/ids/SaveFileTypeRecord.h"

namespace ID {

SaveFileTypeID SaveFileTypeID::FindID(std::string_view path) {
  const auto& rows = Records();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (path.ends_with(GetRecord(static_cast<std::int32_t>(i)).Extension)) return SaveFileTypeID(static_cast<std::int32_t>(i));
  return Invalid;
}

}  // namespace ID
