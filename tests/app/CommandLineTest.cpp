// The game's command line: values that read are taken, the rest refused with
// the option and the value named.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a program name in front, because a real argument list starts with one. The list is taken by
// value, so the insert leaves the caller's case alone. No null pointer closes the array: the count
// marks its end, and an empty list gives a count of 1.
bool Parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
  args.insert(args.begin(), "tarnwick");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLineTest, ValuesThatDoNotReadOrLieOutOfRangeAreRefused) {
  struct Case {
    std::vector<const char*> args;
    const char* error;  // part of it
  };
  // The longer texts pin the whole message, the shorter ones just the refused value. A last option
  // without its value is told like an unknown one, while an empty string counts as a value and
  // gets the option's own message. 99999999999 does not fit a 32-bit int, and "nan" has to be
  // refused although the usual float readers accept it.
  const Case cases[] = {
      {{"--frames", "abc"}, "--frames takes a whole number of frames from 0, not 'abc'"},
      {{"--frames", "-5"}, "--frames takes a whole number of frames from 0, not '-5'"},
      {{"--frames", "12x"}, "not '12x'"},
      {{"--frames", ""}, "--frames takes"},
      {{"--frames", "99999999999"}, "not '99999999999'"},
      {{"--frames"}, "unknown or incomplete option '--frames'"},
      {{"--screenshot-frames", "x,y"}, "--screenshot-frames takes frames from 1 separated by commas, not 'x,y'"},
      {{"--screenshot-frames", "10,,20"}, "not '10,,20'"},
      {{"--screenshot-frames", "0"}, "not '0'"},
      {{"--screenshot-frames", "5,"}, "not '5,'"},
      {{"--tap", "0:10,10"}, "--tap takes FRAME:X,Y with a frame from 1 and pixels from 0, not '0:10,10'"},
      {{"--tap", "5:10"}, "not '5:10'"},
      {{"--tap", "5:a,10"}, "not '5:a,10'"},
      {{"--tap", "5:10,-1"}, "not '5:10,-1'"},
      {{"--tap", "5:nan,10"}, "not '5:nan,10'"},
      {{"--tap", "5:10,10x"}, "not '5:10,10x'"},
      {{"--data", ""}, "--data takes a path, not ''"},
      {{"--headless", "--screenshot", ""}, "--screenshot takes a path"},
      {{"--size", "1024"}, "--size takes WIDTHxHEIGHT, not '1024'"},
      {{"--fast"}, "unknown or incomplete option '--fast'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    // Fresh for each case, so nothing read by one case can help the next.
    CommandLine options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(CommandLineTest, ValuesThatReadAreTaken) {
  CommandLine o;
  std::string error;
  // Zero frames, a tap at pixel 0 and half pixels are all valid, and a repeated --tap adds to the
  // list in the order given.
  ASSERT_TRUE(Parse({"--headless", "--frames", "0", "--screenshot-frames", "3,30", "--tap", "5:10.5,0", "--tap",
                     "9:1280,720", "--data", "/tmp/d", "--content", "c", "--screenshot", "s.png", "--tour", "t",
                     "--auto-play", "--size", "1024x768"},
                    o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoPlay);
  EXPECT_EQ(o.frames, 0);
  EXPECT_EQ(o.screenshotFrames, (std::vector<int>{3, 30}));
  // Stops the test on a wrong count, since the lines below index the list.
  ASSERT_EQ(o.taps.size(), 2u);
  EXPECT_EQ(o.taps[0].frame, 5);
  EXPECT_FLOAT_EQ(o.taps[0].x, 10.5f);
  EXPECT_FLOAT_EQ(o.taps[0].y, 0.0f);
  EXPECT_EQ(o.taps[1].frame, 9);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.tourDir, "t");
  EXPECT_EQ(o.size, (engine::WindowSize{1024, 768}));

  // No options at all is valid too; -1 keeps "not given" apart from an explicit 0.
  CommandLine none;
  ASSERT_TRUE(Parse({}, none, error));
  EXPECT_EQ(none.frames, -1) << "no --frames runs until the game quits";
}

}  // namespace
