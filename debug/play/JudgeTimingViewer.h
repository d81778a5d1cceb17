#pragma once
// Timing pop-ups of a play: the early or late offset in milliseconds over
// every judged tap note, while the play debug menu's switch is on.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/JudgeID.h"

namespace Score::Objects {
class INoteBase;
}

class JudgeTimingViewer : public engine::Behaviour {
  TW_TYPE_INLINE(JudgeTimingViewer, "JudgeTimingViewer", engine::Behaviour)
 public:
  static JudgeTimingViewer* Ins();

  // One pop-up: its text, colour and place (screen pixels, y up) over its life.
  struct Item {
    std::string Text;
    engine::Color Color;
    engine::Vector2 start;
    float age = 0;
    engine::Vector2 Position() const;
  };

  static constexpr float kLife = 1.5f;
  engine::Color FastColor{1, 0, 0, 1};
  engine::Color LateColor{0, 0, 1, 1};
  float Distance = 100;
  bool isLoading = false;

  // Preloads count pop-ups (up to count a frame).
  engine::Routine Initialize(int count);
  void OnJudge(Score::Objects::INoteBase* note, ID::JudgeID judge, float gap);
  void Create(engine::Vector3 worldPos, float gap);
  const std::vector<Item>& Items() const { return items_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::vector<Item> items_;
  std::size_t reserved_ = 0;
  engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float> handler_;
};
