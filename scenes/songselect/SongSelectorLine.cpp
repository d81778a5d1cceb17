/*
 * Fills one reusable list line from a song and a difficulty. SetSongID and SetDifficultID store
 * their value, write the texts and frame they affect and end in UpdateInfo, which redraws the
 * result marks and tints and asks for the jacket. The jacket arrives through a callback, so the
 * line first shows without it and the callback checks that its request is still the latest. Apart
 * from that, Update moves the line a little on each call, according to IsSelected.
 */
#include "scenes/songselect/SongSelectorLine.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/cache/AssetsCache.h"
#include "framework/ui/TWButton.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/RankID.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "scenes/songselect/SongFolder.h"
#include "scenes/songselect/SongSelector.h"

TW_DEFINE_TYPE(SongSelect::SongSelectorLine, "SongSelect.SongSelectorLine") {
  TW_FIELD(PaddingTransform);
  TW_FIELD(TitleText);
  TW_FIELD(ArtistText);
  TW_FIELD(LevelText);
  TW_FIELD(RankImage);
  TW_FIELD(CompImage);
  TW_FIELD(FCImage);
  TW_FIELD(PFImage);
  TW_FIELD(BackImage);
  TW_FIELD(BackImageFilter);
  TW_FIELD(JacketButton);
  TW_FIELD(FrameImage);
}

namespace SongSelect {

namespace {

// An opaque grey used as a tint: 0.5 gives {0.5, 0.5, 0.5, 1}.
constexpr engine::Color Darkened(float k) { return {k, k, k, 1}; }

const SongFolder* Folder() {
  SongSelector* selector = SongSelector::Ins();
  return selector ? &selector->SongFolder : nullptr;
}

// Asks the folder of the running selector; without a selector the song's own chart flags decide,
// and a song without info counts as NotExist.
SongFolder::eExist ExistOf(ID::SongID song, ID::DifficultID d) {
  const SongFolder* folder = Folder();
  if (folder) return folder->ExistScore(song, d);
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  return info && ID::SongInfo::At(info->ScoreExist, d) ? SongFolder::eExist::Exist : SongFolder::eExist::NotExist;
}

std::string LevelTextOf(ID::SongID song, ID::DifficultID d) {
  std::shared_ptr<ID::SongInfo> info = song.SongInfo();
  return info ? info->GetDifficultyText(d) : "-";
}

// Changes the alpha alone, so the colour set on the image is kept.
void SetAlpha(engine::Image* image, float a) {
  if (!image) return;
  engine::Color c = image->GetColor();
  c.a = a;
  image->SetColor(c);
}

void Show(engine::Image* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

}  // namespace

// The defaulted copy constructor leaves a cloned line pointing at the template's texts and images;
// without this step its setters would write to those.
void SongSelectorLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(PaddingTransform, map);
  engine::Retarget(TitleText, map);
  engine::Retarget(ArtistText, map);
  engine::Retarget(LevelText, map);
  engine::Retarget(RankImage, map);
  engine::Retarget(CompImage, map);
  engine::Retarget(FCImage, map);
  engine::Retarget(PFImage, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(BackImageFilter, map);
  engine::Retarget(JacketButton, map);
  engine::Retarget(FrameImage, map);
}

void SongSelectorLine::Awake() {
  engine::Behaviour::Awake();
  _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void SongSelectorLine::Update() {
  engine::Behaviour::Update();
  if (!PaddingTransform) return;
  const float x = PaddingTransform->AnchoredPosition().x;
  const float amount = SongSelector::Ins() ? SongSelector::Ins()->SelectingMoveAmount : 70.0f;
  const float target = IsSelected ? amount : 0.0f;
  // Covers a tenth of the remaining way on each call: from 0 towards 70 it goes to 7, then 13.3,
  // then about 19. The same formula brings a deselected line back to 0.
  const float next = x + (target - x) * 0.1f;
  // Skips the layout write once the step no longer changes the value.
  if (next != x) {
    engine::Vector2 p = PaddingTransform->AnchoredPosition();
    p.x = next;
    PaddingTransform->SetAnchoredPosition(p);
  }
}

void SongSelectorLine::SetSongID(ID::SongID song, bool isSelected) {
  _songID = song;
  IsSelected = isSelected;
  if (TitleText) TitleText->SetText(song.Title());
  if (ArtistText) ArtistText->SetText(song.Artist());
  const SongFolder::eExist state = ExistOf(song, _difficultID);
  // Hides the previous song's jacket until the new one arrives. This must come before UpdateInfo:
  // if the cache answered at once, hiding afterwards would remove the new jacket.
  if (BackImage) BackImage->SetEnabled(false);
  SetAlpha(BackImageFilter.Get(), 1.0f);
  if (LevelText) LevelText->SetText(state == SongFolder::eExist::NotExist ? "-" : LevelTextOf(song, _difficultID));
  bool existAtAny = false;
  for (int d = 0; d < ID::DifficultID::Count(); ++d)
    existAtAny = existAtAny || ExistOf(song, ID::DifficultID(d)) == SongFolder::eExist::Exist;
  // The background is darkened only when the song has no chart at any difficulty; a chart missing
  // just at the shown one affects the tint in UpdateInfo instead.
  if (BackImage) BackImage->SetColor(existAtAny ? engine::Color::White() : Darkened(0.5f));
  if (FrameImage) FrameImage->SetSprite(SongSelector::LineFrameOf(_difficultID));
  UpdateInfo();
}

// Unlike SetSongID, this leaves the current jacket visible until the one for the new difficulty
// has loaded.
void SongSelectorLine::SetDifficultID(ID::DifficultID difficulty) {
  _difficultID = difficulty;
  if (LevelText) LevelText->SetText(LevelTextOf(_songID, difficulty));
  if (FrameImage) FrameImage->SetSprite(SongSelector::LineFrameOf(difficulty));
  UpdateInfo();
}

void SongSelectorLine::UpdateInfo() {
  UpdateJacket();
  std::shared_ptr<UserDatas::ScoreResult> result =
      UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(_songID, _difficultID), false);
  // Everything is hidden first, because the line may still show the marks of another song or
  // difficulty and an unplayed one sets none.
  Show(RankImage.Get(), false);
  Show(CompImage.Get(), false);
  Show(FCImage.Get(), false);
  Show(PFImage.Get(), false);
  if (result && result->StatusID.IsValid() && result->StatusID != ID::PlayStateID::NoPlay) {
    const ID::RankID rank = result->GetRankID();
    if (rank.IsValid() && RankImage) {
      RankImage->SetSprite(rank.IconSprite());
      RankImage->SetNativeSize();
      Show(RankImage.Get(), true);
    }
    const ID::PlayStateID status = result->StatusID;
    // Complete is implied by the better results: Perfect shows CompImage and PFImage but not
    // FCImage, FullCombo shows CompImage and FCImage.
    const bool completed = status == ID::PlayStateID::Complete || status == ID::PlayStateID::FullCombo ||
                           status == ID::PlayStateID::Perfect;
    Show(CompImage.Get(), completed);
    Show(FCImage.Get(), status == ID::PlayStateID::FullCombo);
    Show(PFImage.Get(), status == ID::PlayStateID::Perfect);
  }
  const engine::Color tint =
      ExistOf(_songID, _difficultID) == SongFolder::eExist::Exist ? engine::Color::White() : Darkened(0.7f);
  if (FrameImage) FrameImage->SetColor(tint);
  if (JacketButton && JacketButton->targetGraphic) JacketButton->targetGraphic->SetColor(tint);
}

void SongSelectorLine::UpdateJacket() {
  // Counted before the early return, so that even a line without a song drops a jacket still on
  // its way. If request 4 is pending and the line moves on, the counter is 5 and the arrival of 4
  // is ignored.
  const int request = ++jacketRequest_;
  // A line no song was put on yet (beyond a short list) has no jacket to ask for.
  if (!_songID.SongInfo()) return;
  const ID::SongID song = _songID;
  const ID::DifficultID difficulty = _difficultID;
  engine::Ptr<SongSelectorLine> self(this);
  AssetsCache::Load<engine::Sprite>(song.GetJacketAddress(difficulty),
                                    [self, request, song, difficulty](std::shared_ptr<engine::Sprite> sprite) {
                                      // A failed load also ends here and leaves the background as
                                      // it was.
                                      if (!self || self->jacketRequest_ != request || !sprite) return;
                                      engine::Image* back = self->BackImage.Get();
                                      if (!back) return;
                                      back->SetEnabled(true);
                                      back->SetSprite(sprite);
                                      // The filter goes from opaque to about 63 percent, letting
                                      // the jacket show through.
                                      SetAlpha(self->BackImageFilter.Get(), 160.0f / 255.0f);
                                      // Uses the captured song and difficulty, which belong to the
                                      // sprite that arrived.
                                      std::shared_ptr<ID::SongInfo> info = song.SongInfo();
                                      if (const Picture::PictureClipInfo* clip =
                                              info ? info->GetJacketClipInfo(difficulty) : nullptr)
                                        clip->DoClip(*back, true, false);
                                    });
}

}  // namespace SongSelect
