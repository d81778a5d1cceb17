// Reading ".acb" cue manifests and ".awb" stream banks (formats in docs/engine.md).
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundPath.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Thrown by the helpers below and caught in LoadCueSheetContent, so a bad entry at any depth ends
// the whole load with one message.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Require(bool ok, const std::string& what) {
  if (!ok) throw LoadError(what);
}

// Turns a name that NormaliseSoundName rejects into a LoadError, so callers always hold a usable
// path relative to the root.
std::filesystem::path Relative(std::string_view name) {
  auto p = NormaliseSoundName(name);
  Require(p.has_value(), "bad sound file name \"" + std::string(name) + "\"");
  return *p;
}

json ReadJson(const std::filesystem::path& root, const std::filesystem::path& rel) {
  std::ifstream in(root / rel, std::ios::binary);
  Require(static_cast<bool>(in), "cannot read " + rel.generic_string());
  std::stringstream text;
  text << in.rdbuf();
  // The parser does not know which file it reads, so its error is rethrown with the file's name in
  // front.
  try {
    return ParseJson(text.str());
  } catch (const JsonReadError& e) {
    throw LoadError(rel.generic_string() + " is not valid JSON: " + e.what());
  }
}

// Checks each field's type before reading it. An absent optional field keeps the default from
// CueInfo, while one that is present with the wrong type fails the sheet.
CueInfo ReadCue(const json& e) {
  Require(e.is_object(), "a cue is not a JSON object");
  Require(e.contains("id") && e["id"].is_number_integer(), "a cue has no integer \"id\"");
  Require(e.contains("name") && e["name"].is_string(), "a cue has no \"name\"");
  CueInfo c;
  c.id = e["id"].get<int>();
  c.name = e["name"].get<std::string>();
  const std::string where = "cue " + c.name + ": ";
  if (e.contains("file")) {
    Require(e["file"].is_string(), where + "\"file\" is not text");
    c.file = e["file"].get<std::string>();
  }
  if (e.contains("loop")) {
    Require(e["loop"].is_boolean(), where + "\"loop\" is not true or false");
    c.loop = e["loop"].get<bool>();
  }
  if (e.contains("volume")) {
    Require(e["volume"].is_number(), where + "\"volume\" is not a number");
    c.volume = e["volume"].get<float>();
  }
  if (e.contains("category")) {
    const json& cat = e["category"];
    if (cat.is_string()) {
      c.categories.push_back(cat.get<std::string>());
    } else {
      Require(cat.is_array(), where + "\"category\" is neither a name nor a list of names");
      for (const json& n : cat) {
        Require(n.is_string(), where + "\"category\" lists something that is not a name");
        c.categories.push_back(n.get<std::string>());
      }
    }
  }
  if (e.contains("length")) {
    Require(e["length"].is_number_integer() && e["length"].get<std::int64_t>() >= 0,
            where + "\"length\" is not a whole number of milliseconds");
    c.length = e["length"].get<std::int64_t>();
  } else {
    // No given length can be negative after the check above, so -1 safely marks a missing one
    // until LoadCueSheetContent replaces it.
    c.length = -1;  // taken from the file below
  }
  if (e.contains("pitchControl")) {
    Require(e["pitchControl"].is_string(), where + "\"pitchControl\" is not a name");
    c.pitchControl = e["pitchControl"].get<std::string>();
  }
  return c;
}

}  // namespace

CueSheetContent LoadCueSheetContent(const std::filesystem::path& root, const std::string& acbFile,
                                    const std::string& awbFile) {
  CueSheetContent out;
  try {
    std::filesystem::path acb = Relative(acbFile);
    json sheet = ReadJson(root, acb);
    Require(sheet.is_object() && sheet.contains("cues") && sheet["cues"].is_array(),
            acb.generic_string() + " has no \"cues\" list");

    // Paths are kept relative to the root, in the form SoundNameBeside gives. The cues' files go
    // through the same call, each beside its own manifest, so the two can be compared directly.
    std::set<std::filesystem::path> streamed;
    if (!awbFile.empty()) {
      std::filesystem::path awb = Relative(awbFile);
      json bank = ReadJson(root, awb);
      Require(bank.is_object() && bank.contains("files") && bank["files"].is_array(),
              awb.generic_string() + " has no \"files\" list");
      for (const json& f : bank["files"]) {
        Require(f.is_string(), awb.generic_string() + " lists something that is not a file name");
        auto rel = SoundNameBeside(awb, f.get<std::string>());
        Require(rel.has_value(), awb.generic_string() + ": bad file name \"" + f.get<std::string>() + "\"");
        SoundFileInfo info;
        std::string why;
        // Every file in the bank is probed, even one that no cue uses, so an unreadable entry
        // fails the sheet here and not when it is first played.
        bool readable = SoundData::Probe(root / *rel, info, why);
        Require(readable, why);
        streamed.insert(*rel);
      }
    }

    std::set<int> ids;
    std::set<std::string> names;
    for (const json& e : sheet["cues"]) {
      CueInfo c = ReadCue(e);
      // insert reports false for a value already in the set. Ids and names must both be unique,
      // because a lookup by either stops at the first match and would hide the second cue.
      Require(ids.insert(c.id).second, "cue id " + std::to_string(c.id) + " is used twice");
      Require(names.insert(c.name).second, "cue name " + c.name + " is used twice");
      CueSource src;
      if (!c.file.empty()) {
        auto rel = SoundNameBeside(acb, c.file);
        Require(rel.has_value(), "cue " + c.name + ": bad file name \"" + c.file + "\"");
        std::filesystem::path file = root / *rel;
        std::string why;
        // Probing comes before the choice below, which needs the duration to decide between
        // streaming and decoding.
        bool readable = SoundData::Probe(file, src.info, why);
        Require(readable, "cue " + c.name + ": " + why);
        const double seconds = src.info.Seconds();
        // Being listed in the bank is enough to stream at any length. Otherwise a 3 second loop
        // streams while a 3 second one-shot is decoded. The limits differ at the edge: a loop of
        // exactly 2 seconds streams, a one-shot of exactly 10 seconds does not.
        if (streamed.count(*rel) || seconds > kStreamAboveSeconds || (c.loop && seconds >= kStreamLoopsAboveSeconds)) {
          src.streamFile = file;
          if (src.info.cutShort) Log::Warning("cue " + c.name + ": " + SoundData::CutOggMessage(file, src.info.frames));
        } else {
          src.data = SoundData::Decode(file, why);
          Require(src.data != nullptr, "cue " + c.name + ": " + why);
          // The decoded frame count replaces the probed one before the cue's length is worked out
          // from it.
          src.info.frames = src.data->Frames();
        }
        // A length in the manifest wins over the file's, even when it is 0. A derived one is
        // rounded down: 1.2345 seconds becomes 1234 ms.
        if (c.length < 0) c.length = static_cast<std::int64_t>(std::floor(src.info.Seconds() * 1000.0));
      } else if (c.length < 0) {
        c.length = 0;
      }
      // Cue and source are added together, also for a silent cue with an empty source, so that one
      // index serves both lists.
      out.cues.push_back(std::move(c));
      out.sources.push_back(std::move(src));
    }
    out.ok = true;
  } catch (const std::exception& e) {
    // Cues read before the failure are dropped, so a failed result carries only its error and ok
    // stays false. Catching std::exception also covers errors thrown by the JSON and filesystem
    // libraries.
    out.cues.clear();
    out.sources.clear();
    out.error = e.what();
  }
  return out;
}

}  // namespace engine
