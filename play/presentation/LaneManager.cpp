/*
 * Provides the scene nodes that notes are spawned under, creates the lane skin and sets the cutout
 * plane to the lane depth. Awake builds the note parents, so NoteParent returns null until it has
 * run. Initialize brings in the skin and applies the layout; a later change of the lane depth
 * reaches the plane only through another UpdateLayout.
 */
#include "play/presentation/LaneManager.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "masterdata/id/IDExtensions.h"
#include "masterdata/ids/NoteID.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(LaneManager, "LaneManager") {
  TW_FIELD(NoteParentsRoot);
  TW_FIELD(MeasureLineParent);
  TW_FIELD(CutoutPlane);
  TW_FIELD(LaneCamera);
  TW_FIELD(UICamera);
}

// The note parents and the lane skin are left out, as each instance builds its own in Awake and
// Initialize.
LaneManager::LaneManager(const LaneManager& other)
    : SingletonInScene<LaneManager>(other),
      NoteParentsRoot(other.NoteParentsRoot),
      MeasureLineParent(other.MeasureLineParent),
      CutoutPlane(other.CutoutPlane),
      LaneCamera(other.LaneCamera),
      UICamera(other.UICamera) {}

void LaneManager::OnCloned(const engine::CloneMap& map) {
  SingletonInScene<LaneManager>::OnCloned(map);
  engine::Retarget(NoteParentsRoot, map);
  engine::Retarget(MeasureLineParent, map);
  engine::Retarget(CutoutPlane, map);
  engine::Retarget(LaneCamera, map);
  engine::Retarget(UICamera, map);
}

void LaneManager::Awake() {
  SingletonInScene<LaneManager>::Awake();
  engine::Transform* root = NoteParentsRoot ? NoteParentsRoot.Get() : transform();
  NoteParents.clear();
  // Parents are added in id order because NoteParent uses the id as index: with 5 kinds, ids 0 to
  // 4 find a parent, while -1 and 5 give null.
  for (int i = 0; i < ID::NoteID::Count(); ++i)
    NoteParents.emplace_back(engine::GameObject::Create(ID::NoteID(i).EnumName(), root)->transform());
  if (!MeasureLineParent) MeasureLineParent = engine::GameObject::Create("MeasureLine", root)->transform();
}

void LaneManager::Start() {
  SingletonInScene<LaneManager>::Start();
  ReactivateUICamera();
}

engine::Transform* LaneManager::NoteParent(int noteID) const {
  if (noteID < 0 || noteID >= static_cast<int>(NoteParents.size())) return nullptr;
  return NoteParents[static_cast<size_t>(noteID)].Get();
}

// Leaves the camera object active even if it was inactive before.
void LaneManager::ReactivateUICamera() {
  if (!UICamera) return;
  engine::GameObject* camera = UICamera->gameObject();
  camera->SetActive(false);
  camera->SetActive(true);
}

void LaneManager::Initialize(const ::PlaySkin& skin) {
  _lane = ID::IDExtensions::AssetInstantiate<NoteLaneBase>(skin.LaneSkinID, transform());
  LaneObjectRoot = _lane ? _lane->transform() : nullptr;
  UpdateLayout();
}

void LaneManager::UpdateLayout() {
  if (!CutoutPlane) return;
  engine::Transform* plane = CutoutPlane->transform();
  engine::Vector3 p = plane->LocalPosition();
  // SlideNoteVertex hides its markers from this same depth on.
  p.z = SO::LaneSO::Ins()->Depth;
  plane->SetLocalPosition(p);
}
