#pragma once
// A small particle system: particles leave the object's origin (within
// shapeRadius) along its local up axis, spread over a cone of shapeAngle
// degrees, live startLifetime seconds, fall with gravity, and blend from
// their start to their end colour and size. Emission runs for `duration`
// seconds (again and again when looping); onFinished fires once the system
// stopped emitting and its last particle died. Random numbers come from
// randomSeed, so a run repeats exactly.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

TW_ENUM(ParticleSimulationSpace, Local, World)

class ParticleSystem : public Renderer {
  TW_TYPE(ParticleSystem, Renderer)
 public:
  struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
  };

  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& other);

  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  float endSize = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  float gravityModifier = 0.0f;  // times 9.81 units/s² downwards (world -y)
  float rateOverTime = 10.0f;    // particles per second
  int burstCount = 0;            // emitted at the start of each cycle
  int maxParticles = 1000;
  float shapeAngle = 25.0f;
  float shapeRadius = 0.0f;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  std::uint32_t randomSeed = 1;
  std::shared_ptr<Texture> texture;  // none: the material's, else a square

  Event<> onFinished;

  void Play();
  // Stops emitting; with clear, removes the living particles too.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  // Advances by dt seconds (the per-frame step calls it with the frame time).
  void Simulate(float dt);

  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsStopped() const { return !playing_ && particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  float PlaybackTime() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  Bounds GetBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float Random01();
  void EmitOne();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool finishedSent_ = true;
  bool playedOnAwake_ = false;
  float time_ = 0;
  float emitCarry_ = 0;
  std::uint32_t rng_ = 1;
};

}  // namespace engine
