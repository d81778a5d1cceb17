#pragma once
// Stencil depths of masked UI: how many masks lie above an element.
namespace engine {

class Component;
class Transform;

class MaskUtilities {
 public:
  // The canvas whose drawing the element belongs to: the first canvas up
  // the tree that sorts on its own, else the topmost.
  static Transform* FindRootSortOverrideCanvas(Transform* start);
  // The masks in use on the element's ancestors, up to and with stopAfter.
  static int GetStencilDepth(Transform* transform, Transform* stopAfter);
  // A mask started or stopped: drawing lists are rebuilt.
  static void NotifyStencilStateChanged(Component* mask);
};

}  // namespace engine
