/*
 * Runs a held slide: builds its band mesh, grades its judge points as the clock passes them and
 * keeps its markers until they are judged and reached, or the slide is returned. Initialize resets
 * the pooled object and enters Flow; a touch or auto play leads to Success, while a missed start
 * or a long release leads to Failed, from which a touch can bring it back. The Execute methods
 * draw by state, UpdateJudge grades and UpdateStatus returns the note. CreateVertex reads the data
 * set by Initialize, so it comes after it.
 */
#include "play/notes/SlideNote.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Retarget.h"
#include "flow/audio/SoundManager.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "play/note/NoteSound.h"
#include "play/notes/SlideNoteVertex.h"
#include "play/notes/SlideVertexPool.h"
#include "play/render/RenderQueueResolver.h"
#include "play/stage/JudgePointFx.h"

TW_DEFINE_TYPE(Score::Objects::SlideNote, "Score.Objects.SlideNote") {
  TW_FIELD(_meshFilter);
  TW_FIELD(_renderer);
  TW_METHOD(EnterCache);
  TW_METHOD(ExecuteCache);
  TW_METHOD(ExecuteFlow);
  TW_METHOD(ExecuteSuccess);
  TW_METHOD(ExecuteFailed);
}

namespace Score::Objects {

namespace {

float WindowSecond(ID::JudgeLimitID::Enum window) { return ID::JudgeLimitID::GetRecord(window).Second; }

// A lane-plane rect on screen: the span of its two corners' projections
// through the lane camera; at the screen's origin without one.
engine::Rect ToScreen(const engine::Rect& world) {
  engine::Camera* camera = SO::LaneSO::Ins()->LaneCamera.Get();
  if (!camera) return {0.0f, 0.0f, 0.0f, 0.0f};
  const engine::Vector3 a = camera->WorldToScreenPoint({world.x, world.y, 0.0f});
  const engine::Vector3 b = camera->WorldToScreenPoint({world.x + world.width, world.y + world.height, 0.0f});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

ISlideSoundPlayer* SlideSounds() {
  return SoundManager::IsExist() ? SoundManager::Ins()->SlideSoundPlayer.get() : nullptr;
}

}  // namespace

SlideNote::SlideNote() : _mesh(std::make_unique<SlideNoteMesh>()) {}

// A clone builds its own mesh instead of sharing the template's, because the mesh holds the shape
// and progress of one slide.
SlideNote::SlideNote(const SlideNote& other)
    : NoteBase(other),
      _meshFilter(other._meshFilter),
      _renderer(other._renderer),
      _mesh(std::make_unique<SlideNoteMesh>()) {}

SlideNote::~SlideNote() = default;

void SlideNote::OnCloned(const engine::CloneMap& map) {
  NoteBase::OnCloned(map);
  engine::Retarget(_meshFilter, map);
  engine::Retarget(_renderer, map);
}

bool SlideNote::IsJudgeBegan() const { return JudgeSecondGap() >= WindowSecond(ID::JudgeLimitID::Enum::BadFast); }

bool SlideNote::IsDisplayJudgeFailedBegan() const {
  // The early limit mirrored to the late side: a BadFast of -0.1 would make this true from a gap
  // of 0.1.
  return JudgeSecondGap() >= -WindowSecond(ID::JudgeLimitID::Enum::BadFast);
}

bool SlideNote::IsJudgePast() const {
  const Raw::SlideVertex* last = ScoreData ? ScoreData->Last() : nullptr;
  // Vertex seconds count from the slide's start: a last vertex at 2.0 and a BadLate of 0.1 would
  // give a limit of 2.1.
  return JudgeSecondGap() >= (last ? last->Second() : 0.0f) + WindowSecond(ID::JudgeLimitID::Enum::BadLate);
}

bool SlideNote::ExistNextJudge() const { return _judgeIndex < JudgeCount(); }

bool SlideNote::IsReachJudgeLine() const { return ScoreSecond() < PlayingSecond(); }

engine::Color SlideNote::BandColor() const {
  const engine::Material* material = _renderer ? _renderer->ActiveMaterial() : nullptr;
  return material ? material->color : _defaultColor;
}

void SlideNote::SetBandColor(float brightness) {
  if (!_renderer) return;
  // Scaled from _defaultColor, not from the current colour, so that calls in successive frames do
  // not compound; alpha is not scaled.
  _renderer->GetMaterial()->color = {_defaultColor.r * brightness, _defaultColor.g * brightness,
                                     _defaultColor.b * brightness, _defaultColor.a};
}

void SlideNote::Initialize(Raw::IBase* data) {
  NoteBase::Initialize(data);
  if (_renderer) _renderer->GetMaterial()->renderQueue = RenderQueueResolver::GetNextSlideNoteIndex();
  _judgeIndex = 0;
  _judgeList = ScoreData ? &ScoreData->JudgeList() : nullptr;
  ResetJudgePoints();
  IsFirstJudgeProceed = false;
  _passedFirstIndex = false;
  _successNoTouchTime = 0.0f;
  const NoteDistanceData* distance =
      PlaySeq && PlaySeq->ScorePlayer ? &PlaySeq->ScorePlayer->NoteDistanceData : nullptr;
  // Silent while the mesh is built: an index change in Initialize or in the first AlignmentSecond
  // would otherwise use up _passedFirstIndex and ask for Failed before the slide has entered Flow.
  _mesh->OnActiveIndexChanged = nullptr;
  _mesh->Initialize(ScoreData, distance);
  if (_meshFilter) _meshFilter->mesh = _mesh->Mesh;
  if (_renderer) _renderer->sortingLayerName = "Note";
  AlignmentSecond();
  _mesh->OnActiveIndexChanged = [this] { ActiveIndexChangedCallback(); };
  if (_renderer) _renderer->SetEnabled(true);
  if (NoteSO) _defaultColor = IsFlowTapSlide() ? NoteSO->SlideFlickMaterialColor : NoteSO->SlideMaterialColor;
  GoNext(eState::Flow);
  if (IsAuto()) GoNext(eState::Success);
}

void SlideNote::CreateVertex(SlideVertexPool& pool) {
  VertexPool = &pool;
  VertexObjectList.clear();
  // Without a marker template (logged when the pool was filled) a slide shows no markers.
  if (!ScoreData || ScoreData->VertexList().empty() || !pool.Original) return;
  const auto& vertices = ScoreData->VertexList();
  auto add = [&](const Raw::SlideVertex* vertex) {
    SlideNoteVertex* marker = pool.Rent();
    marker->Initialize(this, vertex);
    VertexObjectList.push_back(marker);
  };
  // Inner vertices first, then the last, then the first: with four vertices the list order is 1,
  // 2, 3, 0. The two ends get a marker whatever IsDisplay says.
  for (size_t i = 1; i + 1 < vertices.size(); ++i)
    if (vertices[i]->IsDisplay()) add(vertices[i].get());
  add(vertices.back().get());
  if (vertices.size() > 1) add(vertices.front().get());
}

void SlideNote::UpdateMesh() {
  _mesh->UpdateActiveIndex(PlayingSecond());
  const NoteDistanceData* distance =
      PlaySeq && PlaySeq->ScorePlayer ? &PlaySeq->ScorePlayer->NoteDistanceData : nullptr;
  _mesh->Update(distance);
  if (_renderer && !_mesh->IsExistNextVertex()) _renderer->SetEnabled(false);
}

void SlideNote::AlignmentSecond() {
  UpdateMesh();
  if (!PlaySeq || !PlaySeq->ScorePlayer || !LaneSO) return;
  engine::Vector3 p = transform()->LocalPosition();
  p.z = PlaySeq->ScorePlayer->NoteDistanceData.GetDist(ScoreSecond()) + LaneSO->Origin().z;
  transform()->SetLocalPosition(p);
}

void SlideNote::EnterCache() {
  gameObject()->SetActive(false);
  // Cleared so that the next slide on this object starts its sound on reaching the line.
  IsBeforeSuccess = false;
}

void SlideNote::ExecuteFlow() {
  if (IsDisplayJudgeFailedBegan()) GoNext(eState::Failed);
  AlignmentSecond();
  SetBandColor(0.7f);
}

void SlideNote::ExecuteSuccess() {
  if (!HasJudgePoint() && !IsAuto()) {
    _successNoTouchTime += engine::Time::DeltaTime();
    // Time without a finger adds up, and a touch sets it back to 0. With a BadLate of 0.1 and
    // frames of 0.04 s, the third frame in a row (0.12) would drop the hold.
    if (_successNoTouchTime > WindowSecond(ID::JudgeLimitID::Enum::BadLate)) {
      GoNext(eState::Failed);
      return;
    }
  } else {
    _successNoTouchTime = 0.0f;
  }
  AlignmentSecond();
  const bool reached = IsReachJudgeLine();
  float brightness = 0.7f;
  if (reached) {
    float a = 1.0f;
    const Raw::Rhythm* rhythm = PlaySeq && PlaySeq->ScorePlayer ? PlaySeq->ScorePlayer->CurrentRhythm() : nullptr;
    const float interval = rhythm ? rhythm->MeasureInterval() : 0.0f;
    if (interval > 0.0f) {
      // Phase within the measure interval. Before the rhythm's second plus one interval fmod gives
      // a negative p, which the sine takes as the same phase: rhythm at 4, interval 2 and clock
      // 4.5 give -0.75, equal to 0.25.
      const float p = std::fmod(PlayingSecond() - rhythm->Second() - interval, interval) / interval;
      // The sine is squeezed to 0..1, then to 0.95..1.05: p 0.25 gives 1.05 and p 0.75 gives 0.95.
      a = (std::sin(2.0f * std::numbers::pi_v<float> * p) + 1.0f) * 0.5f * 0.1f + 0.95f;
    }
    const int frames = engine::Time::FrameCount() - (Machine() ? Machine()->StateStartFrame : 0);
    // A flicker four frames long, counted from the start of the state: frames 0 and 1 are dimmed
    // by 3 percent, 2 and 3 are not.
    brightness = frames % 4 < 2 ? a * 0.97f : a;
  }
  SetBandColor(brightness);
  // The sound starts on the frame that first finds the line reached, not on the frames after it.
  if (reached && !IsBeforeSuccess && NoteSound::IsEnabled(false, true))
    if (ISlideSoundPlayer* sounds = SlideSounds()) sounds->Play();
  IsBeforeSuccess = reached;
}

void SlideNote::ExecuteFailed() {
  // A slide caught again after failing then starts its sound anew.
  IsBeforeSuccess = false;
  AlignmentSecond();
  if (IsReachJudgeLine()) SetBandColor(0.5f);
}

void SlideNote::ActiveIndexChangedCallback() {
  if (_passedFirstIndex) return;
  _passedFirstIndex = true;
  // A head that passes its first vertex unheld fails the slide; later index changes stop at the
  // check above.
  if (State() != eState::Success) GoNext(eState::Failed);
}

void SlideNote::SetJudgePoint(const JudgePointData& point) {
  for (std::optional<JudgePointData>& slot : _judgePoint)
    if (!slot) slot = point;
}

void SlideNote::ResetJudgePoints() {
  for (std::optional<JudgePointData>& slot : _judgePoint) slot.reset();
}

void SlideNote::UpdateJudge() {
  // A finger on it holds it, also after it failed.
  if ((HasJudgePoint() || IsAuto()) && State() != eState::Cache && State() != eState::Success)
    GoNext(eState::Success);
  if (!PlaySeq || !PlaySeq->ScorePlayer || !PlaySeq->ScorePlayer->IsPlaying() || !ExistNextJudge()) return;
  const float second = PlayingSecond();
  if (second < ScoreSecond()) return;
  auto pointSecond = [this](int index) { return ScoreSecond() + (*_judgeList)[static_cast<size_t>(index)]->Second(); };
  // Unheld, the next point is left open until BadLate has run out, so that a late finger can still
  // save it; held, it is graded as soon as it is reached.
  if (State() != eState::Success &&
      !(second > pointSecond(_judgeIndex) + WindowSecond(ID::JudgeLimitID::Enum::BadLate)))
    return;
  while (ExistNextJudge() && second >= pointSecond(_judgeIndex)) {
    auto marker = std::find_if(VertexObjectList.begin(), VertexObjectList.end(),
                               [this](SlideNoteVertex* m) { return m->JudgeIndex == _judgeIndex; });
    if (marker != VertexObjectList.end()) {
      // Copied out because erase invalidates the iterator before the marker is returned.
      SlideNoteVertex* judgedMarker = *marker;
      judgedMarker->OnJudge();
      // A marker goes back once it is both judged and reached; when judging comes first,
      // UpdateStatus returns it on reaching.
      if (judgedMarker->IsReached) {
        VertexObjectList.erase(marker);
        ReturnVertex(judgedMarker);
      }
    }
    JudgeOccurred(State() == eState::Success ? 0.0f : FailedGap);
    ++_judgeIndex;
  }
}

const Raw::SlideVertex* SlideNote::ActiveVertex() const {
  if (!ScoreData) return nullptr;
  const auto& vertices = ScoreData->VertexList();
  const int index = _mesh->ActiveIndex();
  return index >= 0 && index < static_cast<int>(vertices.size()) ? vertices[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}

void SlideNote::JudgeOccurred(float gap) {
  const ID::JudgeID grade = ID::JudgeLimitID::GetJudgeID(gap, false);
  if (PlaySeq) PlaySeq->OnJudge.Invoke(this, grade, gap);
  IsFirstJudgeProceed = true;
  const Raw::SlideVertex* v = ActiveVertex();
  JudgePointFx* fx = JudgePointFx::Ins();
  if (!v || !fx) return;
  const Raw::SlideVertex* w = v->Next() ? v->Next() : v;
  const float t = _mesh->ActivePosition();
  // t is the head's share of the segment: centres 0.2 and 0.6 at t 0.25 give 0.3.
  const engine::Vector3 at = _mesh->GetWorldPos(v->LaneID(), v->CenterRatio() + (w->CenterRatio() - v->CenterRatio()) * t);
  fx->CreateTap(ID::JudgeID::Just, at.x, at.y, 0.0f, v->LaneID(), v->WidthRatio() + (w->WidthRatio() - v->WidthRatio()) * t,
                ID::NoteID::Slide);
}

void SlideNote::ReturnVertex(SlideNoteVertex* marker) {
  if (VertexPool && !VertexPool->IsDisposed()) VertexPool->Return(marker);
}

bool SlideNote::UpdateStatus() {
  if (State() == eState::Cache) return false;
  const float second = PlayingSecond();
  // Backwards, so that erasing entry i leaves the indices still to visit unchanged.
  for (int i = static_cast<int>(VertexObjectList.size()) - 1; i >= 0; --i) {
    SlideNoteVertex* marker = VertexObjectList[static_cast<size_t>(i)];
    if (!marker->ScoreData || marker->ScoreData->OverallSecond() > second) continue;
    marker->OnReach();
    if (marker->IsJudged) {
      VertexObjectList.erase(VertexObjectList.begin() + i);
      ReturnVertex(marker);
    }
  }
  // Both must be over: the last point may be graded before the band has run out, or after it while
  // an unheld point waits for BadLate.
  if (!ExistNextJudge() && !_mesh->IsExistNextVertex()) {
    ResistCache(false);
    return true;
  }
  return false;
}

void SlideNote::ResistCache(bool isInitialize) {
  NoteBase::ResistCache(isInitialize);
  for (SlideNoteVertex* marker : VertexObjectList) {
    // On a reset (isInitialize) the markers go back without being told they were reached.
    if (!isInitialize) marker->OnReach();
    ReturnVertex(marker);
  }
  VertexObjectList.clear();
  ResetJudgePoints();
  GoNext(eState::Cache);
}

engine::Rect SlideNote::VertexRect(const Raw::SlideVertex& vertex, float inner, float outer) const {
  return _mesh->GetWorldRect(vertex, inner, outer);
}

engine::Rect SlideNote::MakeWorldRect(float thicknessInner, float thicknessOuter) const {
  const Raw::SlideVertex* v = ActiveVertex();
  if (!v || !v->Primary() || !v->Secondary()) return {0.0f, 0.0f, 0.0f, 0.0f};
  const engine::Rect r1 = VertexRect(*v->Primary(), thicknessInner, thicknessOuter);
  const engine::Rect r2 = VertexRect(*v->Secondary(), thicknessInner, thicknessOuter);
  // Mixed in the lane plane and projected afterwards, since a perspective camera does not keep
  // such shares on screen.
  return ToScreen(engine::LerpRect(r1, r2, _mesh->ActivePosition()));
}

engine::Rect SlideNote::MakeWorldRect(float thicknessInner, float thicknessOuter, float secondDist) const {
  const Raw::SlideVertex* v = ActiveVertex();
  if (!v || !v->Primary() || !v->Secondary()) return {0.0f, 0.0f, 0.0f, 0.0f};
  const Raw::SlideVertex& primary = *v->Primary();
  const Raw::SlideVertex& secondary = *v->Secondary();
  const engine::Rect r1 = VertexRect(primary, thicknessInner, thicknessOuter);
  const engine::Rect r2 = VertexRect(secondary, thicknessInner, thicknessOuter);
  // From where the head is drawn, on along its segment by secondDist's share
  // of the segment's time, never past its end. Measured from the segment's or
  // the slide's start instead, the rect would trail a head that travels far
  // on a long segment and lose a finger kept right on it.
  const float span = secondary.Second() - primary.Second();
  // A segment without length is over at once.
  const float ahead = span > 0.0f ? std::max(0.0f, secondDist) / span : (secondDist > 0.0f ? 1.0f : 0.0f);
  // With a span of 2, a secondDist of 0.5 and the head at 0.25, f is 0.5; a larger secondDist
  // stops at the segment's end, 1.
  const float f = std::clamp(_mesh->ActivePosition() + ahead, 0.0f, 1.0f);
  return ToScreen(engine::LerpRect(r1, r2, f));
}

}  // namespace Score::Objects
