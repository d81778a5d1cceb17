// Names of the cast's ID types: the values the content and the stored and
// built names (save keys, table type names, cue sheets) depend on, and
// parsing them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/CommonPictureVariationID.h"
#include "masterdata/ids/GenderID.h"
#include "masterdata/ids/PersonID.h"
#include "masterdata/ids/PictureFennetLargeID.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMarbelleDefaultID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/PictureNimsyDefaultID.h"
#include "masterdata/ids/PicturePelwynDefaultID.h"
#include "masterdata/ids/PictureRaunaDefaultID.h"
#include "masterdata/ids/SkillCorvaneID.h"
#include "masterdata/ids/SkillID.h"
#include "masterdata/ids/SkillUnitID.h"
#include "masterdata/ids/TypeID.h"
#include "masterdata/ids/UniquePictureID.h"

namespace {

// The pair is read in two directions. In the undefined list the number is the input and the name
// is the text it must print. In the parses list the name is the input and the number is the
// result, with -1 for a text that names no value.
struct Named {
  int number;
  std::string name;
};

// Every value in order, the text of a few undefined numbers, and Parse both
// ways (names compare exactly, case included).
template <class T>
void ExpectNames(const std::vector<std::string>& names, const std::vector<Named>& undefined,
                 const std::vector<Named>& parses) {
  // A value's number is its position in the list, so the sizes must agree before the loop indexes
  // names. ASSERT leaves this function on a mismatch, and the calling test then goes on with its
  // next type.
  ASSERT_EQ(T::Count(), static_cast<int>(names.size()));
  // For a type with no values, such as UniquePictureID, the loop body does not run and the two
  // lists below are the whole check.
  for (int i = 0; i < T::Count(); ++i) {
    T id(i);
    EXPECT_TRUE(id.IsValid()) << i;
    EXPECT_EQ(id.EnumName(), names[static_cast<std::size_t>(i)]);
    // Parsing each listed name back closes the round trip, so two values sharing one name would
    // fail here.
    EXPECT_EQ(T::Parse(names[static_cast<std::size_t>(i)]).IntValue(), i);
  }
  // An ID can be built from a number outside its range. It keeps that number and prints it, so
  // ActorID(22) gives "Invalid (22)".
  for (const auto& [number, text] : undefined) {
    EXPECT_FALSE(T(number).IsValid()) << number;
    EXPECT_EQ(T(number).EnumName(), text);
  }
  // The streamed name tells which entry failed, since several entries in one list expect the same
  // -1.
  for (const auto& [number, name] : parses) EXPECT_EQ(T::Parse(name).IntValue(), number) << name;
}

TEST(CastNames, Characters) {
  // The 22 names take the numbers 0 to 21, so 22 is the first undefined one. Fernoa is a name in
  // PersonID but not here, and therefore parses to -1.
  ExpectNames<ID::ActorID>({"Marbelle", "Pelwyn", "Rondel", "Glimora", "Sabrel", "Ombrel", "Wuf", "Gendle",
                            "Tolvie", "Sprell", "Brisel", "Kestal", "Dwerin", "Erdwin", "Pimbry", "Obren",
                            "Dovane", "Corvane", "Plumvale", "Trisk", "Velisse", "Gobbin"},
                           {{22, "Invalid (22)"}, {-1, "Invalid (-1)"}},
                           {{17, "Corvane"}, {-1, "corvane"}, {-1, "Fernoa"}, {-1, ""}});
  ExpectNames<ID::GenderID>({"Male", "Female"}, {{2, "Invalid (2)"}}, {{1, "Female"}, {-1, "female"}});
  ExpectNames<ID::ActorCommonAnimeID>({"Idle", "Walk", "Jump", "HiTouchLeft", "HiTouchRight"},
                                      {{5, "Invalid (5)"}}, {{3, "HiTouchLeft"}, {-1, "hitouchleft"}});
  // ToString puts the number before the name. Dovane is the 17th entry and so has number 16.
  EXPECT_EQ(ID::ActorID::Dovane.ToString(), "[16] Dovane");
}

TEST(CastNames, SkillsAndTables) {
  // Eight names fill 0 to 7, which makes 8 the first undefined number. None is an ordinary valid
  // value with number 0, unlike the -1 of a failed parse.
  ExpectNames<ID::SkillID>({"None", "Boost", "Attack", "Defense", "Guard", "Damage", "Death", "Just"},
                           {{9, "Invalid (9)"}, {8, "Invalid (8)"}}, {{6, "Death"}, {-1, "death"}});
  ExpectNames<ID::SkillUnitID>({"Point", "Miss", "PointMinus"}, {{3, "Invalid (3)"}}, {{2, "PointMinus"}});
  std::vector<std::string> levels;
  // Level names count from 1 while the values count from 0: "Lv7" is pushed seventh and must parse
  // to 6.
  for (int i = 1; i <= 20; ++i) levels.push_back("Lv" + std::to_string(i));
  // Lv0 and Lv21 sit just outside the named levels at either end. Parse looks for a known name and
  // does not work the number out from the digits.
  ExpectNames<ID::SkillCorvaneID>(levels, {{20, "Invalid (20)"}, {-1, "Invalid (-1)"}},
                                  {{6, "Lv7"}, {-1, "Lv0"}, {-1, "Lv21"}, {-1, "lv7"}});
  EXPECT_EQ(ID::SkillID::Guard.ToString(), "[4] Guard");
  EXPECT_EQ(ID::SkillCorvaneID::Lv1.ToString(), "[0] Lv1");
}

TEST(CastNames, Persons) {
  // None takes number 0 here, and the order differs from ActorID's: Pelwyn is 2 as a person and 1
  // as a character. A number must not be carried from one type to the other.
  ExpectNames<ID::PersonID>({"None", "Marbelle", "Pelwyn", "Ombrel", "Fernoa", "Brisel", "Wuf", "Gendle", "Tolvie",
                             "Sprell", "Obren", "Kestal", "Dwerin", "Pimbry", "Dovane", "Pocklet", "Rondel",
                             "Glimora", "Sabrel", "Erdwin", "Corvane", "Plumvale", "Trisk", "Velisse", "Gobbin",
                             "Nimsy", "Rauna"},
                            {{27, "Invalid (27)"}}, {{26, "Rauna"}, {-1, "rauna"}, {0, "None"}});
  // Incrementing the last value, 26, leaves the valid range. It neither returns to 0 nor stops at
  // the last value, so a loop over the values can end on IsValid() or Count().
  ID::PersonID last = ID::PersonID::Rauna;
  ++last;
  EXPECT_EQ(last.IntValue(), 27) << "no wrap";
  EXPECT_EQ(last.EnumName(), "Invalid (27)");
}

TEST(CastNames, PicturesAndMasks) {
  // Pictures have an order of their own, so Kestal is 5 here and 11 in PersonID. The underscore
  // belongs to the name: without it, or without the part behind it, parsing gives -1.
  ExpectNames<ID::PictureID>(
      {"Marbelle_Default", "Pelwyn_Default", "Ombrel_Default", "Fernoa_Default", "Brisel_Default",
       "Kestal_Default", "Wuf_Default", "Gendle_Default", "Tolvie_Default", "Sprell_Default", "Obren_Default",
       "Dwerin_Default", "Pimbry_Default", "Dovane_Default", "Pocklet_Default", "Rondel_Default", "Glimora_Default",
       "Sabrel_Default", "Erdwin_Default", "Corvane_Default", "Plumvale_Default", "Trisk_Default", "Velisse_Default",
       "Gobbin_Default", "Fennet_Large", "Nimsy_Default", "Rauna_Default"},
      {{27, "Invalid (27)"}, {-1, "Invalid (-1)"}},
      {{13, "Dovane_Default"}, {-1, "DovaneDefault"}, {-1, "Dovane"}, {24, "Fennet_Large"}});
  ExpectNames<ID::PictureMaskID>({"Home", "ActorSelect_Top", "ActorSelect_Detail", "Result", "Conversation"},
                                 {{7, "Invalid (7)"}}, {{3, "Result"}, {-1, "ActorSelectTop"}});
  // A type without values is allowed. Even 0 is undefined for it, and no text parses to anything
  // but -1 unless a default is passed.
  ExpectNames<ID::UniquePictureID>({}, {{0, "Invalid (0)"}, {-1, "Invalid (-1)"}}, {{-1, "Invalid"}, {-1, ""}});
  // With a second argument, an unknown name returns that argument in place of -1.
  EXPECT_EQ(ID::UniquePictureID::Parse("Anything", ID::UniquePictureID::Enum::End), ID::UniquePictureID::Enum::End)
      << "the default is given back";
}

TEST(CastNames, Expressions) {
  // The same word can have a different number in each expression type: Bikkuri is 3 for Marbelle
  // and 4 for Pelwyn. Expressions have to be matched by name or through their own type, not by a
  // bare number.
  ExpectNames<ID::CommonPictureVariationID>({"Default", "Smile", "Cry", "Angry"}, {{4, "Invalid (4)"}},
                                            {{3, "Angry"}});
  ExpectNames<ID::PictureMarbelleDefaultID>({"Default", "Laugh", "Cry", "Bikkuri", "Hau"}, {{5, "Invalid (5)"}},
                                            {{3, "Bikkuri"}});
  ExpectNames<ID::PicturePelwynDefaultID>({"Default", "Laugh", "Cry", "Boo", "Bikkuri"}, {{5, "Invalid (5)"}},
                                          {{4, "Bikkuri"}});
  // The fourth name is spelled "Defaul2", and parsing follows that spelling exactly, so "Default2"
  // gives -1. Stored names depend on the text as it stands.
  ExpectNames<ID::PictureNimsyDefaultID>({"Default", "Smile", "Cry", "Defaul2", "Akire", "Ikari"}, {},
                                         {{3, "Defaul2"}, {-1, "Default2"}, {0, "Default"}});
  // Number 0 is Smile here and there is no Default at all, so code cannot take 0 to mean the
  // default expression in every picture type.
  ExpectNames<ID::PictureRaunaDefaultID>({"Smile"}, {{1, "Invalid (1)"}}, {{-1, "Default"}});
  ExpectNames<ID::PictureFennetLargeID>({"Default", "Flash"}, {{5, "Invalid (5)"}, {-3, "Invalid (-3)"}}, {});
}

// Each type is registered under its stem, with the value count the tables rely on.
TEST(CastNames, RegistryStemsLeadToTheTypes) {
  // Ties a registry entry to the one descriptor object its ID type hands out, together with the
  // number of values both must report.
  struct Stem {
    ID::TypeID stem;
    const ID::IDTypeInfo* type;
    int count;
  };
  const std::vector<Stem> stems{
      {ID::TypeID::Actor, &ID::ActorID::StaticIDType(), 22},
      {ID::TypeID::ActorCommonAnime, &ID::ActorCommonAnimeID::StaticIDType(), 5},
      {ID::TypeID::Gender, &ID::GenderID::StaticIDType(), 2},
      {ID::TypeID::Skill, &ID::SkillID::StaticIDType(), 8},
      {ID::TypeID::SkillUnit, &ID::SkillUnitID::StaticIDType(), 3},
      {ID::TypeID::SkillCorvane, &ID::SkillCorvaneID::StaticIDType(), 20},
      {ID::TypeID::Person, &ID::PersonID::StaticIDType(), 27},
      {ID::TypeID::Picture, &ID::PictureID::StaticIDType(), 27},
      {ID::TypeID::PictureMask, &ID::PictureMaskID::StaticIDType(), 5},
      {ID::TypeID::UniquePicture, &ID::UniquePictureID::StaticIDType(), 0},
      {ID::TypeID::CommonPictureVariation, &ID::CommonPictureVariationID::StaticIDType(), 4},
      {ID::TypeID::PictureFennetLarge, &ID::PictureFennetLargeID::StaticIDType(), 2},
      {ID::TypeID::PictureRaunaDefault, &ID::PictureRaunaDefaultID::StaticIDType(), 1},
  };
  for (const Stem& s : stems) {
    // The trace adds the stem's name to failures inside the loop, whose checks print only pointers
    // and counts.
    SCOPED_TRACE(s.stem.EnumName());
    // This compares addresses: the registry has to lead to the same descriptor object, not to
    // another one with equal contents.
    EXPECT_EQ(s.stem.RawType(), s.type);
    EXPECT_EQ(s.stem.EnumCount(), s.count);
  }
  // Every character, skill test and picture stem names a type of this program.
  for (ID::TypeID id : ID::TypeID::MakeEnumerable()) {
    // The prefix test also reaches stems without a row above. For those it asks only that a type
    // is present, not how many values it has.
    const std::string stem = id.EnumName();
    if (stem.starts_with("Skill") || stem.starts_with("Picture")) {
      EXPECT_NE(id.RawType(), nullptr) << stem;
    }
  }
}

}  // namespace
