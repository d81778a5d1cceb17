#pragma once
// Which thread is the main one. Start-up records it before the first scene
// loads; it is not changed afterwards.
#include <thread>

class MainThread {
 public:
  MainThread() = default;

  // No thread until start-up records the main one.
  static inline std::thread::id Current{};

  // Whether the calling thread is the process's first thread, the one that
  // runs the game; it does not depend on Current having been recorded.
  static bool IsMainThread();
};
