/*
 * Registers the carousel type by name; it adds no reflected fields.
 */
#include "scenes/songselect/SongSelectSlider.h"

#include "engine/core/TypeInfo.h"

TW_DEFINE_TYPE(SongSelect::SongSelectSlider, "SongSelect.SongSelectSlider") {}
