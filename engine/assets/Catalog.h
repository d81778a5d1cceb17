#pragma once
// The content catalog (catalog.json): addressable assets (address -> file,
// type, labels), packed resources (path -> file, type) and the build's scenes.
// The content generator writes it; the asset store reads it once.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct CatalogEntry {
  std::string key;   // the address, or the resource path
  std::string file;  // relative to the content folder
  std::string type;  // a loader kind ("Sprite", "Layout" ...) or a registered asset type name
  std::vector<std::string> labels;
  std::string settings;  // JSON object text applied to the loaded asset's fields; empty for none

  bool HasLabel(const std::string& label) const;
};

struct CatalogScene {
  std::string name;
  std::string file;
};

class Catalog {
 public:
  // Parses catalog text; false with a message in error when it is not a catalog.
  // Broken entries are skipped and listed in warnings.
  bool Parse(const std::string& text, std::string& error, std::vector<std::string>* warnings = nullptr);

  const std::vector<CatalogEntry>& Assets() const { return assets_; }
  const std::vector<CatalogEntry>& Resources() const { return resources_; }
  const std::vector<CatalogScene>& Scenes() const { return scenes_; }

  // Every asset entry of an address, in catalog order (one address may be
  // listed once per type).
  std::vector<const CatalogEntry*> FindAddress(const std::string& address) const;
  // Entries carrying the label, in catalog order.
  std::vector<const CatalogEntry*> WithLabel(const std::string& label) const;
  const CatalogEntry* FindResource(const std::string& path) const;
  const CatalogScene* FindScene(const std::string& name) const;
  int SceneIndex(const std::string& name) const;  // -1 when not a build scene

 private:
  std::vector<CatalogEntry> assets_;
  std::vector<CatalogEntry> resources_;
  std::vector<CatalogScene> scenes_;
};

}  // namespace engine
