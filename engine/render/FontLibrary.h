#pragma once
// Per-runtime font state: SDL_ttf, open faces by (file, face, pixel size,
// bold, outline), and the default font. Faces are opened when first needed.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Runtime.h"

struct _TTF_Font;

namespace engine {

class Font;

class FontLibrary : public RuntimeService {
 public:
  explicit FontLibrary(Runtime& runtime);
  ~FontLibrary() override;

  static FontLibrary& Get();

  std::shared_ptr<Font> DefaultFont();
  // An open face; none (logged once per file) when the file cannot be read.
  _TTF_Font* Face(const Font* font, int pixelSize, bool bold, int outline);
  bool Ready() const { return ready_; }

 private:
  using Key = std::tuple<std::string, int, int, bool, int>;
  bool ready_ = false;
  std::map<Key, _TTF_Font*> faces_;
  std::map<std::string, bool> failed_;
  std::shared_ptr<Font> default_;
};

}  // namespace engine
