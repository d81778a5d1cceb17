#pragma once
// LaneManager: the play field. It builds the lane object of the play's lane
// skin, places the cut-out plane at the lanes' far end and hands out the
// parents under which the note and measure-line players put their objects.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "flow/scene/PlaySkin.h"
#include "framework/statemachine/SingletonInScene.h"
#include "play/lane/LaneCamera.h"
#include "play/presentation/NoteLaneBase.h"

class LaneManager : public SingletonInScene<LaneManager> {
  TW_TYPE(LaneManager, SingletonInScene<LaneManager>)
 public:
  LaneManager() = default;
  // A copy makes its own note parents when it wakes.
  LaneManager(const LaneManager& other);

  // By note kind (Tap 0, Slide 1, Flick 2); made when the object wakes.
  std::vector<engine::Ptr<engine::Transform>> NoteParents;
  engine::Ptr<engine::Transform> NoteParentsRoot;
  engine::Ptr<engine::Transform> MeasureLineParent;
  engine::Ptr<engine::GameObject> CutoutPlane;
  engine::Ptr<::LaneCamera> LaneCamera;
  engine::Ptr<engine::Camera> UICamera;
  engine::Ptr<engine::Transform> LaneObjectRoot;

  NoteLaneBase* Lane() const { return _lane.Get(); }
  // None without a lane.
  JudgeLineBase* JudgeLine() const { return _lane ? _lane->JudgeLine.Get() : nullptr; }
  engine::Transform* NoteParent(int noteID) const;

  // Once per play scene: the skin's lane object under this object.
  void Initialize(const ::PlaySkin& skin);
  void UpdateLayout();
  // The head-up display's camera, deactivated and reactivated.
  void ReactivateUICamera();

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<NoteLaneBase> _lane;
};
