/*
 * Runs the drawing of a frame from a hook in the runtime's render phase. OnRender updates the
 * size, lets the draw sources prepare, and then draws only if there is a window, a capture is due
 * or every frame is wanted. DrawFrame goes through the cameras by depth, gathers renderers and
 * sources into the one shared list_, submits it per camera, and ends with the overlay. Cameras,
 * renderers and sources are held as plain pointers that are not owned, so each must be removed
 * before it is destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddPhaseHook(FramePhase::Render, [this] { OnRender(); });
}

// The hook's lambda holds this, so it must not outlive the object.
RenderSystem::~RenderSystem() { runtime_.RemovePhaseHook(hook_); }

RenderSystem& RenderSystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<RenderSystem>();
}

// Unlike Get, this neither throws nor creates the service, which suits code that may run during
// shutdown or before any drawing.
RenderSystem* RenderSystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindService<RenderSystem>() : nullptr;
}

bool RenderSystem::OpenWindow(const std::string& title, int width, int height) {
  auto dev = GraphicsDevice::CreateWindowed(title, width, height);
  // On failure the previous device and size stay as they were.
  if (!dev) return false;
  device_ = std::move(dev);
  // The size is taken back from the device, which may differ from the one asked for.
  width_ = device_->Width();
  height_ = device_->Height();
  Log::Info(std::string("RenderSystem: window ") + std::to_string(width_) + "x" + std::to_string(height_) + " (" +
            device_->RendererName() + ")");
  return true;
}

bool RenderSystem::HasWindow() const { return device_ && device_->IsWindow(); }

GraphicsDevice& RenderSystem::Device() {
  if (!device_) {
    // Uses the current screen size, so SetScreenSize before first use decides the size of the
    // surface.
    device_ = GraphicsDevice::CreateOffscreen(width_, height_);
    if (!device_) throw InvalidOperationException("no drawing device can be made");
  }
  return *device_;
}

void RenderSystem::RefreshWindowSize() {
  if (!HasWindow()) return;
  device_->BeginFrame();
  width_ = device_->Width();
  height_ = device_->Height();
}

int RenderSystem::ScreenWidth() const { return width_; }
int RenderSystem::ScreenHeight() const { return height_; }

void RenderSystem::SetScreenSize(int width, int height) {
  // At least 1 by 1, so zero or negative sizes never reach the device.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  if (device_) {
    device_->Resize(width_, height_);
    width_ = device_->Width();
    height_ = device_->Height();
  }
}

Rect RenderSystem::SafeArea() const {
  if (safeArea_) return *safeArea_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void RenderSystem::CaptureAtFrame(int frame, std::string path) { captures_.emplace_back(frame, std::move(path)); }

void RenderSystem::SetSortingLayers(std::vector<std::string> names) {
  // The list is never left empty.
  if (names.empty()) names.push_back("Default");
  sortingLayers_ = std::move(names);
}

int RenderSystem::SortingLayerValue(const std::string& name) const {
  auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
  if (it != sortingLayers_.end()) return static_cast<int>(it - sortingLayers_.begin());
  // An unknown name takes the place of "Default": with Back, Default, Front, the name Front gives
  // 2 and an unknown one 1. It gives 0 only when "Default" is missing or first.
  auto def = std::find(sortingLayers_.begin(), sortingLayers_.end(), std::string("Default"));
  return def == sortingLayers_.end() ? 0 : static_cast<int>(def - sortingLayers_.begin());
}

void RenderSystem::AddDrawSource(DrawSource* source) {
  // Adding the same source twice has no effect, so it is not collected twice per frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void RenderSystem::RemoveDrawSource(DrawSource* source) { std::erase(sources_, source); }

void RenderSystem::AddCamera(Camera* camera) {
  if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}
void RenderSystem::RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }

void RenderSystem::AddRenderer(Renderer* renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end()) renderers_.push_back(renderer);
}
void RenderSystem::RemoveRenderer(Renderer* renderer) { std::erase(renderers_, renderer); }

void RenderSystem::PrepareFrame() {
  // Loops over a copy, because a source may add or remove sources while it prepares, which would
  // invalidate iterators into sources_.
  auto copy = sources_;
  for (DrawSource* s : copy) s->PrepareFrame();
}

void RenderSystem::OnRender() {
  RefreshWindowSize();
  PrepareFrame();
  int frame = Time::FrameCount();
  bool capture = std::any_of(captures_.begin(), captures_.end(), [&](auto& c) { return c.first == frame; });
  if (!HasWindow() && !drawEveryFrame_ && !capture) return;
  DrawFrame();
  if (capture) {
    Texture shot;
    // The pixels are read after drawing and before Present, while the finished frame is still the
    // current one. One read serves every path asked for this frame.
    if (Device().ReadPixels(shot)) {
      for (auto& [f, path] : captures_)
        if (f == frame && SavePng(shot, path)) Log::Info("RenderSystem: wrote " + path);
    }
    // Requests for this frame are dropped even when reading or saving failed; they are not
    // retried.
    std::erase_if(captures_, [&](auto& c) { return c.first == frame; });
  }
  Device().Present();
}

void RenderSystem::DrawFrame() {
  GraphicsDevice& dev = Device();
  dev.BeginFrame();
  dev.Clear(clearColor);
  std::vector<Camera*> cams = cameras_;
  // Lower depth draws first, so higher cameras paint over it; the stable sort keeps cameras of
  // equal depth in the order they were added.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  Rect full{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  for (Camera* cam : cams) {
    if (!cam->IsActiveAndEnabled()) continue;
    Rect view = cam->PixelRect();
    if (cam->clearFlags == CameraClearFlags::SolidColor || cam->clearFlags == CameraClearFlags::Skybox)
      dev.FillRect(view, cam->backgroundColor);
    list_.Clear();
    for (Renderer* r : renderers_) {
      if (!r->IsActiveAndEnabled()) continue;
      int layer = r->gameObject()->Layer();
      // Bit n of the mask admits layer n: layer 5 needs the bit with value 32. Layers outside 0 to
      // 31 have no bit and are drawn by every camera.
      if (layer >= 0 && layer < 32 && !(cam->cullingMask & (1 << layer))) continue;
      r->Draw(*cam, list_);
    }
    for (DrawSource* s : sources_) s->CollectForCamera(*cam, list_);
    list_.Sort();
    // Clipping is needed only when the camera covers part of the screen; it keeps its items out of
    // the neighbouring views.
    if (!(view == full)) list_.ClipAll(view);
    dev.Submit(list_);
  }
  // The overlay comes after all cameras, so it lies on top. It is neither sorted nor clipped here,
  // so the order in which sources were added and collect their items decides what covers what.
  list_.Clear();
  for (DrawSource* s : sources_) s->CollectOverlay(list_);
  list_.End();
  dev.Submit(list_);
  ++framesDrawn_;
}

std::shared_ptr<Texture> RenderSystem::Capture() {
  // Preparation runs first, so the image shows changes made since the last frame. Nothing is
  // presented.
  PrepareFrame();
  DrawFrame();
  auto tex = std::make_shared<Texture>();
  Device().ReadPixels(*tex);
  return tex;
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
  auto shot = Capture();
  // An image of zero width counts as a failed capture, and no file is written.
  if (!shot || shot->Width() == 0) return false;
  return SavePng(*shot, path);
}

}  // namespace engine
