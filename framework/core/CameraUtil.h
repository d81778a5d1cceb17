#pragma once
#include <string>

namespace engine {
class Camera;
}

class CameraUtil {
 public:
  // The first enabled camera with the tag; none without one.
  static engine::Camera* FindCameraOfTag(const std::string& tag);
};
