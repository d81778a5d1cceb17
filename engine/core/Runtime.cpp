/*
 * Drives the frame loop and keeps the registries of objects, components, behaviours and routines
 * that it walks. Hooks run from these loops may create or destroy things, so removal happens in
 * stages: a component's slot is set to null, a released object moves to a graveyard, a routine is
 * marked finished, and Compact clears all of these at the end of the frame. Objects and components
 * store their own registry index, which has to be updated whenever an entry moves.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(options) {
  if (g_current) throw InvalidOperationException("only one runtime may run at a time");
  // Set before the scene manager is built, so Runtime::Current() already answers during its
  // construction.
  g_current = this;
  scenes_ = std::make_unique<SceneManager>(*this);
  wallStart_ = lastWall_ = WallSeconds();
}

Runtime::~Runtime() {
  // Set first, so IsPlaying() is false for hooks that run during teardown, while Current() still
  // returns this runtime until the last line.
  shuttingDown_ = true;
  scenes_->DestroyAll();
  ProcessDestroys();
  routines_.clear();
  Compact();
  objects_.clear();
  // Modules go last, newest first: object hooks may still have used them.
  while (!services_.empty()) services_.pop_back();
  scenes_.reset();
  g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

bool Runtime::IsPlaying() { return g_current && !g_current->shuttingDown_; }

void Runtime::Run(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) Step();
}

void Runtime::Step() {
  double now = WallSeconds();
  // The virtual clock ignores real time, so every frame advances by the same frameDelta however
  // long it took.
  float delta = options_.virtualClock ? options_.frameDelta : static_cast<float>(now - lastWall_);
  lastWall_ = now;
  clock_.Advance(delta);
  if (!options_.virtualClock) clock_.realtime = now - wallStart_;

  RunPhase(FramePhase::InputPoll);
  RunStartHooks();
  RunFixedUpdates();
  RunUpdates(false);
  RunRoutines();
  RunPhase(FramePhase::Animate);
  RunUpdates(true);
  RunPhase(FramePhase::Render);
  RunPhase(FramePhase::EndOfFrame);
  ProcessDestroys();
  Compact();

  if (!options_.virtualClock && clock_.targetFrameRate > 0) {
    // Measured from the start of this frame: at a target of 50, the frame ends 0.02 s after
    // lastWall_, and only what the work left of that is slept.
    double frameEnd = lastWall_ + 1.0 / clock_.targetFrameRate;
    double wait = frameEnd - WallSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
  int id = nextHookId_++;
  hooks_.push_back({id, {phase, std::move(hook)}});
  return id;
}

void Runtime::RemovePhaseHook(int id) {
  std::erase_if(hooks_, [id](auto& h) { return h.first == id; });
}

void Runtime::RunPhase(FramePhase phase) {
  // A copy, so a hook may add or remove hooks while the phase runs. Such changes show from the
  // next RunPhase on; a hook removed by an earlier one still runs this time.
  auto copy = hooks_;
  for (auto& [id, h] : copy)
    if (h.first == phase) RunGuarded(h.second);
}

void Runtime::RunStartHooks() {
  // The count is taken up front, so behaviours added by a start hook wait for the next frame.
  // Indexing stays valid if the vector grows, and destroyed entries read as null.
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->started_ && !b->destroyed_ && b->IsActiveAndEnabled()) b->DoStart();
  }
}

void Runtime::RunFixedUpdates() {
  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  // With a fixed step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
  // next frame.
  while (clock_.fixedAccumulator >= clock_.fixedDeltaTime && steps < 8) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    ++steps;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      if (b && b->started_ && !b->destroyed_ && b->IsActiveAndEnabled()) RunGuarded([b] { b->FixedUpdate(); });
    }
  }
  // At the cap of eight steps the backlog is dropped, so one long frame does not burden the
  // following ones.
  if (steps == 8) clock_.fixedAccumulator = 0;
}

void Runtime::RunUpdates(bool late) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b || !b->started_ || b->destroyed_ || !b->IsActiveAndEnabled()) continue;
    if (late)
      RunGuarded([b] { b->LateUpdate(); });
    else
      RunGuarded([b] { b->Update(); });
  }
}

void Runtime::SendApplicationPause(bool paused) {
  size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Tests awoken_, not started_, so a behaviour still waiting for its start hook is told too.
    if (b && b->awoken_ && !b->destroyed_ && b->IsActiveAndEnabled())
      RunGuarded([b, paused] { b->OnApplicationPause(paused); });
  }
}

void Runtime::Quit(int exitCode) {
  // Only Run checks this flag, between frames, so the current frame still completes.
  quit_ = true;
  exitCode_ = exitCode;
}

std::shared_ptr<RunningRoutine> Runtime::StartRoutine(Behaviour* owner, Routine routine) {
  auto r = std::make_shared<RunningRoutine>();
  r->owner = owner;
  r->ownerLife = owner->LifeToken();
  r->stack.push_back(std::move(routine));
  // Listed before its first step, so a routine that stops its owner's routines during that step is
  // found and marked. The step runs before this call returns.
  routines_.push_back(r);
  StepRoutine(*r, clock_);
  return r;
}

void Runtime::StopRoutines(const Behaviour* owner) {
  // Frames are dropped after the routine pass; a routine may be stopping itself.
  for (auto& r : routines_)
    if (r->owner == owner) r->finished = true;
}

// Advances one routine until it has to wait or ends. The stack holds nested routines with the
// innermost on top, and only the top one is stepped. An exception caught here finishes the whole
// stack, not just the routine that threw.
void Runtime::StepRoutine(RunningRoutine& r, const Clock& clock) {
  while (!r.finished) {
    if (r.stack.empty()) {
      r.finished = true;
      return;
    }
    if (r.custom) {
      if (r.custom->KeepWaiting()) return;
      r.custom.reset();
    }
    // A negative resumeAt means no seconds wait. A wait of 0.5 yielded at time 2 sets 2.5, and the
    // routine resumes in the first pass whose clock time is at least that.
    if (r.resumeAt >= 0) {
      if (clock.time < r.resumeAt) return;
      r.resumeAt = -1;
    }
    bool more = false;
    try {
      more = r.stack.back().MoveNext();
    } catch (const std::exception& e) {
      Log::Error(e.what());
      r.finished = true;
      return;
    }
    if (r.finished) return;  // stopped during its own step
    if (!more) {
      r.stack.pop_back();
      if (r.stack.empty()) r.finished = true;
      return;  // the routine below resumes next frame
    }
    const YieldValue& v = r.stack.back().Current();
    if (std::holds_alternative<Routine*>(v)) {
      Routine nested = r.stack.back().TakeNested();
      r.stack.push_back(std::move(nested));
      continue;  // a nested routine's first step runs at once
    }
    if (auto* c = std::get_if<std::shared_ptr<CustomYieldInstruction>>(&v)) {
      r.custom = *c;
      return;
    }
    if (auto* w = std::get_if<WaitForSeconds>(&v)) {
      r.resumeAt = clock.time + w->seconds;
      return;
    }
    return;
  }
}

void Runtime::RunRoutines() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    // Holds its own reference, since the step may start another routine and make routines_
    // reallocate.
    std::shared_ptr<RunningRoutine> r = routines_[i];
    if (r->finished) continue;
    if (!*r->ownerLife) {
      r->finished = true;
      continue;
    }
    StepRoutine(*r, clock_);
  }
}

std::vector<const Behaviour*> Runtime::RunningRoutineOwners() const {
  std::vector<const Behaviour*> owners;
  for (const auto& r : routines_)
    if (!r->finished && *r->ownerLife) owners.push_back(r->owner);
  return owners;
}

void Runtime::RegisterObject(std::unique_ptr<GameObject> go) {
  go->storeIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(std::move(go));
}

// Removes in constant time by moving the last object into the gap: releasing index 1 of four puts
// the object from index 3 there and updates its storeIndex_. The released object stays in memory
// until Compact, so code still running on it can return. A stale index or an object not stored
// here is ignored.
void Runtime::ReleaseObject(GameObject* go) {
  int i = go->storeIndex_;
  if (i < 0 || i >= static_cast<int>(objects_.size()) || objects_[static_cast<size_t>(i)].get() != go) return;
  std::unique_ptr<GameObject> owned = std::move(objects_[static_cast<size_t>(i)]);
  if (static_cast<size_t>(i) != objects_.size() - 1) {
    objects_[static_cast<size_t>(i)] = std::move(objects_.back());
    objects_[static_cast<size_t>(i)]->storeIndex_ = i;
  }
  objects_.pop_back();
  owned->storeIndex_ = -1;
  graveyard_.push_back(std::move(owned));
}

void Runtime::Bury(std::unique_ptr<Component> c) { componentGraveyard_.push_back(std::move(c)); }

void Runtime::RegisterComponent(Component* c) {
  c->registryIndex_ = static_cast<int>(components_.size());
  components_.push_back(c);
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    b->behaviourIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
  }
}

// Nulls the slots instead of erasing them, so loops in progress keep their positions and other
// components' indexes stay right until Compact.
void Runtime::UnregisterComponent(Component* c) {
  if (c->registryIndex_ >= 0 && c->registryIndex_ < static_cast<int>(components_.size()) &&
      components_[static_cast<size_t>(c->registryIndex_)] == c)
    components_[static_cast<size_t>(c->registryIndex_)] = nullptr;
  c->registryIndex_ = -1;
  if (auto* b = dynamic_cast<Behaviour*>(c)) {
    if (b->behaviourIndex_ >= 0 && b->behaviourIndex_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[static_cast<size_t>(b->behaviourIndex_)] == b)
      behaviours_[static_cast<size_t>(b->behaviourIndex_)] = nullptr;
    b->behaviourIndex_ = -1;
    StopRoutines(b);
  }
  compactNeeded_ = true;
}

void Runtime::QueueDestroy(Object* o) { destroyQueue_.push_back(o); }

void Runtime::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<std::pair<Object*, std::shared_ptr<const bool>>> batch;
    // Life tokens are collected before anything is destroyed, so an entry that died earlier in the
    // batch is skipped without touching its pointer. Destroys queued meanwhile form the next
    // batch.
    for (Object* o : destroyQueue_) batch.emplace_back(o, o->LifeToken());
    destroyQueue_.clear();
    for (auto& [o, life] : batch)
      if (*life) o->DestroyNow();
  }
}

void Runtime::QueueActivation(GameObject* go) { pendingActivation_.push_back(go); }

void Runtime::EndActivationBatch() {
  if (batchDepth_ <= 0) return;
  // Only the outermost batch activates. The depth is already zero by then, and objects queued
  // during activation are picked up by another round of the loop.
  if (--batchDepth_ > 0) return;
  while (!pendingActivation_.empty()) {
    std::vector<Ptr<GameObject>> batch(pendingActivation_.begin(), pendingActivation_.end());
    pendingActivation_.clear();
    for (auto& go : batch)
      if (go && go->ActiveInHierarchy()) go->ActivateComponents();
  }
}

// Frees what the frame retired, so it must not run while a loop is walking the registries. Live
// entries keep their order and are renumbered, because UnregisterComponent finds slots by the
// stored index.
void Runtime::Compact() {
  graveyard_.clear();
  componentGraveyard_.clear();
  std::erase_if(routines_, [](auto& r) { return r->finished; });
  if (!compactNeeded_) return;
  compactNeeded_ = false;
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = static_cast<int>(i);
  std::erase(behaviours_, nullptr);
  for (size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->behaviourIndex_ = static_cast<int>(i);
}

ActivationBatch::ActivationBatch() {
  if (Runtime* rt = Runtime::Current()) rt->BeginActivationBatch();
}

ActivationBatch::~ActivationBatch() {
  if (Runtime* rt = Runtime::Current()) rt->EndActivationBatch();
}

}  // namespace engine
