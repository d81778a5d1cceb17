#pragma once
// What the song type's members name without needing it complete.
namespace engine {
class CueSheet;
class Sprite;
}  // namespace engine

namespace ID {
class SongInfo;
}  // namespace ID
