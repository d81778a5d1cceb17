#pragma once
// Something that adds drawing to a frame besides the scene's renderers (the
// UI's canvases). Sources are called in the order they were added.
namespace engine {

class Camera;
class DrawList;

class DrawSource {
 public:
  virtual ~DrawSource() = default;
  // Every frame in the render phase, drawn or not (layout runs here).
  virtual void PrepareFrame() {}
  // Items of one camera's pass; they are sorted with the camera's renderers.
  virtual void CollectForCamera(const Camera& /*camera*/, DrawList& /*list*/) {}
  // Items drawn over every camera, in the order given.
  virtual void CollectOverlay(DrawList& /*list*/) {}
};

}  // namespace engine
