#pragma once
// SO.EditorSO: the chart editor's view.
#include <string>
#include <vector>

#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class EditorSO : public SingletonScriptableObjectAAS<EditorSO> {
  TW_TYPE(EditorSO, SingletonScriptableObjectAAS<EditorSO>)
 public:
  EditorSO() = default;
  EditorSO(const EditorSO&) = default;

  using SingletonScriptableObject<EditorSO>::Initialize;
  void Initialize(EditorSO* data) override;

  float VScrollLimitMargin = 0.1f;
  float VScrollNegativeLimit = -1.0f;
  float VScrollDelta = 10.0f;
  float VScrollVectorAttenuation = 0.9f;
  float ObjectHeight = 20.0f;
  float LaneFOV = 80.0f;
  // The folder of editable charts, relative to the application's data folder.
  std::string EditScorePath = "../Songs";
  std::vector<int> DispLaneVGrid{288, 864, 288};
};

}  // namespace SO
