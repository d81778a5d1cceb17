#pragma once
// The timing offset of the current output kind as the settings pages edit
// and show it: read from the live settings record, stored within
// -500..500 ms, shown signed and coloured without the unit.
namespace engine {
class Text;
}

namespace Option {

struct TimingOffset {
  static int Get();
  // Stores the value clamped and, when text is given, shows what was stored.
  static void Set(int value, engine::Text* text);
};

}  // namespace Option
