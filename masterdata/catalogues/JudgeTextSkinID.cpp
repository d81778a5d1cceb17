#include "masterdata/ids/JudgeTextSkinID.h"

#include "framework/core/NetFormat.h"
#include "masterdata/ids/JudgeID.h"

namespace ID {

std::string JudgeTextSkinID::GetSpriteAddress(JudgeID judge) const {
  // JustPlus has no sprite of its own.
  if (judge.IsJust()) return NetFormat::Composite("PlaySkin/Judge/{0}/{1}", {EnumName(), JudgeID::Just.EnumName()});
  return "PlaySkin/Judge/" + EnumName() + "/" + judge.EnumName();
}

}  // namespace ID
