#pragma once
// Reading image files (PNG and the other formats SDL_image knows) into textures.
#include <memory>
#include <string>

namespace engine {

class Texture;

// None, with the reason in error, when the file is not a readable image.
std::shared_ptr<Texture> ReadImageFile(const std::string& path, std::string& error);

}  // namespace engine
