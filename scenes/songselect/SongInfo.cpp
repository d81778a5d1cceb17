/*
 * Shows the song and difficulty held by SongSelector: jacket, lock mark and saved score are
 * redrawn when the selector reports a change, while the layout is worked out anew on each Update.
 * Subscribe ties the panel to the selector once, from Awake or else from Start. The jacket and
 * play buttons do not start a song themselves; when their submit animation ends they hand over to
 * SongSelectSequence::DecideSong. UpdateLayout also writes the margin element that belongs to
 * SongSelectSequence, so the two share the safe-area row.
 */
#include "scenes/songselect/SongInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/cache/AssetsCache.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "framework/ui/AnimButton.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "scenes/songselect/DifficultSelector.h"
#include "scenes/songselect/SongFolder.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(SongSelect::SongInfo, "SongSelect.SongInfo") {
  TW_FIELD(JacketImage);
  TW_FIELD(JacketLayoutElement);
  TW_FIELD(JacketButton);
  TW_FIELD(LockImage);
  TW_FIELD(PlayButton);
  TW_FIELD(BackButton);
  TW_FIELD(HighScoreText);
  TW_FIELD(HighScoreLabelText);
  TW_FIELD(AnchorTransform);
  TW_FIELD(OrdealObject);
  TW_FIELD(OrdealGaugeText);
  TW_FIELD(PhoneAnchorMargin);
  TW_FIELD(TabletAnchorMargin);
  TW_FIELD(ContentObjectIgnoreJacket);
  TW_FIELD(AdjustMinAspect);
  TW_FIELD(AdjustMaxAspect);
  TW_FIELD(AdjustFontSize);
  TW_FIELD(AdjustAnchorTop);
  TW_FIELD(AdjustAnchorBottom);
}

namespace SongSelect {

namespace {

// Adds up the heights or widths of the entries that are active in the hierarchy; null and inactive
// ones count as 0. With heights 100, 50 (inactive) and 200 the result is 300. Spacing between the
// objects is not included.
float ActiveSum(const std::vector<engine::Ptr<engine::RectTransform>>& objects, bool height) {
  float sum = 0;
  for (const auto& o : objects)
    if (o && o->gameObject()->ActiveInHierarchy()) sum += height ? o->GetRect().height : o->GetRect().width;
  return sum;
}

}  // namespace

// Copies the fields listed in the type table but not bound_, subscribed_ or jacketRequest_, which
// start fresh so that the copy binds its own buttons. A new field has to be added here as well as
// in the table, and in OnCloned if it refers to an object.
SongInfo::SongInfo(const SongInfo& other)
    : SingletonInScene(other),
      JacketImage(other.JacketImage),
      JacketLayoutElement(other.JacketLayoutElement),
      JacketButton(other.JacketButton),
      LockImage(other.LockImage),
      PlayButton(other.PlayButton),
      BackButton(other.BackButton),
      HighScoreText(other.HighScoreText),
      HighScoreLabelText(other.HighScoreLabelText),
      AnchorTransform(other.AnchorTransform),
      OrdealObject(other.OrdealObject),
      OrdealGaugeText(other.OrdealGaugeText),
      PhoneAnchorMargin(other.PhoneAnchorMargin),
      TabletAnchorMargin(other.TabletAnchorMargin),
      ContentObjectIgnoreJacket(other.ContentObjectIgnoreJacket),
      AdjustMinAspect(other.AdjustMinAspect),
      AdjustMaxAspect(other.AdjustMaxAspect),
      AdjustFontSize(other.AdjustFontSize),
      AdjustAnchorTop(other.AdjustAnchorTop),
      AdjustAnchorBottom(other.AdjustAnchorBottom) {}

void SongInfo::OnCloned(const engine::CloneMap& map) {
  SingletonInScene::OnCloned(map);
  engine::Retarget(JacketImage, map);
  engine::Retarget(JacketLayoutElement, map);
  engine::Retarget(JacketButton, map);
  engine::Retarget(LockImage, map);
  engine::Retarget(PlayButton, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(HighScoreText, map);
  engine::Retarget(HighScoreLabelText, map);
  engine::Retarget(AnchorTransform, map);
  engine::Retarget(OrdealObject, map);
  engine::Retarget(OrdealGaugeText, map);
  // Taken by reference, so that the entries in the vector itself are retargeted and not copies of
  // them.
  for (auto& o : ContentObjectIgnoreJacket) engine::Retarget(o, map);
}

void SongInfo::Awake() {
  SingletonInScene::Awake();
  if (!bound_) {
    bound_ = true;
    for (ValsetEngine::UI::AnimButton* button : {JacketButton.Get(), PlayButton.Get()}) {
      if (!button) continue;
      // At 1.5 times the speed the submit animation takes two thirds of its time, which also
      // brings the decision below forward.
      if (engine::Animator* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->SetSpeed(1.5f);
      engine::Ptr<ValsetEngine::UI::AnimButton> ref(button);
      button->OnSubmitAnimationEnd = [ref] {
        if (IsDisplayOption() || !ref) return;
        // The pressed button is switched off before the decision. SongSelectSequence switches it
        // on again through EnableDecideButtons when the pair cannot be played or the settings
        // dialog is left without playing.
        ref->SetCollision(false);
        if (SongSelectSequence* sequence = SongSelectSequence::Ins()) sequence->DecideSong();
      };
    }
  }
  Subscribe();
}

void SongInfo::Start() {
  SingletonInScene::Start();
  Subscribe();
  UpdateLayout();
}

// Called from both Awake and Start because the selector may not exist yet at the first call.
// subscribed_ is set only once a selector was found, so an early failure is tried again and a
// success is not repeated.
void SongInfo::Subscribe() {
  if (subscribed_) return;
  SongSelector* selector = SongSelector::Ins();
  if (!selector) return;
  subscribed_ = true;
  // The handlers hold a Ptr and test it, so an event that comes after the panel is gone does
  // nothing.
  engine::Ptr<SongInfo> self(this);
  auto refresh = [self] {
    if (!self) return;
    self->UpdateHighScore();
    self->UpdateJacket();
  };
  selector->OnSongIDChanged += refresh;
  selector->OnDifficultIDChanged += refresh;
}

void SongInfo::Update() {
  SingletonInScene::Update();
  UpdateLayout();
}

// A missing result and one whose status is NoPlay both show the dashes. A real score is padded
// with zeros to seven digits, as wide as the dashes: 9500 becomes 0009500.
void SongInfo::UpdateHighScore() {
  SongSelector* selector = SongSelector::Ins();
  if (!selector || !HighScoreText) return;
  std::shared_ptr<UserDatas::ScoreResult> result =
      UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(selector->SongID, selector->DifficultID), false);
  if (result && result->StatusID != ID::PlayStateID::NoPlay)
    HighScoreText->SetText(NetFormat::Format(result->Score, "D7"));
  else
    HighScoreText->SetText(NoScoreText);
}

void SongInfo::UpdateJacket() {
  SongSelector* selector = SongSelector::Ins();
  if (!selector) return;
  const ID::SongID song = selector->SongID;
  const ID::DifficultID difficulty = selector->DifficultID;
  const SongFolder::eExist state = selector->SongFolder.ExistScore(song, difficulty);
  // Both Locked and NotExist dim the jacket, but only Locked shows the lock mark.
  if (JacketImage)
    JacketImage->SetColor(state == SongFolder::eExist::Exist ? engine::Color::White() : engine::Color(0.7f, 0.7f, 0.7f, 1));
  if (LockImage) LockImage->gameObject()->SetActive(state == SongFolder::eExist::Locked);

  // A later request replaces an earlier one that arrives late.
  const int request = ++jacketRequest_;
  engine::Ptr<SongInfo> self(this);
  // The request number is captured by value. If request 4 arrives after request 5 was made, 4 no
  // longer equals jacketRequest_ and its sprite is dropped. Until a matching sprite arrives, or if
  // it comes back null, the button keeps the one it had.
  AssetsCache::Load<engine::Sprite>(song.GetJacketAddress(difficulty), [self, request](std::shared_ptr<engine::Sprite> s) {
    if (!self || self->jacketRequest_ != request || !s || !self->JacketButton) return;
    self->JacketButton->SetSprites(std::move(s));
  });

  if (SongSelectSequence* sequence = SongSelectSequence::Ins())
    if (DifficultSelector* group = sequence->DifficultSelector(); group && group->LayoutGroup) {
      // The difficulty group is laid out at once, along the horizontal axis on tablets and the
      // vertical one otherwise. The input sizes must be calculated first, since setting the layout
      // uses them.
      if (SongSelectSequence::IsTabletLayout()) {
        group->LayoutGroup->CalculateLayoutInputHorizontal();
        group->LayoutGroup->SetLayoutHorizontal();
      } else {
        group->LayoutGroup->CalculateLayoutInputVertical();
        group->LayoutGroup->SetLayoutVertical();
      }
    }

  const ID::OrdealID ordeal = SceneResources::Ins()->OrdealID;
  if (OrdealObject) OrdealObject->SetActive(ordeal.IsValid());
  // The text is written only in an ordeal; otherwise the object that shows it has just been
  // switched off.
  if (ordeal.IsValid() && OrdealGaugeText)
    OrdealGaugeText->SetText(ID::OrdealID::GetOrdealDialogText(ordeal.RequireGaugeCount()));
}

void SongInfo::UpdateLayout() {
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const float span = AdjustMaxAspect - AdjustMinAspect;
  // r runs from 0 at the narrowest aspect to 1 at the widest and is clamped outside. As the font
  // uses 1 - r, narrow screens get the larger text: with the default ranges, 1.33 or less gives 80
  // and 2.17 or more gives 56. An empty aspect range gives r = 0 instead of dividing by zero.
  const float r = span != 0 ? std::clamp((aspect - AdjustMinAspect) / span, 0.0f, 1.0f) : 0.0f;
  const int fontSize = static_cast<int>(AdjustFontSize.Lerp(1 - r));
  if (HighScoreText) HighScoreText->SetFontSize(fontSize);
  if (HighScoreLabelText) HighScoreLabelText->SetFontSize(fontSize);

  const bool tablet = SongSelectSequence::IsTabletLayout();
  const RangeF margin = tablet ? TabletAnchorMargin : PhoneAnchorMargin;
  if (!AnchorTransform) return;
  AnchorTransform->SetOffsetMin({margin.Min, AnchorTransform->OffsetMin().y});
  // The right offset is measured from the right anchor, so an inset has to be negative. The
  // vertical offsets are kept as they are.
  AnchorTransform->SetOffsetMax({-margin.Max, AnchorTransform->OffsetMax().y});

  // The height left for the jacket; the safe area's y is added back. For a height of 1000, a
  // bottom offset of 20, other content of 300 and a safe y of 40 it is 1000 - 20 - (300 - 40) =
  // 720.
  ContentHeightIgnoreJacket = AnchorTransform->GetRect().height - AnchorTransform->OffsetMin().y -
                              (ActiveSum(ContentObjectIgnoreJacket, true) - engine::Screen::SafeArea().y);
  SongSelectSequence* sequence = SongSelectSequence::Ins();
  float free = ContentHeightIgnoreJacket;
  if (sequence && sequence->SafeAreaTransform) {
    // The width left in the row after the other active objects and both margins: 1920 - 700 - 80 -
    // 0 = 1140. The content height is then capped to it, so the jacket never counts on more room
    // than the row has.
    free = sequence->SafeAreaTransform->GetRect().width - ActiveSum(sequence->SafeAreaObjectsIgnoreSongInfo, false) -
           margin.Min - margin.Max;
    if (ContentHeightIgnoreJacket > free) ContentHeightIgnoreJacket = free;
  }
  if (JacketLayoutElement) {
    auto* parent = dynamic_cast<engine::RectTransform*>(JacketLayoutElement->transform()->Parent());
    const float width = parent ? parent->GetRect().width : 0.0f;
    // The same value for both minimums keeps the jacket square; without a RectTransform parent it
    // is 0.
    JacketLayoutElement->SetMinWidth(width);
    JacketLayoutElement->SetMinHeight(width);
  }
  if (sequence && sequence->SafeAreaMargin)
    sequence->SafeAreaMargin->SetMinWidth(tablet ? 80.0f : std::max(0.0f, free - ContentHeightIgnoreJacket));
}

}  // namespace SongSelect
