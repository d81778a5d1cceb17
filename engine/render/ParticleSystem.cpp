/*
 * Simulates particles on the CPU and draws each as a square facing the camera. Play and Emit add
 * particles through EmitOne, Simulate moves, ages and removes them and then emits new ones, and
 * Draw only reads the result. playing_ covers the whole run until the last particle is gone, while
 * emitting_ covers only the part that creates new ones. Positions and velocities are in local or
 * world space according to simulationSpace, so code that reads them has to check it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

// Lists the same settings that the copy constructor copies; the running state and onFinished are
// in neither.
TW_DEFINE_TYPE(ParticleSystem, "engine.ParticleSystem") {
  TW_FIELD(duration);
  TW_FIELD(looping);
  TW_FIELD(playOnAwake);
  TW_FIELD(startLifetime);
  TW_FIELD(startSpeed);
  TW_FIELD(startSize);
  TW_FIELD(endSize);
  TW_FIELD(startColor);
  TW_FIELD(endColor);
  TW_FIELD(gravityModifier);
  TW_FIELD(rateOverTime);
  TW_FIELD(burstCount);
  TW_FIELD(maxParticles);
  TW_FIELD(shapeAngle);
  TW_FIELD(shapeRadius);
  TW_FIELD(simulationSpace);
  TW_FIELD(randomSeed);
  TW_FIELD(texture);
}

// Copies the settings only. Particles, clock, random state and flags keep their initial values and
// onFinished starts empty, so the copy can play on its own first enable. A new setting has to be
// added to this list by hand, or copies silently get its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      duration(other.duration),
      looping(other.looping),
      playOnAwake(other.playOnAwake),
      startLifetime(other.startLifetime),
      startSpeed(other.startSpeed),
      startSize(other.startSize),
      endSize(other.endSize),
      startColor(other.startColor),
      endColor(other.endColor),
      gravityModifier(other.gravityModifier),
      rateOverTime(other.rateOverTime),
      burstCount(other.burstCount),
      maxParticles(other.maxParticles),
      shapeAngle(other.shapeAngle),
      shapeRadius(other.shapeRadius),
      simulationSpace(other.simulationSpace),
      randomSeed(other.randomSeed),
      texture(other.texture) {}

float ParticleSystem::Random01() {
  // xorshift32: the same sequence on every platform.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits divided by 2^24 fit a float exactly, so the result is at least 0 and below 1.
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Plays on the first enable only; disabling and enabling again does not restart the system.
  if (playOnAwake && !playedOnAwake_) {
    playedOnAwake_ = true;
    Play();
  }
}

void ParticleSystem::Play() {
  if (!playing_) {
    // Xorshift never leaves state 0, so a seed of 0 is replaced by 1. The reset is skipped while a
    // run is still going, so Play after Stop resumes emission with the same clock and random
    // sequence.
    rng_ = randomSeed != 0 ? randomSeed : 1;
    time_ = 0;
    emitCarry_ = 0;
  }
  // Set before the burst: Emit on a system that is not playing treats the particles as emitted by
  // hand and turns emitting_ off.
  playing_ = emitting_ = true;
  finishedSent_ = false;
  if (time_ == 0 && burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  // The square root spreads points evenly over the disc: a random 0.25 gives half the radius, and
  // that inner disc holds a quarter of the area. The order of the Random01 calls is part of what
  // makes a seed repeatable.
  float a = Random01() * 6.2831853f, r = shapeRadius * std::sqrt(Random01());
  Vector3 local(std::cos(a) * r, 0, std::sin(a) * r);
  float spread = glm::radians(shapeAngle) * Random01();
  float around = Random01() * 6.2831853f;
  Vector3 dir(std::sin(spread) * std::cos(around), std::cos(spread), std::sin(spread) * std::sin(around));
  if (simulationSpace == ParticleSimulationSpace::World) {
    p.position = transform()->TransformPoint(local);
    p.velocity = transform()->TransformDirection(dir) * startSpeed;
  } else {
    p.position = local;
    p.velocity = dir * startSpeed;
  }
  // Kept above zero because Draw divides the age by it.
  p.lifetime = std::max(1e-4f, startLifetime);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  if (count > 0 && !playing_) {
    // Particles emitted by hand still live and finish.
    playing_ = true;
    emitting_ = false;
    finishedSent_ = false;
  }
}

void ParticleSystem::Update() {
  Renderer::Update();
  Simulate(engine::Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
  // A negative step counts as 0, so time cannot run backwards.
  if (dt < 0) dt = 0;
  Vector3 gravity(0, -9.81f * gravityModifier, 0);
  // Turned into the object's space, so that local particles still fall along world -y when the
  // object is rotated.
  if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Dead particles go before emission, which frees room under maxParticles for new ones in the
  // same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    float before = time_;
    time_ += dt;
    if (rateOverTime > 0) {
      // Without looping, only the time up to duration counts: a step from 4.9 to 5.1 with duration
      // 5 emits for 0.1 seconds.
      float until = looping ? time_ : std::min(time_, duration);
      // The fraction is carried over, so low rates work at short steps. At 10 per second and steps
      // of 0.25, the first gives 2.5, emits 2 and keeps 0.5; the next reaches 3 and emits 3.
      emitCarry_ += std::max(0.0f, until - before) * rateOverTime;
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      for (int i = 0; i < n; ++i) EmitOne();
    }
    if (time_ >= duration && duration > 0) {
      if (looping) {
        // Keeps the overshoot, so cycles do not drift: 5.2 with duration 5 becomes 0.2. A step
        // longer than several cycles still gives one burst.
        time_ = std::fmod(time_, duration);
        if (burstCount > 0) Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) {
    // Both flags change before the handlers run, so a handler that calls Play starts a fresh run
    // that is not overwritten afterwards.
    playing_ = false;
    if (!finishedSent_) {
      finishedSent_ = true;
      RunGuarded([this] { onFinished.Invoke(); });
    }
  }
}

Bounds ParticleSystem::GetBounds() const {
  // With no particles, the box is a point at the object's position.
  if (particles_.empty()) return Bounds(transform()->Position(), Vector3(0));
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  auto world = [&](const Particle& p) { return local ? transform()->TransformPoint(p.position) : p.position; };
  Bounds b(world(particles_[0]), Vector3(0));
  for (const Particle& p : particles_) b.Encapsulate(world(p));
  return b;
}

void ParticleSystem::Draw(const Camera& camera, DrawList& list) {
  if (particles_.empty()) return;
  const Material* mat = ActiveMaterial();
  // The system's own texture wins over the material's, but the material's colour still tints the
  // particles.
  const Texture* tex = texture ? texture.get() : (mat ? mat->mainTexture.get() : nullptr);
  Color tint = mat ? mat->color : Color::White();
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  bool local = simulationSpace == ParticleSimulationSpace::Local;
  Vector3 right = camera.transform()->Right();
  BeginItem(list, tex);
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    float size = startSize + (endSize - startSize) * t;
    Color32 c = ToColor32(LerpUnclamped(startColor, endColor, t) * tint);
    Vector3 world = local ? Vector3(m * Vector4(p.position, 1)) : p.position;
    Vector3 s0 = camera.WorldToScreenPoint(world);
    if (s0.z <= 0) continue;  // behind the camera
    // Projects a point half a size along the camera's right axis to get the half width in pixels,
    // so particles shrink with distance under a perspective camera.
    Vector3 s1 = camera.WorldToScreenPoint(world + right * (size * 0.5f));
    float h = std::abs(s1.x - s0.x) + std::abs(s1.y - s0.y);
    list.AddQuad({{s0.x - h, s0.y - h}, c, {0, 0}}, {{s0.x + h, s0.y - h}, c, {1, 0}}, {{s0.x + h, s0.y + h}, c, {1, 1}},
                 {{s0.x - h, s0.y + h}, c, {0, 1}});
  }
}

}  // namespace engine
