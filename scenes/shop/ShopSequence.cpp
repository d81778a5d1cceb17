/*
 * Runs the shop scene from loading to exit. OnLoad brings the product records up to date and
 * prepares the music, clerk and header; ExecuteLoading waits for the loading manager and greets;
 * ExecuteTpItem fills the list, shows its layer and opens the transaction for purchases. From
 * there the transaction handles buying, while the back button ends both state machines. The
 * clerk's lines all go through TypeMessage, and LastWordID keeps her from repeating a drawn line.
 */
#include "scenes/shop/ShopSequence.h"

#include <exception>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Typewriter.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Text.h"
#include "flow/audio/SE_Common.h"
#include "flow/audio/SoundManager.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/SceneLoaders.h"
#include "framework/statemachine/AnimatorExtensions.h"
#include "framework/ui/LayerManager.h"
#include "framework/ui/TWButton.h"
#include "masterdata/ids/DovaneWordRecord.h"
#include "masterdata/ids/PictureID.h"
#include "masterdata/ids/PictureMaskID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/TpProductStatus.h"
#include "save/progress/TpProductStatusFiles.h"
#include "scenes/characters/PictureClipImage.h"
#include "scenes/common/HeaderObject.h"
#include "scenes/shop/Shop_TpTransaction.h"
#include "scenes/shop/TpProductList.h"

namespace ShopScene {

TW_DEFINE_TYPE(ShopSequence, "ShopScene.ShopSequence") {
  t.Implements<ISequance>();
  t.Implements<ISequanceExit>();
  TW_FIELD(ContentAnimator);
  TW_FIELD(BackImage);
  TW_FIELD(BackImageUVScroll);
  TW_FIELD(BackButton);
  TW_FIELD(TpTransaction);
  TW_FIELD(Header);
  TW_FIELD(EmployeeImage);
  TW_FIELD(EmployeeButton);
  TW_FIELD(MessageWindowGroup);
  TW_FIELD(MessageText);
  TW_FIELD(MessageTypewriter);
  TW_FIELD(LayerMatrix);
  TW_METHOD(ExecuteLoading);
  TW_METHOD(ExecuteTpItem);
  TW_METHOD(ExecuteDone);
}

// The load event, LastWordID and IsFirstVoicePlayed are left out, so a copy starts without
// listeners and with no line spoken.
ShopSequence::ShopSequence(const ShopSequence& other)
    : ExitCodeSequence(other),
      ContentAnimator(other.ContentAnimator),
      BackImage(other.BackImage),
      BackImageUVScroll(other.BackImageUVScroll),
      BackButton(other.BackButton),
      TpTransaction(other.TpTransaction),
      Header(other.Header),
      EmployeeImage(other.EmployeeImage),
      EmployeeButton(other.EmployeeButton),
      MessageWindowGroup(other.MessageWindowGroup),
      MessageText(other.MessageText),
      MessageTypewriter(other.MessageTypewriter),
      LayerMatrix(other.LayerMatrix) {}

ShopSequence::~ShopSequence() = default;

void ShopSequence::Awake() {
  ExitCodeSequence::Awake();
  LayerMatrix.Initialize();
  if (BackButton)
    BackButton->SetCallback([this] {
      // Back works only while the transaction is active; otherwise the press is dropped without a
      // sound.
      if (!TpTransaction || !TpTransaction->IsActive()) return;
      SE_Common::PlayNegative();
      ExitCode = eExitCode::None;
      // Idling the transaction closes the shop to new purchases, since TpItemPurchase accepts a
      // product only in Top.
      TpTransaction->GoNext(Shop_TpTransaction::eState::Idle);
      GoNext(eState::Done);
    });
  if (EmployeeButton) EmployeeButton->SetCallback([this] { OnEmployee(); });
  if (MessageText) MessageText->SetText("");
  // Registered here and removed in OnDestroy; the two calls must stay paired.
  LayerManager::AddContaints(ContentAnimator.Get());
  if (Header) Header->Initialize(HeaderObject::eType::Home, HeaderObject::eSequence::Shop);
}

void ShopSequence::Update() {
  ExitCodeSequence::Update();
  if (!BackImage) return;
  engine::Rect uv = BackImage->UvRect();
  // Scaling by the frame time keeps the scroll speed independent of the frame rate: at a speed of
  // 1, a 0.02 s frame moves the image by 0.02 of the texture width.
  uv.x += BackImageUVScroll * engine::Time::DeltaTime();
  BackImage->SetUvRect(uv);
}

void ShopSequence::OnDestroy() {
  LayerManager::RemoveOnDestroy(ContentAnimator.Get());
  ExitCodeSequence::OnDestroy();
}

engine::Routine ShopSequence::OnLoad() {
  auto& files = UserDatas::TpProductStatusFiles::Ins();
  for (const ID::TpProductID& product : ID::TpProductID::MakeList()) {
    auto status = files.Load(UserDatas::TpProductStatusKey(product), true);
    if (!status) continue;
    // Only placeholder and not-for-sale records are set back to the product's initial state and
    // stock. Other records keep theirs, so reopening the shop does not refill stock already sold.
    if (status->StatusID == ID::ProductStateID::Dummy || status->StatusID == ID::ProductStateID::NotForSale) {
      status->StatusID = product.InitialStateID();
      status->Stock = product.InitialStockCount();
    }
  }
  try {
    // Saved once after the loop, so all the resets are written together.
    files.SaveAll();
  } catch (const std::exception& e) {
    // The statuses in memory still open the shop; they are written with the next purchase.
    engine::Log::Error(std::string("Shop product statuses not written: ") + e.what());
  }
  if (SoundManager* sound = SoundManager::Ins()) sound->HomeBGM.Resume(kMusicFadeIn);
  OnLoadEnd.Invoke();
  if (EmployeeImage) EmployeeImage->Initialize(ID::PictureID::Dovane_Default, ID::PictureMaskID::Result, 0);
  if (Header) Header->SetActorID();
  if (ContentAnimator) AnimatorExtensions::Jump_Idle(ContentAnimator.Get());
  co_return;
}

// Remembers the line as the last one spoken, which OnEmployee compares against. Text sent straight
// to TypeMessage, such as the greeting, does not count.
void ShopSequence::PlayShopWord(ID::DovaneWordID word) {
  TypeMessage(word.Text());
  IsFirstVoicePlayed = true;
  LastWordID = word;
}

void ShopSequence::TypeMessage(const std::string& text) {
  if (MessageTypewriter) MessageTypewriter->Play(text, kTypeSpeed);
}

// Draws until the line differs from the last one. The limit of 100 draws ends the search when the
// lottery keeps returning the same line, for instance if it has only one to give; the tap then
// changes nothing. Before the first line LastWordID is Invalid, so any valid draw is accepted.
void ShopSequence::OnEmployee() {
  for (int n = 0; n < kWordDraws; ++n) {
    const ID::DovaneWordID word = ID::DovaneWordID::Lottery();
    if (word != LastWordID) {
      PlayShopWord(word);
      return;
    }
  }
}

engine::Routine ShopSequence::ExecuteLoading() {
  LoadingManager* loading = LoadingManager::Ins();
  // An idle manager means nobody has started a load, so the scene loads itself by name. The load
  // runs as its own coroutine, and both cases then meet in the same wait below.
  if (loading->IsIdle()) {
    // Opened on its own, not by the scene flow.
    engine::Scene* scene = gameObject()->scene();
    if (scene) StartCoroutine(loading->LoadAndWait(scene->Name(), nullptr, ShopLoader::Ins()));
  }
  while (!loading->IsDone()) co_yield nullptr;
  TypeMessage("どゔぁんだよ！");
  GoNext(eState::TpItem);
}

// The order matters: the list is filled before its layer appears, and the transaction reaches Top
// only after the switch animation, so products cannot be bought while the list is still moving in.
// The loop then watches for the transaction to finish and re-enters this state, which repeats the
// whole setup. Leaving the shop is not handled here but in the back button's callback.
engine::Routine ShopSequence::ExecuteTpItem() {
  if (TpTransaction && TpTransaction->ItemList) TpTransaction->ItemList->InitializeTP();
  co_yield LayerMatrix.WaitSwitchActiveAnimation(eLayerState::TPItems, {});
  if (TpTransaction) TpTransaction->GoNext(Shop_TpTransaction::eState::Top);
  while (true) {
    if (TpTransaction && TpTransaction->IsDone()) {
      GoNext(eState::TpItem);
      co_return;
    }
    co_yield nullptr;
  }
}

// The exit code was already set by the back button before it entered this state.
engine::Routine ShopSequence::ExecuteDone() { co_yield nullptr; }

void ShopSequence::OnCloned(const engine::CloneMap& map) {
  ExitCodeSequence::OnCloned(map);
  engine::Retarget(ContentAnimator, map);
  engine::Retarget(BackImage, map);
  engine::Retarget(BackButton, map);
  engine::Retarget(TpTransaction, map);
  engine::Retarget(Header, map);
  engine::Retarget(EmployeeImage, map);
  engine::Retarget(EmployeeButton, map);
  engine::Retarget(MessageWindowGroup, map);
  engine::Retarget(MessageText, map);
  engine::Retarget(MessageTypewriter, map);
  // The layer matrix holds its own references and repoints them itself.
  LayerMatrix.Retarget(map);
}

}  // namespace ShopScene
