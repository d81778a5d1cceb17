#pragma once
// The header bar of the home, song select, world-map, result and shop scenes:
// the animated title image of the screen, the main character, the point
// balance, the rating read-out (a debug toggle) and, on song select and the
// world map, the world banner. It opens the character select, the settings
// dialog and, from the banner, the world select, each through its common
// dialog ID; in the result form it shows the played song instead.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
namespace ValsetEngine::UI {
class AnimButton;
class ReferenceSizeFitScaler;
}  // namespace ValsetEngine::UI
class BannerSelector;

class HeaderObject : public engine::Behaviour {
  TW_TYPE(HeaderObject, engine::Behaviour)
 public:
  TW_NESTED_ENUM(eType, Home = 0, SongSelect = 1, Map = 2, Result = 3)
  TW_NESTED_ENUM(eSequence, None = 0, Home = 1, MusicSelect = 2, WorldSelect = 3, CharacterSelect = 4, Option = 5,
                 Result = 6, Shop = 7, Map = 8, Invalid = -1)

  // Makes a routine the character select runs while it closes.
  using CloseTaskFactory = std::function<engine::Routine()>;

  HeaderObject() = default;
  // A copy starts without listeners.
  HeaderObject(const HeaderObject& other);

  engine::Ptr<engine::Image> BeforeSequenceImage;
  engine::Ptr<engine::Image> AfterSequenceImage;
  engine::Ptr<engine::Animator> UpperContentAnimator;
  engine::Ptr<engine::Text> TPText;
  engine::Ptr<ValsetEngine::UI::AnimButton> ActorSelectButton;
  engine::Ptr<engine::CanvasGroup> IconButtonCanvasGroup;
  engine::Ptr<engine::Image> ActorImage;
  engine::Ptr<ValsetEngine::UI::AnimButton> ConfigButton;
  engine::Ptr<engine::Text> SongTitleText;
  engine::Ptr<engine::Text> SongArtistText;
  engine::Ptr<::BannerSelector> Banner;
  engine::Ptr<engine::RectTransform> CommonObject;
  engine::Ptr<engine::RectTransform> ResultObject;
  // One per eSequence value from None to Map.
  std::vector<std::shared_ptr<engine::Sprite>> SequenceSprites;
  eSequence CurrentSequence = eSequence::None;
  engine::Ptr<engine::RectTransform> ActorSelectButtonTransform;
  engine::Ptr<ValsetEngine::UI::ReferenceSizeFitScaler> Scaler;
  engine::Ptr<engine::RectTransform> MarginTransform;
  engine::Ptr<engine::LayoutElement> MarginElement;
  CloseTaskFactory OnActorSelectDialogCloseTask;
  engine::Event<> OnActorSelectDialogClosed;
  engine::Event<> OnConfigDialogClosed;
  engine::Event<> OnWorldSelectDialogClosed;
  // A dimming filter the world map shows and hides.
  engine::Ptr<engine::GameObject> FilterObject;
  engine::Ptr<engine::GameObject> RatingsObject;
  engine::Ptr<engine::Text> RateText;
  engine::Ptr<engine::Text> AchivementText;
  engine::Ptr<engine::CanvasGroup> CanvasGroup;
  eType Type = eType::Home;

  // The rating block's toggle ("Debug/" + this).
  static constexpr const char* kRatingToggle = "EnableRating";

  // Sets the header up for a scene; the title image follows 0.6 s later.
  void Initialize(eType type, eSequence sequence);
  void SetSequenceImage(eSequence sequence, bool isSkip);
  // The saved main character's first idle frame.
  void SetActorID();
  // Result form: the title and artist of the hand-over's song.
  void SetSongID();
  // The saved point balance.
  void UpdateTP();
  void CreateOptionDialog();
  void EntryActorSelectDialog(bool isDispBanner);
  void EntryWorldSelectDialog(bool isContainAll);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The margin layout.
  void Update() override;

 private:
  engine::Routine SetSequence(eSequence sequence, float wait);
  void UpdateRatings();
  void StopListeningTP();
  std::shared_ptr<engine::Sprite> SpriteOf(eSequence sequence) const;
  bool listeningTP_ = false;
};
