/*
 * Creates the persistent object that carries Root and the sequence manager.
 */
#include "flow/scene/Root.h"

#include <thread>

#include "engine/core/GameObject.h"
#include "flow/scene/SequenceManager.h"
#include "framework/core/MainThread.h"

TW_DEFINE_TYPE(Root, "Root") {}

void Root::RootStart() {
  MainThread::Current = std::this_thread::get_id();
  // The thread id is recorded before this check, so a repeated call still updates it but builds
  // nothing.
  if (_ins) return;
  engine::GameObject* go = engine::GameObject::Create("SequenceManagers");
  Root* root = go->AddComponent<Root>();
  go->AddComponent<SequenceManager>();
  engine::DontDestroyOnLoad(go);
  _ins = root;
}

void Root::OnDestroy() {
  engine::Behaviour::OnDestroy();
  if (_ins.Get() == this) _ins.Reset();
}
