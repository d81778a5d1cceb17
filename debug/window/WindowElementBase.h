#pragma once
// One element stacked in a debug window: a size and a body drawn in the
// window's GUI frame at the place the window's layout gives it.
namespace Window {

class IWindowElement {
 public:
  virtual ~IWindowElement() = default;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
};

class WindowElementBase : public IWindowElement {
 public:
  float Width() const override { return 0; }
  float Height() const override { return 32; }
  // Draws the element; the cursor stands at its top-left corner.
  virtual void Draw(float /*scale*/) {}

  // Local y of the element's top below the window's top (negative down).
  float localY = 0;
  bool active = true;
};

}  // namespace Window
