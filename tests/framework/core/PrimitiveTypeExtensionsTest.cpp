/*
 * Checks small helpers for lists, text parsing, colours and overlap geometry, mostly with tables
 * of cases that print the failing input. Failure is reported in the return value or as a default
 * element, and the tests also fix what the output argument holds afterwards. The cases lie close
 * to the limits, so a changed comparison shows up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/PrimitiveTypeExtensions.h"

namespace {

using P = PrimitiveTypeExtensions;

TEST(PrimitiveTypeExtensions, RangeTestAndBoundedAccessCases) {
  const std::vector<int> list = {10, 20, 30};
  const std::array<int, 0> none{};
  struct Case {
    int index;
    bool inRange;
    int element;
  };
  // The valid indices are 0 to 2. Outside them both accessors return the element type's default, 0
  // for int, which cannot be told from a stored 0.
  for (Case c : {Case{-1, false, 0}, Case{0, true, 10}, Case{2, true, 30}, Case{3, false, 0}, Case{100, false, 0}}) {
    EXPECT_EQ(P::IsRange(list, c.index), c.inRange) << c.index;
    EXPECT_EQ(P::GetOrDefault(list, c.index), c.element) << c.index;
    EXPECT_EQ(P::GetElement(list, c.index), c.element) << c.index;
  }
  for (int i : {-1, 0, 1}) EXPECT_FALSE(P::IsRange(none, i)) << "an empty array has no index in range";
  const std::string words[] = {"a", "b"};
  EXPECT_EQ(P::GetOrDefault(words, 5), "");
}

struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};

TEST(PrimitiveTypeExtensions, TypedGetElementGivesNoneForAnElementOfAnotherType) {
  Derived d;
  Base b;
  // Index 1 exists but holds a plain Base, and index 2 does not exist; both give null, so the
  // caller cannot tell them apart.
  std::vector<Base*> items = {&d, &b};
  EXPECT_EQ(P::GetElement<Derived>(items, 0), &d);
  EXPECT_EQ(P::GetElement<Derived>(items, 1), nullptr);
  EXPECT_EQ(P::GetElement<Derived>(items, 2), nullptr);
  std::vector<std::shared_ptr<Base>> shared = {std::make_shared<Base>(), std::make_shared<Derived>()};
  EXPECT_FALSE(P::GetElement<Derived>(shared, 0));
  EXPECT_TRUE(P::GetElement<Derived>(shared, 1));
}

TEST(PrimitiveTypeExtensions, VectorParsingCases) {
  struct Case {
    const char* text;
    bool ok;
    engine::Vector2 value;
  };
  const Case cases[] = {
      {"(1.5,2)", true, {1.5f, 2}},   {"(1.5)", false, {1.5f, 0}},   {"1,2", false, {0, 0}},
      {"pos (3, -4) end", true, {3, -4}}, {"(1,x)", false, {1, 0}}, {"(7,8,9)", true, {7, 8}},
      {"(", false, {0, 0}},
  };
  for (const Case& c : cases) {
    // Starts at (9, 9) to show that even a failed parse overwrites the output. Components read
    // before the error are kept and the rest become 0, so "(1.5)" leaves (1.5, 0).
    engine::Vector2 v{9, 9};
    EXPECT_EQ(P::TryParseVector2(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
  engine::Vector3 v3;
  EXPECT_TRUE(P::TryParseVector3("(1,2,3)", v3));
  EXPECT_EQ(v3, engine::Vector3(1, 2, 3));
  EXPECT_FALSE(P::TryParseVector3("(1,2)", v3));
  // v3 still held (1, 2, 3) from the parse before, so the 0 shows that a missing third part is
  // reset.
  EXPECT_EQ(v3, engine::Vector3(1, 2, 0));
}

TEST(PrimitiveTypeExtensions, ListTextCases) {
  EXPECT_EQ(P::ParseString({}), "");
  EXPECT_EQ(P::ParseString({7}), "7");
  EXPECT_EQ(P::ParseString({1, 2, 3}), "1,2,3");

  std::optional<std::vector<int>> ints;
  EXPECT_TRUE(P::TryParseIntArray("1,-2,3", ints));
  EXPECT_EQ(ints, (std::vector<int>{1, -2, 3}));
  // ints holds a list when the loop starts, so a failure must empty the optional. The last text
  // fails because its second number does not fit an int.
  for (const char* bad : {"1,,2", "", "a", "1,99999999999"}) {
    EXPECT_FALSE(P::TryParseIntArray(bad, ints)) << bad;
    EXPECT_FALSE(ints) << bad;
  }

  std::optional<std::vector<std::string>> strings;
  // An empty item is a valid string, unlike in the integer list.
  EXPECT_TRUE(P::TryParseStringArray("a,,b", strings));
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "b"}));
}

TEST(PrimitiveTypeExtensions, ColorCodeCases) {
  struct Case {
    const char* code;
    engine::Color color;
  };
  // Six or eight digits give two per channel, and three or four give one that is doubled. Without
  // alpha digits alpha is 1; 80 in hex is 128, hence 128 / 255.
  const Case cases[] = {
      {"FF0000", {1, 0, 0, 1}},
      {"00ff0080", {0, 1, 0, 128 / 255.0f}},
      {"00F", {0, 0, 1, 1}},
      {"fff0", {1, 1, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(P::ToColor(c.code), c.color) << c.code;

  engine::LogCapture log;
  // An unreadable code gives transparent black and a warning, not an exception.
  EXPECT_EQ(P::ToColor("zz"), engine::Color(0, 0, 0, 0));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown color code... zz"));
}

TEST(PrimitiveTypeExtensions, CircleAndRectangleCases) {
  const engine::Rect rect{0, 0, 10, 10};
  struct Case {
    engine::Vector2 point;
    bool overlaps;
    const char* why;
  };
  // With radius 3 the rectangle is widened to the range -3 to 13 on one axis at a time. A point
  // diagonal to a corner is judged by its distance: (12, 12) is 2.83 away and touches, while
  // (12.2, 12.2) is 3.11 away and does not.
  const Case cases[] = {
      {{5, 5}, true, "inside"},
      {{12, 5}, true, "widened horizontally"},
      {{5, -2.5f}, true, "widened vertically"},
      {{12, 12}, true, "corner (10, 10) at 2.83"},
      {{13, 5}, false, "the widened edge at 13 is exclusive"},
      {{-3, 5}, true, "the widened minimum edge is inclusive"},
      {{12.2f, 12.2f}, false, "corner at 3.11"},
  };
  for (const Case& c : cases) EXPECT_EQ(P::CheckOverlap(rect, c.point, 3.0f), c.overlaps) << c.why;
}

TEST(PrimitiveTypeExtensions, SphereAndSegmentCases) {
  using V = engine::Vector3;
  struct Case {
    V circle;
    V p1, p2;
    bool overlaps;
    const char* why;
  };
  // The radius is 2. At (6, 1, 0) the foot lies beyond p2, but p2 itself is only 1.41 away. At (7,
  // 0, 0) the distance to p2 is exactly 2, which does not count as touching. With p1 = p2 the
  // division gives NaN, every ordered comparison with it is false, and the end-point distance of
  // 1.73 decides.
  const Case cases[] = {
      {{0, 1, 0}, {-5, 0, 0}, {5, 0, 0}, true, "foot of the perpendicular on the segment"},
      {{0, 3, 0}, {-5, 0, 0}, {5, 0, 0}, false, "too far from the line"},
      {{6, 1, 0}, {-5, 0, 0}, {5, 0, 0}, true, "near the end p2"},
      {{7, 0, 0}, {-5, 0, 0}, {5, 0, 0}, false, "beyond p2 on the line"},
      {{-5.5f, 0, 0}, {-5, 0, 0}, {5, 0, 0}, true, "near the end p1"},
      {{1, 1, 1}, {0, 0, 0}, {0, 0, 0}, true, "p1 = p2: 0 / 0 does not reject"},
  };
  for (const Case& c : cases) EXPECT_EQ(P::CheckOverlap(c.circle, 2.0f, c.p1, c.p2), c.overlaps) << c.why;
}

TEST(PrimitiveTypeExtensions, BoxCases) {
  const engine::Rect nearRect{0, 0, 10, 10};
  const engine::Rect farRect{20, 0, 10, 10};
  // The edge from corner (10, 0) at depth 0 to (30, 0) at depth 100 passes the circle's plane at its start.
  EXPECT_TRUE(P::CheckOverlap(nearRect, farRect, 100.0f, {11, -1}, 2.0f)) << "near a box edge";
  // The point is 1 above the top edge at 10, within the radius of 2.
  EXPECT_TRUE(P::CheckOverlap(nearRect, farRect, 100.0f, {5, 11}, 2.0f)) << "vertical widening of rect1";
  // Both rectangles span 0 to 10 vertically, so the whole box stays at least 5 below this point.
  EXPECT_FALSE(P::CheckOverlap(nearRect, farRect, 100.0f, {15, 15}, 2.0f));
}

TEST(PrimitiveTypeExtensions, SumAndColourShifts) {
  EXPECT_EQ(P::GetSum({}), 0);
  EXPECT_EQ(P::GetSum({1, 2, 3}), 6);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  EXPECT_EQ(P::GetSum({2147483647, 1}), -2147483647 - 1) << "wraps as 32-bit integers";

  // Colour channels may differ by rounding from the conversion to hue, saturation and value and
  // back, but alpha must match exactly.
  auto near = [](engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-5f && std::fabs(a.g - b.g) < 1e-5f && std::fabs(a.b - b.b) < 1e-5f && a.a == b.a;
  };
  // The shift is a fraction of the full hue circle, so one third takes red to green. The input
  // alpha of 0.5 is not carried over.
  EXPECT_TRUE(near(P::HueShift({1, 0, 0, 0.5f}, 1.0f / 3.0f), {0, 1, 0, 1})) << "red to green, alpha 1";
  EXPECT_TRUE(near(P::HueShift({1, 0, 0, 1}, 2.0f / 3.0f), {0, 0, 1, 1}));
  // The saturation falls from 0.5 to 0.25, so the two lower channels rise to 1 - 0.25 = 0.75.
  EXPECT_TRUE(near(P::SaturationShift({1, 0.5f, 0.5f, 1}, -0.25f), {1, 0.75f, 0.75f, 1}));
  // The value goes from 0.5 to 1.5, three times as much, and the other channels scale with it:
  // 0.25 becomes 0.75.
  EXPECT_TRUE(near(P::ValueShift({0.5f, 0.25f, 0, 1}, 1.0f), {1.5f, 0.75f, 0, 1})) << "not clamped";
}

}  // namespace
