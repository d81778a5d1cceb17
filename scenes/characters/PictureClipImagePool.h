#pragma once
// PictureClipImagePool: a pool of layered picture views, copies of Original
// made under Parent; a returned view goes back under Parent, switched off.
#include "engine/core/ObjectPool.h"
#include "engine/core/Ptr.h"
#include "scenes/characters/PictureClipImage.h"

class PictureClipImagePool : public engine::ObjectPool<PictureClipImage> {
 public:
  PictureClipImagePool(PictureClipImage* original, engine::Transform* parent) : Original(original), Parent(parent) {}

  engine::Ptr<PictureClipImage> Original;
  engine::Ptr<engine::Transform> Parent;

 protected:
  PictureClipImage* CreateInstance() override {
    return Original ? engine::Instantiate(*Original, Parent.Get()) : nullptr;
  }
  void OnBeforeReturn(PictureClipImage* instance) override {
    instance->transform()->SetParent(Parent.Get(), false);
    engine::ObjectPool<PictureClipImage>::OnBeforeReturn(instance);
  }
};
