#pragma once
// What every editable chart item offers the editor: selection, layer, its
// place on the song's time line and its label.
#include <string>

#include "play/score/edit/ItemLabelID.h"

namespace Score::Edit {

class IBase {
 public:
  virtual ~IBase() = default;

  virtual bool Selected() const = 0;
  virtual void Selected(bool value) = 0;
  virtual float OverallSecond() const = 0;
  virtual int Layer() const = 0;
  virtual void Layer(int value) = 0;
  virtual int TotalGrid() const = 0;
  virtual std::string ItemLabel(ItemLabelID labelID) const = 0;

 protected:
  IBase() = default;
  IBase(const IBase&) = default;
  IBase& operator=(const IBase&) = default;
};

}  // namespace Score::Edit
