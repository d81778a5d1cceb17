// One value per difficulty: building, indexing, text, and the failures the
// callers rely on.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/JsonRead.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/difvalue/DifFloat.h"
#include "masterdata/difvalue/DifInt.h"
#include "masterdata/difvalue/DifStr.h"

namespace {

using ID::DifficultID;

TEST(DifValue, NewValuesHaveOneDefaultEntryPerDifficulty) {
  EXPECT_EQ(DifInt().Value, (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(DifBool().Value, (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(DifStr().ToString(), ",,,,");
}

TEST(DifValue, SetCopiesAsManyEntriesAsFit) {
  // The first list is the input, the second the four entries expected from it. Two numbers fill
  // the front and leave zeros behind; of six numbers the last two are dropped without a failure.
  const std::vector<std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> cases{
      {{7, 8}, {7, 8, 0, 0}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
      {{}, {0, 0, 0, 0}},
  };
  for (const auto& [args, expected] : cases) {
    DifInt v;
    v.Set(args);
    EXPECT_EQ(v.Value, expected);
    // The constructor has to agree with Set on a new value, so both are run on the same input.
    EXPECT_EQ(DifInt(args).Value, expected);
  }
  DifInt kept({1, 2, 3, 4});
  kept.Set(std::vector<std::int32_t>{9});
  EXPECT_EQ(kept.Value, (std::vector<std::int32_t>{9, 2, 3, 4})) << "the entries behind keep their values";
}

TEST(DifValue, EntriesByNumberOrByDifficulty) {
  DifStr credits({"a", "b", "c", "d"});
  EXPECT_EQ(credits[2], "c");
  // A difficulty's number is its index: Awake is 3 and reads the fourth entry. Index and
  // difficulty access reach the same storage, which the mixed writes below confirm.
  EXPECT_EQ(credits.Get(DifficultID::Enum::Awake), "d");
  credits.Set(DifficultID::Enum::Easy, "e");
  credits[1] = "n";
  EXPECT_EQ(credits.Value, (std::vector<std::string>{"e", "n", "c", "d"}));

  DifBool flags;
  // Value is a std::vector<bool>, whose packed entries cannot be handed out as bool&. The write
  // through the index must still reach the stored entry, as the read by difficulty shows.
  flags[3] = true;
  EXPECT_TRUE(flags.Get(DifficultID::Enum::Awake));
}

TEST(DifValue, AnIndexOutsideTheEntriesTouchesNothing) {
  DifInt levels({1, 2, 3, 4});
  EXPECT_THROW(levels[4], std::out_of_range);
  EXPECT_THROW(levels[-1], std::out_of_range);
  // Invalid is -1 and End is 4, one step outside either end of the valid indexes 0 to 3.
  EXPECT_THROW(levels.Get(DifficultID::Enum::Invalid), std::out_of_range);
  EXPECT_THROW(levels.Set(DifficultID::Enum::End, 9), std::out_of_range);
  // The refused Set must not have written its 9 anywhere.
  EXPECT_EQ(levels.Value, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST(DifValue, CopiesArePositionalIntoFourEntries) {
  DifBool shortSource;
  shortSource.Value = {true, true};  // as a shorter stored record gives it
  // Copying brings a short source back to four entries and fills the rest with the default.
  DifBool copy(shortSource);
  EXPECT_EQ(copy.Value, (std::vector<bool>{true, true, false, false}));

  DifStr source({"x", "y", "z", "w"});
  DifStr other(source);
  other[0] = "changed";
  EXPECT_EQ(source[0], "x");

  DifInt longSource;
  longSource.Value = {1, 2, 3, 4, 5};
  // A source that is too long is refused, whereas Set drops surplus numbers. The braces matter: as
  // a statement, DifInt(longSource); would declare a new variable of that name and copy nothing.
  EXPECT_THROW(DifInt{longSource}, std::invalid_argument);
}

TEST(DifValue, TextIsEachEntryFollowedByAComma) {
  EXPECT_EQ(DifInt({10, 20, 30, 40}).ToString(), "10,20,30,40,");
  EXPECT_EQ(DifBool({true, false, false, true}).ToString(), "True,False,False,True,");
  // Floats print in short form: 120.0f gives "120" without a decimal point, and 0.1f gives "0.1".
  EXPECT_EQ(DifFloat({1.5f, 0.1f, 120.0f, -2.25f}).ToString(), "1.5,0.1,120,-2.25,");
  EXPECT_EQ(DifStr({"a", "", "c", "d"}).ToString(), "a,,c,d,");
}

TEST(DifValue, BuiltFromText) {
  // Blanks around a number and a leading plus sign are accepted; the last text is the largest
  // value that fits.
  EXPECT_EQ(DifInt(std::vector<std::string>{"125", " -7 ", "+3", "2147483647"}).Value,
            (std::vector<std::int32_t>{125, -7, 3, INT_MAX}));
  EXPECT_EQ(DifInt(std::vector<std::string>{"-2147483648"})[0], INT_MIN);
  EXPECT_EQ(DifFloat(std::vector<std::string>{"12.5", " 1e2", "-0.25 ", ".5"}).Value,
            (std::vector<float>{12.5f, 100.0f, -0.25f, 0.5f}));
  // Letter case and outer blanks do not matter for truth values.
  EXPECT_EQ(DifBool(std::vector<std::string>{"true", " False ", "TRUE", "false"}).Value,
            (std::vector<bool>{true, false, true, false}));
}

TEST(DifValue, TextThatDoesNotParseMakesNothing) {
  using Strings = std::vector<std::string>;
  // In the first list "1" parses and "x" does not; one bad entry is enough to refuse the whole
  // value.
  const std::vector<Strings> badInts{{"1", "x"}, {"1.5"}, {""}, {"- 1"}, {"12a"}};
  for (const Strings& args : badInts) EXPECT_THROW(DifInt{args}, std::invalid_argument) << args.back();
  // A well-formed number outside the 32-bit range gives overflow_error, so callers can tell it
  // from malformed text. The next case does not fit 64 bits either.
  EXPECT_THROW(DifInt(Strings{"2147483648"}), std::overflow_error);
  EXPECT_THROW(DifInt(Strings{"-99999999999999999999"}), std::overflow_error);
  for (const char* bad : {"", "abc", "1.2.3", "--1"}) EXPECT_THROW(DifFloat(Strings{bad}), std::invalid_argument) << bad;
  for (const char* bad : {"yes", "1", "Tru e", ""}) EXPECT_THROW(DifBool(Strings{bad}), std::invalid_argument) << bad;
}

TEST(DifValue, Totals) {
  EXPECT_EQ(DifInt({10, 20, 30, 45}).Total(), 105.0f);
  // The result is a float that could hold this sum roughly, yet the integer sum is checked and
  // throws instead of wrapping.
  EXPECT_THROW(DifInt({INT_MAX, 1, 0, 0}).Total(), std::overflow_error);
  // The entries are added as doubles and rounded to float once at the end. Adding them as floats
  // would round at each step and could give a different last digit.
  EXPECT_EQ(DifFloat({0.1f, 0.2f, 0.3f, 0.4f}).Total(),
            static_cast<float>(double(0.1f) + double(0.2f) + double(0.3f) + double(0.4f)));
  // 6e38 fits a double but exceeds the largest float, about 3.4e38, so the total becomes infinity
  // and nothing is thrown, unlike the integer case.
  EXPECT_EQ(DifFloat({3e38f, 3e38f, 0, 0}).Total(), std::numeric_limits<float>::infinity());
}

TEST(DifValue, ContentKeepsTheStoredLength) {
  DifBool unlocked;
  auto j = engine::ParseJson(R"({"Value": [true, false, true]})");
  engine::ReadFields(j, unlocked, unlocked.GetTypeInfo(), engine::SerializeContext::Default());
  // Reading replaces Value as a whole and does not pad it, so a value that was read can have fewer
  // than four entries until it is copied. Index 3 would be out of range here.
  EXPECT_EQ(unlocked.Value, (std::vector<bool>{true, false, true}));

  DifInt levels({125, 0, 90, 140});
  nlohmann::json out;
  engine::WriteFields(out, levels, levels.GetTypeInfo());
  EXPECT_EQ(out, engine::ParseJson(R"({"Value": [125, 0, 90, 140]})"));
  EXPECT_NE(engine::TypeRegistry::Find("DifStr"), nullptr);
}

}  // namespace
