#pragma once
// The release-state editor: a master line and one line per releasable ID
// type, each a radio group over the content states. The states are stored
// as preferences ("ContentState_<type>", "ContentState_Master") and change
// nothing on display; the type lines take pushes only while no master
// state is selected. Opening the window re-runs the unlock record's content
// initialisation once (which saves it).
#include <string>
#include <vector>

#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"
#include "masterdata/ids/TypeID.h"

namespace DebugScene {

struct ReleasableContentLine {
  bool IsHeader = false;
  std::string LabelText;
  // The selected state's index (the radio group's); any stored number.
  int Index = -1;
  bool Interactive = true;
  ID::TypeID ContentType = ID::TypeID::Invalid;
};

class ReleasableContentWindow : public Window::WindowBase {
  TW_TYPE_INLINE(ReleasableContentWindow, "DebugScene.ReleasableContentWindow", Window::WindowBase)
 public:
  static constexpr float kLineHeight = 28;

  float Width() const override { return 640; }
  float Height() const override;

  // A push on the radio button `index` of a line (0 is the header line,
  // type line i is i + 1), as a click on it runs it.
  void Push(std::size_t line, int index);
  // The master step: stores the master state, makes the type lines
  // interactive only at -1 and re-runs the unlock record's initialisation.
  void SetMaster(int index);

  ReleasableContentLine HeaderLine;
  std::vector<ReleasableContentLine> LineList;
  std::vector<ID::TypeID> TargetTypes;
  // Where each radio button was drawn, as "<line>/<state name>".
  Window::ControlPoints Controls;

 protected:
  void Awake() override;
  void DrawContent(float scale) override;

 private:
  void DrawLine(ReleasableContentLine& line, std::size_t number, float scale);
};

}  // namespace DebugScene
