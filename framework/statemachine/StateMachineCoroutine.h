#pragma once
// The state machine's routine runner: a stack of routines whose top is stepped
// once a frame. Nested routines and waits are pushed; a finished routine is
// popped and the one below resumes the next frame.
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

class StateMachineCoroutine {
 public:
  // Empties the stack and pushes the routine (it does not step yet).
  void Start(engine::Routine routine);
  void Stop();
  void Update();

  int Depth() const { return static_cast<int>(stack_.size()); }

 private:
  void Push(engine::Routine routine);
  // Routines are boxed so a step that stops the runner (a GoNext from inside a
  // routine) never frees the frame that is still running; dropped ones wait here.
  std::vector<std::unique_ptr<engine::Routine>> stack_;
  std::vector<std::unique_ptr<engine::Routine>> dropped_;
  int depth_ = 0;  // Update calls in progress
};
