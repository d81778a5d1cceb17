/*
 * Builds the rich-text markup for a skill name in its label colour.
 */
#include "scenes/characters/SkillLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Math.h"

namespace SkillLabel {

namespace {

// Clamping first keeps a channel to two hex digits; 0.5 gives 127.5, rounded to 128 and printed as
// 80.
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string Coloured(ID::SkillID skill) {
  if (!skill.IsValid()) return "";
  const engine::Color c = skill.LabelColor();
  char hex[16];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", Channel(c.r), Channel(c.g), Channel(c.b));
  return std::string("<color=") + hex + ">" + skill.DispName() + "</color>";
}

}  // namespace SkillLabel
