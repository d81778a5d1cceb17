#pragma once
// Layout rebuilds. A mark walks up from the element through parents that
// carry an enabled layout group and queues the topmost; queued roots are
// rebuilt in the render phase (and before pointer events are raycast).
namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Runs the full rebuild of the tree under layoutRoot at once.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Rebuilds every queued root (the render phase calls it).
  static void RebuildPending();
};

}  // namespace engine
