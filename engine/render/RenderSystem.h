#pragma once
// Per-runtime drawing: the output (window or off-screen surface), the screen
// size and safe area, cameras and renderers, sorting layers, and the frame's
// drawing in the render phase.
//
// A window draws every frame. Off-screen (headless) output draws only the
// frames it captures, unless SetDrawEveryFrame(true) asks for all of them;
// layout and other preparation runs every frame either way.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Renderer;
class DrawSource;
class GraphicsDevice;
class Texture;

class RenderSystem : public RuntimeService {
 public:
  explicit RenderSystem(Runtime& runtime);
  ~RenderSystem() override;

  static RenderSystem& Get();   // of the current runtime
  static RenderSystem* Find();  // none without a runtime or before first use

  // Opens a window of that size; false (and off-screen output) when no
  // window can be had.
  bool OpenWindow(const std::string& title, int width, int height);
  bool HasWindow() const;
  GraphicsDevice& Device();  // made off-screen on first use

  // Reads the window's size again after the player resized it, so the
  // screen size the UI reads follows at once (a no-op off-screen).
  void RefreshWindowSize();
  int ScreenWidth() const;
  int ScreenHeight() const;
  void SetScreenSize(int width, int height);
  // The area free of cut-outs, in screen pixels; the whole screen unless set.
  Rect SafeArea() const;
  void SetSafeArea(Rect area) { safeArea_ = area; }
  void ResetSafeArea() { safeArea_.reset(); }
  float Dpi() const { return dpi_; }
  void SetDpi(float dpi) { dpi_ = dpi; }

  void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  bool DrawsEveryFrame() const { return drawEveryFrame_; }
  // Writes a PNG of the frame whose number (Time::FrameCount) is frame.
  void CaptureAtFrame(int frame, std::string path);
  // Draws the current state now and returns the image (rows top to bottom).
  std::shared_ptr<Texture> Capture();
  // Draws now and writes a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::string& path);
  int FramesDrawn() const { return framesDrawn_; }
  Color clearColor{0, 0, 0, 1};

  // Sorting layers, in drawing order; "Default" is there unless replaced.
  void SetSortingLayers(std::vector<std::string> names);
  const std::vector<std::string>& SortingLayers() const { return sortingLayers_; }
  // Position of the named layer in the list; 0 for an unknown name.
  int SortingLayerValue(const std::string& name) const;

  void AddDrawSource(DrawSource* source);
  void RemoveDrawSource(DrawSource* source);
  void AddCamera(Camera* camera);
  void RemoveCamera(Camera* camera);
  const std::vector<Camera*>& Cameras() const { return cameras_; }
  void AddRenderer(Renderer* renderer);
  void RemoveRenderer(Renderer* renderer);

  // Runs every source's preparation, as the render phase does.
  void PrepareFrame();
  // Draws one frame into the output (does not present).
  void DrawFrame();

 private:
  void OnRender();

  Runtime& runtime_;
  int hook_ = 0;
  std::unique_ptr<GraphicsDevice> device_;
  int width_ = 1280;
  int height_ = 720;
  std::optional<Rect> safeArea_;
  float dpi_ = 96.0f;
  bool drawEveryFrame_ = false;
  std::vector<std::pair<int, std::string>> captures_;
  int framesDrawn_ = 0;
  std::vector<std::string> sortingLayers_{"Default"};
  std::vector<DrawSource*> sources_;
  std::vector<Camera*> cameras_;
  std::vector<Renderer*> renderers_;
  DrawList list_;
};

}  // namespace engine
