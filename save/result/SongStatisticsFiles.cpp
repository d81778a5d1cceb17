/*
 * Builds the keys of the default play counters, pairing each displayed song with every difficulty.
 */
#include "save/result/SongStatisticsFiles.h"

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "save/files/KeyedSaveFileBaseMembers.h"

namespace UserDatas {

void SongStatisticsFiles::MakeDefaultKeys() {
  // Starts from an empty list, so that calling it again adds no duplicates.
  DefaultKeys.clear();
  for (ID::SongID song : ID::SongID::DisplayList())
    for (int d = 0; d < ID::DifficultID::Count(); ++d) DefaultKeys.emplace_back(song, ID::DifficultID(d));
}

template class KeyedSaveFileBase<SongStatisticsFiles, SongStatistics, SongStatisticsKey, SO::SongStatisticsSO,
    SongStatisticsDictionary>;

}  // namespace UserDatas
