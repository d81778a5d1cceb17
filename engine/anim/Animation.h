#pragma once
// Plays clips by name on its object: AddClip, Play, Stop. One clip plays at a
// time; a clip that does not loop stops after its last frame. Events of the
// clip are raised as it plays. With playAutomatically the default clip starts
// whenever the object is enabled.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Behaviour {
  TW_TYPE(Animation, Behaviour)
 public:
  Animation() = default;
  Animation(const Animation& other);

  std::shared_ptr<AnimationClip> clip;  // the default clip
  // Clips known from the start, each under its name (its address when unnamed).
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;

  // Adds the clip under newName (replacing a clip of that name).
  void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName);
  void RemoveClip(std::string_view name);
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  int GetClipCount() const;

  // Starts the clip from its beginning; false (logged) when there is none.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  // Seconds the current clip has played.
  float PlayedTime() const { return time_; }

  // One animation step of deltaTime seconds (the animate phase calls it).
  void Advance(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Named {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
  };
  void AddListed();
  const Named* Find(std::string_view name) const;
  bool Start(const std::shared_ptr<AnimationClip>& c, const std::string& name);

  std::vector<Named> named_;
  bool listed_ = false;
  std::shared_ptr<AnimationClip> playing_;
  std::string playingName_;
  float time_ = 0;
  bool fresh_ = false;
  ClipBindings bindings_;
};

}  // namespace engine
