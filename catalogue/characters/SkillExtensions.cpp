/*
 * Reads skill slots through the ISkillTable operations of the table's own type, so one set of
 * functions serves each table type. The calls that take a kind walk the slots through the calls
 * that take a slot number, and so inherit their answers for a missing table.
 */
#include "catalogue/characters/SkillExtensions.h"

#include "masterdata/id/ISkillTable.h"

namespace ID::SkillExtensions {
namespace {

// Must match the cases of both switches below.
constexpr std::int32_t kSlots = 3;

const iface::ISkillTable::Ops* OpsOf(const std::optional<AnyID>& table) {
  return table ? table->Ops<iface::ISkillTable>() : nullptr;
}

}  // namespace

SkillID GetSkillID(const std::optional<AnyID>& table, std::int32_t slot) {
  // A non-null ops also proves that table holds a value, so the cases may dereference it.
  const auto* ops = OpsOf(table);
  if (!ops) return SkillID::Invalid;
  switch (slot) {
    case 0: return ops->Skill1ID(table->IntValue());
    case 1: return ops->Skill2ID(table->IntValue());
    case 2: return ops->Skill3ID(table->IntValue());
    default: return SkillID::Invalid;
  }
}

std::int32_t GetSkillParam(const std::optional<AnyID>& table, std::int32_t slot) {
  const auto* ops = OpsOf(table);
  if (!ops) return 0;
  switch (slot) {
    case 0: return ops->Skill1Param(table->IntValue());
    case 1: return ops->Skill2Param(table->IntValue());
    case 2: return ops->Skill3Param(table->IntValue());
    default: return 0;
  }
}

// Slots holding (A, 5), (B, 3), (A, 2) give 7 for A and 3 for B.
std::int32_t GetSkillParam(const std::optional<AnyID>& table, SkillID kind) {
  std::int32_t sum = 0;
  for (std::int32_t slot = 0; slot < kSlots; ++slot)
    if (GetSkillID(table, slot) == kind) sum += GetSkillParam(table, slot);
  return sum;
}

bool IsExistSkill(const std::optional<AnyID>& table, SkillID kind) {
  for (std::int32_t slot = 0; slot < kSlots; ++slot)
    if (GetSkillID(table, slot) == kind) return true;
  return false;
}

}  // namespace ID::SkillExtensions
