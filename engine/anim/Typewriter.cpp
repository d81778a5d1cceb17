/*
 * Reveals text over time. Play stores the text and rate and shows zero characters; Update then
 * turns elapsed time into a count, Show writes that prefix to the target, and Finish ends the run.
 * Without a target, typing still advances and completes.
 */
#include "engine/anim/Typewriter.h"

#include <cmath>
#include <utility>

#include "engine/anim/RichTextReveal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Typewriter, "engine.Typewriter") { TW_FIELD(speed); }

// Copies only the speed: the copy starts idle, with no text, callback or explicit target.
Typewriter::Typewriter(const Typewriter& other) : Behaviour(other), speed(other.speed) {}

void Typewriter::SetTarget(ITextTarget* target) { target_ = dynamic_cast<Component*>(target); }

ITextTarget* Typewriter::Target() const {
  if (Component* c = target_.Get()) return dynamic_cast<ITextTarget*>(c);
  if (!gameObject()) return nullptr;
  for (const auto& c : gameObject()->Components())
    if (auto* t = dynamic_cast<ITextTarget*>(c.get())) return t;
  return nullptr;
}

void Typewriter::Show(int visible) {
  visible_ = visible;
  ITextTarget* target = Target();
  if (!target) {
    // Play resets the flag, so a missing target is logged once per run, not at every new
    // character.
    if (!std::exchange(warned_, true))
      Log::Warning("Typewriter on '" + gameObject()->Name() + "' has no text to type into");
    return;
  }
  target->SetTextValue(RichTextPrefix(text_, visible));
}

void Typewriter::Play(const std::string& text, float charactersPerSecond, std::function<void()> onComplete) {
  text_ = text;
  rate_ = charactersPerSecond;
  elapsed_ = 0;
  total_ = RichTextLength(text_);
  playing_ = true;
  warned_ = false;
  onComplete_ = std::move(onComplete);
  Show(0);
}

void Typewriter::Finish() {
  playing_ = false;
  // Moved out before the call, so a callback that starts another Play keeps the new callback it
  // sets.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) RunGuarded(callback);
}

void Typewriter::Skip() {
  if (!playing_) return;
  Show(total_);
  Finish();
}

void Typewriter::Update() {
  Behaviour::Update();
  if (!playing_) return;
  elapsed_ += Time::DeltaTime();
  int n = total_;
  if (rate_ > 0) {
    // A small allowance keeps sums of frame times from landing just short.
    double due = std::floor(static_cast<double>(elapsed_) * rate_ + 1e-4);
    // Compared as a double before the cast, so a huge value never reaches int. At rate 20, 0.25 s
    // gives 5.
    if (due < total_) n = static_cast<int>(due);
  }
  if (n != visible_) Show(n);
  if (n >= total_) Finish();
}

}  // namespace engine
