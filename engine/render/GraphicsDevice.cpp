#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ColorOps.h"
#include "engine/render/RasterThreads.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowFit.h"

namespace engine {
namespace {

std::atomic<unsigned long long> g_deviceSerial{1};

// A batch's vertex colours go to SDL as they are.
static_assert(sizeof(Color32) == sizeof(SDL_Color) && offsetof(SDL_Color, a) == 3);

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
  // Triangles gathered for one submission: consecutive items that share a
  // texture, a blend and a clip.
  std::vector<RasterVertex> batchVertices;
  std::vector<int> batchIndices;
  bool batching = true;
  DrawStats stats;
  // The frame's stencil, one byte a pixel (rows top to bottom); only the
  // off-screen surface, whose pixels the device can reach, keeps one.
  std::vector<std::uint8_t> stencil;
  bool stencilZero = true;  // nothing written to it since it was last zeroed
  // Off-screen, a fill of the whole surface not yet written: a later one
  // over the whole surface replaces it, so a camera clearing the frame right
  // after the device's own clear costs one fill, not two.
  std::optional<Color32> pendingFill;
  std::vector<std::uint32_t> saved;
  std::vector<std::uint8_t> passed;
  std::vector<std::uint8_t> covered;
  std::string name = "none";
  // The off-screen rasteriser's helpers, started with the first batch.
  std::unique_ptr<RasterThreads> rasterThreads;
  // Off-screen, the batches of one submission wait here and are then drawn
  // together, each helper taking bands of rows through all of them: the
  // threads meet once a submission instead of once a batch, which matters
  // most when a busy machine holds one of them up.
  struct Queued {
    const Texture* texture;
    BlendMode blend;
    std::optional<SDL_Rect> clip;
    int firstIndex, indexCount;
  };
  std::vector<Queued> queued;
  std::vector<RasterVertex> queuedVertices;
  std::vector<int> queuedIndices;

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
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return false;
    width = surface->w;
    height = surface->h;
    stencil.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    stencilZero = true;
    pendingFill.reset();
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

  bool HasStencil() const { return surface != nullptr; }

  // Writes the pending fill, if any, before anything else reads or draws.
  void WritePendingFill() {
    if (!pendingFill || !surface) return;
    const Color32 c = *pendingFill;
    pendingFill.reset();
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
  }
  // Off-screen a fill of the whole surface waits (what SDL has queued
  // lands first); any other fill is SDL's, after the waiting one.
  void Fill(const SDL_FRect& r, Color32 c) {
    auto whole = [](float f) { return f == std::floor(f); };
    const bool all = r.x <= 0 && r.y <= 0 && r.x + r.w >= static_cast<float>(width) &&
                     r.y + r.h >= static_cast<float>(height) && whole(r.x) && whole(r.y) && whole(r.w) && whole(r.h);
    if (surface && all) {
      SDL_RenderFlush(renderer);
      pendingFill = c;
      return;
    }
    WritePendingFill();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
  }

  static const Texture* TextureOf(const engine::DrawItem& item) {
    bool textured = item.texture && item.texture->Width() > 0 && item.texture->Height() > 0;
    return textured ? item.texture : nullptr;
  }

  // Appends an item's triangles to the batch, in SDL's coordinates.
  void AddTriangles(const engine::DrawItem& item, const DrawList& list) {
    const DrawVertex* v = list.Vertices().data() + item.firstVertex;
    const int* ix = list.Indices().data() + item.firstIndex;
    float h = static_cast<float>(height);
    int base = static_cast<int>(batchVertices.size());
    for (int i = 0; i < item.vertexCount; ++i) {
      const DrawVertex& d = v[i];
      batchVertices.push_back({d.position.x, h - d.position.y, d.color, std::clamp(d.uv.x, 0.0f, 1.0f),
                               1.0f - std::clamp(d.uv.y, 0.0f, 1.0f)});
    }
    for (int i = 0; i < item.indexCount; ++i) batchIndices.push_back(base + ix[i]);
  }

  RasterThreads& Threads() {
    if (!rasterThreads) {
      const int cores = static_cast<int>(std::thread::hardware_concurrency());
      rasterThreads = std::make_unique<RasterThreads>(std::clamp(cores - 1, 0, 3));
    }
    return *rasterThreads;
  }

  // Off-screen: the gathered triangles join the waiting batches.
  void QueueTriangles(const Texture* tex, BlendMode blend, const SDL_Rect* clip) {
    if (batchIndices.empty()) return;
    const int base = static_cast<int>(queuedVertices.size());
    queued.push_back({tex, blend, clip ? std::optional<SDL_Rect>(*clip) : std::nullopt,
                      static_cast<int>(queuedIndices.size()), static_cast<int>(batchIndices.size())});
    queuedVertices.insert(queuedVertices.end(), batchVertices.begin(), batchVertices.end());
    for (int i : batchIndices) queuedIndices.push_back(base + i);
    ++stats.geometryCalls;
    batchVertices.clear();
    batchIndices.clear();
  }

  // Draws the waiting batches in their order, a band of rows a job.
  void DrawQueued() {
    if (queued.empty()) return;
    auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    RasterThreads& threads = Threads();
    const int bands = std::clamp(height / 16, 1, 4 * (threads.Helpers() + 1));
    auto band = [&](int b) {
      const int from = height * b / bands, to = height * (b + 1) / bands;
      SoftwareRasterizer raster(pixels, pitch, width, height);
      for (const Queued& q : queued) {
        PixelRect c{0, from, width, to - from};
        if (q.clip) {
          const int top = std::max(from, q.clip->y), bottom = std::min(to, q.clip->y + q.clip->h);
          c = {q.clip->x, top, q.clip->w, bottom - top};
        }
        if (c.w <= 0 || c.h <= 0) continue;
        raster.SetClip(&c);
        raster.DrawTriangles(q.texture, q.blend, queuedVertices.data(), queuedIndices.data() + q.firstIndex,
                             q.indexCount);
      }
    };
    threads.Run(bands, band);
    queued.clear();
    queuedVertices.clear();
    queuedIndices.clear();
  }

  // Sends the gathered triangles in one submission. Off-screen they are
  // drawn into the surface at once; a window's renderer gets them with its
  // clip rect already set.
  void SubmitTriangles(const Texture* tex, BlendMode blend, const SDL_Rect* clip) {
    if (batchIndices.empty()) return;
    if (surface) {
      SoftwareRasterizer raster(static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, width, height,
                                &Threads());
      PixelRect c{};
      if (clip) c = {clip->x, clip->y, clip->w, clip->h};
      raster.SetClip(clip ? &c : nullptr);
      raster.DrawTriangles(tex, blend, batchVertices.data(), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
    } else {
      SDL_BlendMode b = ToSdl(blend);
      SDL_Texture* t = tex ? Upload(tex) : nullptr;
      if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_SetTextureBlendMode(t, b);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, b);
      }
      const RasterVertex& v0 = batchVertices.front();
      constexpr int stride = static_cast<int>(sizeof(RasterVertex));
      SDL_RenderGeometryRaw(renderer, t, &v0.x, stride, reinterpret_cast<const SDL_Color*>(&v0.color), stride, &v0.u,
                            stride, static_cast<int>(batchVertices.size()), batchIndices.data(),
                            static_cast<int>(batchIndices.size()), static_cast<int>(sizeof(int)));
    }
    ++stats.geometryCalls;
    batchVertices.clear();
    batchIndices.clear();
  }

  // Draws one item as it stands.
  void DrawItem(const engine::DrawItem& item, const DrawList& list, BlendMode blend, const SDL_Rect* clip) {
    AddTriangles(item, list);
    SubmitTriangles(TextureOf(item), blend, clip);
  }

  // The pixels of the surface an item may touch: its vertices' box within
  // the surface and the clip (SDL coordinates, top-left origin).
  SDL_Rect Footprint(const engine::DrawItem& item, const DrawList& list, const SDL_Rect* clip) const {
    const DrawVertex* v = list.Vertices().data() + item.firstVertex;
    float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
    for (int i = 0; i < item.vertexCount; ++i) {
      x0 = std::min(x0, v[i].position.x);
      x1 = std::max(x1, v[i].position.x);
      y0 = std::min(y0, v[i].position.y);
      y1 = std::max(y1, v[i].position.y);
    }
    float h = static_cast<float>(height);
    int left = std::max(0, static_cast<int>(std::floor(x0))), right = std::min(width, static_cast<int>(std::ceil(x1)));
    int top = std::max(0, static_cast<int>(std::floor(h - y1)));
    int bottom = std::min(height, static_cast<int>(std::ceil(h - y0)));
    if (clip) {
      left = std::max(left, clip->x);
      right = std::min(right, clip->x + clip->w);
      top = std::max(top, clip->y);
      bottom = std::min(bottom, clip->y + clip->h);
    }
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
  }

  std::uint32_t* Row(int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
  }
  void Save(const SDL_Rect& b) {
    saved.resize(static_cast<size_t>(b.w) * static_cast<size_t>(b.h));
    for (int y = 0; y < b.h; ++y)
      std::copy_n(Row(b.y + y) + b.x, b.w, saved.begin() + static_cast<std::ptrdiff_t>(y) * b.w);
  }
  // Puts saved pixels back: all of them, or those whose `keep` is 0.
  void Restore(const SDL_Rect& b, const std::vector<std::uint8_t>* keep) {
    for (int y = 0; y < b.h; ++y) {
      std::uint32_t* row = Row(b.y + y) + b.x;
      for (int x = 0; x < b.w; ++x) {
        size_t i = static_cast<size_t>(y) * static_cast<size_t>(b.w) + static_cast<size_t>(x);
        if (!keep || !(*keep)[i]) row[x] = saved[i];
      }
    }
  }
  void Lock() {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  }
  void Unlock() {
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }

  // An item with a stencil test or write: its colour lands only where the
  // test passes, and it writes the stencil where it passes and its own alpha
  // covers the pixel.
  void DrawStenciled(const engine::DrawItem& item, const DrawList& list, const SDL_Rect* clip, BlendMode blend) {
    const StencilState& st = item.stencil;
    SDL_Rect b = Footprint(item, list, clip);
    if (b.w <= 0 || b.h <= 0) return;
    SDL_RenderFlush(renderer);
    size_t n = static_cast<size_t>(b.w) * static_cast<size_t>(b.h);
    Lock();
    Save(b);
    passed.assign(n, 1);
    if (st.Tests())
      for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x)
          passed[static_cast<size_t>(y * b.w + x)] =
              st.Passes(stencil[static_cast<size_t>((b.y + y) * width + b.x + x)]) ? 1 : 0;
    bool writes = st.Writes();
    if (writes) {
      // Coverage: the item drawn alone over transparent pixels leaves its alpha.
      for (int y = 0; y < b.h; ++y) std::fill_n(Row(b.y + y) + b.x, b.w, 0u);
      Unlock();
      DrawItem(item, list, BlendMode::Alpha, clip);
      SDL_RenderFlush(renderer);
      Lock();
      covered.assign(n, 0);
      for (int y = 0; y < b.h; ++y) {
        const std::uint32_t* row = Row(b.y + y) + b.x;
        for (int x = 0; x < b.w; ++x) covered[static_cast<size_t>(y * b.w + x)] = (row[x] >> 24) != 0 ? 1 : 0;
      }
      Restore(b, nullptr);
    }
    if (st.colorWriteMask != ColorWriteMask::None) {
      Unlock();
      DrawItem(item, list, blend, clip);
      SDL_RenderFlush(renderer);
      Lock();
      // Where the test failed the frame keeps what it had.
      Restore(b, &passed);
    }
    if (writes) stencilZero = false;
    if (writes)
      for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
          size_t i = static_cast<size_t>(y * b.w + x);
          if (!passed[i] || !covered[i]) continue;
          std::uint8_t& s = stencil[static_cast<size_t>((b.y + y) * width + b.x + x)];
          s = static_cast<std::uint8_t>(st.Apply(s));
        }
    Unlock();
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
  // Within the usable area of the display the window opens on (a smaller
  // screen than the size asked for gets a smaller window of the same shape).
  WindowSize usable;
  if (SDL_Rect area{}; SDL_GetDisplayUsableBounds(0, &area) == 0) usable = {area.w, area.h};
  WindowSize size = FitWindow({width, height}, usable);
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE);
  if (!impl->window) {
    Log::Warning(std::string("GraphicsDevice: cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  // The window manager's frame is known only once the window exists.
  int top = 0, left = 0, bottom = 0, right = 0;
  if (usable.width > 0 && SDL_GetWindowBordersSize(impl->window, &top, &left, &bottom, &right) == 0) {
    const WindowSize framed = FitWindow(size, usable, {left + right, top + bottom});
    if (!(framed == size)) {
      SDL_SetWindowSize(impl->window, framed.width, framed.height);
      SDL_SetWindowPosition(impl->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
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

void GraphicsDevice::SetBatching(bool on) { impl_->batching = on; }
const DrawStats& GraphicsDevice::Stats() const { return impl_->stats; }

void GraphicsDevice::Clear(Color color) {
  Impl& d = *impl_;
  d.stats = {};
  if (!d.stencilZero) std::fill(d.stencil.begin(), d.stencil.end(), std::uint8_t{0});
  d.stencilZero = true;
  Color32 c = ToColor32(color);
  if (d.surface) {
    d.Fill(SDL_FRect{0, 0, static_cast<float>(d.width), static_cast<float>(d.height)}, c);
    return;
  }
  SDL_RenderSetClipRect(d.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(d.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(d.renderer);
}

void GraphicsDevice::FillRect(const Rect& r, Color color) {
  impl_->Fill(SDL_FRect{r.x, static_cast<float>(impl_->height) - (r.y + r.height), r.width, r.height},
              ToColor32(color));
}

namespace {

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// Blended or added with no alpha at any corner, an item leaves every pixel as it was.
bool LeavesPixels(const engine::DrawItem& item, const DrawList& list) {
  if (item.stencil.enabled || (item.blend != BlendMode::Alpha && item.blend != BlendMode::Additive)) return false;
  const DrawVertex* v = list.Vertices().data() + item.firstVertex;
  for (int i = 0; i < item.vertexCount; ++i)
    if (v[i].color.a != 0) return false;
  return true;
}

}  // namespace

void GraphicsDevice::Submit(const DrawList& list) {
  Impl& d = *impl_;
  SDL_Renderer* r = d.renderer;
  if (!r) return;
  const bool hasStencil = d.HasStencil();
  // Off-screen the items go straight into the surface: what SDL has queued
  // (the clears) lands first.
  if (hasStencil) {
    SDL_RenderFlush(r);
    d.WritePendingFill();
  }
  const float h = static_cast<float>(d.height);
  std::optional<SDL_Rect> currentClip;
  bool clipKnown = false;
  auto setClip = [&](const std::optional<SDL_Rect>& c) {
    if (clipKnown && SameClip(c, currentClip)) return;
    SDL_RenderSetClipRect(r, c ? &*c : nullptr);
    currentClip = c;
    clipKnown = true;
  };
  // The batch being gathered: every item in it shares these.
  bool open = false;
  const Texture* batchTexture = nullptr;
  BlendMode batchBlend = BlendMode::Alpha;
  std::optional<SDL_Rect> batchClip;
  auto flush = [&] {
    if (!open) return;
    if (!hasStencil) setClip(batchClip);
    if (hasStencil)
      d.QueueTriangles(batchTexture, batchBlend, batchClip ? &*batchClip : nullptr);
    else
      d.SubmitTriangles(batchTexture, batchBlend, batchClip ? &*batchClip : nullptr);
    open = false;
  };
  for (const engine::DrawItem& item : list.Items()) {
    if (item.indexCount <= 0) continue;
    // The hard clip, and without a stencil the box of the masks above.
    std::optional<Rect> clip;
    if (item.clip >= 0) clip = list.Clips()[static_cast<size_t>(item.clip)];
    if (!hasStencil && item.maskClip >= 0) {
      const Rect& m = list.Clips()[static_cast<size_t>(item.maskClip)];
      clip = clip ? Intersect(*clip, m) : m;
    }
    if (!hasStencil && item.stencil.enabled && item.stencil.colorWriteMask == ColorWriteMask::None) continue;
    if (LeavesPixels(item, list)) continue;
    std::optional<SDL_Rect> itemClip;
    if (clip) {
      if (clip->width <= 0 || clip->height <= 0) continue;
      int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->x + clip->width));
      int yTop = static_cast<int>(std::floor(h - (clip->y + clip->height)));
      int yBottom = static_cast<int>(std::ceil(h - clip->y));
      SDL_Rect sr{x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
      if (sr.w == 0 || sr.h == 0) continue;  // nothing of it is visible
      itemClip = sr;
    }
    const StencilState& st = item.stencil;
    if (hasStencil && st.enabled && (st.Tests() || st.Writes() || st.colorWriteMask == ColorWriteMask::None)) {
      flush();
      d.DrawQueued();  // it reads and writes the pixels itself
      d.DrawStenciled(item, list, itemClip ? &*itemClip : nullptr, item.blend);
      continue;
    }
    const Texture* tex = Impl::TextureOf(item);
    if (!(open && d.batching && batchTexture == tex && batchBlend == item.blend && SameClip(batchClip, itemClip))) {
      flush();
      open = true;
      batchTexture = tex;
      batchBlend = item.blend;
      batchClip = itemClip;
    }
    d.AddTriangles(item, list);
  }
  flush();
  if (hasStencil) d.DrawQueued();
  SDL_RenderSetClipRect(r, nullptr);
}

bool GraphicsDevice::HasStencil() const { return impl_->HasStencil(); }

bool GraphicsDevice::ReadPixels(Texture& out) {
  if (!impl_->renderer) return false;
  SDL_RenderFlush(impl_->renderer);
  impl_->WritePendingFill();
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
  else {
    SDL_RenderFlush(impl_->renderer);
    impl_->WritePendingFill();
  }
}

}  // namespace engine
