#pragma once
// SlideNote: the pooled view of one chart slide, a band held along its path.
// The player puts the frame's judge points that lie on the band's head into
// its slots; a slide with a finger on it is held (Success), one without for
// longer than BadLate's second is not (Failed), and a failed slide touched
// again is held again. Each judge point of the chart is judged once as its
// time comes: a hit while held, a miss (gap 999.9) otherwise once it is
// BadLate late. The late step of the player hands it back once nothing is
// left to judge or draw.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "play/judge/JudgePointData.h"
#include "play/note/NoteBase.h"
#include "play/notes/SlideNoteMesh.h"
#include "play/score/raw/Slide.h"

namespace Score::Objects {

class SlideNoteVertex;
class SlideVertexPool;

namespace SlideNoteStates {
TW_ENUM(eState, Cache = 0, Flow = 1, Success = 2, Failed = 3)
}

class SlideNote : public NoteBase<SlideNoteStates::eState, Raw::Slide> {
  TW_TYPE(SlideNote, NoteBase<SlideNoteStates::eState, Raw::Slide>)
 public:
  using eState = SlideNoteStates::eState;
  // The gap of a judge point judged while the slide is not held.
  static constexpr float FailedGap = 999.9f;

  SlideNote();
  // A copy has a band mesh of its own.
  SlideNote(const SlideNote& other);
  ~SlideNote() override;

  engine::Ptr<engine::MeshFilter> _meshFilter;
  engine::Ptr<engine::MeshRenderer> _renderer;
  bool IsFirstJudgeProceed = false;
  SlideVertexPool* VertexPool = nullptr;
  std::vector<SlideNoteVertex*> VertexObjectList;
  bool IsBeforeSuccess = false;

  SlideNoteMesh& Mesh() { return *_mesh; }
  const SlideNoteMesh& Mesh() const { return *_mesh; }
  engine::Color DefaultColor() const { return _defaultColor; }
  // The band's colour now.
  engine::Color BandColor() const;

  ID::NoteID NoteID() const override { return ID::NoteID::Slide; }
  bool IsJudgeAllowed() const override { return State() == eState::Cache; }
  // The slide's start has come within BadFast's early second.
  bool IsJudgeBegan() const override;
  // As long after the start as the early window before it.
  bool IsDisplayJudgeFailedBegan() const;
  // Past the last vertex by BadLate's second.
  bool IsJudgePast() const override;
  bool ExistNextJudge() const;
  bool IsReachJudgeLine() const;
  bool IsFlowTapSlide() const { return ScoreData && ScoreData->IsFlowTapSlide(); }
  int JudgeCount() const { return _judgeList ? static_cast<int>(_judgeList->size()) : 0; }
  // Index of the next judge point of the chart's list.
  int JudgeIndex() const { return _judgeIndex; }
  bool HasJudgePoint() const { return _judgePoint[0].has_value() || _judgePoint[1].has_value(); }

  void Initialize(Raw::IBase* data) override;
  void JudgeOccurred(float gap) override;
  void ResistCache(bool isInitialize) override;
  void AlignmentSecond() override;
  virtual void UpdateMesh();
  virtual void ActiveIndexChangedCallback();
  virtual void UpdateJudge();

  // Into every empty slot.
  void SetJudgePoint(const JudgePointData& point);
  // Both slots emptied (also when the gauge dies).
  void ResetJudgePoints();
  // From the late step: markers reached are hidden, judged and reached ones
  // given back; true when the slide itself went back to its pool.
  bool UpdateStatus();
  // The markers of the displayed vertices, the last and the first vertex.
  void CreateVertex(SlideVertexPool& pool);
  // The head's rect on screen, with the band's thicknesses inner and outer.
  engine::Rect MakeWorldRect(float thicknessInner, float thicknessOuter) const;
  // The head's rect moved on along its segment by secondDist seconds of the
  // segment's time (not past its end); 0 gives the head's rect.
  engine::Rect MakeWorldRect(float thicknessInner, float thicknessOuter, float secondDist) const;

  void EnterCache();
  void ExecuteCache() {}
  void ExecuteFlow();
  void ExecuteSuccess();
  void ExecuteFailed();

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetBandColor(float brightness);
  // The world rect of a vertex of the chart slide with the thicknesses.
  engine::Rect VertexRect(const Raw::SlideVertex& vertex, float inner, float outer) const;
  const Raw::SlideVertex* ActiveVertex() const;
  void ReturnVertex(SlideNoteVertex* marker);

  std::unique_ptr<SlideNoteMesh> _mesh;
  int _judgeIndex = 0;
  const Raw::Slide::JudgeListType* _judgeList = nullptr;
  std::array<std::optional<JudgePointData>, 2> _judgePoint;
  bool _passedFirstIndex = false;
  float _successNoTouchTime = 0.0f;
  engine::Color _defaultColor = engine::Color::White();
};

}  // namespace Score::Objects
