/*
 * Gathers a frame's triangles into shared vertex, index and clip arrays, with items that refer to
 * their own ranges by offset. Begin opens an item and the adding and setting calls act on the last
 * one, so everything for an item must come before the next Begin. Sort reorders the items alone,
 * so it belongs after all adding: from then on the last item is the last drawn, not the last
 * begun.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Clear() {
  items_.clear();
  vertices_.clear();
  indices_.clear();
  clips_.clear();
  sequence_ = 0;
}

// The returned reference holds only until the next Begin, since the item vector may move as it
// grows.
DrawItem& DrawList::Begin(const Texture* texture, BlendMode blend, int layer, int queue, int order) {
  End();
  DrawItem item;
  item.texture = texture;
  item.blend = blend;
  item.layer = layer;
  item.queue = queue;
  item.order = order;
  item.sequence = sequence_++;
  item.firstVertex = static_cast<int>(vertices_.size());
  item.firstIndex = static_cast<int>(indices_.size());
  items_.push_back(item);
  return items_.back();
}

void DrawList::AddVertex(const DrawVertex& v) {
  vertices_.push_back(v);
  if (!items_.empty()) ++items_.back().vertexCount;
}

void DrawList::AddTriangle(int a, int b, int c) {
  if (items_.empty()) return;
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  items_.back().indexCount += 3;
}

void DrawList::AddQuad(const DrawVertex& v0, const DrawVertex& v1, const DrawVertex& v2, const DrawVertex& v3) {
  if (items_.empty()) return;
  // Indices count from the item's first vertex, so an item's second quad has base 4 and adds 4, 5,
  // 6 and 6, 7, 4.
  int base = items_.back().vertexCount;
  AddVertex(v0);
  AddVertex(v1);
  AddVertex(v2);
  AddVertex(v3);
  AddTriangle(base, base + 1, base + 2);
  AddTriangle(base + 2, base + 3, base);
}

void DrawList::SetClip(const Rect& r) {
  if (items_.empty()) return;
  clips_.push_back(r);
  // A later call appends another rectangle and the item points to the newest.
  items_.back().clip = static_cast<int>(clips_.size()) - 1;
}

void DrawList::SetStencil(const StencilState& st) {
  if (items_.empty()) return;
  items_.back().stencil = st;
}

void DrawList::SetMaskClip(const Rect& r) {
  if (items_.empty()) return;
  clips_.push_back(r);
  items_.back().maskClip = static_cast<int>(clips_.size()) - 1;
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the width becomes 0 instead of -10.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Builds a new clip list while reading the old one, giving every item its own entry, so stored
// indices are rewritten as it goes. Mask boxes are carried over without being cut by r.
void DrawList::ClipAll(const Rect& r) {
  End();
  std::vector<Rect> next;
  next.reserve(items_.size());
  for (auto& item : items_) {
    next.push_back(item.clip >= 0 ? Intersect(r, clips_[static_cast<size_t>(item.clip)]) : r);
    item.clip = static_cast<int>(next.size()) - 1;
    if (item.maskClip >= 0) {
      next.push_back(clips_[static_cast<size_t>(item.maskClip)]);
      item.maskClip = static_cast<int>(next.size()) - 1;
    }
  }
  clips_ = std::move(next);
}

void DrawList::End() {
  if (items_.empty()) return;
  DrawItem& last = items_.back();
  // Begin calls End first, so only the last item can lack triangles. Its vertices sit at the tail
  // of the array, which is why cutting back to firstVertex harms no other item.
  if (last.indexCount == 0) {
    vertices_.resize(static_cast<size_t>(last.firstVertex));
    indices_.resize(static_cast<size_t>(last.firstIndex));
    items_.pop_back();
  }
}

void DrawList::Sort() {
  // Must run before sorting, while the last item is still the one begun last.
  End();
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
