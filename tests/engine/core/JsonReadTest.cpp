/*
 * Checks the guarded JSON reader: its nesting limit, the size and position info of its errors, and
 * the short excerpts used to quote a value. Inputs are generated far larger than a recursive walk
 * or a readable message could bear. A refused text must leave the output null, and a message must
 * stay short whatever the input's length.
 */
#include "engine/core/JsonRead.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// depth arrays around a value, as text.
std::string Nested(int depth, const std::string& inner = "1") {
  // Nested(2) gives "[[1]]".
  return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

// depth arrays around 1, built without text (as code could build one).
json NestedValue(int depth) {
  json root = json::array();
  // Follows the innermost array, so the value is built by a loop and not by recursion. The root
  // already counts as one level, which is why the loop starts at 1.
  json* at = &root;
  for (int i = 1; i < depth; ++i) {
    at->push_back(json::array());
    at = &at->back();
  }
  at->push_back(1);
  return root;
}

TEST(JsonRead, NestingUpToTheLimitIsReadAndDeeperIsRefusedBeforeAnythingIsBuilt) {
  // An enclosing object or array takes one level itself, so the mixed cases put limit - 1 arrays
  // inside it to land exactly on the limit.
  const int limit = engine::kJsonDepthLimit;
  struct Case {
    const char* what;
    std::string text;
    bool reads;
  } cases[] = {
      {"at the limit", Nested(limit), true},
      {"objects and arrays mixed, at the limit", "{\"a\": " + Nested(limit - 1) + "}", true},
      {"one past the limit", Nested(limit + 1), false},
      {"a save field 100000 levels deep", "{\"key\": {\"TP\": " + Nested(100000) + "}}", false},
      {"deep after a valid entry", "{\"ok\": 1, \"extra\": " + Nested(200000) + "}", false},
      {"brackets inside strings do not count", "[\"" + std::string(100000, '[') + "\\\"{{{\"]", true},
      {"an escaped backslash ends before the quote", "[\"\\\\\", " + Nested(limit - 1) + "]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json out;
    std::string error;
    EXPECT_EQ(engine::TryParseJson(c.text, out, error), c.reads) << error;
    if (c.reads) continue;
    // The 256 is spelled out in the message, so a change of kJsonDepthLimit has to be made here
    // too.
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    EXPECT_TRUE(out.is_null()) << "nothing is kept of a refused text";
    EXPECT_THROW(engine::ParseJson(c.text), engine::JsonReadError);
    EXPECT_THROW(engine::CheckJsonDepth(c.text), engine::JsonReadError);
  }
}

TEST(JsonRead, ErrorsQuoteAShortExcerptOnly) {
  const std::string longText(1 << 20, 'x');
  const char* broken[] = {"{\"a\": \"", "[1, \"", "{\"a\": 1e999999", "[tru"};
  for (const char* start : broken) {
    SCOPED_TRACE(start);
    try {
      // The first two starts leave a string open, which swallows the million x's until the control
      // character that JSON forbids inside strings.
      engine::ParseJson(start + longText + "\x01");
      ADD_FAILURE() << "read broken text";
    } catch (const engine::JsonReadError& e) {
      EXPECT_LT(std::string(e.what()).size(), 300u) << e.what();
      EXPECT_EQ(std::string(e.what()).find("[json.exception"), std::string::npos) << e.what();
    }
  }
  try {
    engine::ParseJson("{\"a\": 1,}");
    ADD_FAILURE();
  } catch (const engine::JsonReadError& e) {
    // Bytes count from 1: the closing brace after the stray comma is the ninth.
    EXPECT_EQ(e.byte(), 9u);
    EXPECT_NE(std::string(e.what()).find("line 1, column 9"), std::string::npos) << e.what();
  }
}

TEST(JsonRead, AnExcerptShowsTheStartOfAValueAndWalksNoFurther) {
  json many = json::object();
  // The default json object sorts its keys as text, so k10, k100 and k101 follow k1 in the
  // excerpt, ahead of k2.
  for (int i = 0; i < 1000; ++i) many["k" + std::to_string(i)] = i;
  struct Case {
    const char* what;
    json value;
    std::string expected;
  } cases[] = {
      {"a short value whole", engine::ParseJson(R"({"a": [1, "two", null]})"), R"({"a": [1, "two", null]})"},
      {"a deep value", NestedValue(100000), std::string(57, '[') + "..."},
      {"a wide value", many, R"({"k0": 0, "k1": 1, "k10": 10, "k100": 100, "k101": 101, "...)"},
      {"a long text", json(std::string(10000, 'y')), "\"" + std::string(56, 'y') + "..."},
  };
  // The cut excerpts are 60 bytes long: 57 of the value and 3 dots.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::JsonExcerpt(c.value), c.expected);
  }
  std::string japanese;
  for (int i = 0; i < 40; ++i) japanese += "曲";
  std::string shown = engine::JsonExcerpt(json(japanese), 20);
  // The character takes 3 bytes in UTF-8: quote, five characters and dots make 19 bytes, and a
  // sixth would make 22, over the limit of 20.
  EXPECT_EQ(shown, "\"曲曲曲曲曲...") << "a character is never split";
}

}  // namespace
