/*
 * Turns content files into assets. Each loader receives a source (catalog entry, path and store)
 * plus the requested type, and returns the asset, or null to signal failure. The JSON-based
 * loaders make a default object first and then fill its reflected fields through a ContentContext,
 * which sends nested asset fields back to the store. The kind tables at the end pair a catalog
 * type name with the types it can give and the loader to run.
 */
#include "engine/assets/BuiltinKinds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentContext.h"
#include "engine/render/Font.h"
#include "engine/assets/ImageFile.h"
#include "engine/assets/Layout.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/FileText.h"
#include "engine/core/JsonRead.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Texture.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

bool AssetSource::ReadText(std::string& out, std::string& error) const {
  // The message names the catalog's relative file rather than the full path; out is left untouched
  // on failure.
  std::optional<std::string> text = ReadFileText(path);
  if (!text) {
    error = "cannot read " + entry.file;
    return false;
  }
  out = std::move(*text);
  return true;
}

// Called while fields are being read, so a nested asset loads before its owner is returned. The
// source name goes along to tell the store which file asked.
std::shared_ptr<Asset> ContentContext::LoadAsset(const std::string& address, const TypeInfo& type) {
  return store_.LoadNow(address, type, source);
}

namespace {

bool ReadJsonObject(const AssetSource& src, json& out, std::string& error) {
  std::string text;
  if (!src.ReadText(text, error)) return false;
  std::string reason;
  if (!TryParseJson(text, out, reason)) {
    error = src.entry.file + " is not valid JSON: " + reason;
    return false;
  }
  // Valid JSON such as [1, 2] still fails here, because the callers look fields up by name.
  if (!out.is_object()) {
    error = src.entry.file + " does not hold a JSON object";
    return false;
  }
  return true;
}

std::shared_ptr<Asset> LoadText(const AssetSource& src, const TypeInfo&, std::string& error) {
  std::string text;
  if (!src.ReadText(text, error)) return nullptr;
  return std::make_shared<TextAsset>(std::move(text));
}

// Images give a texture, or a sprite over the whole of that texture.
std::shared_ptr<Asset> LoadImage(const AssetSource& src, const TypeInfo& as, std::string& error) {
  // The requested type picks the branch, not the catalog kind, since both image kinds share this
  // loader.
  if (as.IsSubclassOf(Texture::StaticType())) {
    auto texture = ReadImageFile(src.path, error);
    if (!texture) error = src.entry.file + " is " + error;
    return texture;
  }
  // A sprite asks the store for the same entry again, this time as a texture. That inner request
  // takes the branch above, so the recursion is one level deep.
  auto texture = std::dynamic_pointer_cast<Texture>(src.store.LoadEntry(src.entry, Texture::StaticType(), error));
  if (!texture) return nullptr;
  // The rectangle is in pixels: a 256 by 128 image gives Rect{0, 0, 256, 128}.
  return Sprite::Create(texture, Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

std::shared_ptr<Asset> LoadLayout(const AssetSource& src, const TypeInfo&, std::string& error) {
  std::string text;
  if (!src.ReadText(text, error)) return nullptr;
  std::string why;
  auto layout = Layout::Parse(text, why);
  if (!layout) error = src.entry.file + ": " + why;
  return layout;
}

// Font files are found beside the description, in the content folder, or
// among the system's fonts (by file name); never by a path leading elsewhere.
std::string FindFontFile(const AssetSource& src, const std::string& file) {
  std::error_code ec;
  fs::path given(file);
  // Joining a folder with an absolute path drops the folder, so such names must be refused before
  // the joins below.
  if (given.is_absolute() || given.has_root_name()) return {};
  // Compares whole path components: "../a.ttf" is refused, while "a..b.ttf" is an ordinary name.
  for (const fs::path& part : given)
    if (part == "..") return {};
  // The description's own folder comes first, so a font lying beside it wins over one of the same
  // name in the content folder.
  for (const fs::path& base : {fs::path(src.path).parent_path(), fs::path(src.store.ContentDirectory())}) {
    fs::path candidate = base / given;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  std::vector<std::string> found;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(root, ec)) continue;
    // The error code overloads keep an unreadable folder from throwing. An error ends the walk of
    // this root, but matches found so far are kept.
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (it->path().filename() == given.filename()) found.push_back(it->path().string());
  }
  if (found.empty()) return {};
  // Directory order is unspecified, so the smallest path is taken to get the same font on each
  // run. For example, /usr/local/share/fonts/A.ttf sorts before /usr/share/fonts/A.ttf.
  return *std::min_element(found.begin(), found.end());
}

std::shared_ptr<Asset> LoadFont(const AssetSource& src, const TypeInfo&, std::string& error) {
  json doc;
  if (!ReadJsonObject(src, doc, error)) return nullptr;
  auto font = std::make_shared<Font>();
  ContentContext ctx(src.store, src.entry.file);
  // Fields must be read before the checks below, which test the finished object. A size still at
  // its initial 32 passes, while 0 or -4 fails.
  ReadFields(doc, *font, font->GetTypeInfo(), ctx);
  if (font->file.empty()) {
    error = src.entry.file + " names no font file";
    return nullptr;
  }
  if (font->size <= 0) {
    error = src.entry.file + " gives no positive font size";
    return nullptr;
  }
  std::string path = FindFontFile(src, font->file);
  if (path.empty()) {
    error = "font file '" + font->file + "' of " + src.entry.file + " is not found";
    return nullptr;
  }
  font->SetPath(path);
  return font;
}

std::shared_ptr<Asset> LoadAtlas(const AssetSource& src, const TypeInfo&, std::string& error) {
  json doc;
  if (!ReadJsonObject(src, doc, error)) return nullptr;
  auto atlas = std::make_shared<SpriteAtlas>();
  ContentContext ctx(src.store, src.entry.file);
  ReadFields(doc, *atlas, atlas->GetTypeInfo(), ctx);
  return atlas;
}

}  // namespace

// Both image kinds accept both types and differ in which one is listed first. The other kinds give
// a single type, so their loaders ignore the type argument.
std::vector<AssetKind> BuiltinAssetKinds() {
  return {
      {"TextAsset", {&TextAsset::StaticType()}, LoadText},
      {"Sprite", {&Sprite::StaticType(), &Texture::StaticType()}, LoadImage},
      {"Texture", {&Texture::StaticType(), &Sprite::StaticType()}, LoadImage},
      {"Layout", {&Layout::StaticType()}, LoadLayout},
      {"Font", {&Font::StaticType()}, LoadFont},
      {"SpriteAtlas", {&SpriteAtlas::StaticType()}, LoadAtlas},
  };
}

// The kind keeps a pointer to type and its loader a reference, so the TypeInfo must outlive the
// returned kind.
AssetKind DataAssetKind(const TypeInfo& type) {
  auto load = [&type](const AssetSource& src, const TypeInfo&, std::string& error) -> std::shared_ptr<Asset> {
    json doc;
    if (!ReadJsonObject(src, doc, error)) return nullptr;
    std::unique_ptr<Reflectable> made = type.Create();
    // A cast from null yields null, so this check also covers a Create that made nothing.
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) {
      error = type.FullName() + " is not an asset type";
      return nullptr;
    }
    // Ownership is given up only after the cast has succeeded; on the failing path above, the
    // unique_ptr still destroys the object.
    made.release();
    std::shared_ptr<Asset> shared(asset);
    ContentContext ctx(src.store, src.entry.file);
    ReadFields(doc, *shared, shared->GetTypeInfo(), ctx);
    return shared;
  };
  return {type.FullName(), {&type}, load};
}

}  // namespace engine
