#pragma once
// Dear ImGui for the debug and authoring windows, on the engine's renderer.
//
// One GUI per runtime (a RuntimeService). A GUI frame opens in the
// input-poll phase, fed from engine/input (mouse, the first touch when there
// is no mouse, keys, typed text), and closes in the render phase, where its
// windows are drawn and its output becomes overlay items of the frame, drawn
// through SDL_RenderGeometry after every canvas. Between the two, in update
// hooks and routines, any code may make GUI calls:
//
//   engine::DebugUI& gui = engine::DebugUI::Get();
//   int id = gui.AddWindow("Tables", [] { if (ImGui::Button("Reload")) Reload(); });
//   gui.RemoveWindow(id);
//
// Headless, the frames run all the same; off-screen drawing shows them in
// captured frames. GUI calls outside an open frame must not be made: ask
// IsDrawing() first (the tool library's widgets do nothing then).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"

struct ImGuiContext;

namespace engine {

class Texture;

class DebugUI : public RuntimeService, public DrawSource {
 public:
  explicit DebugUI(Runtime& runtime);
  ~DebugUI() override;
  DebugUI(const DebugUI&) = delete;
  DebugUI& operator=(const DebugUI&) = delete;

  // The GUI of the current runtime (made on first use); none without a runtime.
  static DebugUI& Get();
  static DebugUI* Find();
  // A GUI frame of the current runtime is open, so GUI calls may be made now.
  static bool IsDrawing();

  // A window drawn every frame until removed, in the order added; body runs
  // between its begin and end. Returns the id to remove it by.
  int AddWindow(std::string title, std::function<void()> body);
  void RemoveWindow(int id);

  // The GUI wants the pointer or the keyboard this frame (over one of its
  // windows, or typing); game input may leave them alone then.
  bool WantsPointer() const;
  bool WantsKeyboard() const;
  // Whether a press of this game pointer (the mouse is -1, a finger its id)
  // is the GUI's this frame: the GUI follows that pointer and wants it. The
  // UI event system leaves such a press to the GUI until it is released.
  bool WantsPress(int pointerId) const;

  // Opens this frame's GUI frame when it is not open yet, so that game input
  // polled earlier in the input-poll phase sees this frame's WantsPointer.
  void EnsureFrame();

  // The changed flag of the tool widgets: set when one of them changes a
  // value, cleared at the start of every GUI frame.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // A press of the secondary button this frame that no one has taken yet;
  // taking it makes it gone for the rest of the frame.
  bool TakeSecondaryClick();

  // The font atlas as the renderer draws it.
  const Texture& FontTexture() const { return *fontTexture_; }
  ImGuiContext* Context() const { return context_; }

  // DrawSource: the frame's GUI closes here; its output is drawn over everything.
  void PrepareFrame() override;
  void CollectOverlay(DrawList& list) override;

 private:
  // One run of triangles of one texture and clip, in screen pixels (y up).
  struct Batch {
    const Texture* texture = nullptr;
    Rect clip;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
  };

  void BeginFrame();
  void EndFrame();
  void FeedInput();
  void ConvertDrawData();

  Runtime& runtime_;
  int hook_ = 0;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<Texture> fontTexture_;
  bool frameOpen_ = false;
  bool changed_ = false;
  bool secondaryTaken_ = false;
  int frameBegun_ = -1;
  // The pointer the GUI follows: -1 the mouse, a finger's id, or none.
  static constexpr int kNoPointer = -1000;
  int followed_ = kNoPointer;
  int nextWindow_ = 1;
  std::vector<std::pair<int, std::pair<std::string, std::function<void()>>>> windows_;
  std::vector<Batch> batches_;
};

}  // namespace engine
