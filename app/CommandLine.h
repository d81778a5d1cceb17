#pragma once
// The game's command line: its options, read and checked. A value that does
// not read, or lies out of its range, is refused like an unknown option.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/WindowFit.h"

struct CommandLine {
  bool headless = false;
  bool autoPlay = false;
  int frames = -1;  // -1: until the game quits
  std::string contentDir;
  std::string dataDir;
  std::string screenshot;
  std::vector<int> screenshotFrames;
  // Scripted touches: a finger down at the frame and up the frame after, at
  // screen pixels from the top-left.
  struct Tap {
    int frame;
    float x, y;
  };
  std::vector<Tap> taps;
  // The newcomer's tour, its screenshots into this folder.
  std::string tourDir;
  // The screen: the off-screen surface's size, or the window's (shrunk to
  // fit the display).
  engine::WindowSize size{1280, 720};
  bool help = false;

  // Reads argv[1..]; on a refusal returns false with why in error.
  static bool Parse(int argc, const char* const* argv, CommandLine& out, std::string& error);
  static void PrintUsage(std::FILE* to);
};
