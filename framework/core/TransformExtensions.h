/*
 * Declares static helpers for scene objects and a lazy sequence that walks a hierarchy. The
 * helpers keep no state between calls apart from one scratch buffer, so they can be called in any
 * order. GetAllHierarchy returns a HierarchySequence by value; its iterators point back into it
 * and ask it for items by index, which makes it fill its list on demand.
 */
#pragma once
// Active flags, positions, sizes, paths, cameras and destruction of scene
// objects. Setters on a plain transform always write; setters on a rect
// transform write only when the value changes, so an unchanged value marks
// no layout dirty. Absent objects raise NullReferenceException.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
// Names are enough here because these types appear only as pointers; code that uses their members
// includes their own headers.
class Behaviour;
class Camera;
class Graphic;
class RectTransform;
class Transform;
}  // namespace engine

// root first, then root and every descendant in depth-first order (so root
// comes twice); the descendants are listed when the second item is reached.
class HierarchySequence {
 public:
  // A position in the sequence: a pointer to it and an index. The sequence must outlive its
  // iterators and stay in place, as a copy of it would not be what they point to.
  class iterator {
   public:
    using value_type = engine::Transform*;
    using difference_type = std::ptrdiff_t;
    // Without a sequence the iterator counts as the end, which is how end() can be made without
    // knowing the length.
    iterator() = default;
    iterator(HierarchySequence* seq, size_t index) : seq_(seq), index_(index) {}
    engine::Transform* operator*() const { return seq_->At(index_); }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++index_;
      return old;
    }
    // Two ended iterators are equal whatever their indexes. Comparing with end() asks Has for the
    // current index, so the comparison at index 1 is what triggers the listing.
    bool operator==(const iterator& o) const { return AtEnd() == o.AtEnd() && (AtEnd() || index_ == o.index_); }

   private:
    bool AtEnd() const { return !seq_ || !seq_->Has(index_); }
    HierarchySequence* seq_ = nullptr;
    size_t index_ = 0;
  };

  HierarchySequence(engine::Transform* root, bool includeInactive) : root_(root), includeInactive_(includeInactive) {}
  iterator begin() { return {this, 0}; }
  iterator end() { return {}; }

 private:
  friend class iterator;
  // Not const, since it may fill rest_; iterators therefore hold a pointer to a mutable sequence.
  bool Has(size_t i);
  engine::Transform* At(size_t i);
  engine::Transform* root_;
  bool includeInactive_;
  // Kept apart from rest_ so that an empty result is not listed again.
  bool listed_ = false;
  // Plain pointers taken at one moment: objects added later are missed, and ones destroyed later
  // are not removed.
  std::vector<engine::Transform*> rest_;
};

class TransformExtensions {
 public:
  static void SetActiveSelf(engine::GameObject* obj, bool isActive);
  static void Reactivate(engine::GameObject* obj, bool isActive);
  static void SetEnableSelf(engine::Behaviour* obj, bool isActive);

  static void SetPositionX(engine::Transform* transform, float value);
  static void SetPositionY(engine::Transform* transform, float value);
  static void SetPositionZ(engine::Transform* transform, float value);
  static void SetLPositionX(engine::Transform* transform, float value);
  static void SetLPositionY(engine::Transform* transform, float value);
  static void SetLPositionZ(engine::Transform* transform, float value);

  // This form leaves depth alone, while the Vector2 form sets z to 0 when it writes.
  static void SetPosition(engine::RectTransform* transform, float x, float y);
  static void SetPosition(engine::RectTransform* transform, engine::Vector2 pos);
  static void SetPositionX(engine::RectTransform* transform, float value);
  static void SetPositionY(engine::RectTransform* transform, float value);
  static void SetPositionZ(engine::RectTransform* transform, float value);
  static void SetLPositionX(engine::RectTransform* transform, float value);
  static void SetLPositionY(engine::RectTransform* transform, float value);
  static void SetLPositionZ(engine::RectTransform* transform, float value);
  // Works on the anchored position, which is relative to the anchors, while the L forms use the
  // local position.
  static void SetAPositionX(engine::RectTransform* transform, float value);
  static void SetAPositionY(engine::RectTransform* transform, float value);
  static void SetSize(engine::RectTransform* transform, engine::Vector2 size);
  static void SetSize(engine::RectTransform* transform, float x, float y);
  static void SetSizeX(engine::RectTransform* transform, float value);
  static void SetSizeY(engine::RectTransform* transform, float value);
  static void SetLocalPosition(engine::RectTransform* transform, engine::Vector2 pos);
  static void SetLocalPosition(engine::Graphic* ui, engine::Vector2 pos);
  static void SetSizeDelta(engine::Graphic* ui, float x, float y);
  static bool IsOnMouse(engine::RectTransform* transform);

  static std::string GetFullPath(engine::Transform* transform, bool assignSceneName = false);
  // The first name in path is the scene's, so a path made by GetFullPath fits only with
  // assignSceneName set.
  static engine::Transform* FindTransformFromScenePath(const std::string& path, bool failFindObject = false,
                                                       bool lastPrefixSeacrh = false);
  static int GetHierarchyDepth(engine::Transform* t);
  static HierarchySequence GetAllHierarchy(engine::Transform* root, bool includeInactive = false);

  // Here and in the two below, the first argument is changed and the second is only read.
  static void Sync(engine::RectTransform* transform, engine::RectTransform* original);
  static void SyncHeight(engine::RectTransform* transform, engine::RectTransform* original);
  static void SyncWidth(engine::RectTransform* transform, engine::RectTransform* original);

  static float GetFrustumHeight(engine::Camera* camera, float dist);
  static engine::Vector2 GetCllippingPlane(engine::Camera* camera, float dist);
  static void SetVerticalProjectionMatrix(engine::Camera* camera, float tanDownward);

  static void DestroyAllChilds(engine::Transform* t);
  static void DestroyAllChilds(engine::Behaviour* t);
  // T needs a gameObject() and must be a complete type where this is called. Entries that are no
  // longer alive are skipped, but the list ends up empty either way. Whole game objects are
  // destroyed, not just the listed components.
  template <class T>
  static void DestroyAll(std::vector<T*>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (engine::IsAlive(*it)) engine::Object::Destroy((*it)->gameObject());
    list.clear();
  }

  static bool IsStretchX(engine::RectTransform* t);
  static bool IsStretchY(engine::RectTransform* t);
  // The result goes into rect, whose earlier value is overwritten.
  static void GetScreenRect(engine::RectTransform* self, engine::Rect& rect);

 private:
  // Scratch corners of GetScreenRect, reused by every call.
  static engine::Vector3 _corners[4];
};
