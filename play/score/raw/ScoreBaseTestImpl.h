/*
 * Prepares a chart for play, bakes an authoring chart and offers flat views of its events.
 * Preparation turns grids into seconds and then links flicks and speeds; the links follow list
 * order, so the lists must already ascend by grid. Baking and the actor cues read the NextAnim
 * chains, so they need that preparation first. Links and views are plain pointers to events the
 * lists own, and they end with those events.
 */
#pragma once
// The bodies of the chart container's operations, for the files that
// instantiate it.
#include <algorithm>
#include <map>

#include "engine/core/Exceptions.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/score/raw/ScoreBaseTest.h"

namespace Score::Raw {

// Both macros are undefined at the end of the header, so they do not leak into the files that
// include it.
#define TW_SCORE_TEMPLATE                                                                                      \
  template <class TIBase, class TSpeed, class TRhythm, class TMeasureLine, class TTap, class TFlick, class TSlide, \
            class TSlideVertex, class TSlideJudge, class TBackGround>
#define TW_SCORE_CLASS \
  ScoreBaseTest<TIBase, TSpeed, TRhythm, TMeasureLine, TTap, TFlick, TSlide, TSlideVertex, TSlideJudge, TBackGround>

namespace detail {

template <class T>
void SetSeconds(std::vector<std::shared_ptr<T>>& list, const SecondConverter& cvt) {
  for (auto& e : list) e->Second(cvt.GetSecond(e->Grid()));
}

// Stable, with a strict order; stored charts are in order already, which a scan tells.
template <class T>
void SortBySecond(std::vector<std::shared_ptr<T>>& list) {
  auto before = [](const auto& x, const auto& y) { return x->Second() < y->Second(); };
  // Only the shared pointers move, not the events, so links made before sorting still point to the
  // right objects.
  if (!std::is_sorted(list.begin(), list.end(), before)) std::stable_sort(list.begin(), list.end(), before);
}

template <class TIBase, class T>
std::vector<TIBase*> Pointers(const std::vector<std::shared_ptr<T>>& list) {
  std::vector<TIBase*> out;
  out.reserve(list.size());
  for (const auto& e : list) out.push_back(e.get());
  return out;
}

}  // namespace detail

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::Initialize() {
  // Comes first because it may add the default speed, which InitializeSpeed then has to link.
  MakeSecond();
  InitializeFlick();
  InitializeSpeed(SpeedList);
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::MakeSecond() {
  // The defaults go in before the converter is made, since it is built from RhythmList. At 200 BPM
  // a beat lasts 60 / 200 = 0.3 s.
  if (RhythmList.empty()) RhythmList.push_back(std::make_shared<TRhythm>(0, 200.0f, 4, 4));
  if (SpeedList.empty()) SpeedList.push_back(std::make_shared<TSpeed>(0, 1.0f));
  std::shared_ptr<SecondConverter> cvt = MakeSecondCvt();
  detail::SetSeconds(RhythmList, *cvt);
  detail::SetSeconds(SpeedList, *cvt);
  detail::SetSeconds(MeasureLineList, *cvt);
  detail::SetSeconds(TapList, *cvt);
  detail::SetSeconds(FlickList, *cvt);
  // A slide converts its own parts, because their grids are relative to the slide and cannot be
  // looked up directly.
  for (auto& slide : SlideList) slide->MakeSeconds(*cvt);
  detail::SetSeconds(BackGroundList, *cvt);
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::InitializeFlick() {
  std::map<int, TFlick*> lastOfDirection;
  for (auto& f : FlickList) {
    f->NextAnim = nullptr;
    f->Next = nullptr;
    // A direction seen for the first time gets a null entry from the map, so its first flick has
    // no Before. The reference lets the last line of the loop update the map.
    TFlick*& last = lastOfDirection[f->Direction.IntValue()];
    f->Before = last;
    if (last) last->Next = f.get();
    last = f.get();
  }
  // One pass per character. If both chains reach the same flick they go on identically from there,
  // as the lane and grid that follow depend on that flick alone, so the second pass rewrites the
  // same links.
  for (ID::LaneID startLane : {ID::LaneID::Left, ID::LaneID::Right}) {
    ID::LaneID lane = startLane;
    TFlick* prev = nullptr;
    int prevGrid = -1;
    for (auto& f : FlickList) {
      // A character acts at most once per grid, and only on the lane it stands on. Starting from
      // -1 lets a flick at grid 0 through.
      if (f->Grid() <= prevGrid || f->LaneID() != lane) continue;
      if (prev) prev->NextAnim = f.get();
      // An animated sideways flick sends the character to the other side lane. With such a flick
      // on Left at grid 0, then flicks on Left at 100 and on Right at 200, the chain runs from 0
      // to 200 and skips 100.
      bool sideways = f->Direction == ID::Direction4ID::Left || f->Direction == ID::Direction4ID::Right;
      if (sideways && f->AnimType != Flick::eAnimType::None)
        lane = f->LaneID() == ID::LaneID::Left ? ID::LaneID::Right : ID::LaneID::Left;
      prev = f.get();
      prevGrid = f->Grid();
    }
  }
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::InitializeSpeed(List<TSpeed>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->Before = i > 0 ? list[i - 1].get() : nullptr;
    list[i]->Next = i + 1 < list.size() ? list[i + 1].get() : nullptr;
  }
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::SortSecond() {
  detail::SortBySecond(RhythmList);
  detail::SortBySecond(SpeedList);
  detail::SortBySecond(MeasureLineList);
  detail::SortBySecond(TapList);
  detail::SortBySecond(FlickList);
  detail::SortBySecond(SlideList);
  detail::SortBySecond(BackGroundList);
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::FindLastJudgeSecond() {
  // Starts from the value already held, so the result can only stay or grow.
  float last = LastJudgeSecond;
  // The last element is the latest only while the list ascends by second.
  if (!TapList.empty()) last = std::max(last, TapList.back()->Second());
  if (!FlickList.empty()) last = std::max(last, FlickList.back()->Second());
  // Slides are ordered by their start, so each end has to be compared: one starting at 10 s and
  // lasting 5 s ends after one starting at 12 s and lasting 1 s. The last vertex's second is
  // relative to the slide.
  for (const auto& slide : SlideList) {
    float end = slide->Second() + (slide->Last() ? slide->Last()->Second() : 0.0f);
    last = std::max(last, end);
  }
  LastJudgeSecond = last;
}

TW_SCORE_TEMPLATE
std::vector<std::shared_ptr<ActorAnime>> TW_SCORE_CLASS::MakeActorAnime(int index, const SecondConverter& cvt) const {
  std::vector<std::shared_ptr<ActorAnime>> cues;
  // The walk cue at grid 0 is there even when the lane has no flick.
  cues.push_back(std::make_shared<ActorAnime>(0, ID::ActorCommonAnimeID::Walk));
  ID::LaneID lane = index == 0 ? ID::LaneID::Left : ID::LaneID::Right;
  const Flick* f = nullptr;
  for (const auto& candidate : FlickList)
    if (candidate->LaneID() == lane) {
      f = candidate.get();
      break;
    }
  // Follows the chain made by InitializeFlick, which may change lanes. It ends because grids
  // strictly increase along it.
  for (; f; f = f->NextAnim) {
    ID::ActorCommonAnimeID anime = ID::ActorCommonAnimeID::Jump;
    if (f->IsHiTouch())
      anime = f->Direction == ID::Direction4ID::Left ? ID::ActorCommonAnimeID::HiTouchLeft
                                                     : ID::ActorCommonAnimeID::HiTouchRight;
    auto cue = std::make_shared<ActorAnime>(f->Grid(), anime);
    cue->Param = f;
    cues.push_back(std::move(cue));
  }
  detail::SetSeconds(cues, cvt);
  // The sort is stable, so Walk stays ahead of a flick cue with the same second.
  detail::SortBySecond(cues);
  return cues;
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::SlideSort() {
  for (auto& slide : SlideList) {
    if (slide->VertexList().empty()) continue;
    // Moves the first vertex's offset into the slide and leaves absolute grids unchanged: a slide
    // at 100 with vertices at 20 and 50 becomes a slide at 120 with vertices at 0 and 30.
    int d = slide->VertexList().front()->Grid();
    if (d == 0) continue;
    for (auto& v : slide->VertexList()) v->Grid(v->Grid() - d);
    slide->Grid(slide->Grid() + d);
  }
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::FlipLeftLane() {
  for (auto& tap : TapList)
    if (tap->LaneID() == ID::LaneID::Left) tap->Mirror();
  for (auto& slide : SlideList)
    for (auto& v : slide->VertexList())
      if (v->LaneID() == ID::LaneID::Left) v->Mirror();
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::MakeScoreInfos() {
  using eAnimType = Flick::eAnimType;
  std::shared_ptr<SecondConverter> cvt = MakeSecondCvt();
  // Done before the counts below, which read the size of each judge list.
  for (auto& slide : SlideList) slide->MakeJudgeList(*cvt);
  const int twoBeats = 2 * SO::ScoreSO::sGridResolution();
  for (auto& f : FlickList) {
    // Tested before the authoring codes are translated, so it catches only flicks already stored
    // as Auto.
    if (!f->NextAnim && f->AnimType == eAnimType::Auto) {
      f->SetDefaultAnime();
      continue;
    }
    // Switches on the integer because the authoring codes are not enumerators of eAnimType. Both
    // hundreds give the same result: 110 and 210 become Grid.
    switch (static_cast<int>(f->AnimType)) {
      case 100:
      case 200: f->AnimType = eAnimType::Auto; break;
      case 110:
      case 210: f->AnimType = eAnimType::Grid; break;
      case 120:
      case 220: f->AnimType = eAnimType::Ready; break;
      default: break;
    }
    if (f->AnimType == eAnimType::Grid) {
      // A length below 1 counts as not set; a positive authored length is kept.
      if (f->AnimGrid < 1) f->AnimGrid = twoBeats;
    } else if (f->AnimType == eAnimType::Auto || f->AnimType == eAnimType::Ready) {
      // Measured to the same character's next flick; without one, the default animation.
      if (f->NextAnim)
        f->AnimGrid = f->NextAnim->Grid() - f->Grid();
      else
        f->SetDefaultAnime();
    }
  }
  int slideJudges = 0;
  for (const auto& slide : SlideList) slideJudges += static_cast<int>(slide->JudgeList().size());
  // Both arrays run tap, slide, flick. With 3 taps, 1 flick and 2 slides of 4 and 5 judge points,
  // NoteCount is {3, 2, 1} and JudgeCount is {3, 9, 1}. New arrays are made because copied headers
  // share the old ones.
  Header.NoteCount = std::make_shared<std::vector<int>>(std::vector<int>{
      static_cast<int>(TapList.size()), static_cast<int>(SlideList.size()), static_cast<int>(FlickList.size())});
  Header.JudgeCount = std::make_shared<std::vector<int>>(
      std::vector<int>{static_cast<int>(TapList.size()), slideJudges, static_cast<int>(FlickList.size())});
  // Afterwards no flick on a side lane points to its own side; Center and vertical flicks keep
  // their direction.
  for (auto& f : FlickList) {
    if (f->LaneID() == ID::LaneID::Left && f->Direction == ID::Direction4ID::Left)
      f->Direction = ID::Direction4ID::Right;
    else if (f->LaneID() == ID::LaneID::Right && f->Direction == ID::Direction4ID::Right)
      f->Direction = ID::Direction4ID::Left;
  }
}

TW_SCORE_TEMPLATE
void TW_SCORE_CLASS::ClearNotes(ID::NoteID id) {
  switch (id.Value) {
    case ID::NoteID::Enum::Flick: FlickList.clear(); break;
    case ID::NoteID::Enum::Slide: SlideList.clear(); break;
    case ID::NoteID::Enum::Tap: TapList.clear(); break;
    // Thrown before anything is cleared, so a rejected id leaves the chart as it was.
    default: throw engine::ArgumentException("ClearNotes: " + id.EnumName() + " is no note kind");
  }
  (*Header.NoteCount)[static_cast<size_t>(id.IntValue())] = 0;
  (*Header.JudgeCount)[static_cast<size_t>(id.IntValue())] = 0;
}

TW_SCORE_TEMPLATE
std::vector<std::vector<TIBase*>> TW_SCORE_CLASS::BaseLists() const {
  return {detail::Pointers<TIBase>(SpeedList),     detail::Pointers<TIBase>(RhythmList),
          detail::Pointers<TIBase>(MeasureLineList), detail::Pointers<TIBase>(TapList),
          detail::Pointers<TIBase>(FlickList),     detail::Pointers<TIBase>(SlideList),
          detail::Pointers<TIBase>(BackGroundList)};
}

TW_SCORE_TEMPLATE
std::vector<std::vector<TIBase*>> TW_SCORE_CLASS::AllVerticesLists() const {
  // Vertices take the place of the slides in the same slot, so both views have the same layout.
  // Their grids remain relative to their slide.
  std::vector<TIBase*> vertices;
  for (TSlideVertex* v : SlideVertexList()) vertices.push_back(v);
  return {detail::Pointers<TIBase>(SpeedList),     detail::Pointers<TIBase>(RhythmList),
          detail::Pointers<TIBase>(MeasureLineList), detail::Pointers<TIBase>(TapList),
          detail::Pointers<TIBase>(FlickList),     std::move(vertices),
          detail::Pointers<TIBase>(BackGroundList)};
}

TW_SCORE_TEMPLATE
std::vector<TIBase*> TW_SCORE_CLASS::AllDatas() const {
  std::vector<TIBase*> out;
  // The result is grouped by kind in the order of BaseLists, not merged by time.
  for (auto& list : BaseLists()) out.insert(out.end(), list.begin(), list.end());
  return out;
}

TW_SCORE_TEMPLATE
std::vector<TSlideVertex*> TW_SCORE_CLASS::SlideVertexList() const {
  std::vector<TSlideVertex*> out;
  for (const auto& slide : SlideList)
    for (const auto& v : slide->VertexList()) out.push_back(v.get());
  return out;
}

#undef TW_SCORE_TEMPLATE
#undef TW_SCORE_CLASS

}  // namespace Score::Raw
