#pragma once
// A control that shows its chosen option and, when clicked, a list of all
// options made from its template: the template (inactive) holds a Toggle
// that serves as the item, with an item text and image under it. The list
// opens over everything (its own sorted canvas) with a blocker behind it
// that closes it on a click elsewhere; picking an item sets the value.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  TW_TYPE(Dropdown, Selectable)
 public:
  struct OptionData : public Reflectable {
    TW_TYPE(OptionData, Reflectable)
   public:
    OptionData() = default;
    OptionData(std::string t, std::shared_ptr<Sprite> i = nullptr) : text(std::move(t)), image(std::move(i)) {}
    OptionData(const OptionData& o) : Reflectable(o), text(o.text), image(o.image) {}
    OptionData& operator=(const OptionData& o) {
      text = o.text;
      image = o.image;
      return *this;
    }
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  Ptr<RectTransform> templateRect;
  Ptr<Text> captionText;
  Ptr<Image> captionImage;
  Ptr<Text> itemText;
  Ptr<Image> itemImage;
  std::vector<OptionData> options;
  UIEvent<int> onValueChanged;

  int Value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<OptionData>& list);
  void AddOptions(const std::vector<std::string>& list);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list (none while closed).
  GameObject* List() const { return list_.Get(); }

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Set(int v, bool sendCallback);
  void OnSelectItem(Toggle* toggle);
  void DestroyList();

  int value_ = 0;
  Ptr<GameObject> list_;
  Ptr<GameObject> blocker_;
  std::vector<Ptr<Toggle>> items_;
};

}  // namespace engine
