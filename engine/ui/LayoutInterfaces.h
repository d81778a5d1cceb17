#pragma once
// What the layout system asks of components (any component may answer).
//
// A rebuild runs in two passes, horizontal then vertical: first every
// element's CalculateLayoutInput* from the leaves up, then every
// controller's SetLayout* from the root down (self controllers before
// groups on one object).
namespace engine {

// Reports sizes to a parent's layout group. Unset sizes are -1.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float MinWidth() const = 0;
  virtual float PreferredWidth() const = 0;
  virtual float FlexibleWidth() const = 0;
  virtual float MinHeight() const = 0;
  virtual float PreferredHeight() const = 0;
  virtual float FlexibleHeight() const = 0;
  virtual int LayoutPriority() const = 0;
};

// Places rect transforms (its own, or its children's).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Places its children.
class ILayoutGroup : public ILayoutController {};

// Places its own rect transform.
class ILayoutSelfController : public ILayoutController {};

// Asks to be left out of its parent's layout.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
