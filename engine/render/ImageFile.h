#pragma once
// Writing images to disk.
#include <string>

namespace engine {

class Texture;

// Writes the texture as a PNG; false (logged) when it cannot.
bool SavePng(const Texture& texture, const std::string& path);

}  // namespace engine
