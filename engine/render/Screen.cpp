/*
 * Forwards screen queries and changes to the render system, or answers as a 1280 by 720 screen at
 * 96 dpi when no runtime is current.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
RenderSystem* Rs() { return Runtime::Current() ? &RenderSystem::Get() : nullptr; }
}  // namespace

int Screen::Width() { return Rs() ? Rs()->ScreenWidth() : 1280; }
int Screen::Height() { return Rs() ? Rs()->ScreenHeight() : 720; }
float Screen::Dpi() { return Rs() ? Rs()->Dpi() : 96.0f; }
Rect Screen::SafeArea() { return Rs() ? Rs()->SafeArea() : Rect{0, 0, 1280, 720}; }
// With no current runtime the size is dropped, not kept for later.
void Screen::SetResolution(int width, int height) {
  if (Rs()) Rs()->SetScreenSize(width, height);
}
void Screen::SetSafeArea(Rect area) {
  if (Rs()) Rs()->SetSafeArea(area);
}
void Screen::ResetSafeArea() {
  if (Rs()) Rs()->ResetSafeArea();
}

}  // namespace engine
