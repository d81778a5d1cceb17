/*
 * Registers the class under its full name, with its sprite list as a reflected field.
 */
#include "catalogue/characters/ResourceInfo.h"

namespace Actor {

TW_DEFINE_TYPE(ResourceInfo, "Actor.ResourceInfo") { TW_FIELD(Sprites); }

}  // namespace Actor
