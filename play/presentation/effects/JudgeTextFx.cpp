/*
 * Turns each judgement of the play into a rising word. Start hooks into the sequence: the end of
 * loading fills the grade images, and each judgement goes through JudgedPosition to find the world
 * point and Create to rent an item and place it on the canvas. The item then animates itself and,
 * when its rise completes, calls the return action it holds. PreLoad has to set up the pool before
 * the first judgement arrives.
 */
#include "play/presentation/effects/JudgeTextFx.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Retarget.h"
#include "flow/scene/SceneResources.h"
#include "framework/easing/EasingFunctions.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/settings/LaneSO.h"
#include "play/notes/FlickNote.h"
#include "play/notes/SlideNote.h"
#include "play/sequence/PlaySequence.h"

TW_DEFINE_TYPE(JudgeTextItem, "JudgeTextItem") {
  t.Implements<IGameObjectPoolRentable>();
  TW_FIELD(Image);
}

TW_DEFINE_TYPE(JudgeTextFx, "JudgeTextFx") {
  TW_FIELD(Original);
  TW_FIELD(Distance);
}

void JudgeTextItem::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(Image, map);
}

void JudgeTextItem::OnDisable() {
  // Leaves no rise running on an item that waits in the pool for its next use.
  rise_.Kill();
  engine::Behaviour::OnDisable();
}

void JudgeTextItem::Play(engine::Vector2 start) {
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  rect->SetAnchoredPosition(start);
  // An older rise must end before its handle is overwritten, or two tweens would move the same
  // rect.
  rise_.Kill();
  engine::Ptr<JudgeTextItem> self(this);
  // A start at y 250 ends at 350 after 0.6 s. The cubic ease-out does most of it early: at 0.3 s
  // the word has covered 87.5 % of the way, y 337.5. The callback checks self because the item may
  // be gone by then.
  rise_ = engine::Tweens::AnchorPos(rect, {start.x, start.y + kRise}, kLifeSeconds);
  rise_.SetEase(EasingFunctions::EaseOutCubic).OnComplete([self] {
    if (self && self->onReturn_) self->onReturn_();
  });
}

void JudgeTextFx::Awake() {
  SingletonInScene<JudgeTextFx>::Awake();
  isShown_ = SceneResources::Ins()->PlaySkin.JudgeTextSkinID != ID::JudgeTextSkinID::None;
}

void JudgeTextFx::Start() {
  SingletonInScene<JudgeTextFx>::Start();
  PlaySequence* sequence = PlaySequence::Ins();
  // With the skin None no handler is attached, so neither Initialize nor OnJudge runs from the
  // sequence. The subscribed_ flag prevents a second set of handlers, which would show every word
  // twice.
  if (!sequence || !isShown_ || subscribed_) return;
  subscribed_ = true;
  engine::Ptr<JudgeTextFx> self(this);
  // The images are fetched once loading has ended, since Initialize takes them from the asset
  // cache.
  sequence->OnLoadEnd += engine::Action([self] {
    if (self) self->Initialize();
  });
  sequence->OnJudge += engine::ActionOf<Score::Objects::INoteBase*, ID::JudgeID, float>(
      [self](Score::Objects::INoteBase* note, ID::JudgeID id, float gap) {
        if (self) self->OnJudge(note, id, gap);
      });
}

void JudgeTextFx::OnCloned(const engine::CloneMap& map) {
  SingletonInScene<JudgeTextFx>::OnCloned(map);
  engine::Retarget(Original, map);
}

engine::Routine JudgeTextFx::PreLoad() {
  JudgeTextPool.Initialize(Original.Get(), transform(), 20);
  // Nothing can be made ahead without an Original; Create checks it too, so Rent is not reached in
  // that case.
  if (Original) co_yield JudgeTextPool.PreloadAsync(30, 5);
}

void JudgeTextFx::Initialize() {
  const ID::JudgeTextSkinID skin = SceneResources::Ins()->PlaySkin.JudgeTextSkinID;
  // The grade value is the array index, so the values from Miss to JustPlus must stay within the
  // four slots.
  for (int j = ID::JudgeID::Miss.IntValue(); j <= ID::JudgeID::JustPlus.IntValue(); ++j)
    Sprites[static_cast<size_t>(j)] = ID::CachedAssets::Get<engine::Sprite>(skin.GetSpriteAddress(ID::JudgeID(j)));
}

engine::Vector3 JudgeTextFx::JudgedPosition(Score::Objects::INoteBase& note) {
  if (auto* slide = dynamic_cast<Score::Objects::SlideNote*>(&note)) {
    // Where the band crosses the judge line: between the active vertex and
    // the next one (the active one alone when it is the last).
    const Score::Objects::SlideNoteMesh& mesh = slide->Mesh();
    const int count = mesh.VertexCount();
    if (count > 0) {
      const auto& vertices = mesh.Root->VertexList();
      // The clamp keeps an active index outside the list on a real vertex. With 4 vertices and
      // index 3, next is vertex 3 as well, so the ratio stays that vertex's own.
      const int i = std::clamp(mesh.ActiveIndex(), 0, count - 1);
      const Score::Raw::SlideVertex& vertex = *vertices[static_cast<size_t>(i)];
      const Score::Raw::SlideVertex& next = *vertices[static_cast<size_t>(std::min(i + 1, count - 1))];
      // Linear blend towards the next vertex: ratios 0.2 and 0.6 with an active position of 0.25
      // give 0.3. The lane is taken from the active vertex alone.
      const float ratio = vertex.CenterRatio() + (next.CenterRatio() - vertex.CenterRatio()) * mesh.ActivePosition();
      return mesh.GetWorldPos(vertex.LaneID(), ratio);
    }
  }
  engine::Vector3 position = note.transform()->Position();
  if (auto* flick = dynamic_cast<Score::Objects::FlickNote*>(&note)) {
    // Raises the point by a share of the base sprite's height: for a base 2 units high, 1.0 for an
    // upward flick and 0.8 for the others. A flick without score data counts as not upward.
    const bool isUp = flick->ScoreData && flick->ScoreData->Direction == ID::Direction4ID::Up;
    if (engine::SpriteRenderer* base = flick->BaseRenderer())
      position.y += (isUp ? 0.5f : 0.4f) * base->GetBounds().size.y;
  }
  return position;
}

void JudgeTextFx::OnJudge(Score::Objects::INoteBase* note, ID::JudgeID id, float /*gap*/) {
  PlaySequence* sequence = PlaySequence::Ins();
  // Once the gauge is dead no more words appear. A missing sequence or gauge does not suppress
  // them.
  if (!note || (sequence && sequence->Gauge && sequence->Gauge->IsDeath)) return;
  Create(JudgedPosition(*note), id);
}

JudgeTextItem* JudgeTextFx::Create(engine::Vector3 worldPos, ID::JudgeID id) {
  // The validity check also guards the index into Sprites below.
  if (!Original || !id.IsValid()) return nullptr;
  JudgeTextItem* item = JudgeTextPool.Rent();
  item->transform()->SetParent(transform(), false);
  item->gameObject()->SetActive(true);
  // Stays the fallback when there is no lane camera or rect: the word then starts Distance above
  // the local origin.
  engine::Vector2 local{0.0f, 0.0f};
  const engine::Camera* camera = SO::LaneSO::Ins()->LaneCamera.Get();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (camera && rect) {
    const engine::Vector3 screen = camera->WorldToScreenPoint({worldPos.x, worldPos.y, 0.0f});
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {screen.x, screen.y}, nullptr, local);
  }
  if (item->Image) item->Image->SetSprite(Sprites[static_cast<size_t>(id.IntValue())]);
  // With the default Distance of 100, a judged point at local y 40 starts its word at 140, and the
  // rise ends at 240.
  item->Play({local.x, local.y + Distance});
  return item;
}

void JudgeTextFx::Reset() { JudgeTextPool.ReturnAll(); }
