#pragma once
// The panel of the current song: its jacket (a button that decides), a lock
// mark, the saved high score, the ordeal's requirement in an ordeal, the
// play and back buttons. It also lays out the scene's safe-area row for the
// screen's aspect every frame.
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/core/RangeF.h"
#include "framework/statemachine/SingletonInScene.h"

namespace engine {
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
class TWButton;
}  // namespace ValsetEngine::UI

namespace SongSelect {

class SongInfo : public SingletonInScene<SongInfo> {
  TW_TYPE(SongInfo, SingletonInScene<SongInfo>)
 public:
  SongInfo() = default;
  // A copy listens on its own.
  SongInfo(const SongInfo& other);

  // The high score of a song never played.
  static constexpr const char* NoScoreText = "-------";

  engine::Ptr<engine::Image> JacketImage;
  engine::Ptr<engine::LayoutElement> JacketLayoutElement;
  engine::Ptr<ValsetEngine::UI::AnimButton> JacketButton;
  engine::Ptr<engine::Image> LockImage;
  engine::Ptr<ValsetEngine::UI::AnimButton> PlayButton;
  engine::Ptr<ValsetEngine::UI::TWButton> BackButton;
  engine::Ptr<engine::Text> HighScoreText;
  engine::Ptr<engine::Text> HighScoreLabelText;
  engine::Ptr<engine::RectTransform> AnchorTransform;
  engine::Ptr<engine::GameObject> OrdealObject;
  engine::Ptr<engine::Text> OrdealGaugeText;
  RangeF PhoneAnchorMargin{80, 0};
  RangeF TabletAnchorMargin{80, 60};
  std::vector<engine::Ptr<engine::RectTransform>> ContentObjectIgnoreJacket;
  float ContentHeightIgnoreJacket = 0;
  float AdjustMinAspect = 1.33f;
  float AdjustMaxAspect = 2.17f;
  RangeF AdjustFontSize{56, 80};
  RangeF AdjustAnchorTop;
  RangeF AdjustAnchorBottom;

  void UpdateLayout();
  void UpdateHighScore();
  void UpdateJacket();

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Subscribe();
  bool bound_ = false;
  bool subscribed_ = false;
  int jacketRequest_ = 0;
};

}  // namespace SongSelect
