#pragma once
// Conversation.ConversationInfo: the script of one story conversation, one
// content asset per ConversationID (its value name is the asset's): the
// remarks in playing order and the further assets it needs loaded. The dialog
// reads it and never changes it.
//
// The authoring operations (Copy, ExportCsv, ImportCsv) exchange names and
// lines as comma-separated text; no run-time path calls them.
#include <iosfwd>
#include <string>
#include <vector>

#include "masterdata/id/ValsetIDSO.h"
#include "masterdata/ids/ConversationID.h"
#include "story/conversation/DirectionLink.h"
#include "story/conversation/RemarkInfo.h"

class CsvExporter;

namespace Conversation {

class ConversationInfo : public ValsetIDSO<ID::ConversationID> {
  TW_TYPE(ConversationInfo, ValsetIDSO<ID::ConversationID>)
 public:
  // A script made without a remark list has one empty remark.
  ConversationInfo();

  std::vector<RemarkInfo> Infos;
  // Addresses the map's resources preload into the asset cache.
  std::vector<std::string> AdditionalAssets;

  // ConversationID::Parse of the value name; Invalid when it names none.
  ID::ConversationID SourceID() const override;

  // Empties `list`, then one link per remark that starts an illustration
  // ("1"), ending at the first later remark of the same direction kind that
  // ends one ("2"), when there is such a remark.
  void MakeDirectionLinkList(std::vector<DirectionLink>& list) const;

  // A new default remark per remark of o, each given o's name, line and pictures.
  void Copy(const ConversationInfo& o);

  // The header (Name, Script, Sprites and the columns of as many picture
  // slots as the most pictures of a remark), the comment "#Remarks", then one
  // record per remark. A script without remarks writes nothing: false.
  bool ExportCsv(CsvExporter& csv) const;
  // Replaces the remarks by those of the text (after its two header lines),
  // each holding only its name and line. The whole text is read first: a
  // record that is not well-formed changes nothing and gives false, with the
  // line it starts on in the logged error (and in `error`).
  bool ImportCsv(std::istream& reader, std::string* error = nullptr);
};

}  // namespace Conversation
