#pragma once
// Turns the committed content sources into the game's content folder:
// copies data, draws pictures, synthesises sounds and writes catalog.json.
//
// What each source file becomes is told by its name:
//   *.picture.json  drawn to *.png               catalog type Sprite
//   *.notes.json    synthesised to *.wav / *.ogg  not in the catalog (sound is played by path)
//   *.layout.json   copied                        Layout
//   *.asset.json    copied                        the registered type named by its "$type"
//   *.table.json    a record table, expanded to one row per value of its ID type
//                   (value names from the schema folder) and written as *.asset.json
//   *.font.json     copied                        Font
//   *.atlas.json    copied                        SpriteAtlas
//   *.json, *.txt, *.csv, *.bytes  copied         TextAsset
//   *.acf, *.acb, *.awb  sound manifests, copied  not in the catalog (the sound system reads them by path);
//                   every sound a sheet or stream bank names must be one the build makes
//   Scenes/*.scene.json  copied, listed as the build's scenes in name order
//   Resources/...   packed resources, listed by path (no labels)
//   _folder.json    rules for its folder and below (not copied); *.md is ignored
//   *_Edit.json     authoring charts: not copied (tools/chartbaker bakes them)
// Layouts and scenes may name the tokens of "UI/Style.json" ({"tokens": {...}})
// as "@Token" strings; the copy holds the token's value.
// A file's address is its path without the suffix above; a folder's rules
// ({"address": prefix, "labels": [...], "catalog": false, "files": {name: {...}}})
// change that for everything below it.
#include <string>
#include <vector>

namespace contentgen {

// Builds outDir from sourceDir. The old outDir is replaced only when every
// file was made; otherwise it stays and errors says why. Tables read the ID
// types' value names from schemaDir (<Stem>ID.json files).
bool BuildContent(const std::string& sourceDir, const std::string& outDir, std::vector<std::string>& errors,
                  const std::string& schemaDir = {});
// The same from several source folders laid over each other (the committed
// sources and what other generators made): their files join in one tree,
// folder rules apply across them, and a path found in two is an error.
bool BuildContent(const std::vector<std::string>& sourceDirs, const std::string& outDir,
                  std::vector<std::string>& errors, const std::string& schemaDir = {});

}  // namespace contentgen
