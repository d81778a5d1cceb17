#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

bool SavePng(const Texture& texture, const std::string& path) {
  if (texture.Width() <= 0 || texture.Height() <= 0) {
    Log::Error("SavePng: the image is empty: " + path);
    return false;
  }
  // IMG_SavePNG only reads the pixels.
  void* pixels = const_cast<std::uint8_t*>(texture.Pixels().data());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, texture.Width(), texture.Height(), 32,
                                                      texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("SavePng: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("SavePng: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
