/*
 * Clones markers from the template and tracks those out on rent by pointer, which is what
 * RentCount counts. Original must be set before the pool has to create a marker, or CreateInstance
 * throws.
 */
#include "play/notes/SlideVertexPool.h"

#include "engine/core/Exceptions.h"

namespace Score::Objects {

SlideNoteVertex* SlideVertexPool::CreateInstance() {
  SlideNoteVertex* original = Original.Get();
  if (!original) throw engine::NullReferenceException("the vertex pool has no original to clone");
  return engine::Instantiate(*original, Parent.Get());
}

void SlideVertexPool::OnBeforeRent(SlideNoteVertex* instance) {
  engine::ObjectPool<SlideNoteVertex>::OnBeforeRent(instance);
  _rented.insert(instance);
}

void SlideVertexPool::OnBeforeReturn(SlideNoteVertex* instance) {
  if (Parent) instance->transform()->SetParent(Parent.Get(), false);
  engine::ObjectPool<SlideNoteVertex>::OnBeforeReturn(instance);
  // Erasing a pointer that is not in the set changes nothing.
  _rented.erase(instance);
}

}  // namespace Score::Objects
