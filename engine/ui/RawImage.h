#pragma once
// Draws a texture over its rect, showing the part uvRect picks (in texture
// coordinates, origin bottom-left). With a repeating texture, a uvRect that
// leaves 0..1 shows the texture again.
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  TW_TYPE(RawImage, Graphic)
 public:
  RawImage() = default;
  RawImage(const RawImage& other) = default;

  std::shared_ptr<Texture> GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> t);
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect r);

  const Texture* MainTexture() const override;
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
