#pragma once
// MeasureLinePlayer: spawns the chart's measure lines; it judges nothing.
#include "play/notes/MeasureLine.h"
#include "play/notes/NoteFieldPlayer.h"

namespace Score::Player {

class MeasureLinePlayer : public NoteFieldPlayer<Raw::MeasureLine, Objects::MeasureLine> {
 protected:
  engine::GameObject* TemplateObject() const override;
  engine::Transform* FieldParent() const override;
};

}  // namespace Score::Player
