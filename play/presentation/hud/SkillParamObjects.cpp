/*
 * Two displays poll the remaining count of their skill. Initialize stores the skill pointer and
 * switches the object on or off, and each Update calls Refresh, which reads Count again. Since the
 * pointer is borrowed, Initialize has to be called again with the new skill, or null, whenever the
 * gauge replaces it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "play/presentation/hud/DeathParamObject.h"
#include "play/presentation/hud/GuardParamObject.h"
#include "play/skill/SkillDeath.h"
#include "play/skill/SkillGuard.h"

TW_DEFINE_TYPE(GuardParamObject, "GuardParamObject") {
  TW_FIELD(LabelText);
  TW_FIELD(ValueText);
}

TW_DEFINE_TYPE(DeathParamObject, "DeathParamObject") {
  TW_FIELD(LabelText);
  TW_FIELD(ValueText);
}

void GuardParamObject::Initialize(Skill::SkillGuard* skill) {
  Skill = skill;
  // This is the only place that switches the object back on; Refresh can only hide it.
  gameObject()->SetActive(skill != nullptr);
  Refresh();
}

void GuardParamObject::Refresh() {
  if (!Skill) {
    gameObject()->SetActive(false);
    return;
  }
  const bool left = Skill->Count != 0;
  if (LabelText) LabelText->SetEnabled(left);
  if (ValueText) {
    ValueText->SetEnabled(left);
    // At zero the number is not written, so the disabled text keeps its previous content.
    if (left) ValueText->SetText(std::to_string(Skill->Count));
  }
}

void GuardParamObject::Update() {
  engine::Behaviour::Update();
  Refresh();
}

void GuardParamObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LabelText, map);
  engine::Retarget(ValueText, map);
}

void DeathParamObject::Initialize(Skill::SkillDeath* skill) {
  Skill = skill;
  gameObject()->SetActive(skill != nullptr);
  Refresh();
}

void DeathParamObject::Refresh() {
  if (!Skill) {
    gameObject()->SetActive(false);
    return;
  }
  // Zero has no special case here: it is written like any other count.
  if (ValueText) ValueText->SetText(std::to_string(Skill->Count));
}

void DeathParamObject::Update() {
  engine::Behaviour::Update();
  Refresh();
}

void DeathParamObject::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(LabelText, map);
  engine::Retarget(ValueText, map);
}
