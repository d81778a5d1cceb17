#pragma once
// The character picker: drop-down lists for the main character, the skill
// character and the partner, and the status texts of the main character
// and the partner. Choices are saved at once.
#include <map>
#include <string>
#include <vector>

#include "debug/window/ControlPoints.h"
#include "debug/window/WindowBase.h"
#include "masterdata/ids/ActorID.h"

namespace DebugScene {

class ActorSelectWindow : public Window::WindowBase {
  TW_TYPE_INLINE(ActorSelectWindow, "DebugScene.ActorSelectWindow", Window::WindowBase)
 public:
  float Width() const override { return 560; }
  float Height() const override { return 540; }

  // The lists' options (index i of the skill list is character i - 1, 0 none).
  std::vector<std::string> MainOptions, SkillOptions, PartnerOptions;
  std::map<int, ID::ActorID> MainDictionary, SkillDictionary, PartnerDictionary;
  int MainIndex = 0, SkillIndex = 0, PartnerIndex = 0;
  std::string MainStatusText, PartnerStatusText;

  // The lists' change handlers, as a choice in them runs them.
  void SetMainActor(int index);
  void SetSkillActor(int index);
  void SetPartnerActor(int index);
  // The lists and texts from the saved choices.
  void Refresh();
  // The status text of shown, with its pair record with other when stored.
  static std::string StatusText(ID::ActorID shown, ID::ActorID other);
  // A list's option text: the name, with the level when a status is stored.
  static std::string OptionText(ID::ActorID actor);

  // "Main", "Skill", "Partner" (the lists) and "<list>/<index>" (an open list's options).
  Window::ControlPoints Controls;

 protected:
  void Awake() override;
  void Start() override;
  void DrawContent(float scale) override;

 private:
  bool DrawList(const char* name, const std::vector<std::string>& options, int& index, float scale);
};

}  // namespace DebugScene
