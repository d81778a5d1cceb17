/*
 * Decodes an image with SDL_image, converts it to four bytes per pixel and copies it into a new
 * texture. Both surfaces are freed here, so the texture owns its own pixels.
 */
#include "engine/assets/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> ReadImageFile(const std::string& path, std::string& error) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = std::string("not a readable image: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check so that a failed conversion does not leak it.
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = std::string("cannot convert the image: ") + SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  auto& pixels = texture->MutablePixels();
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  // Rows are copied singly because a surface row may be padded. With width 3 and pitch 16, row 1
  // is read from byte 16 but written at byte 12.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.data() + row * static_cast<size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

}  // namespace engine
