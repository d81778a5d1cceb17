#pragma once
// The drawing target: an SDL window with its renderer, or an off-screen
// surface the device draws into itself (SoftwareRasterizer), with SDL's
// software renderer for clears and reading back. Coordinates in and out are screen
// pixels with the origin at the bottom left and y up; the device turns them
// into SDL's top-left origin.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Texture;

// What the device drew since the frame was cleared.
struct DrawStats {
  int geometryCalls = 0;  // triangle submissions
};

class GraphicsDevice {
 public:
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // An off-screen surface of the given size (never fails for sizes >= 1).
  static std::unique_ptr<GraphicsDevice> CreateOffscreen(int width, int height);
  // A resizable window; hardware renderer when available, else software.
  // None (logged) when no window can be opened.
  static std::unique_ptr<GraphicsDevice> CreateWindowed(const std::string& title, int width, int height);

  bool IsWindow() const;
  const char* RendererName() const;
  int Width() const;
  int Height() const;
  // Off-screen: a new surface of that size. Window: resizes the window.
  void Resize(int width, int height);
  // Reads the output size again (the user may have resized the window).
  void BeginFrame();

  void Clear(Color color);
  // Fills a rectangle without blending (clears a camera's viewport).
  void FillRect(const Rect& r, Color color);
  // Draws every item of the list in its order. Consecutive items with one
  // texture, blend and clip are one submission of triangles; items that
  // cannot change a pixel (no alpha, blended or added) are left out.
  void Submit(const DrawList& list);
  // Off, each item is its own submission (tests compare the two).
  void SetBatching(bool on);
  const DrawStats& Stats() const;
  // Keeps an exact stencil (the off-screen surface); a window's renderer
  // clips stencilled items to their masks' boxes instead.
  bool HasStencil() const;
  bool ReadPixels(Texture& out);
  void Present();

  // The SDL window id, 0 off-screen (the event pump filters by it).
  unsigned WindowId() const;

 private:
  struct Impl;
  explicit GraphicsDevice(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
