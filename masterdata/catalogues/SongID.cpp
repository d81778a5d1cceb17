// The members of the song type beyond the pattern: addresses, cue names, the
// info assets and the display list.
#include "masterdata/ids/SongID.h"

#include <exception>
#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/settings/EditorSO.h"

namespace ID {
namespace {

// One slot per song, sized by Count() on first use. Slots are null until SetRecord or the
// SongInfos setter fills them.
std::vector<std::shared_ptr<SongInfo>>& InfoArray() {
  static std::vector<std::shared_ptr<SongInfo>> infos(static_cast<std::size_t>(SongID::Count()));
  return infos;
}

// Stays empty until MakeDisplayList or the DisplayList setter has run.
std::vector<SongID>& DisplayArray() {
  static std::vector<SongID> list;
  return list;
}

// The folder the authoring paths start from: the content folder in use.
std::string ApplicationDataPath() {
  // A store can be absent or not yet open; both cases fall back to the default folder.
  if (engine::AssetStore* store = engine::AssetStore::Current(); store && store->IsOpen())
    return store->ContentDirectory();
  return engine::DefaultContentDirectory();
}

// With content folder C, EditScorePath E, key prefix K and difficulty value 2, the score path
// becomes C/E/K/Score_2.json.
std::string AuthoringPath(const std::string& address, const char* suffix) {
  return ApplicationDataPath() + "/" + SO::EditorSO::Ins()->EditScorePath + "/" + address + suffix;
}

}  // namespace

// The addresses below all start with the enum name, so renaming a song's enum entry requires its
// assets to move too.
std::string SongID::KeyPrefix() const { return EnumName(); }
std::string SongID::AudioAddress() const { return KeyPrefix() + "/" + AudioAssetName(); }
std::string SongID::JacketAddress() const { return KeyPrefix() + "/" + JacketAssetName(); }
std::string SongID::PreviewAudioAddress() const { return KeyPrefix() + "/" + PreviewAssetName(); }

std::string SongID::GetScoreAddress(DifficultID d) const {
  return NetFormat::Composite("{0}/Score_{1}", {KeyPrefix(), d.IntValue()});
}

std::string SongID::GetHeaderAddress(DifficultID d) const {
  return NetFormat::Composite("{0}/Header_{1}", {KeyPrefix(), d.IntValue()});
}

// The song's info must be installed before this can pick a jacket per difficulty. Until then, or
// when the info marks none for d, the shared address is returned; otherwise the difficulty's
// number is appended, as in _2.
std::string SongID::GetJacketAddress(DifficultID d) const {
  std::shared_ptr<::ID::SongInfo> info = SongInfo();
  if (info && SongInfo::At(info->UniqueJacketExist, d))
    return NetFormat::Composite("{0}_{1}", {JacketAddress(), d.IntValue()});
  return JacketAddress();
}

std::shared_ptr<engine::Sprite> SongID::GetJacket() const { return CachedAssets::Get<engine::Sprite>(JacketAddress()); }

std::shared_ptr<engine::Sprite> SongID::GetJacket(DifficultID d) const {
  return CachedAssets::Get<engine::Sprite>(GetJacketAddress(d));
}

std::string SongID::GetScorePath(DifficultID d) const { return AuthoringPath(GetScoreAddress(d), ".json"); }
std::string SongID::GetEditScorePath(DifficultID d) const { return AuthoringPath(GetScoreAddress(d), "_Edit.json"); }
std::string SongID::GetHeaderPath(DifficultID d) const { return AuthoringPath(GetHeaderAddress(d), ".json"); }
// A fixed project-relative path, independent of the content folder and of EditScorePath.
std::string SongID::EditScoreDirectory() const { return "Assets/AAS/Songs/" + KeyPrefix(); }

std::shared_ptr<SongInfo> SongID::SongInfo() const {
  const auto& infos = InfoArray();
  // The array is replaceable as a whole, so its own length is the bound.
  if (IntValue() < 0 || static_cast<std::size_t>(IntValue()) >= infos.size()) return nullptr;
  return infos[static_cast<std::size_t>(IntValue())];
}

const std::vector<std::shared_ptr<SongInfo>>& SongID::SongInfos() { return InfoArray(); }
// Replaces all slots at once. A shorter vector makes the songs past its end answer null, and
// references obtained earlier from SongInfos() show the new contents.
void SongID::SongInfos(std::vector<std::shared_ptr<::ID::SongInfo>> infos) { InfoArray() = std::move(infos); }

std::string SongID::SongCueName() const { return EnumName(); }
// The preview file names below add the same p by themselves, so the suffix must change in all
// three: song Abc has cue Abcp and file Music/SongPreviews/Abcp.acb.
std::string SongID::SongPreviewCueName() const { return EnumName() + "p"; }
std::string SongID::AcbName() const { return "Music/Songs/" + SongCueName() + ".acb"; }
std::string SongID::PreviewAcbName() const { return "Music/SongPreviews/" + SongCueName() + "p.acb"; }
std::string SongID::PreviewAwbName() const { return "Music/SongPreviews/" + SongCueName() + "p.awb"; }

// The sheet name and its file path both take the WU0/ prefix: song Abc registers WU0/Abc with
// WU0/Music/Songs/Abc.acb.
std::shared_ptr<engine::CueSheet> SongID::AddSongCueSheet() const {
  return engine::SoundSystem::Get().AddCueSheet("WU0/" + SongCueName(), "WU0/" + AcbName(), "");
}

void SongID::SetRecord(const std::shared_ptr<IValsetIDSO>& idso, bool isUseOriginal) const {
  if (!idso) return;
  const IValsetIDSO& asset = *idso;
  // Compares the dynamic type exactly, so a class derived from SongInfo is skipped too. Like a
  // null asset, it is skipped without a log line.
  if (typeid(asset) != typeid(::ID::SongInfo)) return;
  // Which asset and which value, so that a bad asset can be found.
  auto refused = [&](const std::string& why) {
    engine::Log::Info("ID.SongInfo \"" + idso->EnumName() + "\" (value " + std::to_string(IntValue()) +
                      ") is not installed: " + why);
  };
  // The copy is made before the slot is assigned, so if copying throws, the song keeps the info it
  // had and the reason is logged.
  try {
    auto info = std::dynamic_pointer_cast<::ID::SongInfo>(idso);
    auto& infos = InfoArray();
    if (IntValue() < 0 || static_cast<std::size_t>(IntValue()) >= infos.size()) return refused("it names no song");
    // Installs a private copy, so later edits to the asset do not reach the song; with
    // isUseOriginal the slot shares the caller's object.
    if (!isUseOriginal) info = std::make_shared<::ID::SongInfo>(*info);
    infos[static_cast<std::size_t>(IntValue())] = std::move(info);
  } catch (const std::exception& e) {
    refused(e.what());
  }
}

const std::vector<SongID>& SongID::DisplayList() { return DisplayArray(); }
void SongID::DisplayList(std::vector<SongID> list) { DisplayArray() = std::move(list); }

// Takes a snapshot in enumeration order: ToList walks the lazy filter once, so a release state
// that changes later shows up only after another call.
void SongID::MakeDisplayList() {
  DisplayArray() = ReleasableContentIDExtensions::WhereDisplay(MakeEnumerable(), false).ToList();
}

}  // namespace ID
