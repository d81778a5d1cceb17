#pragma once
// The size a window opens at: the size asked for, shrunk (keeping its shape)
// until it and its borders fit the display's usable area. A window never
// opens larger than asked.
namespace engine {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// usable: the display's area free of panels and docks; borders: the frame the
// window manager adds around the window (both sides summed).
WindowSize FitWindow(WindowSize wanted, WindowSize usable, WindowSize borders = {});

// "1024x768" into a size; false when the text is not WIDTHxHEIGHT with both
// at least 1.
bool ParseWindowSize(const char* text, WindowSize& out);

}  // namespace engine
