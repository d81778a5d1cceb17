#pragma once
// Small components with animatable properties for the animation tests.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ITextTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"

namespace animtest {

// "alpha" (float), "frame" (int, rounded) and two event methods.
struct Fader : engine::Behaviour {
  TW_TYPE(Fader, engine::Behaviour)
  float alpha = 1;
  int frame = 0;
  std::vector<std::string> calls;
  void OnHit() { calls.push_back("OnHit"); }
  engine::Routine OnBlink();
};

// "color.a" only, like a graphic.
struct Tint : engine::Component {
  TW_TYPE(Tint, engine::Component)
  engine::Color color = engine::Color::White();
};

// "anchoredPosition.x/y" and "sizeDelta.x/y", like a rect transform.
struct Rect2 : engine::Component {
  TW_TYPE(Rect2, engine::Component)
  engine::Vector2 anchoredPosition{0, 0};
  engine::Vector2 sizeDelta{100, 100};
};

struct Label : engine::Component, engine::ITextTarget {
  TW_TYPE(Label, engine::Component)
  std::string text;
  int writes = 0;
  std::string GetTextValue() const override { return text; }
  void SetTextValue(const std::string& t) override {
    text = t;
    ++writes;
  }
};

// Clips by address for controller JSON.
struct ClipSource : engine::SerializeContext {
  std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
  std::shared_ptr<engine::Asset> LoadAsset(const std::string& address, const engine::TypeInfo& type) override {
    auto it = clips.find(address);
    if (it == clips.end()) return SerializeContext::LoadAsset(address, type);
    return it->second;
  }
};

}  // namespace animtest
