#pragma once
// Per-runtime UI state: canvases, their draw lists, pending layout, colour
// fades of graphics, and the UI's part of the frame's drawing.
//
// Every frame in the render phase it places root canvases over the screen,
// runs pending layout, steps colour fades and rebuilds the canvases' graphic
// lists (what is drawn, in which order, with which alpha and clip); the
// event system reads the same lists for its raycasts.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawSource.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;
class RectTransform;

class UISystem : public RuntimeService, public DrawSource {
 public:
  struct Entry {
    Ptr<Graphic> graphic;
    float alpha = 1;
    int clip = -1;      // into Batch::clips: rect masks, which clip drawing and hits
    int maskClip = -1;  // into Batch::clips: the box of the stencil masks above
    // The graphic drawn again after its object's children with its pop
    // materials (a mask clearing its stencil); not a hit target.
    bool pop = false;
  };
  struct Batch {
    Ptr<Canvas> canvas;
    std::vector<Entry> entries;  // in drawing order
    std::vector<Rect> clips;     // screen pixels
  };

  explicit UISystem(Runtime& runtime);
  ~UISystem() override;

  static UISystem& Get();
  static UISystem* Find();
  // Something moved in a UI tree: draw lists are rebuilt before next use.
  static void MarkHierarchyDirty();

  void AddCanvas(Canvas* c);
  void RemoveCanvas(Canvas* c);
  void AddLayoutGroup(LayoutGroup* g);
  void RemoveLayoutGroup(LayoutGroup* g);
  void AddFading(Graphic* g);

  void QueueLayout(RectTransform* root);
  std::vector<Ptr<RectTransform>> TakeQueuedLayouts();

  // Canvas placement, pending layout and draw lists brought up to date
  // (the event system calls it before raycasting).
  void Refresh();
  // Batches in drawing order: camera canvases first (by camera depth, then
  // layer and order), then overlays by sorting order.
  const std::vector<Batch>& Batches();

  void PrepareFrame() override;
  void CollectForCamera(const Camera& camera, DrawList& list) override;
  void CollectOverlay(DrawList& list) override;

 private:
  void RebuildBatches();
  void StepFades();
  void DrawBatch(const Batch& b, DrawList& list, const Camera* camera, int layer, int order);

  Runtime& runtime_;
  std::vector<Ptr<Canvas>> canvases_;
  std::vector<Ptr<LayoutGroup>> groups_;
  std::vector<Ptr<Graphic>> fading_;
  std::vector<Ptr<RectTransform>> layoutQueue_;
  std::vector<Batch> batches_;
  bool dirty_ = true;
  int fadedFrame_ = -1;
};

}  // namespace engine
