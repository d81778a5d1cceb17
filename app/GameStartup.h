#pragma once
// The game's start-up as the executable runs it, so that a benchmark or a
// whole-game test can run the same steps: the master data, then the links of the layers above the
// flow, then the first scene.
namespace engine {
class Runtime;
}

namespace GameStartup {

// Every record table, per-value asset and settings asset; false (logged)
// when the game cannot run without them.
bool LoadMasterData(engine::Runtime& runtime);

// The save and play layers' links and the start-up's steps, then the root
// scene, whose sequence runs the start-up and hands over to the title.
// False (logged) when the first scene cannot be loaded.
bool StartFlow();

// The links the start-up installed, back to the lower layers' defaults (a
// test that started the game leaves none behind for the next).
void Uninstall();

}  // namespace GameStartup
