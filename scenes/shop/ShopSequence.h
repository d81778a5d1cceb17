#pragma once
// The point shop scene: the clerk Dovane beside the product list, her lines
// typed into a message window, the common header and the way back home. The
// purchase itself is the transaction's (Shop_TpTransaction).
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "framework/ui/LayerMatrixTemplate.h"
#include "masterdata/ids/DovaneWordID.h"

namespace engine {
class Animator;
class CanvasGroup;
class RawImage;
class Text;
class Typewriter;
}  // namespace engine
namespace ValsetEngine::UI {
class TWButton;
}
class HeaderObject;
class PictureClipImage;

namespace ShopScene {

class Shop_TpTransaction;

namespace ShopSequenceStates {
TW_ENUM(eState, Loading = 0, TpItem = 2, Done = 4)
TW_ENUM(eLayer, TPItems = 1)
TW_ENUM(eLayerState, TPItems = 1)
}  // namespace ShopSequenceStates

class ShopSequence : public ExitCodeSequence<ShopSequence, ShopSequenceStates::eState,
                                             ShopSequenceExitCodes::eExitCode> {
  TW_TYPE(ShopSequence,
          ExitCodeSequence<ShopSequence, ShopSequenceStates::eState, ShopSequenceExitCodes::eExitCode>)
 public:
  using eState = ShopSequenceStates::eState;
  using eLayer = ShopSequenceStates::eLayer;
  using eLayerState = ShopSequenceStates::eLayerState;
  static constexpr float kTypeSpeed = 20;
  static constexpr int kWordDraws = 100;
  static constexpr int kMusicFadeIn = 1000;

  ShopSequence() = default;
  ShopSequence(const ShopSequence& other);
  ~ShopSequence() override;

  engine::Event<> OnLoadEnd;
  engine::Ptr<engine::Animator> ContentAnimator;
  engine::Ptr<engine::RawImage> BackImage;
  float BackImageUVScroll = 1;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  engine::Ptr<Shop_TpTransaction> TpTransaction;
  engine::Ptr<::HeaderObject> Header;
  engine::Ptr<::PictureClipImage> EmployeeImage;
  engine::Ptr<ValsetEngine::UI::TWButton> EmployeeButton;
  engine::Ptr<engine::CanvasGroup> MessageWindowGroup;
  engine::Ptr<engine::Text> MessageText;
  engine::Ptr<engine::Typewriter> MessageTypewriter;
  LayerMatrixTemplate<eLayer, eLayerState> LayerMatrix;
  ID::DovaneWordID LastWordID = ID::DovaneWordID::Invalid;
  bool IsFirstVoicePlayed = false;

  bool IsTransitinalable() const { return State() != eState::Loading && State() != eState::Done; }

  engine::Routine OnLoad() override;
  // The clerk types the line's text.
  void PlayShopWord(ID::DovaneWordID word);
  // The clerk types text in the message window.
  void TypeMessage(const std::string& text);
  // A tap on the clerk: a line other than the last one, if the lottery finds one.
  void OnEmployee();

  engine::Routine ExecuteLoading();
  engine::Routine ExecuteTpItem();
  engine::Routine ExecuteDone();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace ShopScene
