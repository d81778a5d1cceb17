#pragma once
// The timing offset of the current output kind as the settings pages edit
// and show it: read from the live settings record, stored within
// -500..500 ms, shown signed and coloured without the unit.
#include "engine/core/Ptr.h"
#include "framework/core/Range.h"

namespace engine {
class Text;
}

namespace Option {

struct TimingOffset {
  static int Get();
  // Stores the value clamped and, when text is given, shows what was stored.
  static void Set(int value, engine::Text* text);

  // Gives a page's offset counter the stored range; each change of the counter
  // goes through the page's AudioAdjust, which stores and shows it.
  template <class Page>
  static void BindCounter(Page& page) {
    if (!page.TimingIncrementer) return;
    page.TimingIncrementer->Range = CounterRange();
    engine::Ptr<Page> self(&page);
    page.TimingIncrementer->OnValueChanged = [self] {
      if (self && self->TimingIncrementer) self->AudioAdjust(self->TimingIncrementer->Value);
    };
  }

 private:
  static ::Range CounterRange();
};

}  // namespace Option
