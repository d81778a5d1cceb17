// Save keys: which file holds a record, its entry there and its cache slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/SongID.h"
#include "save/keys/ActorPairKey.h"
#include "save/keys/ActorStatusKey.h"
#include "save/keys/ConversationStatusKey.h"
#include "save/keys/EventStatusKey.h"
#include "save/keys/ItemStatusKey.h"
#include "save/keys/MapStatusKey.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/keys/ResultKey.h"
#include "save/keys/RewardStatusKey.h"
#include "save/keys/SongStatisticsKey.h"
#include "save/keys/TpProductStatusKey.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using tw::test::SaveTest;

// Builds one save key of several kinds and compares its cache key, entry key, file path and save
// kind with expected text. A table row holds its key by reference beside the expected values, so
// the keys are named locals that outlive the table. Further tests check the kind each key type
// reports when default-constructed, and the copying of song and difficulty between a result key
// and a result record.
struct KeyCase {
  const IFileKey& key;
  std::string cacheKey, entryKey, filePath;
  ID::SaveFileTypeID kind;
};

class Keys : public SaveTest {};

TEST_F(Keys, EachKeyNamesItsFileEntryAndSlot) {
  const ID::SongID song(104);
  // The song's name is asked from the ID because it appears in cache keys and file paths alike;
  // the expectations below are put together from it.
  const std::string s = song.EnumName();
  const ID::ActorID a(0), b(1), c(5);

  const MapStatusKey map12(12);
  // An invalid ID still gives a usable key: the file takes the raw number, -1.twk, while the slot
  // takes the name, "Invalid (-1)".
  const MapStatusKey invalid(ID::MapID::Invalid);
  const ActorStatusKey actor(b);
  // A result has a file for each difficulty. The path carries the difficulty as a number, so Hard
  // ends in _2, while the cache key spells out the name.
  const ResultKey hard(song, ID::DifficultID::Hard);
  // Statistics of one song share a single file, so only the entry key, "Easy" or "Hard", keeps the
  // two records apart inside it.
  const SongStatisticsKey statsEasy(song, ID::DifficultID::Easy), statsHard(song, ID::DifficultID::Hard);
  // The order of a pair matters: the first actor picks the file and the second the entry. Actors 0
  // and 1 give p0.twk with the entry of actor 1, and swapped they give p1.twk with the entry of
  // actor 0.
  const ActorPairKey ab(a, b), ba(b, a), cb(c, b);

  const std::vector<KeyCase> cases = {
      {map12, ID::MapID(12).EnumName(), "key", "Localfiles/MapStatus/12.twk", ID::SaveFileTypeID::MapStatus},
      {invalid, "Invalid (-1)", "key", "Localfiles/MapStatus/-1.twk", ID::SaveFileTypeID::MapStatus},
      {actor, b.EnumName(), "key", "Localfiles/ActorStatus/1.twk", ID::SaveFileTypeID::ActorStatus},
      {hard, s + "/Hard", "key", "Localfiles/Result/" + s + "_2.twk", ID::SaveFileTypeID::Result},
      {statsEasy, s + "/Easy", "Easy", "Localfiles/SongStatistics/" + s + ".twk", ID::SaveFileTypeID::SongStatistics},
      {statsHard, s + "/Hard", "Hard", "Localfiles/SongStatistics/" + s + ".twk", ID::SaveFileTypeID::SongStatistics},
      {ab, "Pair/" + a.EnumName() + "/" + b.EnumName(), b.EnumName(), "Localfiles/ActorPair/p0.twk",
       ID::SaveFileTypeID::ActorPair},
      {ba, "Pair/" + b.EnumName() + "/" + a.EnumName(), a.EnumName(), "Localfiles/ActorPair/p1.twk",
       ID::SaveFileTypeID::ActorPair},
      {cb, "Pair/" + c.EnumName() + "/" + b.EnumName(), b.EnumName(), "Localfiles/ActorPair/p5.twk",
       ID::SaveFileTypeID::ActorPair},
  };
  for (const KeyCase& k : cases) {
    EXPECT_EQ(k.key.Key(), k.cacheKey);
    // The cache key is streamed so that a failure tells which row it came from.
    EXPECT_EQ(k.key.EntryKey(), k.entryKey) << k.cacheKey;
    EXPECT_EQ(k.key.FilePath(), k.filePath) << k.cacheKey;
    EXPECT_EQ(k.key.SaveFileType(), k.kind) << k.cacheKey;
  }
  // ToString joins the entry key, the cache key and the file path, in that order.
  EXPECT_EQ(map12.ToString(), "key, " + ID::MapID(12).EnumName() + ", Localfiles/MapStatus/12.twk");
  EXPECT_EQ(map12.DirectoryName(), "MapStatus");
  EXPECT_EQ(hard.ToString(), "key, " + s + "/Hard, Localfiles/Result/" + s + "_2.twk");
  EXPECT_EQ(ab.ToString(), b.EnumName() + ", Pair/" + a.EnumName() + "/" + b.EnumName() + ", Localfiles/ActorPair/p0.twk");
  EXPECT_EQ(statsHard.ToString(), "Hard, " + s + "/Hard, Localfiles/SongStatistics/" + s + ".twk");
}

TEST_F(Keys, EveryIDKindHasItsOwnSaveKind) {
  struct Case {
    ID::SaveFileTypeID actual, expected;
  };
  // The keys carry no chosen ID, so the kind must follow from the key's type alone. The plain
  // IDKey over MapID reports Default, which shows that MapStatus comes from MapStatusKey and not
  // from the ID type.
  const std::vector<Case> cases = {
      {ActorStatusKey().SaveFileType(), ID::SaveFileTypeID::ActorStatus},
      {ConversationStatusKey().SaveFileType(), ID::SaveFileTypeID::ConvStatus},
      {EventStatusKey().SaveFileType(), ID::SaveFileTypeID::EventStatus},
      {MapStatusKey().SaveFileType(), ID::SaveFileTypeID::MapStatus},
      {OrdealStatusKey().SaveFileType(), ID::SaveFileTypeID::OrdealStatus},
      {RewardStatusKey().SaveFileType(), ID::SaveFileTypeID::RewardStatus},
      {TpProductStatusKey().SaveFileType(), ID::SaveFileTypeID::TPProductStatus},
      {ItemStatusKey().SaveFileType(), ID::SaveFileTypeID::ItemStatus},
      {IDKey<ID::MapID>().SaveFileType(), ID::SaveFileTypeID::Default},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.expected.EnumName();
  EXPECT_EQ(OrdealStatusKey(ID::OrdealID(200)).Key(), "Reserved_100") << "the slot is the value's name";
  EXPECT_EQ(OrdealStatusKey(ID::OrdealID(200)).FilePath(), "Localfiles/OrdealStatus/200.twk") << "the file its number";
}

TEST_F(Keys, AResultKeyTravelsWithItsResult) {
  // A type local to this test cannot be known to ResultKey, so the copying has to work on whatever
  // record has these two members. Both start as Invalid, so a value that was not copied shows up
  // below.
  struct Result {
    ID::SongID SongID = ID::SongID::Invalid;
    ID::DifficultID DifficultID = ID::DifficultID::Invalid;
  } result;
  result.SongID = ID::SongID(7);
  result.DifficultID = ID::DifficultID::Awake;
  ResultKey key;
  key.FromScoreResult(result);
  EXPECT_EQ(key.SongID, ID::SongID(7));
  EXPECT_EQ(key.DifficultID, ID::DifficultID::Awake);

  Result other;
  // The opposite direction: the key writes its song and difficulty into the record.
  ResultKey(ID::SongID(9), ID::DifficultID::Normal).SetResultKeyData(other);
  EXPECT_EQ(other.SongID, ID::SongID(9));
  EXPECT_EQ(other.DifficultID, ID::DifficultID::Normal);
}

}  // namespace
