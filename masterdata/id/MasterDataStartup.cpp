/*
 * Runs the coroutine IDExtensions::Load to its end inside one blocking call, by stepping the
 * runtime's frames itself.
 */
#include "masterdata/id/MasterDataStartup.h"

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "masterdata/id/IDExtensionsLoad.h"

namespace ID {

MasterDataReport MasterDataStartup::Run(engine::Runtime& runtime, int frameLimit) {
  // Shared with the coroutine, which receives the same pointer, so what it records is readable
  // here after it ends.
  auto report = std::make_shared<MasterDataReport>();
  engine::GameObject* host = engine::GameObject::Create("MasterDataLoad");
  engine::Coroutine load =
      host->AddComponent<engine::Behaviour>()->StartCoroutine(IDExtensions::Load(false, {}, report));
  // An expired handle means the coroutine has ended; the frame limit keeps a stuck load from
  // blocking for ever.
  for (int frame = 0; !load.expired() && frame < frameLimit; ++frame) runtime.Step();
  if (!load.expired())
    engine::Log::Error("Master data: the load has not ended after " + std::to_string(frameLimit) + " frames");
  engine::Object::Destroy(host);
  // After a timeout this returns the report as far as it was filled.
  return *report;
}

}  // namespace ID
