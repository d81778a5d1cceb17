/*
 * Turns SDL's event queue into calls on the input system and the runtime. The constructor
 * registers Pump as an event source and the destructor takes it off again. Pump drains the whole
 * queue in arrival order, converting positions with a screen size that a resize updates midway,
 * and FingerId keeps the map from SDL finger ids to small touch ids that ties a touch's down,
 * moves and up together.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SdlEventPump::SdlEventPump(Runtime& runtime) : runtime_(runtime) {
  // The callback captures this, so the source must be removed before the pump goes away; source_
  // is kept for that.
  source_ = runtime_.Service<InputSystem>().AddEventSource([this](InputSystem& in) { Pump(in); });
}

SdlEventPump::~SdlEventPump() {
  // FindService may give null, in which case there is no source left to remove.
  if (auto* in = runtime_.FindService<InputSystem>()) in->RemoveEventSource(source_);
}

// Gives a new finger the smallest id not in use: with 0 and 1 down, lifting 0 makes the next
// finger 0 again. An unknown finger without allocate gives -2, which stays apart from the mouse's
// finger -1.
int SdlEventPump::FingerId(std::int64_t sdlFinger, bool allocate) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!allocate) return -2;
  int id = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void SdlEventPump::Pump(InputSystem& input) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  RenderSystem& rs = runtime_.Service<RenderSystem>();
  float W = static_cast<float>(rs.ScreenWidth()), H = static_cast<float>(rs.ScreenHeight());
  // Window points to output pixels (they differ on high-density displays).
  auto toScreen = [&](Uint32 windowId, int x, int y) {
    // The scale stays 1 when the window is unknown or has no area, which avoids dividing by zero.
    float sx = 1, sy = 1;
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(w, &ww, &wh);
      if (ww > 0 && wh > 0) {
        sx = W / static_cast<float>(ww);
        sy = H / static_cast<float>(wh);
      }
    }
    // SDL counts rows from the top, so row 0 becomes H - 1. With 720 output rows over a 360-point
    // window, y = 10 gives 720 - 1 - 20 = 699.
    return Vector2(static_cast<float>(x) * sx, H - 1.0f - static_cast<float>(y) * sy);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        runtime_.Quit(0);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) runtime_.SendApplicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) runtime_.SendApplicationPause(false);
        // A resized window is a new screen size for this frame's layout and
        // for the touches that follow.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // toScreen holds W and H by reference, so events later in this same loop already use the
          // new size.
          rs.RefreshWindowSize();
          W = static_cast<float>(rs.ScreenWidth());
          H = static_cast<float>(rs.ScreenHeight());
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions come normalised to 0..1, so they scale by the screen size without
        // toScreen.
        Vector2 p(e.tfinger.x * W, (1.0f - e.tfinger.y) * H);
        // Only a down allocates an id; a move or up for a finger not in the map is dropped.
        int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) {
          input.TouchDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
          input.TouchMove(id, p);
        } else {
          input.TouchUp(id, p);
          // Erased only after TouchUp has used the id, which then becomes free for the next
          // finger.
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; skipping these keeps one finger from counting
        // twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.MouseMove(toScreen(e.motion.windowID, e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        if (b < 0) break;
        // The move goes first so that the press or release happens at the event's own position.
        input.MouseMove(toScreen(e.button.windowID, e.button.x, e.button.y));
        input.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float k = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.MouseScroll({static_cast<float>(e.wheel.x) * k, static_cast<float>(e.wheel.y) * k});
        break;
      }
      case SDL_KEYDOWN:
        // Held-key repeats are dropped here; repeated characters still arrive through
        // SDL_TEXTINPUT.
        if (!e.key.repeat) input.Key(e.key.keysym.sym, true);
        break;
      case SDL_KEYUP:
        input.Key(e.key.keysym.sym, false);
        break;
      case SDL_TEXTINPUT:
        input.TextInput(e.text.text);
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
