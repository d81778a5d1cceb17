#pragma once
// The input-blocking cover the flow turns on while it changes scenes: the
// dialog manager's SequenceFilter graphic as a hit target.
class SequenceFilter {
 public:
  SequenceFilter() = delete;
  // False without a dialog manager or its graphic.
  static bool Enabled();
  // Does nothing without them.
  static void SetEnabled(bool on);
};
