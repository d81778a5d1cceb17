/*
 * Turns argv into a CommandLine in one pass and stops at the first argument it cannot accept.
 * Parse handles the bare switches first, then takes the argument after a known option as its value
 * and passes it to a small reader for that kind of text. The readers only return false on bad
 * text; Parse words the error. Options stored before a refusal stay in the output, so the result
 * counts only when Parse returns true.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

// A whole number from lo on, all of the text.
bool ReadInt(std::string_view text, int lo, int& out) {
  int n = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, n);
  // from_chars stops at the first character that is no digit, so "12x" fails on the end test, and
  // a number too large for int fails on ec. out is written only on success.
  if (ec != std::errc() || at != end || n < lo) return false;
  out = n;
  return true;
}

// A finite number from 0 on, all of the text.
bool ReadCoordinate(std::string_view text, float& out) {
  // Without this test empty text would read as 0: strtof consumes nothing, and its end pointer
  // then equals the end of the string.
  if (text.empty()) return false;
  const std::string s(text);
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // strtof also accepts "inf" and "nan", and turns "1e99" into infinity; isfinite refuses them
  // all.
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// "A,B,C": frames from 1.
bool ReadFrameList(std::string_view text, std::vector<int>& out) {
  // "10,20" is read as "10", then from position 3 as "20". An empty piece, as in "3,,5" or after a
  // trailing comma, fails in ReadInt.
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    int frame = 0;
    if (!ReadInt(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start), 1, frame))
      return false;
    out.push_back(frame);
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// "F:X,Y": a frame from 1, pixels from 0.
bool ReadTap(std::string_view text, CommandLine::Tap& out) {
  const size_t colon = text.find(':');
  const size_t comma = text.find(',', colon == std::string_view::npos ? 0 : colon);
  if (colon == std::string_view::npos || comma == std::string_view::npos) return false;
  // For "5:100,200" the colon is at 1 and the comma at 5, which gives frame 5, x from the three
  // characters "100" and y from "200".
  return ReadInt(text.substr(0, colon), 1, out.frame) && ReadCoordinate(text.substr(colon + 1, comma - colon - 1), out.x) &&
         ReadCoordinate(text.substr(comma + 1), out.y);
}

}  // namespace

void CommandLine::PrintUsage(std::FILE* to) {
  std::fprintf(
      to,
      "usage: tarnwick [options]\n"
      "  --headless               run without a window (virtual clock, null audio)\n"
      "  --frames N               run N frames (0 or more), then exit 0\n"
      "  --content DIR            read content from DIR (default: the build's content/)\n"
      "  --data DIR               keep saves and preferences in DIR\n"
      "  --screenshot PATH        write a PNG of the last frame (or of each listed frame)\n"
      "  --screenshot-frames A,B  frames to capture (from 1); PATH gets the frame number\n"
      "  --tap F:X,Y              touch the screen at frame F (from 1), X,Y pixels from the top-left (repeatable)\n"
      "  --auto-play              every play is played by the game itself\n"
      "  --size WxH               the screen size (default 1280x720; a window shrinks it to fit the display)\n"
      "  --tour DIR               play the short tour (title to an auto play's result and home again),\n"
      "                           one screenshot per scene into DIR, then exit (1 when a scene is not reached)\n");
}

bool CommandLine::Parse(int argc, const char* const* argv, CommandLine& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--auto-play") {
      o.autoPlay = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    const bool takesValue = a == "--frames" || a == "--content" || a == "--data" || a == "--screenshot" ||
                            a == "--screenshot-frames" || a == "--tap" || a == "--size" || a == "--tour";
    if (!takesValue || i + 1 >= argc) {
      error = "unknown or incomplete option '" + a + "'";
      return false;
    }
    // Moves i past the value, so the loop does not read it as an option.
    const std::string v = argv[++i];
    auto refuse = [&](const char* takes) {
      error = a + " takes " + takes + ", not '" + v + "'";
      return false;
    };
    if (a == "--frames") {
      if (!ReadInt(v, 0, o.frames)) return refuse("a whole number of frames from 0");
    } else if (a == "--screenshot-frames") {
      if (!ReadFrameList(v, o.screenshotFrames)) return refuse("frames from 1 separated by commas");
    } else if (a == "--tap") {
      Tap tap{};
      if (!ReadTap(v, tap)) return refuse("FRAME:X,Y with a frame from 1 and pixels from 0");
      o.taps.push_back(tap);
    } else if (a == "--size") {
      if (!engine::ParseWindowSize(v.c_str(), o.size)) return refuse("WIDTHxHEIGHT");
    } else if (v.empty()) {
      // An empty path is refused because an empty string in these fields means that the option was
      // not given.
      return refuse("a path");
    } else if (a == "--content") {
      o.contentDir = v;
    } else if (a == "--data") {
      o.dataDir = v;
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else {
      // Only --tour is left here; a new option with a value needs an entry in takesValue and a
      // branch above this one.
      o.tourDir = v;
    }
  }
  return true;
}
