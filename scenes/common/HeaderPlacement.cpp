/*
 * Loads the shared header layout through the asset cache, instantiates it under the caller's
 * parent and returns its HeaderObject through the reference. A missing layout, an empty parent or
 * a layout without the component all leave the header empty, so the caller must test it once the
 * routine ends.
 */
#include "scenes/common/HeaderPlacement.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Layout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/cache/AssetsCache.h"
#include "scenes/common/HeaderObject.h"

namespace HeaderPlacement {

engine::Routine Place(engine::Ptr<engine::RectTransform> parent, engine::Ptr<HeaderObject>& header,
                      std::string_view owner) {
  const std::vector<std::string> addresses{LayoutAddress};
  co_yield AssetsCache::LoadWait<engine::Layout>(addresses);
  std::shared_ptr<engine::Layout> layout = AssetsCache::Get<engine::Layout>(LayoutAddress);
  engine::GameObject* made = layout && parent ? layout->Instantiate(parent.Get()) : nullptr;
  header = made ? made->GetComponent<HeaderObject>() : nullptr;
  if (!header)
    engine::Log::Error(std::string(owner) + ": the header layout " + LayoutAddress + " did not load.");
}

}  // namespace HeaderPlacement
