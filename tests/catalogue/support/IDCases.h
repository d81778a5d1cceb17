#pragma once
// Case tables over any generated ID type: names (with their parse back),
// parses of other texts, and the rule of the free slots' names.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace tw::test {

struct NameCase {
  int value;
  std::string name;
};

// EnumName of each value; a defined value parses back to itself.
template <class TID>
void ExpectNames(const std::vector<NameCase>& cases) {
  for (const NameCase& c : cases) {
    TID id(c.value);
    EXPECT_EQ(id.EnumName(), c.name) << c.value;
    if (id.IsValid()) {
      EXPECT_EQ(TID::Parse(c.name).IntValue(), c.value) << c.name;
    }
  }
}

struct ParseCase {
  std::string name;
  int value;
};

template <class TID>
void ExpectParses(const std::vector<ParseCase>& cases) {
  for (const ParseCase& c : cases) EXPECT_EQ(TID::Parse(c.name).IntValue(), c.value) << '"' << c.name << '"';
}

// Every name is distinct, and every name that begins with prefix is prefix
// followed by its own number in three digits, except the values listed.
// Returns how many values carry names of their own.
template <class TID>
int ExpectFreeSlotRule(const std::string& prefix, const std::set<int>& exceptions = {}) {
  std::set<std::string> seen;
  int named = 0;
  for (TID id : TID::MakeEnumerable()) {
    const std::string name = id.EnumName();
    EXPECT_TRUE(seen.insert(name).second) << name << " is used twice";
    if (name.rfind(prefix, 0) != 0) {
      ++named;
      continue;
    }
    if (exceptions.count(id.IntValue())) continue;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", id.IntValue());
    EXPECT_EQ(name, prefix + digits);
  }
  return named;
}

}  // namespace tw::test
