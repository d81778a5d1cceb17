/*
 * Turns the canvas trees into flat lists of graphics and feeds them to the renderer. PrepareFrame
 * steps the fades, then Refresh places root canvases, runs layout and rebuilds the batches; the
 * Collect methods draw from these through Batches, which rebuilds first if dirty_ was set since.
 * Graphics, canvases and layout groups are held through Ptr and tested before use, since they can
 * be destroyed between calls.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/IMaterialModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

UISystem::UISystem(Runtime& runtime) : runtime_(runtime) {
  runtime_.Service<RenderSystem>().AddDrawSource(this);
  runtime_.Service<EventSystem>();
}

UISystem::~UISystem() {
  if (auto* rs = runtime_.FindService<RenderSystem>()) rs->RemoveDrawSource(this);
}

UISystem& UISystem::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<UISystem>();
}

UISystem* UISystem::Find() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->FindService<UISystem>() : nullptr;
}

// Only sets a flag, so many changes cost one rebuild; without a runtime or UI system it does
// nothing.
void UISystem::MarkHierarchyDirty() {
  if (auto* ui = Find()) ui->dirty_ = true;
}

void UISystem::AddCanvas(Canvas* c) {
  for (auto& p : canvases_)
    if (p.Get() == c) return;
  canvases_.emplace_back(c);
  dirty_ = true;
}

void UISystem::RemoveCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const Ptr<Canvas>& p) { return !p || p.Get() == c; });
  dirty_ = true;
}

void UISystem::AddLayoutGroup(LayoutGroup* g) {
  for (auto& p : groups_)
    if (p.Get() == g) return;
  groups_.emplace_back(g);
}

void UISystem::RemoveLayoutGroup(LayoutGroup* g) {
  std::erase_if(groups_, [g](const Ptr<LayoutGroup>& p) { return !p || p.Get() == g; });
}

void UISystem::AddFading(Graphic* g) {
  for (auto& p : fading_)
    if (p.Get() == g) return;
  fading_.emplace_back(g);
}

void UISystem::QueueLayout(RectTransform* root) {
  for (auto& p : layoutQueue_)
    if (p.Get() == root) return;
  layoutQueue_.emplace_back(root);
}

std::vector<Ptr<RectTransform>> UISystem::TakeQueuedLayouts() {
  std::vector<Ptr<RectTransform>> out;
  // The queue is empty before the caller starts, so layouts queued during its work wait for the
  // next take.
  out.swap(layoutQueue_);
  return out;
}

void UISystem::StepFades() {
  int frame = Time::FrameCount();
  // A second call in the same frame must not advance the fades twice.
  if (frame == fadedFrame_) return;
  fadedFrame_ = frame;
  auto copy = fading_;
  for (auto& g : copy)
    if (g) g->StepFade(Time::DeltaTime(), Time::UnscaledDeltaTime());
  std::erase_if(fading_, [](const Ptr<Graphic>& g) { return !g || !g->IsFading(); });
}

void UISystem::Refresh() {
  auto canvases = canvases_;
  for (auto& c : canvases)
    if (c && c->IsActiveAndEnabled() && c->IsRootCanvas()) RunGuarded([&] { c->UpdateScreenPlacement(); });
  auto groups = groups_;
  for (auto& g : groups)
    if (g && g->IsActiveAndEnabled()) g->CheckChildren();
  // Comes after placement and before the batches, whose clip rects are taken from the laid-out
  // sizes.
  LayoutRebuilder::RebuildPending();
  RebuildBatches();
}

void UISystem::PrepareFrame() {
  StepFades();
  Refresh();
}

const std::vector<UISystem::Batch>& UISystem::Batches() {
  if (dirty_) RebuildBatches();
  return batches_;
}

namespace {

// Walks one canvas depth first, so a parent's entries come before its children's and are drawn
// under them. Alpha and clip indices are passed by value: what one child changes does not reach
// its siblings.
struct Builder {
  UISystem::Batch* batch;
  const Camera* camera;
  int depth = 0;

  void Visit(GameObject* go, float alpha, int clip, int maskClip, bool isRoot) {
    if (!isRoot && !go->ActiveSelf()) return;
    Mask* mask = nullptr;
    bool rectMask = false;
    bool modified = false;
    // The components are read in full before any graphic is added, so a CanvasGroup listed after a
    // graphic still sets its alpha.
    for (auto& c : go->Components()) {
      Component* comp = c.get();
      if (!isRoot) {
        // Such a canvas has its own batch; going on would list its graphics twice.
        if (auto* cv = dynamic_cast<Canvas*>(comp); cv && cv->IsActiveAndEnabled() && cv->overrideSorting) return;
      }
      // Groups multiply: 0.8 from above and 0.5 here give 0.4, or 0.5 when parent groups are
      // ignored.
      if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && g->IsActiveAndEnabled())
        alpha = g->IgnoreParentGroups() ? g->Alpha() : alpha * g->Alpha();
      if (auto* m = dynamic_cast<Mask*>(comp); m && m->MaskEnabled()) mask = m;
      if (auto* m = dynamic_cast<RectMask2D*>(comp); m && m->IsActiveAndEnabled()) rectMask = true;
      if (dynamic_cast<IMaterialModifier*>(comp)) modified = true;
    }
    std::vector<Graphic*> graphics;
    for (auto& c : go->Components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->IsActiveAndEnabled()) continue;
      g->SetDepth(depth++);
      // Uses the clips from above, since the masks on this object limit only its children here.
      batch->entries.push_back({Ptr<Graphic>(g), alpha, clip, maskClip, false});
      graphics.push_back(g);
    }
    auto screenRect = [&] { return RectTransformUtility::ScreenRect(dynamic_cast<RectTransform*>(go->transform()), camera); };
    if (rectMask) {
      Rect r = screenRect();
      // Intersecting with the clip above folds nested masks into one rectangle: x 0..100 and
      // 50..200 leave 50..100.
      if (clip >= 0) r = Intersect(r, batch->clips[static_cast<size_t>(clip)]);
      batch->clips.push_back(r);
      clip = static_cast<int>(batch->clips.size()) - 1;
    }
    int childMaskClip = maskClip;
    if (mask) {
      Rect r = screenRect();
      if (maskClip >= 0) r = Intersect(r, batch->clips[static_cast<size_t>(maskClip)]);
      batch->clips.push_back(r);
      // Kept apart from clip, and maskClip itself stays unchanged because the pop entries below
      // still need the outer value.
      childMaskClip = static_cast<int>(batch->clips.size()) - 1;
    }
    for (GameObject* child : go->ChildObjects()) Visit(child, alpha, clip, childMaskClip, false);
    // What a material modifier set up to undo after the children.
    if (modified)
      for (Graphic* g : graphics) batch->entries.push_back({Ptr<Graphic>(g), alpha, clip, maskClip, true});
  }
};

}  // namespace

void UISystem::RebuildBatches() {
  // Graphics that drop out of the new lists must not keep an old depth.
  for (auto& b : batches_)
    for (auto& e : b.entries)
      if (e.graphic) e.graphic->SetDepth(-1);
  batches_.clear();
  // The loop below uses each canvas without a null test.
  std::erase_if(canvases_, [](const Ptr<Canvas>& c) { return !c; });
  std::vector<Canvas*> roots;
  for (auto& c : canvases_)
    if (c->IsActiveAndEnabled() && (c->IsRootCanvas() || c->overrideSorting)) roots.push_back(c.Get());
  // Overlays in rising sorting order; camera canvases keep their place and
  // are sorted with the renderers of their camera.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
    // Camera canvases compare equal, and the stable sort then keeps them, like overlays of equal
    // order, in the order of canvases_.
    bool ao = a->DrawsAsOverlay(), bo = b->DrawsAsOverlay();
    if (ao != bo) return !ao;
    return ao && a->sortingOrder < b->sortingOrder;
  });
  for (Canvas* c : roots) {
    Batch b;
    b.canvas = c;
    Builder builder{&b, c->DrawsAsOverlay() ? nullptr : c->EventCamera()};
    GameObject* go = c->gameObject();
    // A nested canvas that sorts itself is not reached from its parents, so their group alpha is
    // fetched here; both clips start at -1, meaning none.
    float alpha = go->ParentObject() ? CanvasGroup::InheritedAlpha(go->ParentObject()) : 1.0f;
    builder.Visit(go, alpha, -1, -1, true);
    batches_.push_back(std::move(b));
  }
  dirty_ = false;
}

void UISystem::DrawBatch(const Batch& b, DrawList& list, const Camera* camera, int layer, int order) {
  for (const Entry& e : b.entries) {
    if (!e.graphic) continue;
    UIDrawContext ctx;
    ctx.list = &list;
    ctx.camera = camera;
    ctx.alpha = e.alpha;
    // ctx points into b.clips, so the batch must stay unchanged while the graphic draws.
    ctx.clip = e.clip >= 0 ? &b.clips[static_cast<size_t>(e.clip)] : nullptr;
    ctx.maskClip = e.maskClip >= 0 ? &b.clips[static_cast<size_t>(e.maskClip)] : nullptr;
    ctx.layer = layer;
    ctx.order = order;
    Graphic* g = e.graphic.Get();
    RunGuarded([&] {
      // A normal entry draws once with the rendering material; a pop entry draws once for each pop
      // material it has, with that material's stencil state.
      if (!e.pop) {
        std::shared_ptr<Material> m = g->MaterialForRendering();
        ctx.stencil = m ? m->stencil : StencilState{};
        g->Draw(ctx);
        return;
      }
      if (!g->HasPopInstruction()) return;
      for (int i = 0; i < g->PopMaterialCount(); ++i) {
        std::shared_ptr<Material> m = g->GetPopMaterial(i);
        if (!m) continue;
        ctx.stencil = m->stencil;
        g->Draw(ctx);
      }
    });
  }
}

void UISystem::CollectOverlay(DrawList& list) {
  for (const Batch& b : Batches())
    if (b.canvas && b.canvas->DrawsAsOverlay()) DrawBatch(b, list, nullptr, 0, 0);
}

void UISystem::CollectForCamera(const Camera& camera, DrawList& list) {
  for (const Batch& b : Batches()) {
    Canvas* c = b.canvas.Get();
    if (!c || c->DrawsAsOverlay()) continue;
    Canvas* root = c->RootCanvas();
    // A screen-space camera canvas belongs to one camera. Other canvases here go to each camera
    // whose mask has their layer's bit, which for layer 5 is the value 32; a layer outside 0..31
    // has no bit and is not culled.
    if (root->renderMode == RenderMode::ScreenSpaceCamera) {
      if (root->worldCamera.Get() != &camera) continue;
    } else {
      int layer = c->gameObject()->Layer();
      if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1 << layer))) continue;
    }
    DrawBatch(b, list, &camera, c->SortingLayerValue(), c->sortingOrder);
  }
}

}  // namespace engine
