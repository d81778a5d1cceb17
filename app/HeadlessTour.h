#pragma once
// HeadlessTour: the short tour that shows a newcomer the game working. From
// the title it goes home, to song select, through the play confirmation into
// an auto play of the highlighted song, to its result and back home, each
// step a touch at the centre of the control a player would touch (found in
// the running scene, as the scene tests find them), and writes a screenshot
// of each scene into a folder: title, home, songselect, playconfirm, play,
// result, home-again (".png"); the play at a moment with notes coming, a
// judgement's word up and a combo going. It quits the game when it is home again
// (exit code 0), or when a scene is not reached in time (logged, exit code 1).
//
//   HeadlessTour tour("shots");
//   while (!runtime.IsQuitRequested()) { tour.BeforeFrame(); runtime.Step(); }
#include <memory>
#include <string>

namespace engine {
class Component;
class InputScript;
}  // namespace engine

class HeadlessTour {
 public:
  // The scenes shot, in tour order.
  static constexpr const char* kShots[] = {"title", "home", "songselect", "playconfirm", "play", "result", "home-again"};

  explicit HeadlessTour(std::string folder);
  ~HeadlessTour();
  HeadlessTour(const HeadlessTour&) = delete;
  HeadlessTour& operator=(const HeadlessTour&) = delete;

  // Looks at the scene the last frame left and touches or shoots what is due.
  void BeforeFrame();
  bool Done() const;

 private:
  void Tap(const engine::Component* control);
  void Shoot(const char* scene);
  void Fail(const char* what);

  std::string folder_;
  std::unique_ptr<engine::InputScript> input_;
  int stage_ = 0;
  // Frames since the stage's scene was reached (-1 before), and spent waiting.
  int settled_ = -1;
  int waited_ = 0;
};
