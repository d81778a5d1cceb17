/*
 * Searches a list held by the current runtime for a matching base and stencil state before copying
 * a material; each Add needs its own Remove, which finds the entry by the copy.
 */
#include "engine/ui/StencilMaterial.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"

namespace engine {
namespace {

// The base is held weakly so that the cache does not keep it alive, while the variant is owned
// until its entry goes.
struct Entry {
  std::weak_ptr<Material> base;
  const Material* baseKey = nullptr;
  StencilState state;
  std::shared_ptr<Material> custom;
  int count = 0;
};

struct Cache : RuntimeService {
  explicit Cache(Runtime&) {}
  std::vector<Entry> entries;
};

std::vector<Entry>* Entries() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->Service<Cache>().entries : nullptr;
}

}  // namespace

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilID,
                                               StencilOp operation, CompareFunction compare, int colorWriteMask,
                                               int readMask, int writeMask) {
  StencilState st;
  st.enabled = true;
  st.reference = stencilID;
  st.pass = operation;
  st.compare = compare;
  st.colorWriteMask = colorWriteMask;
  st.readMask = readMask;
  st.writeMask = writeMask;
  std::vector<Entry>* entries = Entries();
  if (entries) {
    for (Entry& e : *entries) {
      // A new material may reuse a dead one's address, so the raw key alone is not enough; the
      // weak pointer must still lead to the same object.
      bool sameBase = e.baseKey == base.get() && (base ? e.base.lock() == base : true);
      if (sameBase && e.state == st) {
        ++e.count;
        return e.custom;
      }
    }
  }
  auto custom = base ? std::make_shared<Material>(*base) : std::make_shared<Material>();
  custom->stencil = st;
  // Without a runtime the caller gets an uncached copy of its own.
  if (entries) entries->push_back({base, base.get(), st, custom, 1});
  return custom;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& custom) {
  std::vector<Entry>* entries = Entries();
  if (!custom || !entries) return;
  for (size_t i = 0; i < entries->size(); ++i) {
    Entry& e = (*entries)[i];
    if (e.custom != custom) continue;
    // Erasing invalidates e, so the loop must not go on.
    if (--e.count <= 0) entries->erase(entries->begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void StencilMaterial::ClearAll() {
  if (std::vector<Entry>* entries = Entries()) entries->clear();
}

}  // namespace engine
