// The ID value-type pattern, one suite over three representative types: the
// four difficulties, a 300-slot type with reserved fill, and a type with no
// values. Each type brings its own case table; the tests are shared.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/DifficultRecord.h"
#include "masterdata/testids/SampleEmptyID.h"
#include "masterdata/testids/SampleEmptyRecord.h"
#include "masterdata/testids/SampleSlotID.h"
#include "masterdata/testids/SampleSlotRecord.h"

namespace {

using ID::DifficultID;
using ID::SampleEmptyID;
using ID::SampleSlotID;

// Declared without a body on purpose of the compiler's check: a type added to the suite without
// its own specialisation does not compile, so no type runs without a case table.
template <class T>
struct Case;

// An expected number of -1 stands for a name that must not be found, and the parse test branches
// on that sign.
struct ParseCase {
  std::string name;
  int expected;
};

// Holds the address of the constant, not its value. The value is read when a test runs, so these
// tables do not depend on the constants having been initialised before them.
template <class T>
struct NamedConstant {
  const T* constant;
  int number;
  std::string name;
};

template <>
struct Case<DifficultID> {
  // Written out by hand instead of taken from Count(), so that Count() itself can be checked
  // against it.
  static constexpr int N = 4;
  static inline const std::vector<NamedConstant<DifficultID>> constants{
      {&DifficultID::Easy, 0, "Easy"},
      {&DifficultID::Normal, 1, "Normal"},
      {&DifficultID::Hard, 2, "Hard"},
      {&DifficultID::Awake, 3, "Awake"},
  };
  // Near misses: other letter case, blanks on either side, a number as text, and the enumerators
  // Invalid and End, which exist in the enumeration but are not names of values.
  static inline const std::vector<ParseCase> parses{
      {"Hard", 2}, {"hard", -1}, {"Hard ", -1}, {" Hard", -1}, {"", -1}, {"Invalid", -1}, {"End", -1}, {"2", -1},
  };
  // Numbers below the range go to 0, not to -1, and 4, the number of End, goes to the last value
  // 3.
  static inline const std::vector<std::pair<int, int>> clamps{{9, 3}, {-5, 0}, {2, 2}, {4, 3}, {-1, 0}, {INT_MIN, 0}};
  static inline const std::vector<std::pair<int, std::string>> texts{
      {2, "[2] Hard"}, {0, "[0] Easy"}, {-1, "[-1] Invalid (-1)"}, {4, "[4] Invalid (4)"}, {7, "[7] Invalid (7)"},
  };
  // The text SetInfo logs when it is given no table it can use.
  static inline const std::string nullMessage = "ID.DifficultRecord is null.";
};

template <>
struct Case<SampleSlotID> {
  static constexpr int N = 300;
  // Picked at the seams between named and reserved slots, such as 69 to 70 and 118 to 119, where a
  // shifted name would show first.
  static inline const std::vector<NamedConstant<SampleSlotID>> constants{
      {&SampleSlotID::Dummy, 0, "Dummy"},
      {&SampleSlotID::Reserved_001, 1, "Reserved_001"},
      {&SampleSlotID::Reserved_069, 69, "Reserved_069"},
      {&SampleSlotID::t000, 70, "t000"},
      {&SampleSlotID::t001, 71, "t001"},
      {&SampleSlotID::u000, 100, "u000"},
      {&SampleSlotID::u018, 118, "u018"},
      {&SampleSlotID::Reserved_119, 119, "Reserved_119"},
      {&SampleSlotID::e000, 200, "e000"},
      {&SampleSlotID::p005, 235, "p005"},
      {&SampleSlotID::Reserved_299, 299, "Reserved_299"},
  };
  // Slot 119 is reserved, so "u019" does not exist. Slot 100 is named u000, so "Reserved_100" does
  // not exist either, and "Reserved_300" lies one beyond the last slot.
  static inline const std::vector<ParseCase> parses{
      {"u018", 118}, {"u019", -1}, {"Reserved_119", 119}, {"Reserved_100", -1}, {"U018", -1}, {"Reserved_300", -1},
  };
  static inline const std::vector<std::pair<int, int>> clamps{{300, 299}, {-1, 0}, {150, 150}, {INT_MAX, 299}};
  static inline const std::vector<std::pair<int, std::string>> texts{
      {100, "[100] u000"}, {300, "[300] Invalid (300)"}, {-7, "[-7] Invalid (-7)"},
  };
  static inline const std::string nullMessage = "ID.SampleSlotRecord is null.";
};

template <>
struct Case<SampleEmptyID> {
  // With no values, loops over the range run zero times, and what the shared tests check here is
  // the treatment of undefined numbers, 0 included.
  static constexpr int N = 0;
  static inline const std::vector<NamedConstant<SampleEmptyID>> constants{};
  static inline const std::vector<ParseCase> parses{{"", -1}, {"Invalid", -1}, {"Begin", -1}};
  // Clamp of a type without values always ends at -1.
  static inline const std::vector<std::pair<int, int>> clamps{{3, -1}, {0, -1}, {-1, -1}, {-9, -1}};
  static inline const std::vector<std::pair<int, std::string>> texts{
      {0, "[0] Invalid (0)"}, {-1, "[-1] Invalid (-1)"},
  };
  static inline const std::string nullMessage = "ID.SampleEmptyRecord is null.";
};

// Original is one static pointer per ID type. Clearing it on both sides lets each test start with
// no table installed, which the test of lookups before any table relies on.
template <class T>
class IDPattern : public ::testing::Test {
 protected:
  using C = Case<T>;
  using Table = typename T::RecordsClass;
  using Row = typename T::RecordClass;

  void SetUp() override { T::Original.reset(); }
  void TearDown() override { T::Original.reset(); }

  // A table of `rows` distinct rows and an invalid row.
  static std::shared_ptr<Table> MakeTable(int rows) {
    // Tests identify a row by its address, so each entry needs an object of its own and the
    // invalid row must not be shared with any of them.
    auto table = std::make_shared<Table>();
    for (int i = 0; i < rows; ++i) table->Records.push_back(std::make_shared<Row>());
    table->InvalidRecord = std::make_shared<Row>();
    return table;
  }
};

using Types = ::testing::Types<DifficultID, SampleSlotID, SampleEmptyID>;
// Runs each test below once per listed type, with TypeParam as the ID type and Case<TypeParam> as
// its expected data.
TYPED_TEST_SUITE(IDPattern, Types);

TYPED_TEST(IDPattern, IsAFourByteValue) {
  EXPECT_EQ(sizeof(TypeParam), 4u);
  EXPECT_TRUE(std::is_trivially_copyable_v<TypeParam>);
  EXPECT_EQ(TypeParam().IntValue(), 0) << "a new value holds the number 0";
  // End is one past the last value and therefore equals Count(): 4, 300 and 0 for the three types.
  EXPECT_EQ(static_cast<int>(TypeParam::Enum::End), TypeParam::Count());
  EXPECT_EQ(static_cast<int>(TypeParam::Enum::Invalid), -1);
  EXPECT_EQ(static_cast<int>(TypeParam::Enum::Begin), 0);
  EXPECT_EQ(TypeParam::Invalid.IntValue(), -1);
}

TYPED_TEST(IDPattern, NamesConstantsAndCount) {
  using C = Case<TypeParam>;
  EXPECT_EQ(TypeParam::Count(), C::N);
  ASSERT_EQ(static_cast<int>(TypeParam::EnumNames().size()), C::N);
  for (const auto& c : C::constants) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.constant->IntValue(), c.number);
    EXPECT_TRUE(c.constant->IsValid());
    EXPECT_EQ(c.constant->EnumName(), c.name);
    // The list of names is indexed by the value's number, so its order must follow the
    // enumeration.
    EXPECT_EQ(TypeParam::EnumNames()[static_cast<std::size_t>(c.number)], c.name);
  }
  // Every name parses back to its own number.
  for (TypeParam id : TypeParam::MakeEnumerable()) EXPECT_EQ(TypeParam::Parse(id.EnumName()), id) << id.ToString();
}

TYPED_TEST(IDPattern, ParseIsExactAndFallsBackToTheDefault) {
  for (const ParseCase& c : Case<TypeParam>::parses) {
    SCOPED_TRACE("\"" + c.name + "\"");
    // Without a second argument the fallback is Invalid, hence -1 for a name that is not found.
    EXPECT_EQ(TypeParam::Parse(c.name).IntValue(), c.expected);
    if (c.expected < 0) {
      // The default comes back unchanged, also when it is no defined value.
      EXPECT_EQ(TypeParam::Parse(c.name, TypeParam::Enum::Begin), TypeParam::Enum::Begin);
      // 77 is a defined slot of the 300-slot type and undefined for the other two; the default is
      // passed through without a range check either way.
      EXPECT_EQ(TypeParam::Parse(c.name, static_cast<typename TypeParam::Enum>(77)),
                static_cast<typename TypeParam::Enum>(77));
    } else {
      // A name that is found wins over the default, even when the default is Invalid.
      EXPECT_EQ(TypeParam::Parse(c.name, TypeParam::Enum::Invalid), static_cast<typename TypeParam::Enum>(c.expected));
    }
  }
}

TYPED_TEST(IDPattern, UndefinedNumbersAreNamedInvalid) {
  const int n = Case<TypeParam>::N;
  // n is the first number past the range. For the type without values n is 0, so 0 is undefined
  // there.
  for (int number : {-1, n, n + 1, INT_MIN, INT_MAX}) {
    TypeParam id(number);
    EXPECT_FALSE(id.IsValid()) << number;
    EXPECT_EQ(id.IntValue(), number) << "constructors store any number unchecked";
    EXPECT_EQ(id.EnumName(), "Invalid (" + std::to_string(number) + ")");
  }
  for (const auto& [number, text] : Case<TypeParam>::texts) EXPECT_EQ(TypeParam(number).ToString(), text);
}

TYPED_TEST(IDPattern, ClampAndSetClampValue) {
  for (const auto& [number, expected] : Case<TypeParam>::clamps) {
    TypeParam id(number);
    id.Clamp();
    EXPECT_EQ(id.IntValue(), expected) << "Clamp of " << number;
    // The second value starts at 0, and setting it must give the same result as storing the number
    // and then clamping.
    TypeParam other;
    other.SetClampValue(number);
    EXPECT_EQ(other.IntValue(), expected) << "SetClampValue of " << number;
  }
}

TYPED_TEST(IDPattern, ComparisonsAreSignedNumberComparisons) {
  const int n = Case<TypeParam>::N;
  // The pair n and -1 would come out reversed if the numbers were compared as unsigned. The last
  // pair would go wrong if the order were found by subtraction, since the difference does not fit
  // 32 bits.
  const std::vector<std::pair<int, int>> pairs{{-1, 0}, {0, n - 1}, {5, 5}, {n, -1}, {INT_MIN, INT_MAX}};
  for (auto [a, b] : pairs) {
    TypeParam x(a), y(b);
    SCOPED_TRACE(std::to_string(a) + " vs " + std::to_string(b));
    EXPECT_EQ(x < y, a < b);
    EXPECT_EQ(x > y, a > b);
    EXPECT_EQ(x <= y, a <= b);
    EXPECT_EQ(x >= y, a >= b);
    EXPECT_EQ(x == y, a == b);
    EXPECT_EQ(x != y, a != b);
    // An enumerator may stand on either side of a comparison, so both orders are tried.
    EXPECT_EQ(x == static_cast<typename TypeParam::Enum>(b), a == b);
    EXPECT_EQ(static_cast<typename TypeParam::Enum>(a) < y, a < b);
  }
}

TYPED_TEST(IDPattern, StepsNeitherWrapNorClamp) {
  const int n = Case<TypeParam>::N;
  // For the type without values this starts at -1 and steps to 0, which equals n and is undefined
  // like the 4 and 300 of the other types.
  TypeParam last(n - 1);
  EXPECT_EQ((++last).IntValue(), n);
  EXPECT_FALSE(last.IsValid());
  TypeParam first(0);
  // The postfix form returns the value from before the step, while the variable itself moves below
  // the range.
  TypeParam before = first--;
  EXPECT_EQ(before.IntValue(), 0);
  EXPECT_EQ(first.IntValue(), -1);
  // Adding 1 to a signed INT_MAX is undefined behaviour in C++, so the step has to be computed in
  // a way that wraps.
  TypeParam top(INT_MAX);
  ++top;
  EXPECT_EQ(top.IntValue(), INT_MIN) << "the number wraps like a 32-bit int";
}

TYPED_TEST(IDPattern, EqualsOnlyTheSameTypeWithTheSameNumber) {
  TypeParam one(1);
  EXPECT_TRUE(one.Equals(TypeParam(1)));
  EXPECT_FALSE(one.Equals(TypeParam(2)));
  EXPECT_TRUE(one.Equals(ID::AnyID(TypeParam(1))));
  EXPECT_FALSE(one.Equals(1)) << "a plain int";
  EXPECT_FALSE(one.Equals(static_cast<typename TypeParam::Enum>(1))) << "an enumeration value";
  // The other type must differ from the one under test, otherwise equal types with equal numbers
  // would compare as equal.
  if constexpr (std::is_same_v<TypeParam, DifficultID>)
    EXPECT_FALSE(one.Equals(SampleSlotID(1))) << "another ID type";
  else
    EXPECT_FALSE(one.Equals(DifficultID(1))) << "another ID type";
  // The hash is the number itself, with its sign, also for undefined values.
  EXPECT_EQ(TypeParam(-3).GetHashCode(), -3);
}

TYPED_TEST(IDPattern, MakeListAndMakeEnumerableGiveEveryValueInOrder) {
  const int n = Case<TypeParam>::N;
  std::vector<TypeParam> a = TypeParam::MakeList();
  std::vector<TypeParam> b = TypeParam::MakeList();
  ASSERT_EQ(static_cast<int>(a.size()), n);
  for (int i = 0; i < n; ++i) EXPECT_EQ(a[static_cast<std::size_t>(i)].IntValue(), i);
  EXPECT_EQ(a, b);
  // a[0] does not exist for the type without values, so the independence of the two lists is
  // checked only where there is an entry to change.
  if (n > 0) {
    a[0] = TypeParam(n - 1);
    EXPECT_EQ(b[0].IntValue(), 0) << "each access builds a new list";
  }
  std::vector<TypeParam> walked;
  for (TypeParam id : TypeParam::MakeEnumerable()) walked.push_back(id);
  EXPECT_EQ(walked, TypeParam::MakeList());
  EXPECT_EQ(TypeParam::MakeEnumerable().empty(), n == 0);
}

TYPED_TEST(IDPattern, UndefinedValuesReadTheInvalidRow) {
  const int n = Case<TypeParam>::N;
  auto table = this->MakeTable(n);
  // Passing true installs this very table. A copy would have other row addresses, and the pointer
  // comparisons below would fail.
  TypeParam::SetInfo(table, true);
  ASSERT_EQ(TypeParam::Original, table);
  const auto* invalid = table->InvalidRecord.get();
  EXPECT_EQ(&TypeParam::InvalidRecord(), invalid);
  // The step samples two rows: 0 and 3 for the four difficulties, 0 and 151 for the 300 slots, and
  // none for the type without values.
  for (int i = 0; i < n; i += n / 2 + 1)
    EXPECT_EQ(&TypeParam(i).Record(), table->Records[static_cast<std::size_t>(i)].get()) << i;
  // back() must not be called on an empty list.
  if (n > 0) {
    EXPECT_EQ(&TypeParam(n - 1).Record(), table->Records.back().get());
  }
  for (int i : {-1, n, n + 1, INT_MIN}) {
    EXPECT_EQ(&TypeParam(i).Record(), invalid) << i;
    EXPECT_EQ(&TypeParam::GetRecord(i), invalid) << i;
  }
  EXPECT_EQ(&TypeParam::GetRecord(TypeParam::Enum::Invalid), invalid);
  EXPECT_EQ(TypeParam::Records().size(), static_cast<std::size_t>(n));
}

TYPED_TEST(IDPattern, GetRecordIsBoundedByTheRealRowCount) {
  const int n = Case<TypeParam>::N;
  // Two rows more than the type has values. For the difficulties that is six: GetRecord(5) finds
  // row 5, while DifficultID(5).Record() first asks whether 5 is a defined value and answers with
  // the invalid row.
  auto table = this->MakeTable(n + 2);
  TypeParam::SetInfo(table, true);
  const auto* extra = table->Records[static_cast<std::size_t>(n + 1)].get();
  EXPECT_EQ(&TypeParam::GetRecord(n + 1), extra) << "the table has the row";
  EXPECT_EQ(&TypeParam::GetRecord(static_cast<typename TypeParam::Enum>(n + 1)), extra);
  EXPECT_EQ(&TypeParam(n + 1).Record(), table->InvalidRecord.get()) << "the value is undefined";
}

TYPED_TEST(IDPattern, AShortTableAnswersWithTheInvalidRow) {
  const int n = Case<TypeParam>::N;
  // Four difficulties give rows 0 and 1, then a null entry at 2, and nothing for 3. The loop thus
  // meets both kinds of gap, the empty entry and the missing one.
  auto table = this->MakeTable(n / 2);
  table->Records.push_back(nullptr);  // an empty row reads as the invalid row too
  TypeParam::SetInfo(table, true);
  const auto* invalid = table->InvalidRecord.get();
  for (int i = n / 2; i < n; ++i) {
    ASSERT_EQ(&TypeParam(i).Record(), invalid) << i;
    ASSERT_EQ(&TypeParam::GetRecord(static_cast<typename TypeParam::Enum>(i)), invalid) << i;
  }
}

TYPED_TEST(IDPattern, LookupsBeforeAnyTableAnswerWithADefaultRow) {
  // With no table installed a lookup still returns a reference, so there must be a row to refer
  // to. Equal addresses show that it is one shared default row, not a new one per call.
  const auto& row = TypeParam(0).Record();
  EXPECT_EQ(&row, &TypeParam::InvalidRecord());
  EXPECT_EQ(&TypeParam::GetRecord(3), &row);
  EXPECT_TRUE(TypeParam::Records().empty());
}

TYPED_TEST(IDPattern, SetInfoKeepsTheInstalledTableWhenGivenNothingUsable) {
  // The capture has to exist before the SetInfo calls whose messages it collects.
  engine::LogCapture log;
  auto first = this->MakeTable(Case<TypeParam>::N);
  TypeParam::SetInfo(first, true);

  TypeParam::SetInfo(nullptr, false);
  // A table of another class counts as absent.
  if constexpr (std::is_same_v<TypeParam, DifficultID>)
    TypeParam::SetInfo(std::make_shared<ID::SampleSlotRecords>(), false);
  else
    TypeParam::SetInfo(std::make_shared<ID::DifficultRecords>(), false);

  EXPECT_EQ(TypeParam::Original, first);
  // Two refused tables, the null one and the one of another class, leave two equal Info messages.
  // Installing the first table logs nothing at that level.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>(2, Case<TypeParam>::nullMessage));
}

TYPED_TEST(IDPattern, SetInfoInstallsACopyUnlessAskedForTheOriginal) {
  // Three rows are installed whatever the type's own count is, even for the type without values,
  // so SetInfo does not compare the two.
  auto source = this->MakeTable(3);
  TypeParam::SetInfo(source, false);
  ASSERT_TRUE(TypeParam::Original);
  EXPECT_NE(TypeParam::Original, source);
  ASSERT_EQ(TypeParam::Original->Records.size(), 3u);
  // The copy is deep: its rows and its invalid row are new objects, so later edits of the source
  // rows do not reach the installed table.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(TypeParam::Original->Records[i], source->Records[i]);
  EXPECT_NE(TypeParam::Original->InvalidRecord, source->InvalidRecord);

  // A second call replaces the copy. From here on the type shares the table with its owner, and
  // edits on either side are seen by both.
  TypeParam::SetInfo(source, true);
  EXPECT_EQ(TypeParam::Original, source);
}

}  // namespace

namespace {

TEST(IDPatternParse, TheFirstOfTwoEqualNamesWins) {
  // Schemas refuse equal names, but the scan itself is first-match.
  const std::vector<std::string> names{"a", "b", "a"};
  // "a" stands at 0 and 2 and the scan returns 0. A name that is missing returns the third
  // argument as it was given, here 42.
  EXPECT_EQ(ID::detail::ParseName(names, "a", -1), 0);
  EXPECT_EQ(ID::detail::ParseName(names, "c", 42), 42);
}

}  // namespace
