#pragma once
// The controller of the song list: owns the current song and difficulty of
// the scene and keeps the carousel, its lines, the song folder and the
// difficulty consistent; announces changes to the song panel and the
// difficulty buttons and asks the sequence for the preview and the
// background of every new song.
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonStateInScene.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "scenes/songselect/SongFolder.h"

namespace engine {
class Sprite;
}
namespace ValsetEngine::UI {
class ScreenSizeFitter;
}

namespace SongSelect {

class SongSelectSlider;
class SongSelectorLine;
class SongSelector;

namespace SongSelectorStates {
TW_ENUM(eState, Loading = 0, Idle = 1, Done = 2)
}

class SongSelector : public SingletonStateInScene<SongSelector, SongSelectorStates::eState> {
  TW_TYPE(SongSelector, SingletonStateInScene<SongSelector, SongSelectorStates::eState>)
 public:
  using eState = SongSelectorStates::eState;

  SongSelector() = default;
  // A copy has a folder and listeners of its own.
  SongSelector(const SongSelector& other);

  float SelectingMoveAmount = 70;
  ID::SongID SongID = ID::SongID::Dummy;
  ID::DifficultID DifficultID = ID::DifficultID::Easy;
  ::SongFolder SongFolder;
  engine::Ptr<SongSelectorLine> LineOriginal;
  // By difficulty.
  std::vector<std::shared_ptr<engine::Sprite>> SongLineFrame;
  std::vector<std::shared_ptr<engine::Sprite>> DifficultLineFrame;
  std::vector<engine::Color> StatusColors;
  engine::Event<> OnSongIDChanged;
  engine::Event<> OnDifficultIDChanged;
  engine::Ptr<SongSelectSlider> Slider;
  engine::Ptr<ValsetEngine::UI::ScreenSizeFitter> ViewportSizeFitter;

  // The frame sprites of a difficulty; none without a controller or sprite.
  static std::shared_ptr<engine::Sprite> LineFrameOf(ID::DifficultID d);
  static std::shared_ptr<engine::Sprite> DifficultFrameOf(ID::DifficultID d);

  void Initialize(bool isAllowNoLoop);
  void SetSelectIndex(int index);
  void SetSongID(ID::SongID id, bool wait);
  void SetDifficultID(ID::DifficultID id);
  void UpdateSongSelectLines();

  void ExecuteLoading() {}
  void ExecuteIdle() {}
  void ExecuteDone() {}

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;

 private:
  // The carousel at an index; nothing while it has no items.
  void SliderSetIndex(int index);
  void InitializeFolder();
  bool subscribed_ = false;
};

}  // namespace SongSelect
