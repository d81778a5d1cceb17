/*
 * Builds the output content from one or more source folders: files are copied, drawn, synthesised
 * or expanded by their suffix, and catalog.json lists the results. Builder::Run first records
 * which source holds each relative path, then reads the style, processes the files in path order,
 * checks the collected lists and writes the catalog last. Failures are gathered in the caller's
 * error list, so one run can report many, and any entry in it keeps the catalog from being
 * written. BuildContent lets all this happen in a staging folder, which replaces the old output
 * only on success.
 */
#include "tools/contentgen/ContentBuild.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/FileText.h"
#include "tools/common/StagingFolder.h"
#include "tools/contentgen/Picture.h"
#include "tools/contentgen/Synth.h"
#include "tools/idgen/Schema.h"
#include "tools/idgen/ValueNames.h"

namespace contentgen {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What Process does with a file. Rules and Ignore write nothing, Synthesise and Manifest write a
// file without a catalog entry, and the others may go on to be listed.
enum class Action { Copy, Draw, Synthesise, Expand, Manifest, Rules, Ignore };

struct Kind {
  const char* suffix;
  const char* type;  // catalog type; "" for none, "$type" for the file's own
  Action action;
};

// Longest suffixes first. Authoring charts (_Edit.json) are baked into play
// charts by tools/chartbaker, whose output folder is another source.
const Kind kKinds[] = {
    {".picture.json", "Sprite", Action::Draw},  {".notes.json", "", Action::Synthesise},
    {".table.json", "$type", Action::Expand},
    {".layout.json", "Layout", Action::Copy},   {".asset.json", "$type", Action::Copy},
    {".font.json", "Font", Action::Copy},       {".atlas.json", "SpriteAtlas", Action::Copy},
    {".scene.json", "", Action::Copy},          {"_Edit.json", "", Action::Ignore},
    {".json", "TextAsset", Action::Copy},
    {".txt", "TextAsset", Action::Copy},        {".csv", "TextAsset", Action::Copy},
    {".bytes", "TextAsset", Action::Copy},      {".md", "", Action::Ignore},
    // Sound manifests: read by the sound system by path, not through the catalog.
    {".acf", "", Action::Manifest},             {".acb", "", Action::Manifest},
    {".awb", "", Action::Manifest},
};

// The first matching row wins, so "Star.picture.json" has to meet ".picture.json" before the
// general ".json". "_folder.json" is tested before the table because it would otherwise pass for a
// text asset. A name that is nothing but a suffix, such as ".json", has no stem and matches no
// row; null means an unknown kind.
const Kind* KindOf(const std::string& fileName) {
  if (fileName == "_folder.json") {
    static const Kind rules{"_folder.json", "", Action::Rules};
    return &rules;
  }
  for (const Kind& k : kKinds)
    if (fileName.size() > std::string_view(k.suffix).size() && fileName.ends_with(k.suffix)) return &k;
  return nullptr;
}

// On failure the output string is left as it was.
bool ReadText(const fs::path& path, std::string& out) {
  std::optional<std::string> text = engine::ReadFileText(path);
  if (text) out = std::move(*text);
  return text.has_value();
}

// Makes the missing parent folders first. Binary mode keeps line ends as they are, so the output
// has the same bytes on every platform.
bool WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Leaves out the slash when one side is empty, so an address never gets a leading or trailing
// slash from an empty prefix.
std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "/" + b;
}

// The rules of one folder, as its _folder.json gives them.
struct FolderRules {
  // Unset keeps the prefix of the folders above. An empty string is a real value: addresses then
  // start afresh below this folder.
  std::optional<std::string> address;
  std::vector<std::string> labels;
  // Unset leaves the decision to the folders above, which is why a plain bool would not do.
  std::optional<bool> catalog;
  // Exceptions for single files, keyed by the full file name with its suffix.
  json files = json::object();
};

// Does one build, with Run called once. The error list must be empty at the start, because Run
// takes any entry in it as a failure of its own.
class Builder {
 public:
  Builder(std::vector<fs::path> sources, fs::path out, fs::path schemas, std::vector<std::string>& errors)
      : sources_(std::move(sources)), out_(std::move(out)), schemas_(std::move(schemas)), errors_(errors) {}

  // Gives true only when catalog.json was written. Checks between the phases stop it early, since
  // later phases rely on the maps and lists that earlier ones fill.
  bool Run() {
    std::vector<fs::path> files;
    for (const fs::path& source : sources_) {
      std::error_code ec;
      if (!fs::is_directory(source, ec)) return Fail(source.string() + " is not a folder");
      for (auto it = fs::recursive_directory_iterator(source, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path rel = it->path().lexically_relative(source);
        // The insertion doubles as the check: one relative path in two sources would mean two
        // files for one output. This holds for "_folder.json" too, so the rules of a folder may
        // come from one source only.
        if (!rootOf_.try_emplace(rel.generic_string(), source).second)
          Fail(rel.generic_string() + ": in two source folders");
        else
          files.push_back(rel);
      }
      if (ec) return Fail("cannot list " + source.string() + ": " + ec.message());
    }
    if (!errors_.empty()) return false;
    // The tokens must be in place before the first layout or scene is processed, whatever its
    // place in the path order.
    if (!ReadStyle()) return false;
    std::sort(files.begin(), files.end());  // catalog order is path order
    // Process reports a bad file and returns, so the rest are still looked at and their errors
    // appear in the same run.
    for (const fs::path& rel : files) Process(rel);
    CheckDuplicates();
    // Has to follow the whole loop: "bgm.acb" sorts before "bgm.notes.json", so when a cue sheet
    // is processed its sounds may not have been made yet.
    CheckManifests();
    if (!errors_.empty()) return false;
    // Path order is not name order: "A-b.scene.json" sorts before "A.scene.json", because "-"
    // comes before ".", while the name "A" belongs before "A-b".
    std::sort(scenes_.begin(), scenes_.end());
    json scenes = json::array();
    for (auto& [name, file] : scenes_) scenes.push_back({{"name", name}, {"file", file}});
    // One entry a line: easy to read and to compare between builds.
    std::string text = "{\n  \"format\": 1";
    for (auto& [key, list] : {std::pair<const char*, const json*>{"assets", &assets_}, {"resources", &resources_},
                              {"scenes", &scenes}}) {
      text += std::string(",\n  \"") + key + "\": [";
      // The comma is put before every entry but the first, so the last one has none after it, as
      // JSON requires.
      for (size_t i = 0; i < list->size(); ++i) text += (i ? ",\n    " : "\n    ") + (*list)[i].dump();
      text += list->empty() ? "]" : "\n  ]";
    }
    text += "\n}\n";
    if (!WriteText(out_ / "catalog.json", text)) return Fail("cannot write catalog.json");
    return true;
  }

 private:
  // Gives false every time, so a caller can report and leave in one statement. Callers that go on
  // simply ignore the result.
  bool Fail(const std::string& error) {
    errors_.push_back(error);
    return false;
  }

  // Rules are read once per folder and kept. The empty entry is made before the file is read, so a
  // missing or faulty "_folder.json" is neither read nor reported again for the next file. The
  // reference stays good while other folders are added, because a std::map does not move its
  // elements.
  const FolderRules& RulesOf(const fs::path& dir) {
    auto [it, fresh] = rules_.try_emplace(dir.generic_string());
    if (!fresh) return it->second;
    FolderRules& r = it->second;
    std::string text;
    // A folder without a rules file is normal and gets the empty rules, which change nothing.
    if (!ReadText(SourceOf(dir / "_folder.json"), text)) return r;
    // The last argument turns exceptions off; faulty text gives a discarded value, which is tested
    // below.
    json j = json::parse(text, nullptr, false);
    std::string where = (dir / "_folder.json").generic_string();
    if (j.is_discarded() || !j.is_object()) {
      Fail(where + ": not a JSON object");
      return r;
    }
    if (auto a = j.find("address"); a != j.end()) {
      if (a->is_string()) r.address = a->get<std::string>();
      else Fail(where + ": \"address\" must be a string");
    }
    if (auto l = j.find("labels"); l != j.end()) {
      if (!l->is_array()) Fail(where + ": \"labels\" must be an array");
      else
        for (const json& x : *l)
          if (x.is_string()) r.labels.push_back(x.get<std::string>());
    }
    if (auto c = j.find("catalog"); c != j.end()) {
      if (c->is_boolean()) r.catalog = c->get<bool>();
      else Fail(where + ": \"catalog\" must be true or false");
    }
    if (auto f = j.find("files"); f != j.end()) {
      if (f->is_object()) r.files = *f;
      else Fail(where + ": \"files\" must be an object");
    }
    return r;
  }

  // Address, labels and listing of an asset file, from the rules of its folders.
  struct Placement {
    // A slash-separated name without the file's suffix, unless a rule for the single file sets it
    // outright.
    std::string address;
    std::vector<std::string> labels;
    bool listed = true;
  };

  // Applies rules from the outermost folder to the innermost, then those for the file itself. Say
  // "UI/_folder.json" gives the address "ui": for "UI/Icons/Star.picture.json" the prefix becomes
  // "ui" and the base "UI", what remains is "Icons/Star", and the address is "ui/Icons/Star".
  // Without such a rule the path below the given base is used.
  Placement Place(const fs::path& rel, const std::string& stem, const fs::path& base) {
    Placement p;
    // The empty path stands for the top folder, so its rules come first. The loop below then adds
    // "UI", "UI/Icons" and so on.
    std::vector<fs::path> dirs{fs::path()};
    fs::path acc;
    for (const fs::path& part : rel.parent_path()) dirs.push_back(acc /= part);
    fs::path addressBase = base;
    std::string prefix;
    for (const fs::path& d : dirs) {
      const FolderRules& r = RulesOf(d);
      // Labels add up from folder to folder, without repeats, while listing and address are
      // replaced by the deeper folder. The order of the folders therefore matters.
      for (const std::string& l : r.labels)
        if (std::find(p.labels.begin(), p.labels.end(), l) == p.labels.end()) p.labels.push_back(l);
      if (r.catalog) p.listed = *r.catalog;
      if (r.address) {
        prefix = *r.address;
        addressBase = d;
      }
    }
    fs::path withoutSuffix = rel.parent_path() / stem;
    fs::path inner = addressBase.empty() ? withoutSuffix : withoutSuffix.lexically_relative(addressBase);
    p.address = Join(prefix, inner.generic_string());
    const FolderRules& own = RulesOf(rel.parent_path());
    if (auto f = own.files.find(rel.filename().string()); f != own.files.end() && f->is_object()) {
      // An address for a single file is taken as it is, with no folder prefix. Its labels are
      // added to those of the folders, and its "catalog" has the last word.
      if (auto a = f->find("address"); a != f->end() && a->is_string()) p.address = a->get<std::string>();
      if (auto l = f->find("labels"); l != f->end() && l->is_array())
        for (const json& x : *l)
          if (x.is_string() && std::find(p.labels.begin(), p.labels.end(), x.get<std::string>()) == p.labels.end())
            p.labels.push_back(x.get<std::string>());
      if (auto c = f->find("catalog"); c != f->end() && c->is_boolean()) p.listed = c->get<bool>();
    }
    return p;
  }

  // Finds the kind of the file, checks its place, reads it, writes its output and enters it in a
  // list. A failure is recorded and ends the work on this file in most cases. After a failed write
  // the entry may still be made, which does not matter, since Run stops on the error before
  // writing the catalog.
  void Process(const fs::path& rel) {
    const std::string name = rel.filename().string();
    const std::string where = rel.generic_string();
    const Kind* kind = KindOf(name);
    if (!kind) {
      Fail(where + ": unknown kind of file (pictures and sounds are made from .picture.json and .notes.json)");
      return;
    }
    if (kind->action == Action::Rules || kind->action == Action::Ignore) return;
    const std::string top = rel.begin()->string();
    // Two path parts mean a file directly in the folder. "Scenes/Title.scene.json" passes;
    // "Scenes/Old/Title.scene.json" has three parts and is refused as a scene in the wrong place.
    const bool inScenes = top == "Scenes" && std::distance(rel.begin(), rel.end()) == 2;
    const bool isScene = std::string_view(kind->suffix) == ".scene.json";
    if (isScene != inScenes) {
      Fail(where + (isScene ? ": scenes belong directly in Scenes/" : ": Scenes/ holds only *.scene.json files"));
      return;
    }
    // The whole suffix is cut, not just the last extension: "Star.picture.json" gives "Star", not
    // "Star.picture".
    const std::string stem = name.substr(0, name.size() - std::string_view(kind->suffix).size());
    std::string outputRel = where;
    std::string type = kind->type;
    // Stays null unless a picture has a "sprite" object; the entry gets "settings" only then.
    json settings;

    std::string text;
    if (!ReadText(SourceOf(rel), text)) {
      Fail(where + ": cannot read");
      return;
    }
    json doc;
    // A ".json" text asset must parse as well, although its text is copied unchanged. For .txt,
    // .csv, .bytes the document stays null and the content is not looked at.
    if (std::string_view(kind->suffix).ends_with(".json") || kind->action == Action::Manifest) {
      doc = json::parse(text, nullptr, false);
      if (doc.is_discarded()) {
        Fail(where + ": not valid JSON");
        return;
      }
    }
    if (type == "$type") {
      auto t = doc.is_object() ? doc.find("$type") : doc.end();
      if (t == doc.end() || !t->is_string() || t->get<std::string>().empty()) {
        Fail(where + ": a data asset names its type in \"$type\"");
        return;
      }
      type = t->get<std::string>();
    }

    switch (kind->action) {
      case Action::Copy:
        // Layouts and scenes are written anew from the parsed document, because their style tokens
        // have been replaced. Other copied files keep their exact bytes.
        if (std::string_view(kind->suffix) == ".layout.json" || isScene) {
          std::string error;
          if (!ApplyStyle(doc, error)) {
            Fail(where + ": " + error);
            return;
          }
          text = doc.dump(1) + "\n";
        }
        if (!WriteText(out_ / rel, text)) Fail(where + ": cannot write the copy");
        break;
      case Action::Draw: {
        Image image;
        std::string error;
        // The catalog has to name the picture that was made, not its description, so
        // "UI/Star.picture.json" is listed with the file "UI/Star.png".
        outputRel = (rel.parent_path() / (stem + ".png")).generic_string();
        fs::create_directories((out_ / outputRel).parent_path());
        if (!DrawPicture(doc, image, error) || !WritePng(image, (out_ / outputRel).string(), error)) {
          Fail(where + ": " + error);
          return;
        }
        if (auto s = doc.find("sprite"); s != doc.end() && s->is_object()) settings = *s;
        break;
      }
      case Action::Expand: {
        std::string error;
        json table;
        if (!ExpandTable(doc, table, error)) {
          Fail(where + ": " + error);
          return;
        }
        // "Songs.table.json" is written as "Songs.asset.json". Its catalog type is still the
        // "$type" read above, so it is listed like an asset written by hand.
        outputRel = (rel.parent_path() / (stem + ".asset.json")).generic_string();
        if (!WriteText(out_ / outputRel, table.dump(1) + "\n")) Fail(where + ": cannot write the table");
        break;
      }
      case Action::Manifest:
        if (!doc.is_object()) {
          Fail(where + ": a sound manifest is a JSON object");
          return;
        }
        if (!WriteText(out_ / rel, text)) Fail(where + ": cannot write the copy");
        // The parsed manifest is kept for CheckManifests, which runs when the sounds exist.
        manifests_.push_back({rel, doc});
        return;
      case Action::Synthesise: {
        Sound sound;
        std::string error;
        if (!Synthesise(doc, sound, error)) {
          Fail(where + ": " + error);
          return;
        }
        // The extension comes from the format that the synthesiser settled on, so it is known only
        // after the synthesis.
        outputRel = (rel.parent_path() / (stem + "." + sound.format)).generic_string();
        fs::create_directories((out_ / outputRel).parent_path());
        if (!WriteSound(sound, (out_ / outputRel).string(), error)) Fail(where + ": " + error);
        return;  // sounds are played by path, not by address
      }
      default: return;
    }

    if (isScene) {
      scenes_.emplace_back(stem, outputRel);
      return;
    }
    if (type.empty()) return;
    if (top == "Resources") {
      // Packed resources are named relative to their own folder: "Resources/Fonts/Main.font.json"
      // gets the path "Fonts/Main", unless a rule changes it. They carry no labels or settings.
      Placement p = Place(rel, stem, "Resources");
      if (p.listed) resources_.push_back({{"path", p.address}, {"file", outputRel}, {"type", type}});
      return;
    }
    Placement p = Place(rel, stem, fs::path());
    if (!p.listed) return;
    json entry{{"address", p.address}, {"file", outputRel}, {"type", type}, {"labels", p.labels}};
    if (!settings.is_null()) entry["settings"] = settings;
    assets_.push_back(std::move(entry));
  }

  // The one palette and type scale of the screens: "UI/Style.json" holds
  // {"tokens": {"Accent": "#f2b544", "FontBody": 34, ...}}, and a layout or
  // scene says "@Accent" wherever it means the token's value ("@@" is a
  // plain "@"). A token the style lacks stops the build.
  bool ReadStyle() {
    const fs::path rel = "UI/Style.json";
    // The style is optional. Without it the token list stays empty and a layout that uses
    // "@Accent" fails in ApplyStyle.
    if (!rootOf_.contains(rel.generic_string())) return true;
    std::string text;
    if (!ReadText(SourceOf(rel), text)) return Fail("UI/Style.json: cannot read");
    json doc = json::parse(text, nullptr, false);
    auto tokens = doc.is_object() ? doc.find("tokens") : doc.end();
    if (tokens == doc.end() || !tokens->is_object()) return Fail("UI/Style.json: needs an object \"tokens\"");
    style_ = *tokens;
    return true;
  }

  // Replaces tokens in string values, never in keys. The token's JSON value takes the string's
  // place with its type, so "@FontBody" becomes the number 34 and not the text "34". A value put
  // in this way is not searched again, so a token cannot refer to another token.
  bool ApplyStyle(json& doc, std::string& error) const {
    // Our own files are shallow; a stack keeps the walk off the call stack all the same.
    std::vector<json*> pending{&doc};
    while (!pending.empty()) {
      json* node = pending.back();
      pending.pop_back();
      if (node->is_structured()) {
        // The stored pointers stay valid because the walk changes the leaves alone; no object or
        // array gains or loses an element.
        for (json& child : *node) pending.push_back(&child);
        continue;
      }
      if (!node->is_string()) continue;
      const std::string& value = node->get_ref<const std::string&>();
      // A lone "@" is too short to name a token and is kept as it is.
      if (value.size() < 2 || value[0] != '@') continue;
      // One "@" is taken off, so "@@home" comes out as "@home".
      if (value[1] == '@') {
        *node = value.substr(1);
        continue;
      }
      auto token = style_.find(value.substr(1));
      if (token == style_.end()) {
        error = "the style has no token \"" + value.substr(1) + "\"";
        return false;
      }
      *node = *token;
    }
    return true;
  }

  // The value names of an ID type, from its schema file; none (and error) when unknown.
  const std::vector<std::string>* ValueNames(const std::string& idType, std::string& error) {
    // The pointer handed out stays good, because names_ only grows and a std::map does not move
    // its elements. Failures are not kept, so each table that names a bad type gets the error.
    if (auto it = names_.find(idType); it != names_.end()) return &it->second;
    if (schemas_.empty()) {
      error = "tables need the schema folder of the ID types";
      return nullptr;
    }
    std::string text;
    // The type name becomes part of a file path, so slashes, backslashes and dots are refused;
    // "../Other" cannot lead out of the schema folder.
    if (idType.find_first_of("/\\.") != std::string::npos || !ReadText(schemas_ / (idType + ".json"), text)) {
      error = "\"" + idType + "\" is no ID type with a schema";
      return nullptr;
    }
    json schema = json::parse(text, nullptr, false);
    if (schema.is_discarded() || !schema.is_object()) {
      error = "the schema of " + idType + " is not a JSON object";
      return nullptr;
    }
    try {
      // The names are expanded before anything is inserted, so a schema that throws leaves no
      // empty entry behind.
      return &names_.emplace(idType, idgen::ExpandValueNames(idType + ".json", schema)).first->second;
    } catch (const idgen::SchemaError& e) {
      error = e.what();
      return nullptr;
    }
  }

  // A record table written by the rows it has something to say about:
  //   {"$type": "ID.SongRecords", "id": "SongID", "default": {...},
  //    "rows": {"u000": {...}, "u001": null}, "invalid": {...}}
  // becomes {"$type", "Records": [one row per value of the ID type], "InvalidRecord"}.
  // A named row is the default with the row's keys laid over it; null is an
  // empty row; every value without a row gets the default.
  bool ExpandTable(const json& doc, json& out, std::string& error) {
    // The document is known to be an object with a "$type", because Process has read its type from
    // there. The use of that key further down depends on it.
    auto id = doc.find("id");
    if (id == doc.end() || !id->is_string()) {
      error = "a table names its ID type in \"id\"";
      return false;
    }
    const std::vector<std::string>* names = ValueNames(id->get<std::string>(), error);
    if (!names) return false;
    json base = json::object();
    if (auto d = doc.find("default"); d != doc.end()) {
      if (!d->is_object()) {
        error = "\"default\" must be an object";
        return false;
      }
      base = *d;
    }
    json rows = json::object();
    if (auto r = doc.find("rows"); r != doc.end()) {
      if (!r->is_object()) {
        error = "\"rows\" must be an object of value names";
        return false;
      }
      rows = *r;
    }
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < names->size(); ++i) index.emplace((*names)[i], i);
    // Record i belongs to value i of the ID type, and each starts as the default. Values without a
    // row need no further work.
    std::vector<json> records(names->size(), base);
    for (auto& [name, row] : rows.items()) {
      auto at = index.find(name);
      if (at == index.end()) {
        error = "\"" + name + "\" is no value of " + id->get<std::string>();
        return false;
      }
      if (row.is_null()) {
        // The slot is kept and holds null; dropping it would shift the records after it to the
        // wrong values.
        records[at->second] = nullptr;
      } else if (row.is_object()) {
        records[at->second] = base;
        // The overlay works on the top level only. With a default of {"pos": {"x": 1, "y": 2}}, a
        // row {"pos": {"x": 5}} ends up with {"x": 5}, and y is gone.
        records[at->second].update(row);
      } else {
        error = "row \"" + name + "\" must be an object or null";
        return false;
      }
    }
    // Catches misspelt keys: "row" in place of "rows" would otherwise give a table made of
    // defaults without a word.
    for (auto& [key, value] : doc.items())
      if (key != "$type" && key != "id" && key != "default" && key != "rows" && key != "invalid") {
        error = "unknown key \"" + key + "\" in a table";
        return false;
      }
    out = json::object();
    out["$type"] = doc["$type"];
    out["Records"] = json(records);
    if (auto inv = doc.find("invalid"); inv != doc.end()) {
      if (!inv->is_object() && !inv->is_null()) {
        error = "\"invalid\" must be an object or null";
        return false;
      }
      out["InvalidRecord"] = *inv;
    }
    return true;
  }

  // Assets are told apart by address and type together, so "Icons/Star.picture.json" and
  // "Icons/Star.txt" may share the address "Icons/Star" as a Sprite and a TextAsset. Packed
  // resources are told apart by path alone, and the same pair would be refused there.
  void CheckDuplicates() {
    std::set<std::pair<std::string, std::string>> seen;
    for (const json& e : assets_)
      if (!seen.insert({e["address"].get<std::string>(), e["type"].get<std::string>()}).second)
        Fail("two assets of type " + e["type"].get<std::string>() + " have the address '" +
             e["address"].get<std::string>() + "'");
    std::set<std::string> paths;
    for (const json& e : resources_)
      if (!paths.insert(e["path"].get<std::string>()).second)
        Fail("two packed resources have the path '" + e["path"].get<std::string>() + "'");
  }

  // A cue sheet's sounds and a stream bank's files lie beside it; each must be
  // one the build made, so a sheet never names a sound that is not there.
  void CheckManifests() {
    for (const auto& [rel, doc] : manifests_) {
      const std::string where = rel.generic_string();
      auto named = [&](const json& file, const std::string& what) {
        if (!file.is_string()) return Fail(where + ": " + what + " is not a file name");
        // The name counts from the manifest's folder. Normalising brings leftover ".." parts to
        // the front, where the test below sees them: in "Sound/a.acb", "../../x.wav" becomes
        // "../x.wav" and would leave the output.
        fs::path target = (rel.parent_path() / file.get<std::string>()).lexically_normal();
        std::error_code ec;
        if (target.empty() || *target.begin() == ".." || !fs::is_regular_file(out_ / target, ec))
          return Fail(where + ": " + what + " names " + file.get<std::string>() + ", which the build does not make");
        return true;
      };
      if (rel.extension() == ".acb") {
        auto cues = doc.find("cues");
        if (cues == doc.end() || !cues->is_array()) {
          Fail(where + ": a cue sheet needs \"cues\"");
          continue;
        }
        for (const json& cue : *cues) {
          if (!cue.is_object()) {
            Fail(where + ": a cue is a JSON object");
            continue;
          }
          const std::string name = cue.value("name", std::string("?"));
          // A cue may do without a file; only a name that is given has to lead to one.
          if (auto f = cue.find("file"); f != cue.end()) named(*f, "cue " + name);
        }
      } else if (rel.extension() == ".awb") {
        auto files = doc.find("files");
        if (files == doc.end() || !files->is_array()) {
          Fail(where + ": a stream bank needs \"files\"");
          continue;
        }
        for (const json& f : *files) named(f, "the stream bank");
      }
    }
  }

  // The file in whichever source folder holds it.
  fs::path SourceOf(const fs::path& rel) const {
    auto it = rootOf_.find(rel.generic_string());
    return it == rootOf_.end() ? sources_.front() / rel : it->second / rel;
  }

  std::vector<fs::path> sources_;
  fs::path out_, schemas_;
  // Relative path, with forward slashes, to the source folder that holds the file. It is filled
  // before anything is read.
  std::map<std::string, fs::path> rootOf_;
  std::vector<std::string>& errors_;
  std::map<std::string, std::vector<std::string>> names_;
  std::map<std::string, FolderRules> rules_;
  json assets_ = json::array();
  json resources_ = json::array();
  // Scene name and output file, in that order, so that sorting the pairs sorts by name.
  std::vector<std::pair<std::string, std::string>> scenes_;
  std::vector<std::pair<fs::path, json>> manifests_;
  json style_ = json::object();
};

}  // namespace

bool BuildContent(const std::string& sourceDir, const std::string& outDir, std::vector<std::string>& errors,
                  const std::string& schemaDir) {
  return BuildContent(std::vector<std::string>{sourceDir}, outDir, errors, schemaDir);
}

bool BuildContent(const std::vector<std::string>& sourceDirs, const std::string& outDir,
                  std::vector<std::string>& errors, const std::string& schemaDir) {
  std::vector<fs::path> sources(sourceDirs.begin(), sourceDirs.end());
  // Refused here because the builder takes the first source without checking that there is one.
  if (sources.empty()) {
    errors.push_back("no source folder");
    return false;
  }
  const fs::path out(outDir);
  const std::optional<fs::path> staging = tools::BeginStaging(out, errors);
  if (!staging) return false;
  // The builder writes to the staging folder and never to the real output. If it ends by an
  // exception, the old output is untouched and the next run clears the leftovers when it begins
  // staging.
  const bool built = Builder(std::move(sources), *staging, schemaDir, errors).Run();
  return tools::FinishStaging(*staging, out, built, errors);
}

}  // namespace contentgen
