/*
 * Keeps a list of named clips and steps the one that is playing. The list is filled from the
 * public clip fields on first use, by AddListed, which the methods that use the list call first.
 * Play records the clip through Start; while the component is enabled it is registered with
 * AnimationSystem, and each Advance samples the clip, raises its events and then decides whether
 * it has ended. Event handlers may stop, replace or destroy the animation, so Advance checks its
 * state again after they return.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Animation, "engine.Animation") {
  TW_FIELD(clip);
  TW_FIELD(clips);
  TW_FIELD(playAutomatically);
}

namespace {
std::string NameOf(const AnimationClip& c) { return c.Name().empty() ? c.Address() : c.Name(); }
}  // namespace

// Playback state is left out, so a copy starts out stopped. listed_ goes with named_, otherwise
// the copy would list its clips again and bring back removed ones.
Animation::Animation(const Animation& other)
    : Behaviour(other), clip(other.clip), clips(other.clips), playAutomatically(other.playAutomatically),
      named_(other.named_), listed_(other.listed_) {}

void Animation::AddListed() {
  if (listed_) return;
  listed_ = true;
  // The first clip of a name wins, and the default clip is added last, only if its name is still
  // free.
  for (const auto& c : clips)
    if (c && !Find(NameOf(*c))) named_.push_back({NameOf(*c), c});
  if (clip && !Find(NameOf(*clip))) named_.push_back({NameOf(*clip), clip});
}

const Animation::Named* Animation::Find(std::string_view name) const {
  for (const auto& n : named_)
    if (n.name == name) return &n;
  return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, const std::string& newName) {
  AddListed();
  if (!c) return;
  for (auto& n : named_) {
    if (n.name == newName) {
      n.clip = std::move(c);
      return;
    }
  }
  named_.push_back({newName, std::move(c)});
}

void Animation::RemoveClip(std::string_view name) {
  // Listing has to come first: a later listing would put the removed clip back.
  AddListed();
  if (playing_ && playingName_ == name) Stop();
  std::erase_if(named_, [&](const Named& n) { return n.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  // This const query may fill named_ on first use, hence the cast.
  const_cast<Animation*>(this)->AddListed();
  const Named* n = Find(name);
  return n ? n->clip : nullptr;
}

int Animation::GetClipCount() const {
  const_cast<Animation*>(this)->AddListed();
  return static_cast<int>(named_.size());
}

bool Animation::Start(const std::shared_ptr<AnimationClip>& c, const std::string& name) {
  playing_ = c;
  playingName_ = name;
  time_ = 0;
  // Marks a start that no Advance has consumed yet; Advance also uses it to notice a restart made
  // by an event.
  fresh_ = true;
  return true;
}

bool Animation::Play() {
  AddListed();
  if (!clip) {
    Log::Warning("Animation on '" + gameObject()->Name() + "' has no default clip");
    return false;
  }
  // Plays the clip field itself, whatever named_ holds under that name.
  return Start(clip, NameOf(*clip));
}

bool Animation::Play(std::string_view name) {
  AddListed();
  const Named* n = Find(name);
  if (!n) {
    Log::Warning("Animation on '" + gameObject()->Name() + "' has no clip '" + std::string(name) + "'");
    return false;
  }
  return Start(n->clip, n->name);
}

void Animation::Stop() {
  playing_.reset();
  playingName_.clear();
  time_ = 0;
}

void Animation::Stop(std::string_view name) {
  if (playing_ && playingName_ == name) Stop();
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playingName_ == name; }

void Animation::OnEnable() {
  Behaviour::OnEnable();
  AnimationSystem::Get().Add(this);
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  Behaviour::OnDisable();
  // playing_ and time_ are kept here, so without an automatic restart the clip carries on from the
  // same time once it is stepped again.
  if (auto* system = AnimationSystem::Find()) system->Remove(this);
}

void Animation::Advance(float deltaTime) {
  if (!playing_) return;
  // Holds the clip alive while its events run, since a handler may drop playing_.
  std::shared_ptr<AnimationClip> c = playing_;
  float from = time_;
  time_ += deltaTime;
  // Cleared before the events run, so if fresh_ is set afterwards a handler has called Play, even
  // for this same clip, and the new run must not be stopped below.
  bool fresh = std::exchange(fresh_, false);
  if (BoundClip* bound = bindings_.Get(c, gameObject())) bound->Sample(time_);
  Ptr<Animation> self(this);
  RaiseClipEvents(*c, gameObject(), from, time_, fresh);
  // A handler may have destroyed this component; no member may be touched after that.
  if (!self) return;
  // A clip that does not loop ends after its last frame (unless an event played another).
  if (playing_ == c && !fresh_ && !c->loop && time_ >= c->Length()) Stop();
}

}  // namespace engine
