// The console log: plain text on stderr, markup only in what is drawn.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

TEST(LogConsole, RichTextTagsAreLeftOutOfTheConsoleAndKeptForOtherSinks) {
  struct Case {
    std::string logged;
    std::string console;
  };
  // A tag is dropped when its value is understood: a hex colour, or a size such as 30 or 120%.
  // With "red" or 0 as the value, the opening tag stays and so does its closing tag.
  const Case cases[] = {
      {"<color=#66CC99>saved</color> to <b>/tmp/x</b>", "saved to /tmp/x"},
      {"<size=120%>Big</size> <size=30>units</size> <color='#FF000080'>red</color>", "Big units red"},
      {"<color=\"#ffffff\"><b>nested</b></color>", "nested"},
      // What text drawing shows as text stays text.
      {"a < b and c > d", "a < b and c > d"},
      {"<i>not ours</i> <color=red>named</color>", "<i>not ours</i> <color=red>named</color>"},
      {"</color> closes nothing", "</color> closes nothing"},
      {"<size=0>no size</size> <size=x%>", "<size=0>no size</size> <size=x%>"},
      {"left <color=#123456", "left <color=#123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    // Made anew for each case, so exactly one entry is expected in it below.
    engine::LogCapture capture;
    // Must begin before the warning is logged; GetCapturedStderr ends it, which lets the next case
    // capture again.
    testing::internal::CaptureStderr();
    engine::Log::Warning(c.logged);
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "[warning] " + c.console + "\n");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].text, c.logged) << "a sink gets the text as logged";
  }
}

}  // namespace
