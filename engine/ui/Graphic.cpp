/*
 * Turns a UI object's colour, material and rect into triangles in a draw list. Draw fills a
 * per-thread VertexHelper through BuildMesh, and Emit then transforms, tints, culls and submits it
 * under the state in a UIDrawContext. Two colours take part: color_ is written into the vertices
 * by OnPopulateMesh, while tint_ is multiplied in by Emit and animated by CrossFadeColor and
 * StepFade. MaterialForRendering keeps one stencil material in step with the masks above, and that
 * material is given back when it is replaced, no longer needed or the graphic is disabled.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorOps.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/IMaterialModifier.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// Colour and material are written through their setters, so a write by name also marks the graphic
// dirty and drops an outdated stencil material. Each channel property sets the whole colour again
// with the other three channels kept.
TW_DEFINE_TYPE(Graphic, "engine.Graphic") {
  t.Field<Color>("color", [](const Graphic& g) { return g.color_; }, [](Graphic& g, Color c) { g.SetColor(c); });
  TW_FIELD(raycastTarget);
  TW_FIELD(maskable);
  t.Field<std::shared_ptr<Material>>("material", [](const Graphic& g) { return g.material_; },
                                     [](Graphic& g, std::shared_ptr<Material> m) { g.SetMaterial(std::move(m)); });
  t.Property("color.r", [](const Graphic& g) { return g.color_.r; },
             [](Graphic& g, float v) { g.SetColor({v, g.color_.g, g.color_.b, g.color_.a}); });
  t.Property("color.g", [](const Graphic& g) { return g.color_.g; },
             [](Graphic& g, float v) { g.SetColor({g.color_.r, v, g.color_.b, g.color_.a}); });
  t.Property("color.b", [](const Graphic& g) { return g.color_.b; },
             [](Graphic& g, float v) { g.SetColor({g.color_.r, g.color_.g, v, g.color_.a}); });
  t.Property("color.a", [](const Graphic& g) { return g.color_.a; },
             [](Graphic& g, float v) { g.SetColor({g.color_.r, g.color_.g, g.color_.b, v}); });
}

Vector2 UIDrawContext::ToScreen(Vector3 world) const {
  if (!camera) return {world.x, world.y};
  Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

// Tint, fade state, pop materials and the stencil material start at their defaults in a copy.
// Sharing maskMaterial_ would make two graphics each give back a material that was obtained once.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      raycastTarget(other.raycastTarget),
      maskable(other.maskable),
      color_(other.color_),
      material_(other.material_) {}

std::shared_ptr<Material> Graphic::MaterialForRendering() {
  std::shared_ptr<Material> m = material_;
  int depth = 0;
  if (maskable) depth = MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
  if (depth > 0 && depth < 8) {
    // One bit per mask level: depth 3 gives (1 << 3) - 1 = 7, the lowest three bits. Depth 8 and
    // beyond takes the other branch, which gives back the held material and draws without a
    // stencil test.
    int bits = (1 << depth) - 1;
    const StencilState* held = maskMaterial_ ? &maskMaterial_->stencil : nullptr;
    // The held material is reused until the mask depth or the base material changes. maskBase_ is
    // only compared, never dereferenced, so it need not keep its material alive.
    if (!held || held->reference != bits || maskBase_ != material_.get()) {
      auto next = StencilMaterial::Add(material_, bits, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All,
                                       bits, 0);
      StencilMaterial::Remove(maskMaterial_);
      maskMaterial_ = next;
      maskBase_ = material_.get();
    }
    m = maskMaterial_;
  } else if (maskMaterial_) {
    StencilMaterial::Remove(maskMaterial_);
    maskMaterial_.reset();
  }
  // Modifiers run in component order after the stencil step, each receiving the previous one's
  // result. A modifier that is a Behaviour is skipped while inactive; one that is not a Behaviour
  // always runs.
  for (auto& c : gameObject()->Components()) {
    auto* mod = dynamic_cast<IMaterialModifier*>(c.get());
    if (!mod) continue;
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
    m = mod->GetModifiedMaterial(m);
  }
  return m;
}

void Graphic::SetPopMaterialCount(int count) { popMaterials_.resize(static_cast<size_t>(count < 0 ? 0 : count)); }

// Grows the list to reach the index: index 3 on an empty list leaves four entries, the first three
// null. A negative index is ignored.
void Graphic::SetPopMaterial(std::shared_ptr<Material> material, int index) {
  if (index < 0) return;
  if (static_cast<size_t>(index) >= popMaterials_.size()) popMaterials_.resize(static_cast<size_t>(index) + 1);
  popMaterials_[static_cast<size_t>(index)] = std::move(material);
}

std::shared_ptr<Material> Graphic::GetPopMaterial(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= popMaterials_.size()) return nullptr;
  return popMaterials_[static_cast<size_t>(index)];
}

void Graphic::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
  if (m == material_) return;
  material_ = std::move(m);
  // The stencil material was made from the old base, so it is dropped at once; the next
  // MaterialForRendering call makes another if masks still apply.
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_.reset();
  SetMaterialDirty();
}

const Texture* Graphic::MainTexture() const { return material_ ? material_->mainTexture.get() : nullptr; }

// Finds the nearest active canvas, starting with the graphic's own object. A disabled canvas is
// passed over and the search goes on upwards.
Canvas* Graphic::GetCanvas() const {
  for (const GameObject* g = gameObject(); g; g = g->ParentObject())
    for (auto& c : g->Components())
      if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->IsActiveAndEnabled()) return cv;
  return nullptr;
}

// Zeroing the duration cancels a running fade; otherwise the next StepFade would overwrite this
// colour.
void Graphic::SetCanvasRendererColor(Color c) {
  tint_ = c;
  fadeDuration_ = 0;
}

// Channels that are switched off take the current tint as their target, so they hold still. A call
// during a fade starts again from the tint reached so far, which avoids a jump.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
  Color to = target;
  if (!useRGB) {
    to.r = tint_.r;
    to.g = tint_.g;
    to.b = tint_.b;
  }
  if (!useAlpha) to.a = tint_.a;
  // Asking for the current tint does nothing only when no fade is running. During a fade it must
  // go on, so that the old target is replaced.
  if (to == tint_ && fadeDuration_ <= 0) return;
  if (duration <= 0) {
    tint_ = to;
    fadeDuration_ = 0;
    return;
  }
  fadeFrom_ = tint_;
  fadeTo_ = to;
  fadeTime_ = 0;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  if (Runtime::Current()) UISystem::Get().AddFading(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The three ones are placeholders: with useRGB false they are replaced by the current tint.
  CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

void Graphic::StepFade(float scaledDelta, float unscaledDelta) {
  if (fadeDuration_ <= 0) return;
  fadeTime_ += fadeUnscaled_ ? unscaledDelta : scaledDelta;
  // Clamping t makes the last step land exactly on fadeTo_, however long the frame was. A 1 second
  // fade from alpha 1 to 0 has t = 0.25 and alpha 0.75 after 0.25 seconds.
  float t = std::min(1.0f, fadeTime_ / fadeDuration_);
  tint_ = LerpUnclamped(fadeFrom_, fadeTo_, t);
  if (t >= 1) fadeDuration_ = 0;
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::OnEnable() {
  UIBehaviour::OnEnable();
  UISystem::Get();
  UISystem::MarkHierarchyDirty();
  SetAllDirty();
}

void Graphic::OnDisable() {
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_.reset();
  UIBehaviour::OnDisable();
  UISystem::MarkHierarchyDirty();
  SetLayoutDirty();
}

void Graphic::OnRectTransformDimensionsChange() {
  UIBehaviour::OnRectTransformDimensionsChange();
  SetVerticesDirty();
}

void Graphic::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  UISystem::MarkHierarchyDirty();
  SetLayoutDirty();
}

// Walks from this object to the root and stops at the first group or filter that refuses. Whether
// the point lies inside the graphic's own rect is not tested here.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  bool groupsDone = false;
  for (const GameObject* g = gameObject(); g; g = g->ParentObject()) {
    for (auto& c : g->Components()) {
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
        if (groupsDone || !group->IsActiveAndEnabled()) continue;
        if (!group->BlocksRaycasts()) return false;
        // From here on further canvas groups are ignored, but raycast filters higher up are still
        // asked.
        if (group->IgnoreParentGroups()) groupsDone = true;
        continue;
      }
      auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
      if (!filter) continue;
      if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
  }
  return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform() ? rectTransform()->GetRect() : Rect{};
  Color32 c = ToColor32(color_);
  // Corners go clockwise from the bottom left, and the two triangles share the diagonal from
  // vertex 0 to vertex 2. The UVs span the whole texture.
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

void Graphic::BuildMesh(VertexHelper& vh) {
  vh.Clear();
  OnPopulateMesh(vh);
  // The effects are gathered before any runs, so ModifyMesh is not called while the component list
  // is being iterated. They apply in component order, each working on the mesh left by the one
  // before.
  std::vector<BaseMeshEffect*> effects;
  for (auto& c : gameObject()->Components())
    if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get()); e && e->IsActiveAndEnabled()) effects.push_back(e);
  for (BaseMeshEffect* e : effects) e->ModifyMesh(vh);
}

void Graphic::Draw(const UIDrawContext& ctx) {
  // Kept between calls to reuse its storage, which is why BuildMesh has to clear it first.
  thread_local VertexHelper vh;
  BuildMesh(vh);
  Emit(vh, MainTexture(), ctx);
}

void Graphic::Emit(const VertexHelper& vh, const Texture* texture, const UIDrawContext& ctx) const {
  const auto& verts = vh.Vertices();
  const auto& idx = vh.Indices();
  if (verts.empty() || idx.size() < 3 || !ctx.list) return;
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  thread_local std::vector<DrawVertex> out;
  out.clear();
  Color tint = tint_;
  tint.a *= ctx.alpha;
  if (tint.a <= 0) return;
  // With a pure white tint the vertex colours pass through unchanged, which saves a conversion to
  // float and back per vertex.
  bool plain = tint == Color::White();
  // The bounds start inverted, so the first vertex sets both corners.
  Vector2 lo(1e30f), hi(-1e30f);
  for (const UIVertex& v : verts) {
    Vector2 s = ctx.ToScreen(Vector3(m * Vector4(v.position, 1.0f)));
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
    Color32 c = plain ? v.color : ToColor32(ToColor(v.color) * tint);
    out.push_back({s, c, v.uv0});
  }
  if (ctx.clip) {
    const Rect& c = *ctx.clip;
    // Drops the mesh before Begin when its bounding box lies wholly outside the clip. Touching
    // counts as outside: a box ending at x = 100 is dropped by a clip starting at 100.
    if (hi.x <= c.x || lo.x >= c.xMax() || hi.y <= c.y || lo.y >= c.yMax()) return;
  }
  BlendMode blend = material_ ? material_->blendMode : BlendMode::Alpha;
  ctx.list->Begin(texture, blend, ctx.layer, ctx.queue, ctx.order);
  for (const DrawVertex& d : out) ctx.list->AddVertex(d);
  int n = static_cast<int>(out.size());
  // Leftover indices that do not fill a triangle are ignored, so 8 indices give two triangles. A
  // triangle naming a vertex that does not exist is skipped, since populating and mesh effects may
  // write any index.
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    if (idx[i] >= 0 && idx[i + 1] >= 0 && idx[i + 2] >= 0 && idx[i] < n && idx[i + 1] < n && idx[i + 2] < n)
      ctx.list->AddTriangle(idx[i], idx[i + 1], idx[i + 2]);
  if (ctx.clip) ctx.list->SetClip(*ctx.clip);
  if (ctx.maskClip) ctx.list->SetMaskClip(*ctx.maskClip);
  if (ctx.stencil.enabled) ctx.list->SetStencil(ctx.stencil);
  ctx.list->End();
}

}  // namespace engine
