#pragma once
// Base of everything a canvas draws. A graphic builds a mesh over its rect
// (OnPopulateMesh), mesh effects on its object may change it, and the canvas
// draws it with the graphic's texture, tinted by its canvas-renderer colour
// (which colour fades animate) and the alpha of the canvas groups above it.
// The mesh is rebuilt every drawn frame, so subclasses may read their
// settings directly.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/StencilState.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class Canvas;
class DrawList;
class Material;
class Texture;
class VertexHelper;

// Where and how a canvas draws one graphic.
struct UIDrawContext {
  DrawList* list = nullptr;
  const Camera* camera = nullptr;  // none: world space is screen pixels
  float alpha = 1;                 // from canvas groups
  const Rect* clip = nullptr;      // screen pixels
  // The masks' box, for devices without a stencil (screen pixels).
  const Rect* maskClip = nullptr;
  StencilState stencil;
  int layer = 0;
  int queue = 3000;
  int order = 0;
  Vector2 ToScreen(Vector3 world) const;
};

class Graphic : public UIBehaviour {
  TW_TYPE(Graphic, UIBehaviour)
 public:
  Graphic() = default;
  Graphic(const Graphic& other);

  Color GetColor() const { return color_; }
  virtual void SetColor(Color c);
  // Takes part in raycasts.
  bool raycastTarget = true;

  std::shared_ptr<Material> GetMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> m);
  // Drawn through the masks above it (their stencil); the default.
  bool maskable = true;
  // The material it draws with now: its own, made to test the stencil of
  // the masks above it, then changed by the material modifiers on its object.
  std::shared_ptr<Material> MaterialForRendering();

  // Drawing again after its children with the pop materials (a mask
  // clearing its stencil), when it has a pop instruction.
  bool HasPopInstruction() const { return hasPopInstruction_; }
  void SetHasPopInstruction(bool on) { hasPopInstruction_ = on; }
  int PopMaterialCount() const { return static_cast<int>(popMaterials_.size()); }
  void SetPopMaterialCount(int count);
  void SetPopMaterial(std::shared_ptr<Material> material, int index);
  std::shared_ptr<Material> GetPopMaterial(int index) const;
  // The texture drawn; none draws white.
  virtual const Texture* MainTexture() const;

  Canvas* GetCanvas() const;
  // Place in its canvas's drawing order (-1 when not drawn).
  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }

  // Fades of the canvas-renderer colour, over seconds of scaled or real time.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color CanvasRendererColor() const { return tint_; }
  void SetCanvasRendererColor(Color c);
  bool IsFading() const { return fadeDuration_ > 0; }
  // Advances a running fade (the UI system does once a frame).
  void StepFade(float scaledDelta, float unscaledDelta);

  virtual void SetVerticesDirty() {}
  virtual void SetLayoutDirty();
  virtual void SetMaterialDirty() {}
  void SetAllDirty();
  virtual void SetNativeSize() {}

  // Whether a hit at the screen point counts: the filters on its object and
  // above (canvas groups, masks, alpha tests) all let it through.
  virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

  // Adds its drawing to the context's list.
  virtual void Draw(const UIDrawContext& ctx);
  // The mesh it would draw now, in local space (tests read it).
  void BuildMesh(VertexHelper& vh);

 protected:
  virtual void OnPopulateMesh(VertexHelper& vh);
  // Sends a mesh to the list, tinted and clipped as the context says.
  void Emit(const VertexHelper& vh, const Texture* texture, const UIDrawContext& ctx) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformParentChanged() override;

 private:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
  int depth_ = -1;
  Color tint_ = Color::White();
  std::shared_ptr<Material> maskMaterial_;  // the stencil-testing variant in use
  const Material* maskBase_ = nullptr;      // the material it was made from
  bool hasPopInstruction_ = false;
  std::vector<std::shared_ptr<Material>> popMaterials_;
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeTime_ = 0;
  float fadeDuration_ = 0;
  bool fadeUnscaled_ = true;
};

}  // namespace engine
