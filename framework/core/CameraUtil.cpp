/*
 * Searches the cameras by tag; the first match wins, and no match gives null.
 */
#include "framework/core/CameraUtil.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

engine::Camera* CameraUtil::FindCameraOfTag(const std::string& tag) {
  for (engine::Camera* c : engine::Camera::AllCameras())
    if (c->gameObject()->CompareTag(tag)) return c;
  return nullptr;
}
