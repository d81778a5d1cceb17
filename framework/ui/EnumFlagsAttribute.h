#pragma once
// Marks an enumeration field as flags for authoring tools; the game reads
// such fields as numbers whose bits are the flags.
namespace ValsetEngine::UI {

struct EnumFlagsAttribute {};

}  // namespace ValsetEngine::UI
