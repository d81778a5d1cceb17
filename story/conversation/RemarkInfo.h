#pragma once
// Conversation.RemarkInfo: one step of a conversation as the player taps
// through it: the speaker and the line, the pictures on stage, the sounds
// started with it and an optional direction.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "story/conversation/ConvSoundInfo.h"
#include "story/conversation/DirectionInfo.h"
#include "story/conversation/SpriteInfo.h"

class CsvExporter;

namespace Conversation {

class RemarkInfo : public engine::Reflectable {
  TW_TYPE(RemarkInfo, engine::Reflectable)
 public:
  // Pictures, direction and sounds only: the text area keeps the previous line.
  bool IsAnimationOnly = false;
  // Above 0: the remark advances on its own after this many seconds.
  float AutoSkipSecond = 0.0f;
  // Empty hides the name plate.
  std::string NameText;
  // Rich text, typed out.
  std::string Script;
  Conversation::DirectionInfo DirectionInfo;
  std::vector<ConvSoundInfo> SoundInfos;
  // One per picture slot, in slot order.
  std::vector<SpriteInfo> SpriteInfos;

  bool IsAutoSkip() const { return AutoSkipSecond > 0.0f; }

  // o's name, line and pictures (new entries); nothing else changes.
  void Copy(const RemarkInfo& o);

  // One record: name, line, picture count, then per picture its active flag
  // (1 or 0) and its position's number, each under its slot's columns.
  void ExportCsv(CsvExporter& csv) const;
  // Reads the name and the line of one record (the picture columns are not
  // read) and empties the pictures. A record that is not well-formed
  // comma-separated text, or whose picture count is missing or not an
  // integer, changes nothing: false, with the reason in `error`.
  bool ImportCsv(std::string_view line, std::string* error = nullptr);

  // Name + " : " + line.
  std::string ToString() const;
};

}  // namespace Conversation
