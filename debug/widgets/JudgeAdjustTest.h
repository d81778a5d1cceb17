#pragma once
// A judge-offset test value kept as the preference float "JudgeAdjustTest".
#include <string>

#include "debug/window/WindowElementBase.h"

class JudgeAdjustTest : public Window::WindowElementBase {
 public:
  static constexpr const char* kKey = "JudgeAdjustTest";
  JudgeAdjustTest() { Refresh(); }

  void Reset();
  void Add1();  // - 0.01
  void Add2();  // + 0.01
  float Height() const override { return 36; }
  void Draw(float scale) override;

  std::string Label;

 private:
  void Store(float value);
  void Refresh();
};
