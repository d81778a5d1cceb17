/*
 * Lays a marker out on its slide vertex's lane, keeps its depth in step with the chart clock and
 * turns the slide's result into effects, vibration and sound. Initialize binds the marker to a
 * slide and a vertex and fixes what stays constant: width, lane position, sprite and draw order.
 * From then on Update only switches visibility and moves the marker in depth. OnJudge reads the
 * slide's state instead of taking a grade, so the slide has to settle its state before calling it.
 */
#include "play/notes/SlideNoteVertex.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Retarget.h"
#include "framework/core/SpriteExtensions.h"
#include "framework/ui/Viverator.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/loader/PlayResource.h"
#include "play/notes/SlideNote.h"
#include "play/render/RenderQueueResolver.h"
#include "play/stage/JudgePointFx.h"

TW_DEFINE_TYPE(Score::Objects::SlideNoteVertex, "Score.Objects.SlideNoteVertex") {
  TW_FIELD(BaseRenderer);
  TW_FIELD(OutlineGlowWidth);
}

namespace Score::Objects {

namespace {
// Null while there is no sequence or no score player; both callers then treat the marker as having
// no clock.
const NoteDistanceData* Distance() {
  PlaySequence* sequence = PlaySequence::Ins();
  return sequence && sequence->ScorePlayer ? &sequence->ScorePlayer->NoteDistanceData : nullptr;
}
}  // namespace

void SlideNoteVertex::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  // The copy constructor takes over the template's reference, so without this the clone would
  // drive the template's renderer.
  engine::Retarget(BaseRenderer, map);
}

void SlideNoteVertex::Initialize(Score::Objects::SlideNote* slide, const Raw::SlideVertex* vertex) {
  SlideNote = slide;
  ScoreData = vertex;
  // A pooled marker still carries its last use, so these are reset even when the vertex is null
  // and the rest is skipped.
  IsReached = false;
  IsJudged = false;
  JudgeIndex = -1;
  if (!vertex) return;
  GlowWidth = vertex->IsExTap() ? OutlineGlowWidth : 0;
  engine::Transform& node = *transform();
  const ID::LaneID lane = vertex->LaneID();
  if (BaseRenderer) {
    // The 0.99 leaves the marker one percent narrower than ten times the lane size: 0.5 gives 4.95
    // rather than 5.
    SpriteExtensions::SetSizeX(BaseRenderer.Get(), SO::LaneSO::GetSpriteSizeX(node, lane, vertex->WidthRatio()) * 10.0f * 0.99f);
    SO::LaneSO::SetRotation(node, lane);
    SO::LaneSO::SetPosition(node, *BaseRenderer, lane, vertex->StartRatio());
  }
  // Has to follow SetPosition, because it reads the position back and replaces only z.
  PlaceDepth();
  if (slide && slide->ScoreData) {
    const auto& judges = slide->ScoreData->JudgeList();
    // The first judge point on the vertex's grid wins. With judge grids 0, 240 and 480, a vertex
    // on 240 gets index 1 and one on 300 keeps -1.
    for (size_t i = 0; i < judges.size(); ++i)
      if (judges[i]->Grid() == vertex->Grid()) {
        JudgeIndex = static_cast<int>(i);
        break;
      }
  }
  if (!BaseRenderer) return;
  BaseRenderer->SetEnabled(true);
  if (PlayResource* resource = PlayResource::Ins()) {
    // The flow look outranks the ex-tap look: an ex-tap vertex on a flow slide gets the flow
    // sprite, though its GlowWidth is still set.
    const bool isFlow = (slide && slide->IsFlowTapSlide()) || vertex->ObjectType == ID::SlideVertexID::JointColor ||
                        vertex->ObjectType == ID::SlideVertexID::JointColorMute;
    std::shared_ptr<engine::Sprite> sprite = isFlow               ? resource->FlowTapSprite()
                                             : vertex->IsExTap() ? resource->ExTapSprite()
                                                                 : resource->SlideVertexSprite();
    if (sprite) BaseRenderer->sprite = sprite;
  }
  BaseRenderer->GetMaterial()->renderQueue = RenderQueueResolver::GetNextStandardNoteIndex();
  BaseRenderer->sortingOrder = RenderQueueResolver::GetNextSlideNoteSortingOrderIndex();
}

void SlideNoteVertex::PlaceDepth() {
  const NoteDistanceData* distance = Distance();
  if (!distance || !ScoreData) return;
  engine::Vector3 p = transform()->LocalPosition();
  p.z = distance->GetDist(ScoreData->OverallSecond()) + SO::LaneSO::Ins()->Origin().z;
  transform()->SetLocalPosition(p);
}

void SlideNoteVertex::Update() {
  if (!BaseRenderer) return;
  const Score::Objects::SlideNote* slide = SlideNote.Get();
  const NoteDistanceData* distance = Distance();
  // A slide in Cache has no play to show, so its marker stays dark whatever the clock says.
  if (!slide || slide->State() == Score::Objects::SlideNote::eState::Cache || !distance || !ScoreData) {
    BaseRenderer->SetEnabled(false);
    return;
  }
  const float overall = ScoreData->OverallSecond();
  // The far limit is a distance, the near one a time despite its name. If SlideVertexDepth were
  // 0.2, a marker for second 10.0 would go out once the clock reaches 10.2.
  BaseRenderer->SetEnabled(distance->GetDist(overall) < SO::LaneSO::Ins()->Depth &&
                           overall - distance->Second > -SO::NoteSO::Ins()->SlideVertexDepth);
  PlaceDepth();
}

void SlideNoteVertex::OnReach() {
  if (BaseRenderer) BaseRenderer->SetEnabled(false);
  IsReached = true;
}

void SlideNoteVertex::OnJudge() {
  Score::Objects::SlideNote* slide = SlideNote.Get();
  if (slide && ScoreData) {
    const bool isSuccess = slide->State() == Score::Objects::SlideNote::eState::Success;
    const Raw::SlideVertex& vertex = *ScoreData;
    const engine::Vector3 at = transform()->Position();
    JudgePointFx* fx = JudgePointFx::Ins();
    // Shown for a failed vertex too, graded Miss; the pillar, vibration and sound below need
    // success.
    if (fx)
      fx->CreateTap(isSuccess ? ID::JudgeID::JustPlus : ID::JudgeID::Miss, at.x, at.y, 0.0f, vertex.LaneID(),
                    vertex.WidthRatio(), ID::NoteID::Slide);
    if (isSuccess && (vertex.IsFirst() || vertex.IsDisplay())) {
      if (fx) fx->CreateJudgePiller(ID::JudgeID::JustPlus, vertex.LaneID(), vertex.StartPos(), vertex.Width());
      // An ex-tap vertex sounds wherever it lies. Any other stays silent when it is the slide's
      // first vertex or sits on the last judge point: with four judges, indexes up to 2 can sound
      // and 3 cannot.
      if (vertex.IsExTap()) {
        Viverator::Short();
        vertex.PlaySound(false);
      } else if (!vertex.IsFirst() && JudgeIndex < slide->JudgeCount() - 1) {
        vertex.PlaySound(false);
      }
    }
  }
  if (BaseRenderer) BaseRenderer->SetEnabled(false);
  IsJudged = true;
}

}  // namespace Score::Objects
