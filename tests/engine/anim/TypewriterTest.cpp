/*
 * Checks how rich text is cut to a number of visible characters, and how the Typewriter component
 * uses such cuts to reveal a message over time. Play takes a text, an optional rate and an
 * optional callback, and shows the empty cut at once; each later frame then shows more until the
 * callback runs. The first test needs no runtime, while the others step frames of fixed length and
 * read the text that arrives in a label.
 */
#include <gtest/gtest.h>

#include "engine/anim/RichTextReveal.h"
#include "engine/anim/Typewriter.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTargets.h"
#include "tests/support/TestRuntime.h"

namespace {

// Known tags cost nothing, and those still open at the cut are closed behind it, innermost first.
// Unknown tags and lone angle brackets count as ordinary characters.
TEST(RichTextReveal, CountsVisibleUnitsAndClosesOpenTags) {
  struct Case {
    const char* text;
    int visible;
    const char* prefix;
  } cases[] = {
      {"abc", 2, "ab"},
      {"<b>ab</b>c", 1, "<b>a</b>"},
      {"<b>ab</b>c", 2, "<b>ab</b>"},
      {"<color=#ff0000>赤<size=40>大</size></color>", 1, "<color=#ff0000>赤<size=40></size></color>"},
      {"<color=#ff0000>赤<size=40>大</size></color>", 2, "<color=#ff0000>赤<size=40>大</size></color>"},
      {"a<i>b</i>", 2, "a<"},      // not a tag of the subset: plain characters
      {"x < y > z", 3, "x <"},
      {"😀a", 1, ""},              // a surrogate pair shows whole or not at all
      {"😀a", 2, "😀"},
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::RichTextPrefix(c.text, c.visible), c.prefix) << c.text << " @" << c.visible;
  EXPECT_EQ(engine::RichTextLength("<b>ab</b>c"), 3);
  EXPECT_EQ(engine::RichTextLength("😀a"), 3) << "UTF-16 units";
  // The italic tags are not recognised, so they count in full: 1 + 3 + 1 + 4 = 9.
  EXPECT_EQ(engine::RichTextLength("a<i>b</i>"), 9);
}

class TypewriterTest : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // A sixteenth of a second is exact in floating point: a rate of 32 gives two characters a
    // frame and a rate of 16 gives one.
    SetFrameDelta(0.0625f);
    go = engine::GameObject::Create("Message");
    label = go->AddComponent<animtest::Label>();
    // No SetTarget call is needed here, as the writer finds the label on its own object.
    writer = go->AddComponent<engine::Typewriter>();
  }
  engine::GameObject* go = nullptr;
  animtest::Label* label = nullptr;
  engine::Typewriter* writer = nullptr;
};

TEST_F(TypewriterTest, RevealsAtTheRateAndCompletesOnceAtTheLastCharacter) {
  int done = 0;
  writer->Play("<b>ab</b>cd", 32, [&] { ++done; });  // two characters a frame
  // Play replaces the label's text before any frame has run. Zero visible characters still leave
  // the pair of bold tags.
  EXPECT_EQ(label->text, "<b></b>");
  EXPECT_TRUE(writer->IsPlaying());
  EXPECT_EQ(writer->TotalCount(), 4);
  Step();
  EXPECT_EQ(label->text, "<b>ab</b>");
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(label->text, "<b>ab</b>cd");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(writer->IsPlaying());
  Step(3);
  EXPECT_EQ(done, 1);

  // The speed field is the default rate: 16 a second is one a frame.
  writer->speed = 16;
  writer->Play("xyz");
  Step(2);
  EXPECT_EQ(label->text, "xy");
  EXPECT_EQ(writer->VisibleCount(), 2);
}

TEST_F(TypewriterTest, SkipShowsEverythingWithTheCallbackAndReplayDropsTheOldOne) {
  int first = 0, second = 0;
  writer->Play("hello", 16, [&] { ++first; });
  Step();
  writer->Play("world!", 16, [&] { ++second; });
  Step();
  EXPECT_EQ(label->text, "w");
  // Skip acts inside the call: it shows the full text and runs the callback without waiting for a
  // frame. By the second Skip nothing is playing, so the callback does not run again.
  writer->Skip();
  EXPECT_EQ(label->text, "world!");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0) << "a replaced text does not complete";
  writer->Skip();
  EXPECT_EQ(second, 1) << "nothing to skip";

  int empty = 0;
  writer->Play("", 16, [&] { ++empty; });
  Step();
  EXPECT_EQ(empty, 1) << "an empty text completes at the next frame";
}

TEST_F(TypewriterTest, WarnsWithoutATextTarget) {
  // This object carries no label. Play must still finish and run its callback, so that code
  // waiting for the text is not left hanging. At 100 a second one frame covers 6.25 characters,
  // more than the three given.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<engine::Typewriter>();
  int done = 0;
  bare->Play("abc", 100, [&] { ++done; });
  Step();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "has no text to type into"));
  // The target may sit on another object; here it is the label of the fixture's own message.
  bare->SetTarget(label);
  bare->Play("q", 100);
  Step();
  EXPECT_EQ(label->text, "q");
}

}  // namespace
