#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::atomic<unsigned long long> g_deviceSerial{1};

// What a texture's gpuHandle holds: the SDL texture of one device. The
// device's life token tells the deleter whether SDL still owns the texture
// (destroying a renderer destroys its textures).
struct GpuTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  unsigned long long device = 0;
  std::weak_ptr<bool> deviceAlive;
  FilterMode filter = FilterMode::Bilinear;
};

SDL_BlendMode ToSdl(BlendMode m) {
  switch (m) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

}  // namespace

struct GraphicsDevice::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // off-screen target
  bool videoInit = false;
  int width = 0;
  int height = 0;
  unsigned long long serial = g_deviceSerial++;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  SDL_Texture* white = nullptr;
  std::vector<SDL_Vertex> scratch;
  std::string name = "none";

  ~Impl() {
    *alive = false;
    alive.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void ReadName() {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) name = info.name;
  }

  bool MakeSoftware(int w, int h) {
    if (renderer) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (surface) SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return false;
    width = surface->w;
    height = surface->h;
    white = nullptr;
    // Textures of the old renderer are gone; a new serial makes them upload again.
    *alive = false;
    alive = std::make_shared<bool>(true);
    serial = g_deviceSerial++;
    ReadName();
    return true;
  }

  SDL_Texture* White() {
    if (white) return white;
    white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white) {
      unsigned char px[4] = {255, 255, 255, 255};
      SDL_UpdateTexture(white, nullptr, px, 4);
    }
    return white;
  }

  SDL_Texture* Upload(const Texture* tex) {
    if (!tex || tex->Width() <= 0 || tex->Height() <= 0) return White();
    auto* gpu = static_cast<GpuTexture*>(tex->gpuHandle.get());
    bool mine = gpu && gpu->device == serial && !gpu->deviceAlive.expired();
    if (mine && gpu->width == tex->Width() && gpu->height == tex->Height()) {
      if (tex->gpuVersion != tex->Version()) {
        SDL_UpdateTexture(gpu->texture, nullptr, tex->Pixels().data(), tex->Width() * 4);
        tex->gpuVersion = tex->Version();
      }
      if (gpu->filter != tex->filterMode) {
        SDL_SetTextureScaleMode(gpu->texture,
                                tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        gpu->filter = tex->filterMode;
      }
      return gpu->texture;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tex->Width(), tex->Height());
    if (!t) {
      Log::Error(std::string("GraphicsDevice: cannot create a texture: ") + SDL_GetError());
      return White();
    }
    SDL_UpdateTexture(t, nullptr, tex->Pixels().data(), tex->Width() * 4);
    SDL_SetTextureScaleMode(t, tex->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto* g = new GpuTexture{t, tex->Width(), tex->Height(), serial, alive, tex->filterMode};
    tex->gpuHandle = std::shared_ptr<void>(g, [](void* p) {
      auto* gt = static_cast<GpuTexture*>(p);
      if (!gt->deviceAlive.expired()) SDL_DestroyTexture(gt->texture);
      delete gt;
    });
    tex->gpuVersion = tex->Version();
    return t;
  }

  // An axis-aligned quad with one colour and texture coordinates that follow
  // the axes goes through the blitter, which is much faster in software.
  bool DrawAsRect(SDL_Texture* t, const Texture* tex, const DrawVertex* v, const int* idx, int indexCount,
                  SDL_BlendMode blend) {
    if (indexCount != 6) return false;
    (void)idx;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, v[i].position.x);
      x1 = std::max(x1, v[i].position.x);
      y0 = std::min(y0, v[i].position.y);
      y1 = std::max(y1, v[i].position.y);
      if (!(v[i].color == v[0].color)) return false;
    }
    float uAtX0 = 0, uAtX1 = 0, vAtY0 = 0, vAtY1 = 0;
    bool seen[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
      bool left = v[i].position.x == x0, right = v[i].position.x == x1;
      bool bottom = v[i].position.y == y0, top = v[i].position.y == y1;
      if (!(left || right) || !(bottom || top)) return false;
      int corner = (right ? 1 : 0) + (top ? 2 : 0);
      if (x0 == x1 || y0 == y1) return false;
      seen[corner] = true;
      (left ? uAtX0 : uAtX1) = v[i].uv.x;
      (bottom ? vAtY0 : vAtY1) = v[i].uv.y;
    }
    for (bool s : seen)
      if (!s) return false;
    // Texture coordinates must be the same along each edge.
    for (int i = 0; i < 4; ++i) {
      float u = v[i].position.x == x0 ? uAtX0 : uAtX1;
      float vv = v[i].position.y == y0 ? vAtY0 : vAtY1;
      if (v[i].uv.x != u || v[i].uv.y != vv) return false;
    }
    float umin = std::min(uAtX0, uAtX1), umax = std::max(uAtX0, uAtX1);
    float vmin = std::min(vAtY0, vAtY1), vmax = std::max(vAtY0, vAtY1);
    if (umin < -1e-4f || vmin < -1e-4f || umax > 1.0001f || vmax > 1.0001f) return false;
    SDL_Rect src{0, 0, 1, 1};
    if (tex && tex->Width() > 0 && tex->Height() > 0) {
      int tw = tex->Width(), th = tex->Height();
      int x0 = static_cast<int>(std::lround(umin * static_cast<float>(tw)));
      int x1 = static_cast<int>(std::lround(umax * static_cast<float>(tw)));
      int y0 = static_cast<int>(std::lround((1.0f - vmax) * static_cast<float>(th)));
      int y1 = static_cast<int>(std::lround((1.0f - vmin) * static_cast<float>(th)));
      x0 = std::clamp(x0, 0, tw);
      x1 = std::clamp(x1, 0, tw);
      y0 = std::clamp(y0, 0, th);
      y1 = std::clamp(y1, 0, th);
      // Less than a whole texel: the blitter cannot show it, the triangles can.
      if (x1 <= x0 || y1 <= y0) return false;
      src = {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_FRect dst{x0, static_cast<float>(height) - y1, x1 - x0, y1 - y0};
    int flip = SDL_FLIP_NONE;
    if (uAtX0 > uAtX1) flip |= SDL_FLIP_HORIZONTAL;
    if (vAtY0 > vAtY1) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(t, v[0].color.r, v[0].color.g, v[0].color.b);
    SDL_SetTextureAlphaMod(t, v[0].color.a);
    SDL_SetTextureBlendMode(t, blend);
    SDL_RenderCopyExF(renderer, t, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
  }
};

GraphicsDevice::GraphicsDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
GraphicsDevice::~GraphicsDevice() = default;

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateOffscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  // Headless runs use SDL's dummy video driver; the drawing itself needs no
  // video subsystem, so a failure here is not fatal.
  if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  impl->videoInit = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!impl->MakeSoftware(width, height)) {
    Log::Error(std::string("GraphicsDevice: cannot make an off-screen renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::CreateWindowed(const std::string& title, int width, int height) {
  auto impl = std::make_unique<Impl>();
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning(std::string("GraphicsDevice: no video: ") + SDL_GetError());
    return nullptr;
  }
  impl->videoInit = true;
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
  if (!impl->window) {
    Log::Warning(std::string("GraphicsDevice: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
  if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->renderer) {
    Log::Warning(std::string("GraphicsDevice: no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GetRendererOutputSize(impl->renderer, &impl->width, &impl->height);
  impl->ReadName();
  return std::unique_ptr<GraphicsDevice>(new GraphicsDevice(std::move(impl)));
}

bool GraphicsDevice::IsWindow() const { return impl_->window != nullptr; }
const char* GraphicsDevice::RendererName() const { return impl_->name.c_str(); }
int GraphicsDevice::Width() const { return impl_->width; }
int GraphicsDevice::Height() const { return impl_->height; }
unsigned GraphicsDevice::WindowId() const { return impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

void GraphicsDevice::Resize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (impl_->window) {
    SDL_SetWindowSize(impl_->window, width, height);
    BeginFrame();
    return;
  }
  if (width == impl_->width && height == impl_->height) return;
  if (!impl_->MakeSoftware(width, height))
    Log::Error(std::string("GraphicsDevice: cannot resize the off-screen renderer: ") + SDL_GetError());
}

void GraphicsDevice::BeginFrame() {
  if (impl_->window && impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &impl_->width, &impl_->height);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
}

void GraphicsDevice::Clear(Color color) {
  Color32 c = ToColor32(color);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(impl_->renderer);
}

void GraphicsDevice::FillRect(const Rect& r, Color color) {
  Color32 c = ToColor32(color);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
  SDL_FRect fr{r.x, static_cast<float>(impl_->height) - (r.y + r.height), r.width, r.height};
  SDL_RenderFillRectF(impl_->renderer, &fr);
}

void GraphicsDevice::Submit(const DrawList& list) {
  SDL_Renderer* r = impl_->renderer;
  if (!r) return;
  const auto& verts = list.Vertices();
  const auto& idx = list.Indices();
  int currentClip = -2;
  float h = static_cast<float>(impl_->height);
  for (const DrawItem& item : list.Items()) {
    if (item.indexCount <= 0) continue;
    if (item.clip != currentClip) {
      if (item.clip < 0) {
        SDL_RenderSetClipRect(r, nullptr);
      } else {
        const Rect& c = list.Clips()[static_cast<size_t>(item.clip)];
        int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.x + c.width));
        int yTop = static_cast<int>(std::floor(h - (c.y + c.height))), yBottom = static_cast<int>(std::ceil(h - c.y));
        SDL_Rect sr{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
        if (sr.w == 0 || sr.h == 0) {
          currentClip = item.clip;
          continue;  // nothing of it is visible
        }
        SDL_RenderSetClipRect(r, &sr);
      }
      currentClip = item.clip;
    }
    if (item.clip >= 0) {
      const Rect& c = list.Clips()[static_cast<size_t>(item.clip)];
      if (c.width <= 0 || c.height <= 0) continue;
    }
    SDL_Texture* t = impl_->Upload(item.texture);
    SDL_BlendMode blend = ToSdl(item.blend);
    const DrawVertex* v = verts.data() + item.firstVertex;
    const int* ix = idx.data() + item.firstIndex;
    if (item.vertexCount == 4 && impl_->DrawAsRect(t, item.texture, v, ix, item.indexCount, blend)) continue;
    auto& s = impl_->scratch;
    s.resize(static_cast<size_t>(item.vertexCount));
    for (int i = 0; i < item.vertexCount; ++i) {
      const DrawVertex& d = v[i];
      s[static_cast<size_t>(i)].position = {d.position.x, h - d.position.y};
      s[static_cast<size_t>(i)].color = {d.color.r, d.color.g, d.color.b, d.color.a};
      s[static_cast<size_t>(i)].tex_coord = {std::clamp(d.uv.x, 0.0f, 1.0f), 1.0f - std::clamp(d.uv.y, 0.0f, 1.0f)};
    }
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, blend);
    // Untextured triangles go without a texture: the software rasteriser
    // draws nothing for a texture whose coordinates are all the same.
    bool textured = item.texture && item.texture->Width() > 0 && item.texture->Height() > 0;
    if (!textured) SDL_SetRenderDrawBlendMode(r, blend);
    SDL_RenderGeometry(r, textured ? t : nullptr, s.data(), item.vertexCount, ix, item.indexCount);
  }
  SDL_RenderSetClipRect(r, nullptr);
}

bool GraphicsDevice::ReadPixels(Texture& out) {
  if (!impl_->renderer) return false;
  SDL_RenderFlush(impl_->renderer);
  out.Resize(impl_->width, impl_->height);
  SDL_RenderSetClipRect(impl_->renderer, nullptr);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.MutablePixels().data(),
                           impl_->width * 4) != 0) {
    Log::Error(std::string("GraphicsDevice: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  return true;
}

void GraphicsDevice::Present() {
  if (impl_->window)
    SDL_RenderPresent(impl_->renderer);
  else
    SDL_RenderFlush(impl_->renderer);
}

}  // namespace engine
