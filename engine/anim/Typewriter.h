#pragma once
// Types a (rich) text into a text target character by character at a rate in
// characters per second: after t seconds floor(t x rate) characters show, so
// the whole text takes its length over the rate. The completion callback runs
// once, in the frame the last character shows or when Skip jumps to the end.
// The target is the first component of this object that is an ITextTarget,
// unless one is set.
#include <functional>
#include <string>

#include "engine/anim/ITextTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"

namespace engine {

class Typewriter : public Behaviour {
  TW_TYPE(Typewriter, Behaviour)
 public:
  Typewriter() = default;
  Typewriter(const Typewriter& other);

  float speed = 20;  // characters per second when Play is given none

  // Starts typing text (replacing any text being typed, without its callback).
  // A rate of 0 or less shows the whole text at the next frame.
  void Play(const std::string& text, float charactersPerSecond, std::function<void()> onComplete = {});
  void Play(const std::string& text, std::function<void()> onComplete = {}) {
    Play(text, speed, std::move(onComplete));
  }
  // Shows the whole text now and completes; nothing when not typing.
  void Skip();

  bool IsPlaying() const { return playing_; }
  int VisibleCount() const { return visible_; }
  int TotalCount() const { return total_; }
  const std::string& FullText() const { return text_; }

  void SetTarget(ITextTarget* target);
  ITextTarget* Target() const;

 protected:
  void Update() override;

 private:
  void Show(int visible);
  void Finish();

  Ptr<Component> target_;
  std::string text_;
  float rate_ = 0;
  float elapsed_ = 0;
  int visible_ = 0;
  int total_ = 0;
  bool playing_ = false;
  bool warned_ = false;
  std::function<void()> onComplete_;
};

}  // namespace engine
