#pragma once
// A play event with the editor's selection flag and layer.
#include <string>

#include "play/score/edit/IBase.h"
#include "play/score/raw/Base.h"

namespace Score::Edit {

// "L 432" for Default and VGrid (the lane's first letter, I for none, and the
// start), the grid for HGrid, empty for the rest.
std::string DefaultLabel(const Raw::Base& item, ItemLabelID labelID);

template <class TRaw>
class Editable : public TRaw, public IBase {
 public:
  using TRaw::TRaw;
  Editable() = default;
  // Every field of the play event.
  Editable(const TRaw& orig, bool selected, int layer) : TRaw(orig), _selected(selected), _layer(layer) {}
  // The play fields, Selected and Layer.
  Editable(const Editable& orig) : TRaw(orig), IBase(orig), _selected(orig._selected), _layer(orig._layer) {}
  Editable& operator=(const Editable&) = delete;

  bool Selected() const override { return _selected; }
  void Selected(bool value) override { _selected = value; }
  float OverallSecond() const override { return this->Second(); }
  int Layer() const override { return _layer; }
  void Layer(int value) override { _layer = value; }
  int TotalGrid() const override { return this->Grid(); }
  std::string ItemLabel(ItemLabelID labelID) const override { return DefaultLabel(*this, labelID); }

 protected:
  bool _selected = false;
  int _layer = 0;
};

}  // namespace Score::Edit
