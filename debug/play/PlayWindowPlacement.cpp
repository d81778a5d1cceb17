/*
 * Fits a debug window into the part of the screen above the lanes' touch areas. A step measures
 * the band, scales and positions the window, then remembers what it left there. The next step
 * compares the window with those values, and a difference ends the following for good. While no
 * band can be measured, the window is left as it is.
 */
#include "debug/play/PlayWindowPlacement.h"

#include <algorithm>

#include "debug/window/WindowBase.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"
#include "play/presentation/PlayHeaderObject.h"
#include "play/presentation/hud/GaugeObject.h"
#include "play/presentation/UIManager.h"

std::optional<PlayWindowPlacement::Band> PlayWindowPlacement::FreeBand() {
  SO::LaneSO* lanes = SO::LaneSO::Ins();
  if (!lanes || !lanes->LaneCamera) return std::nullopt;
  const engine::Vector2 origin = lanes->ScreenOrigin(), size = lanes->ScreenSize();
  if (size.y <= 0) return std::nullopt;
  // A wall's tap area reaches beyond its top, and a finger counts within its
  // radius of an area.
  const SO::NoteSO& notes = *SO::NoteSO::Ins();
  // Half of the width beyond 1 lies above the top: 1.5 gives 0.25, a quarter of the lane height.
  const float over = std::max(0.0f, notes.TapSideCollisionWidth - 1.0f) * 0.5f;
  Band band;
  band.bottom = origin.y + size.y * (1.0f + over) + notes.TapCollisionFingerRadius;
  band.top = static_cast<float>(engine::RenderSystem::Get().ScreenHeight());
  if (UIManager* ui = UIManager::Ins(); ui && ui->Header()) {
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(ui->Header()->transform())->GetWorldCorners(corners);
    band.top = std::min(band.top, corners[0].y);
  }
  return band;
}

bool PlayWindowPlacement::Step(Window::WindowBase& window) {
  if (!following_) return false;
  if (placed_ && (window.position.x != position_.x || window.position.y != position_.y ||
                  window.scale.x != scale_.x || window.scale.y != scale_.y)) {
    following_ = false;
    return false;
  }
  std::optional<Band> band = FreeBand();
  if (!band) return false;
  // A band lower than the window shrinks it to fit.
  const float room = band->top - band->bottom - 2 * kMargin;
  // A window 200 high with 100 of room gets 0.5; negative room gives the floor of 0.25.
  const float fit = std::clamp(room / window.Height(), 0.25f, 1.0f);
  window.scale = {fit, fit};
  const float width = static_cast<float>(engine::RenderSystem::Get().ScreenWidth());
  window.position.x = side_ == Side::Left ? kMargin : width - kMargin - window.Width() * fit;
  window.position.y = band->top - kMargin;
  window.Move({0, 0});
  // Read back after Move, so that a change made there is not taken for the tester's.
  position_ = window.position;
  scale_ = window.scale;
  placed_ = true;
  return true;
}
