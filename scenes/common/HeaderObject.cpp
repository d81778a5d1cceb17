/*
 * Drives the header bar: Initialize chooses the visible parts from the scene type, wires the
 * buttons and starts the first heading. The option, character and world dialogs follow one
 * pattern: refuse if such a dialog is already shown, remember CurrentSequence, lock the controls
 * concerned, and restore both when the dialog closes. Headings change through SetSequenceImage,
 * which hands the old sprite to the before image and puts the new one in the after image. The TP
 * text follows the actor record's save event while the header is enabled, and Update keeps the
 * character button centred.
 */
#include "scenes/common/HeaderObject.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Common.h"
#include "flow/core/InterfacePtr.h"
#include "flow/dialog/DialogManager.h"
#include "flow/scene/SceneResources.h"
#include "framework/core/NetFormat.h"
#include "framework/core/UIExtensions.h"
#include "framework/statemachine/Yield.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/ReferenceSizeFitScaler.h"
#include "masterdata/ids/ActorCommonAnimeID.h"
#include "masterdata/ids/CommonDialogID.h"
#include "play/rating/RatingManager.h"
#include "save/actor/ActorData.h"
#include "save/userdata/MiscData.h"
#include "save/userdata/UserData.h"
#include "scenes/common/BannerSelector.h"
#include "scenes/common/IHeaderActorSelectDialog.h"
#include "scenes/common/IHeaderConfigDialog.h"
#include "scenes/common/IHeaderWorldSelectDialog.h"
#include "scenes/common/ScenesDebugFlags.h"

TW_DEFINE_TYPE(HeaderObject, "HeaderObject") {
  TW_FIELD(BeforeSequenceImage);
  TW_FIELD(AfterSequenceImage);
  TW_FIELD(UpperContentAnimator);
  TW_FIELD(TPText);
  TW_FIELD(ActorSelectButton);
  TW_FIELD(IconButtonCanvasGroup);
  TW_FIELD(ActorImage);
  TW_FIELD(ConfigButton);
  TW_FIELD(SongTitleText);
  TW_FIELD(SongArtistText);
  TW_FIELD(Banner);
  TW_FIELD(CommonObject);
  TW_FIELD(ResultObject);
  TW_FIELD(SequenceSprites);
  TW_FIELD(ActorSelectButtonTransform);
  TW_FIELD(Scaler);
  TW_FIELD(MarginTransform);
  TW_FIELD(MarginElement);
  TW_FIELD(FilterObject);
  TW_FIELD(RatingsObject);
  TW_FIELD(RateText);
  TW_FIELD(AchivementText);
  TW_FIELD(CanvasGroup);
}

namespace {

constexpr float kTitleDelay = 0.6f;
constexpr float kFadeSecond = 0.4f;
// Exit code of the world select's back button.
constexpr int kWorldSelectBack = 0;

// A shown dialog implements I (the kinds the header opens are known by what
// they offer it).
template <class I>
bool ExistDialogOf() {
  if (!DialogManager::IsExist()) return false;
  // The cast goes sideways from IDialog to another interface of the same object, so the header
  // needs no dialog class. A null entry just fails the cast.
  for (const InterfacePtr<IDialog>& shown : DialogManager::Ins()->DialogPopup)
    if (dynamic_cast<I*>(shown.Get())) return true;
  return false;
}

// Can return null, as it does without a dialog manager. The Entry methods must then take back what
// they have already changed on the header.
IDialog* CreateCommonDialog(ID::CommonDialogID id) {
  if (!DialogManager::IsExist()) return nullptr;
  return DialogManager::Ins()->CreateDialog(id.IntValue(), -1);
}

// The image shows the sprite at its native size, and nothing without one.
void ShowSprite(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
  if (!image) return;
  // Has to be read before the move below, which leaves sprite empty.
  const bool has = static_cast<bool>(sprite);
  image->SetSprite(std::move(sprite));
  image->SetEnabled(has);
  if (has) image->SetNativeSize();
}

void SetCollision(ValsetEngine::UI::AnimButton* button, bool on) {
  // A button without a CollisionGraphic is left as it is.
  if (button && button->CollisionGraphic) button->SetCollision(on);
}

// The dialog's own close task, then the header's (read when the dialog closes).
engine::Routine CloseTasks(IDialog::CloseTask own, engine::Ptr<HeaderObject> header) {
  // Both parameters are taken by value, so they live in the coroutine's own frame across the
  // yields. References could dangle once the lambda that starts this routine has returned.
  if (own) co_yield own();
  // header is tested after the first yield, because it may have gone while the dialog's own task
  // ran.
  if (header && header->OnActorSelectDialogCloseTask) co_yield header->OnActorSelectDialogCloseTask();
}

}  // namespace

// The dialog events, OnActorSelectDialogCloseTask and listeningTP_ are missing from this list, so
// a copy does not take them over: a copied listeningTP_ would claim a registration that only the
// original made. Other new fields have to be added here.
HeaderObject::HeaderObject(const HeaderObject& other)
    : engine::Behaviour(other),
      BeforeSequenceImage(other.BeforeSequenceImage),
      AfterSequenceImage(other.AfterSequenceImage),
      UpperContentAnimator(other.UpperContentAnimator),
      TPText(other.TPText),
      ActorSelectButton(other.ActorSelectButton),
      IconButtonCanvasGroup(other.IconButtonCanvasGroup),
      ActorImage(other.ActorImage),
      ConfigButton(other.ConfigButton),
      SongTitleText(other.SongTitleText),
      SongArtistText(other.SongArtistText),
      Banner(other.Banner),
      CommonObject(other.CommonObject),
      ResultObject(other.ResultObject),
      SequenceSprites(other.SequenceSprites),
      CurrentSequence(other.CurrentSequence),
      ActorSelectButtonTransform(other.ActorSelectButtonTransform),
      Scaler(other.Scaler),
      MarginTransform(other.MarginTransform),
      MarginElement(other.MarginElement),
      FilterObject(other.FilterObject),
      RatingsObject(other.RatingsObject),
      RateText(other.RateText),
      AchivementText(other.AchivementText),
      CanvasGroup(other.CanvasGroup),
      Type(other.Type) {}

void HeaderObject::Initialize(eType type, eSequence sequence) {
  Type = type;
  const bool isSongSelect = type == eType::SongSelect;
  const bool isDispBanner = type == eType::SongSelect || type == eType::Map;
  const bool isResult = type == eType::Result;

  if (CommonObject) CommonObject->gameObject()->SetActive(!isResult);
  if (Banner) Banner->gameObject()->SetActive(isDispBanner);
  if (ResultObject) ResultObject->gameObject()->SetActive(isResult);

  engine::Ptr<HeaderObject> self(this);
  // On the result type, where CommonObject is hidden, these two buttons get no callback.
  if (!isResult) {
    if (ActorSelectButton) ActorSelectButton->SetCallback([self, isDispBanner] {
        if (self) self->EntryActorSelectDialog(isDispBanner);
      });
    if (ConfigButton) ConfigButton->SetCallback([self] {
        if (self) self->CreateOptionDialog();
      });
  }
  if (isDispBanner && Banner) {
    // Song select resumes at the category selected last; the map scene starts from the map handed
    // over in SceneResources.
    const ID::MapID defaultMapID =
        isSongSelect ? UserDatas::MiscData::LastSelectedSongSelectCategoryID() : SceneResources::Ins()->MapID;
    Banner->Initialize(this, defaultMapID, isSongSelect);
    // Banner wires its own arrows, but a press on the banner opens a dialog of the header, so that
    // callback is set from here. It comes after Banner->Initialize, which rebuilds the list.
    if (Banner->BannerButton) Banner->BannerButton->SetCallback([self, isSongSelect] {
        if (self) self->EntryWorldSelectDialog(isSongSelect);
      });
  }
  UpdateTP();
  StartCoroutine(SetSequence(sequence, kTitleDelay));
  UpdateRatings();
}

void HeaderObject::UpdateRatings() {
  const bool shown = ScenesDebugFlags::GetBool(kRatingToggle);
  if (RatingsObject) RatingsObject->SetActive(shown);
  if (!shown) return;
  // The same factor scales the rating and its limit, so the two figures stay comparable.
  const float magnification = RatingManager::RatingDisplayMagnification;
  if (RateText)
    RateText->SetText(NetFormat::Composite("{0:F2} <color=#666666><size=70%>({1:F2})",
                                           {RatingManager::Rating * magnification,
                                            RatingManager::RatingLimit * magnification}));
  // Without any chart to reach there is nothing achieved (not 0 / 0).
  const float achieved = RatingManager::AchivementLimit > 0.0f
                             ? RatingManager::Achivement / RatingManager::AchivementLimit * 100.0f
                             : 0.0f;
  // An Achivement of 30 against a limit of 120 gives 30 / 120 * 100 and shows as 25.00%.
  if (AchivementText) AchivementText->SetText(NetFormat::Composite("{0:F2}%", {achieved}));
}

// Blanks both images at once and shows the heading after the wait. Since the after image is empty
// by then, SetSequenceImage finds no old heading to hand on, and isSkip makes the animator jump to
// idle.
engine::Routine HeaderObject::SetSequence(eSequence sequence, float wait) {
  ShowSprite(BeforeSequenceImage.Get(), nullptr);
  ShowSprite(AfterSequenceImage.Get(), nullptr);
  co_yield Yield::Wait(wait);
  SetSequenceImage(sequence, true);
}

std::shared_ptr<engine::Sprite> HeaderObject::SpriteOf(eSequence sequence) const {
  // The enum value is the index, so SequenceSprites must be in the order of eSequence. A value
  // outside the list gives null, which ShowSprite turns into a disabled image.
  const int index = static_cast<int>(sequence);
  if (index < 0 || index >= static_cast<int>(SequenceSprites.size())) return nullptr;
  return SequenceSprites[static_cast<std::size_t>(index)];
}

void HeaderObject::SetSequenceImage(eSequence sequence, bool isSkip) {
  CurrentSequence = sequence;
  if (UpperContentAnimator) UpperContentAnimator->SetTrigger(isSkip ? "Jump_Idle" : "In");
  // Must come before the next line, which replaces the sprite read here. Going from Option back to
  // an earlier heading leaves the Option sprite in the before image and the earlier one in the
  // after image.
  ShowSprite(BeforeSequenceImage.Get(), AfterSequenceImage ? AfterSequenceImage->GetSprite() : nullptr);
  ShowSprite(AfterSequenceImage.Get(), SpriteOf(sequence));
}

void HeaderObject::OnEnable() {
  engine::Behaviour::OnEnable();
  if (UserDatas::ActorData* actor = UserData::Actor()) {
    actor->OnSaved += engine::Action(this, &HeaderObject::UpdateTP);
    // Set only if there was a record to register with, so that StopListeningTP knows whether there
    // is anything to remove.
    listeningTP_ = true;
  }
}

void HeaderObject::OnDisable() {
  engine::Behaviour::OnDisable();
  StopListeningTP();
}

// Destroying a parent does not disable the objects below it, so the header
// also lets go of the record when it is destroyed.
void HeaderObject::OnDestroy() {
  StopListeningTP();
  engine::Behaviour::OnDestroy();
}

// Reached from both OnDisable and OnDestroy; the flag turns the second call into a no-op. The
// action removed has to name the same object and method as the one added in OnEnable.
void HeaderObject::StopListeningTP() {
  if (!listeningTP_) return;
  // The live record outlives every scene, so it is still there.
  if (UserDatas::ActorData* actor = UserData::Actor()) actor->OnSaved -= engine::Action(this, &HeaderObject::UpdateTP);
  listeningTP_ = false;
}

// Initialize calls this once and OnSaved calls it again, so a change of TP reaches the text when
// the record is saved.
void HeaderObject::UpdateTP() {
  const UserDatas::ActorData* actor = UserData::Actor();
  if (TPText && actor) TPText->SetText(std::to_string(actor->TP));
}

// Initialize calls neither this nor SetSongID, so the character picture and the song texts need
// calls of their own.
void HeaderObject::SetActorID() {
  const UserDatas::ActorData* actor = UserData::Actor();
  if (!ActorImage || !actor) return;
  ActorImage->SetSprite(actor->MainID.GetSprite(ID::ActorCommonAnimeID(ID::ActorCommonAnimeID::Idle).IntValue(), 0));
}

// Reads the song from SceneResources, which has to hold it before this call.
void HeaderObject::SetSongID() {
  const ID::SongID song = SceneResources::Ins()->SongID;
  if (SongTitleText) SongTitleText->SetText(song.Title());
  if (SongArtistText) SongArtistText->SetText(song.Artist());
}

void HeaderObject::Update() {
  engine::Behaviour::Update();
  // The sum below needs all four parts; a header without one of them keeps its margin as it is.
  if (!MarginTransform || !MarginElement || !Scaler || !ActorSelectButtonTransform) return;
  // The margin puts the character button at the middle of the bar.
  const float x = MarginTransform->AnchoredPosition().x;
  const engine::RectTransform* target = Scaler->scaleTarget();
  const float width = target ? target->GetRect().width : 0.0f;
  const float button = ActorSelectButtonTransform->GetRect().width;
  // Half the bar, less the margin's own position, half the button and 8. For a bar 1000 wide, x =
  // 100 and a button 120 wide that is 500 - 100 - 60 - 8 = 332. At a width of 400 the sum is only
  // 32, and the minimum of 40 applies.
  MarginElement->SetMinWidth(std::max(width * 0.5f - x - button * 0.5f - 8.0f, 40.0f));
  Scaler->UpdateRect();
  // The new minimum width takes effect through the layout, so it is marked for rebuild after the
  // scaler has updated its rectangle.
  engine::LayoutRebuilder::MarkLayoutForRebuild(static_cast<engine::RectTransform*>(Scaler->transform()));
}

void HeaderObject::CreateOptionDialog() {
  if (ExistDialogOf<IHeaderConfigDialog>()) return;
  // Read before the loaded callback changes the heading to Option, because closing has to return
  // to this one.
  const eSequence before = CurrentSequence;
  IDialog* dialog = CreateCommonDialog(ID::CommonDialogID::Config);
  if (!dialog) return;
  auto* config = dynamic_cast<IHeaderConfigDialog*>(dialog);
  if (config) config->SetStandardType();
  // Locked only once the dialog exists, so the early return above has nothing to undo.
  SetCollision(ConfigButton.Get(), false);
  engine::Ptr<HeaderObject> self(this);
  // The heading changes when the dialog reports that it has loaded, not at the press. The
  // callbacks test self because the header may be gone by the time they run.
  if (config) config->OnLoaded() += [self] {
      if (self) self->SetSequenceImage(eSequence::Option, false);
    };
  dialog->OnCloseed() += [self, before] {
    if (!self) return;
    SetCollision(self->ConfigButton.Get(), true);
    self->SetSequenceImage(before, false);
    // Raised last, so that listeners find the button and the heading already restored.
    self->OnConfigDialogClosed.Invoke();
  };
}

void HeaderObject::EntryActorSelectDialog(bool isDispBanner) {
  if (ExistDialogOf<IHeaderActorSelectDialog>()) return;
  engine::CanvasGroup* bannerGroup = isDispBanner && Banner ? Banner->CanvasGroup.Get() : nullptr;
  // The fade and the lock come before the dialog is created, so the branch for a missing dialog
  // has to reverse both.
  UIExtensions::SwicthActiveFade(bannerGroup, false, kFadeSecond);
  SetCollision(ActorSelectButton.Get(), false);
  SE_Common::PlayPositive();
  const eSequence before = CurrentSequence;
  IDialog* dialog = CreateCommonDialog(ID::CommonDialogID::ActorSelect);
  if (!dialog) {
    // No character select to show: the header stays as it was.
    SetCollision(ActorSelectButton.Get(), true);
    UIExtensions::SwicthActiveFade(bannerGroup, true, kFadeSecond);
    return;
  }
  engine::Ptr<HeaderObject> self(this);
  if (auto* select = dynamic_cast<IHeaderActorSelectDialog*>(dialog)) select->OnLoaded() += [self] {
      if (self) self->SetSequenceImage(eSequence::CharacterSelect, false);
    };
  dialog->OnCloseed() += [self, before, isDispBanner] {
    if (!self) return;
    SetCollision(self->ActorSelectButton.Get(), true);
    self->SetSequenceImage(before, false);
    self->OnActorSelectDialogClosed.Invoke();
    // Looks the banner up again through self and does not reuse bannerGroup, a raw pointer that
    // may no longer be valid when the dialog closes.
    if (isDispBanner && self->Banner) UIExtensions::SwicthActiveFade(self->Banner->CanvasGroup.Get(), true, kFadeSecond);
  };
  // own is captured before the new task replaces it. If the lambda asked the dialog for its close
  // task when run, it would get itself back and never end.
  dialog->OnCloseTask([own = dialog->OnCloseTask(), self] { return CloseTasks(own, self); });
}

void HeaderObject::EntryWorldSelectDialog(bool isContainAll) {
  if (ExistDialogOf<IHeaderWorldSelectDialog>()) return;
  engine::CanvasGroup* bannerGroup = Banner ? Banner->CanvasGroup.Get() : nullptr;
  UIExtensions::SwicthActiveFade(IconButtonCanvasGroup.Get(), false, kFadeSecond);
  // The banner stays visible here and just stops taking presses, while the icon buttons fade out.
  // The character select instead fades the banner.
  if (bannerGroup) bannerGroup->SetInteractable(false);
  const eSequence before = CurrentSequence;
  // Changes the heading at once, without waiting for the dialog to load as the other two do.
  // before must therefore be read first, and the branch for a missing dialog has to put it back.
  SetSequenceImage(eSequence::WorldSelect, false);
  IDialog* dialog = CreateCommonDialog(ID::CommonDialogID::WorldSelect);
  if (!dialog) {
    // No world select to show: the header stays as it was.
    SetSequenceImage(before, false);
    UIExtensions::SwicthActiveFade(IconButtonCanvasGroup.Get(), true, kFadeSecond);
    if (bannerGroup) bannerGroup->SetInteractable(true);
    return;
  }
  // Holds the same dialog under its world select interface, which the exit callback needs for the
  // chosen map. If the dialog lacks that interface, world is empty and the exit leaves the banner
  // alone.
  InterfacePtr<IHeaderWorldSelectDialog> world(dynamic_cast<IHeaderWorldSelectDialog*>(dialog));
  if (world) world->SetIsSongSelect(isContainAll);
  SE_Common::PlayPositive();
  engine::Ptr<HeaderObject> self(this);
  InterfacePtr<IDialog> shown(dialog);
  dialog->OnExit() += [self, shown, world] {
    if (!self || !shown || !world || !self->Banner) return;
    // Every exit code but the back button's counts as a choice. SetMapID raises OnBannerChanged
    // even if the same map was picked again.
    if (shown->ExitCode() != kWorldSelectBack) self->Banner->SetMapID(world->SelectedMapID());
  };
  dialog->OnCloseed() += [self, before] {
    if (!self) return;
    self->SetSequenceImage(before, false);
    self->OnWorldSelectDialogClosed.Invoke();
    UIExtensions::SwicthActiveFade(self->IconButtonCanvasGroup.Get(), true, kFadeSecond);
    // Banner and its group are tested again, since either may have gone while the dialog was open.
    if (self->Banner && self->Banner->CanvasGroup) self->Banner->CanvasGroup->SetInteractable(true);
  };
}

// SequenceSprites holds shared sprites that a clone can use as they are, so it is not listed. A
// new reference to a part of the header must be added, or the clone would act on the original's
// part.
void HeaderObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(BeforeSequenceImage, map);
  engine::Retarget(AfterSequenceImage, map);
  engine::Retarget(UpperContentAnimator, map);
  engine::Retarget(TPText, map);
  engine::Retarget(ActorSelectButton, map);
  engine::Retarget(IconButtonCanvasGroup, map);
  engine::Retarget(ActorImage, map);
  engine::Retarget(ConfigButton, map);
  engine::Retarget(SongTitleText, map);
  engine::Retarget(SongArtistText, map);
  engine::Retarget(Banner, map);
  engine::Retarget(CommonObject, map);
  engine::Retarget(ResultObject, map);
  engine::Retarget(ActorSelectButtonTransform, map);
  engine::Retarget(Scaler, map);
  engine::Retarget(MarginTransform, map);
  engine::Retarget(MarginElement, map);
  engine::Retarget(FilterObject, map);
  engine::Retarget(RatingsObject, map);
  engine::Retarget(RateText, map);
  engine::Retarget(AchivementText, map);
  engine::Retarget(CanvasGroup, map);
}
