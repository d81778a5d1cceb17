/*
 * Opens SDL_ttf faces on demand and caches them for the runtime. Face looks in the cache first,
 * then in the list of files that failed, and only then opens a file. The library owns every face
 * it hands out.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace engine {

FontLibrary::FontLibrary(Runtime&) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("FontLibrary: SDL_ttf does not start: ") + TTF_GetError());
    // ready_ stays false, so Face returns null from then on and the destructor skips TTF_Quit.
    return;
  }
  ready_ = true;
}

FontLibrary::~FontLibrary() {
  // Faces must be closed before TTF_Quit shuts the library down.
  for (auto& [key, face] : faces_) TTF_CloseFont(face);
  faces_.clear();
  if (ready_) TTF_Quit();
}

FontLibrary& FontLibrary::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<FontLibrary>();
}

std::shared_ptr<Font> FontLibrary::DefaultFont() {
  if (!default_) {
    default_ = std::make_shared<Font>();
    default_->SetName("Default");
  }
  return default_;
}

// A null font means the default file. The face returned stays open until the cache is emptied, so
// ask again rather than keep the pointer.
_TTF_Font* FontLibrary::Face(const Font* font, int pixelSize, bool bold, int outline) {
  if (!ready_) return nullptr;
  std::string path = font ? font->path : Font::DefaultPath();
  int index = font ? font->faceIndex : 0;
  // Clamped before the key is built, so sizes 0 and 1 share one face.
  pixelSize = std::clamp(pixelSize, 1, 1024);
  outline = std::clamp(outline, 0, 256);
  Key key{path, index, pixelSize, bold, outline};
  if (auto it = faces_.find(key); it != faces_.end()) return it->second;
  // Failure is kept by path alone: one failed open stops new sizes and styles of that file, while
  // faces already open are still found above.
  if (failed_.count(path)) return nullptr;
  // Labels come in few sizes; should a run of sizes pile up, start afresh.
  if (faces_.size() > 256) {
    for (auto& [k, f] : faces_) TTF_CloseFont(f);
    faces_.clear();
  }
  // Bold from the family's bold face when there is one beside the file
  // ("...-Regular..." and "...-Bold..."); otherwise emboldened by SDL_ttf.
  std::string file = path;
  bool synthetic = bold;
  if (bold) {
    size_t at = path.rfind("Regular");
    if (at != std::string::npos) {
      // 7 is the length of "Regular": "X-Regular.ttc" becomes "X-Bold.ttc". The last match is
      // replaced, so a folder of that name earlier in the path is left alone.
      std::string candidate = path.substr(0, at) + "Bold" + path.substr(at + 7);
      if (FILE* probe = std::fopen(candidate.c_str(), "rb")) {
        std::fclose(probe);
        file = candidate;
        synthetic = false;
      }
    }
  }
  TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixelSize, index);
  if (!f) {
    failed_[path] = true;
    Log::Error("FontLibrary: cannot open the font " + path + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  // Set only when no bold file was found, or a true bold face would be thickened again.
  if (synthetic) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  faces_[key] = f;
  return f;
}

}  // namespace engine
