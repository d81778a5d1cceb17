#pragma once
// The scene and object runtime: owns every object, runs the frame.
//
// A frame runs: input poll; start hooks of new behaviours; fixed update;
// update hooks in creation order; routines resume; animators and tweens;
// late update hooks; drawing; deferred destroys.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;
class Object;
class SceneManager;

struct RuntimeOptions {
  bool headless = true;
  // Advance exactly frameDelta per frame instead of reading the wall clock.
  bool virtualClock = true;
  float frameDelta = 1.0f / 60.0f;
};

enum class FramePhase { InputPoll, Animate, Render, EndOfFrame };

// Per-runtime state of an engine module (input, drawing, audio ...).
class RuntimeService {
 public:
  virtual ~RuntimeService() = default;
};

struct RunningRoutine;

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* Current();
  // The game is running (a runtime exists and has not begun shutting down).
  static bool IsPlaying();

  void Step();
  void Run(int frames);

  const RuntimeOptions& Options() const { return options_; }
  void SetFrameDelta(float seconds) { options_.frameDelta = seconds; }
  Clock& GetClock() { return clock_; }
  SceneManager& Scenes() { return *scenes_; }

  int AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(int id);

  void Quit(int exitCode = 0);
  bool IsQuitRequested() const { return quit_; }
  int ExitCode() const { return exitCode_; }
  void SendApplicationPause(bool paused);

  // A module's per-runtime state, created on first use, destroyed after every object.
  template <class S>
  S& Service();
  template <class S>
  S* FindService() const;

  // Components in creation order (entries are none once destroyed).
  const std::vector<Component*>& AllComponents() const { return components_; }
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  // The owner of each routine still running (one entry a routine; owners
  // destroyed since are left out, their routines end with them).
  std::vector<const Behaviour*> RunningRoutineOwners() const;

  // While a batch is open, Awake/OnEnable of new components wait for its end.
  void BeginActivationBatch() { ++batchDepth_; }
  void EndActivationBatch();

  // Engine internals.
  void RegisterObject(std::unique_ptr<GameObject> go);
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);
  void ReleaseObject(GameObject* go);
  void Bury(std::unique_ptr<Component> c);
  void QueueDestroy(Object* o);
  void QueueActivation(GameObject* root);
  bool InActivationBatch() const { return batchDepth_ > 0; }
  std::shared_ptr<RunningRoutine> StartRoutine(Behaviour* owner, Routine routine);
  void StopRoutines(const Behaviour* owner);

 private:
  void RunStartHooks();
  void RunFixedUpdates();
  void RunUpdates(bool late);
  void RunRoutines();
  void RunPhase(FramePhase phase);
  void ProcessDestroys();
  void Compact();
  static void StepRoutine(RunningRoutine& r, const Clock& clock);

  RuntimeOptions options_;
  Clock clock_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<Component*> components_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Object*> destroyQueue_;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  std::vector<std::pair<int, std::pair<FramePhase, std::function<void()>>>> hooks_;
  std::vector<std::pair<std::type_index, std::unique_ptr<RuntimeService>>> services_;
  std::vector<GameObject*> pendingActivation_;
  int batchDepth_ = 0;
  int nextHookId_ = 1;
  bool quit_ = false;
  int exitCode_ = 0;
  bool shuttingDown_ = false;
  double wallStart_ = 0;
  double lastWall_ = 0;
  bool compactNeeded_ = false;
};

// A routine running on a behaviour through the engine's scheduler.
struct RunningRoutine {
  Behaviour* owner = nullptr;
  std::shared_ptr<const bool> ownerLife;
  std::vector<Routine> stack;
  // Current wait: a seconds wait (until the scaled clock reaches resumeAt) or a custom one.
  float resumeAt = -1;
  std::shared_ptr<CustomYieldInstruction> custom;
  bool finished = false;
};

template <class S>
S& Runtime::Service() {
  if (S* s = FindService<S>()) return *s;
  auto owned = std::make_unique<S>(*this);
  S* raw = owned.get();
  services_.emplace_back(std::type_index(typeid(S)), std::move(owned));
  return *raw;
}

template <class S>
S* Runtime::FindService() const {
  for (auto& [type, s] : services_)
    if (type == std::type_index(typeid(S))) return static_cast<S*>(s.get());
  return nullptr;
}

// RAII form of BeginActivationBatch/EndActivationBatch.
class ActivationBatch {
 public:
  ActivationBatch();
  ~ActivationBatch();
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
