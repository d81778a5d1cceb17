#pragma once
// SlideNoteVertex: the pooled marker of one displayed vertex of a slide (and
// of its first and last vertex). It travels down the lane to its vertex's
// time, is hidden once the slide's head reaches it and shows the feedback of
// the vertex's judge point.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteRenderer.h"
#include "play/score/raw/SlideVertex.h"

namespace Score::Objects {

class SlideNote;

class SlideNoteVertex : public engine::Behaviour {
  TW_TYPE(SlideNoteVertex, engine::Behaviour)
 public:
  SlideNoteVertex() = default;
  SlideNoteVertex(const SlideNoteVertex& other)
      : engine::Behaviour(other), BaseRenderer(other.BaseRenderer), OutlineGlowWidth(other.OutlineGlowWidth) {}

  engine::Ptr<engine::SpriteRenderer> BaseRenderer;
  const Raw::SlideVertex* ScoreData = nullptr;
  engine::Ptr<Score::Objects::SlideNote> SlideNote;
  // The first judge point of the slide on this vertex's grid; -1 for none.
  int JudgeIndex = -1;
  // The ex-tap glow outline's width, from the template.
  int OutlineGlowWidth = 0;
  // The width the glow outline has now (0 for a vertex that is no ex-tap).
  int GlowWidth = 0;
  bool IsReached = false;
  bool IsJudged = false;

  void Initialize(Score::Objects::SlideNote* slide, const Raw::SlideVertex* vertex);
  void OnReach();
  void OnJudge();

 protected:
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void PlaceDepth();
};

}  // namespace Score::Objects
