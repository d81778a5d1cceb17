/*
 * Fits the animated background to the lane camera every frame, so changes to the camera or the
 * skeleton's size are picked up without a separate call. The intermediate results stay in members.
 */
#include "play/stage/BackGroundSpineObject.h"

#include "engine/core/TypeInfo.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Retarget.h"
#include "framework/core/TransformExtensions.h"
#include "masterdata/settings/LaneSO.h"

TW_DEFINE_TYPE(BackGroundSpineObject, "BackGroundSpineObject") {
  TW_FIELD(Animation);
  TW_FIELD(Renderer);
  TW_FIELD(ReferenceAnchor);
  TW_FIELD(SkeltonSize);
  TW_FIELD(UpAnchor);
  TW_FIELD(Multi);
}

void BackGroundSpineObject::Update() {
  engine::Behaviour::Update();
  UpateLayoutImpl(Renderer.Get());
}

void BackGroundSpineObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Animation, map);
  engine::Retarget(Renderer, map);
}

void BackGroundSpineObject::UpateLayoutImpl(engine::Renderer* renderer, float /*adjust*/) {
  engine::Camera* camera = SO::LaneSO::Ins()->LaneCamera.Get();
  FrameSkeletonAnimation* animation = Animation.Get();
  // HasSkeleton also guarantees a height above zero, which the division below relies on.
  if (!camera || !renderer || !animation || !animation->HasSkeleton()) return;
  SkeltonSize = {animation->Width, animation->Height};
  engine::Transform& node = *renderer->transform();
  planeSize = TransformExtensions::GetCllippingPlane(camera, node.Position().z - camera->transform()->Position().z);
  // A view 30 high, a skeleton 1000 high and Multi 1.5 give a scale of 0.045.
  size = planeSize.y / SkeltonSize.y * Multi;
  scaledSize = SkeltonSize * size;
  node.SetLocalScale({size, size, 0.0f});
  screen = {1920.0f, 1080.0f};
  screenScale = screen / planeSize;
  // The x offset grows with the scale, -86.4 at 0.045, while z is kept so the next frame measures
  // the same depth.
  node.SetPosition({-1920.0f * size, UpAnchor, node.Position().z});
}
