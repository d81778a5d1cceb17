/*
 * Checks delegates held by an event and the name table that TW_ENUM builds, neither of which needs
 * a running engine here. The event is judged by the numbers its handlers push into a vector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"

namespace {

// Entries without a value count on from the one before, so One is 1 and Eleven is 11.
TW_ENUM(eSample, Zero, One, Ten = 10, Eleven, Neg = -1, Hex = 0x20)

struct Target {
  std::vector<int>* out;
  void Add1() { out->push_back(1); }
  void Add2() { out->push_back(2); }
};

TEST(EventTest, RemovesTheLastOccurrenceByIdentity) {
  std::vector<int> out;
  Target t{&out};
  engine::Event<> e;
  e += engine::Action(&t, &Target::Add1);
  e += engine::Action(&t, &Target::Add2);
  e += engine::Action(&t, &Target::Add1);
  e -= engine::Action(&t, &Target::Add1);  // an equal delegate made anew
  e.Invoke();
  // Removing the first Add1 instead of the last would give 2, 1.
  EXPECT_EQ(out, (std::vector<int>{1, 2}));

  out.clear();
  engine::Action lambda([&] { out.push_back(9); });
  engine::Action other([&] { out.push_back(9); });
  engine::Event<> f;
  f += lambda;
  f -= other;  // a different lambda: not removed
  f.Invoke();
  f -= lambda;
  f.Invoke();
  EXPECT_EQ(out, (std::vector<int>{9}));
}

TEST(EnumTableTest, NamesValuesAndParse) {
  EXPECT_EQ(engine::EnumName(eSample::Eleven), "Eleven");
  EXPECT_EQ(static_cast<int>(eSample::Eleven), 11);
  // No entry has the value 5, so its name is the number as text.
  EXPECT_EQ(engine::EnumName(static_cast<eSample>(5)), "5");
  EXPECT_EQ(engine::EnumParse<eSample>("Neg"), eSample::Neg);
  EXPECT_EQ(engine::EnumParse<eSample>("Hex"), eSample::Hex);
  EXPECT_FALSE(engine::EnumParse<eSample>("nope").has_value());
  EXPECT_EQ(engine::EnumTypeName<eSample>(), "eSample");
  EXPECT_EQ(engine::EnumValues<eSample>().size(), 6u);
}

}  // namespace
