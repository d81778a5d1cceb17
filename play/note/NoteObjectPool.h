#pragma once
// NoteObjectPool: the pool of one kind of note object, with the list of the
// objects rented now (so judgement walks only the active notes). Idle
// objects, preloaded or returned, are handed out before new ones are made.
#include <algorithm>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"

namespace Score::Player {

template <class TObject>
class NoteObjectPool : public engine::ObjectPool<TObject> {
 public:
  engine::Ptr<TObject> Original;
  engine::Ptr<engine::Transform> Parent;
  std::vector<TObject*> RentObjects;

  void Initialize(TObject* original, engine::Transform* parent, int capacity) {
    Original = original;
    Parent = parent;
    RentObjects.clear();
    RentObjects.reserve(static_cast<size_t>(std::max(capacity, 0)));
  }

 protected:
  TObject* CreateInstance() override {
    TObject* original = Original.Get();
    if (!original) throw engine::NullReferenceException("the note pool has no original to clone");
    return engine::Instantiate(*original, Parent.Get());
  }
  void OnBeforeRent(TObject* instance) override {
    engine::ObjectPool<TObject>::OnBeforeRent(instance);
    RentObjects.push_back(instance);
  }
  void OnBeforeReturn(TObject* instance) override {
    engine::ObjectPool<TObject>::OnBeforeReturn(instance);
    auto it = std::find(RentObjects.begin(), RentObjects.end(), instance);
    if (it != RentObjects.end()) RentObjects.erase(it);
  }
};

}  // namespace Score::Player
