/*
 * Runs a dropdown's value, caption and pop-up list. Show clones the template into a list with one
 * row per option, and puts a transparent full-size blocker just below it. A toggled row goes
 * through OnSelectItem, which sets the value and then hides the list; a click on the blocker only
 * hides it. Closing and disabling both end in DestroyList, and list_ is the sole mark of being
 * open, so it must be set and reset together with the objects it stands for.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

TW_DEFINE_TYPE(Dropdown::OptionData, "engine.Dropdown.OptionData") {
  TW_FIELD(text);
  TW_FIELD(image);
}

TW_DEFINE_TYPE(Dropdown, "engine.Dropdown") {
  // Spelled out by hand because template is a C++ keyword, so the member needs a name that differs
  // from the field's.
  t.Field<Ptr<RectTransform>>("template", [](const Dropdown& d) { return d.templateRect; },
                              [](Dropdown& d, Ptr<RectTransform> r) { d.templateRect = r; });
  TW_FIELD(captionText);
  TW_FIELD(captionImage);
  TW_FIELD(itemText);
  TW_FIELD(itemImage);
  TW_FIELD(options);
  // Writes the stored number as it is, with no clamping, caption refresh or callback, so it
  // doesn't depend on options having been read first.
  t.Field<int>("value", [](const Dropdown& d) { return d.value_; }, [](Dropdown& d, int v) { d.value_ = v; });
}

// The listeners of onValueChanged and the handles of an open list are not carried over: a copy
// starts closed, with no rows of its own.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      templateRect(other.templateRect),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemText(other.itemText),
      itemImage(other.itemImage),
      options(other.options),
      value_(other.value_) {}

void Dropdown::Set(int v, bool sendCallback) {
  int n = static_cast<int>(options.size());
  // With three options 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
  // needs its upper bound to be no less than its lower one.
  v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
  if (v == value_) return;
  value_ = v;
  // The caption is updated before listeners run, so they see it already matching the new value.
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
  options.insert(options.end(), list.begin(), list.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& list) {
  for (const std::string& s : list) options.emplace_back(s);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Set directly, so clearing the options does not raise onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // Null when the value has no option behind it, as with an empty list; the caption is then
  // blanked instead of indexing out of range.
  const OptionData* data = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
  if (Text* t = captionText.Get()) t->SetText(data ? data->text : "");
  if (Image* i = captionImage.Get()) {
    i->SetSprite(data ? data->image : nullptr);
    // An option without a sprite turns the image off rather than leaving an empty one showing.
    i->SetEnabled(data && data->image);
  }
}

void Dropdown::Start() {
  Selectable::Start();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  DestroyList();
  Selectable::OnDisable();
}

// Works when nothing is open too. Resetting the handles makes IsExpanded false at once, without
// relying on when the destroyed objects actually go.
void Dropdown::DestroyList() {
  if (list_) Object::Destroy(list_.Get());
  if (blocker_) Object::Destroy(blocker_.Get());
  list_.Reset();
  blocker_.Reset();
  items_.clear();
}

template <class T>
static T* CopyOf(const CloneMap& map, const T* original) {
  if (!original) return nullptr;
  auto it = map.find(original);
  return it == map.end() ? nullptr : dynamic_cast<T*>(it->second);
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || IsExpanded()) return;
  RectTransform* tmpl = templateRect.Get();
  if (!tmpl) {
    Log::Error("The dropdown template is not assigned. The template needs to be assigned and must have a child GameObject with a Toggle component serving as the item.");
    return;
  }
  GameObject* templateGo = tmpl->gameObject();
  Toggle* itemToggle = templateGo->GetComponentInChildren<Toggle>(true);
  // A toggle on the template's root won't do: rows are cloned beside the item, under its parent,
  // and that parent has to lie inside the list.
  if (!itemToggle || itemToggle->gameObject() == templateGo) {
    Log::Error("The dropdown template is not valid. The template must have a child GameObject with a Toggle component serving as the item.");
    return;
  }
  // The list: a copy of the template beside it, over everything else.
  CloneMap map;
  GameObject* listGo = detail::InstantiateWithMap(*templateGo, tmpl->Parent(), false, map);
  if (!listGo) return;
  listGo->SetName("Dropdown List");
  listGo->SetActive(true);
  Canvas* listCanvas = listGo->GetOrAddComponent<Canvas>();
  listCanvas->overrideSorting = true;
  listCanvas->sortingOrder = 30000;
  listGo->GetOrAddComponent<GraphicRaycaster>();
  Toggle* itemCopy = CopyOf(map, itemToggle);
  if (!itemCopy) {
    Object::DestroyImmediate(listGo);
    return;
  }
  // References are mapped twice: from the template to the list here, then from the list's item to
  // each row in the loop below.
  Text* textCopy = CopyOf(map, itemText.Get());
  Image* imageCopy = CopyOf(map, itemImage.Get());
  GameObject* itemGo = itemCopy->gameObject();
  itemGo->SetActive(true);
  auto* itemRect = dynamic_cast<RectTransform*>(itemGo->transform());
  float h = itemRect ? itemRect->GetRect().height : 0;
  Vector2 basePos = itemRect ? itemRect->AnchoredPosition() : Vector2(0, 0);
  // The listeners hold this handle instead of a bare this, and test it before use, as they belong
  // to other objects that may outlive the dropdown.
  Ptr<Dropdown> self(this);
  items_.clear();
  for (size_t i = 0; i < options.size(); ++i) {
    CloneMap m;
    GameObject* go = detail::InstantiateWithMap(*itemGo, itemGo->transform()->Parent(), false, m);
    if (!go) continue;
    go->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    go->SetActive(true);
    Toggle* toggle = CopyOf(m, itemCopy);
    if (Text* t = CopyOf(m, textCopy)) t->SetText(options[i].text);
    if (Image* im = CopyOf(m, imageCopy)) {
      im->SetSprite(options[i].image);
      im->SetEnabled(options[i].image != nullptr);
    }
    // Rows stack downwards from the item's own place: with a height of 20, row 2 sits 40 below it.
    if (auto* r = dynamic_cast<RectTransform*>(go->transform()))
      r->SetAnchoredPosition(basePos + Vector2(0, -h * static_cast<float>(i)));
    if (toggle) {
      // Marks the current option before the listener is attached, so opening the list doesn't
      // count as a pick.
      toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
      Ptr<Toggle> tp(toggle);
      // The new state is ignored on purpose of the flow: clicking the row already on turns it off,
      // and that still counts as choosing it.
      toggle->onValueChanged.AddListener([self, tp](bool) {
        if (self && tp) self->OnSelectItem(tp.Get());
      });
      items_.emplace_back(toggle);
    }
  }
  // The item served only as the pattern for the rows; it is switched off after cloning, so that
  // the rows are copied from an active object.
  itemGo->SetActive(false);
  // The content already has room for one item, so it grows by the others: four options of height
  // 20 add 60. The empty check also keeps the unsigned size() - 1 from wrapping round.
  if (auto* contentRect = dynamic_cast<RectTransform*>(itemGo->transform()->Parent()); contentRect && !options.empty()) {
    Vector2 sd = contentRect->SizeDelta();
    contentRect->SetSizeDelta({sd.x, sd.y + h * static_cast<float>(options.size() - 1)});
  }
  // The blocker under the list closes it on a click elsewhere.
  Canvas* own = GetComponentInParent<Canvas>();
  Canvas* root = own ? own->RootCanvas() : nullptr;
  GameObject* blocker = GameObject::Create<RectTransform>("Blocker", root ? root->transform() : nullptr);
  auto* br = static_cast<RectTransform*>(blocker->transform());
  // Anchors at both corners with a zero size delta stretch the blocker over its whole parent.
  br->SetAnchorMin({0, 0});
  br->SetAnchorMax({1, 1});
  br->SetSizeDelta({0, 0});
  br->SetAnchoredPosition({0, 0});
  Canvas* bc = blocker->AddComponent<Canvas>();
  bc->overrideSorting = true;
  // One below the list, 29999 against 30000, so rows get their clicks first and the blocker takes
  // the rest.
  bc->sortingOrder = listCanvas->sortingOrder - 1;
  blocker->AddComponent<GraphicRaycaster>();
  // Invisible, but it gives the pointer raycast a graphic to hit.
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  blocker->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  list_ = listGo;
  blocker_ = blocker;
}

void Dropdown::Hide() {
  if (!IsExpanded()) return;
  DestroyList();
  if (IsActive()) Select();
}

void Dropdown::OnSelectItem(Toggle* toggle) {
  // Puts a row back on when the click turned it off, since picking the current option again must
  // not leave it unmarked.
  if (toggle && !toggle->IsOn()) toggle->SetIsOnWithoutNotify(true);
  int index = -1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Get() == toggle) index = static_cast<int>(i);
  // Has to precede Hide, which empties items_. Picking the current option changes nothing here and
  // raises no callback, yet still closes the list.
  if (index >= 0) SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  Retarget(templateRect, map);
  Retarget(captionText, map);
  Retarget(captionImage, map);
  Retarget(itemText, map);
  Retarget(itemImage, map);
}

}  // namespace engine
