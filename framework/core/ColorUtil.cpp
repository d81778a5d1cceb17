/*
 * Writes one colour channel of a sprite renderer in place and leaves the other three; the pointer
 * passes through NotNull before it is used.
 */
#include "framework/core/ColorUtil.h"

#include "engine/core/Exceptions.h"
#include "engine/render/SpriteRenderer.h"

using engine::NotNull;

void ColorUtil::SetRed(engine::SpriteRenderer* r, float v) { NotNull(r)->color.r = v; }
void ColorUtil::SetGreen(engine::SpriteRenderer* r, float v) { NotNull(r)->color.g = v; }
void ColorUtil::SetBlue(engine::SpriteRenderer* r, float v) { NotNull(r)->color.b = v; }
void ColorUtil::SetAlpha(engine::SpriteRenderer* r, float v) { NotNull(r)->color.a = v; }
