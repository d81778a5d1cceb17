/*
 * Recognises rich-text tags inside drawn text and removes them for plain output. ReadRichTextTag
 * parses one tag at a given position and checks its value with two local helpers, while
 * StripRichText walks a whole string and calls it at each '<' it reaches.
 */
#include "engine/core/RichTextTag.h"

#include <cstdlib>

namespace engine {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Accepts six or eight hex digits after an optional '#', so "#66CC99" and "66CC99" both pass.
bool IsColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 8) return false;
  for (char c : v)
    if (!IsHex(c)) return false;
  return true;
}

bool IsSize(std::string_view v) {
  if (!v.empty() && v.back() == '%') v.remove_suffix(1);
  if (v.empty()) return false;
  // strtof needs a terminated string, hence the copy, and end must reach the last character: "12x"
  // stops at 'x' and is refused.
  const std::string number(v);
  char* end = nullptr;
  const float n = std::strtof(number.c_str(), &end);
  return end == number.c_str() + number.size() && n > 0;
}

}  // namespace

std::optional<RichTextTag> ReadRichTextTag(std::string_view text, std::size_t at) {
  if (at >= text.size() || text[at] != '<') return std::nullopt;
  const std::size_t close = text.find('>', at);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = text.substr(at + 1, close - at - 1);
  RichTextTag out;
  // Counts both brackets: for "<b>" at 4, close is 6 and length is 3.
  out.length = close - at + 1;
  out.closing = !tag.empty() && tag.front() == '/';
  if (out.closing) {
    tag.remove_prefix(1);
    if (tag == "b") out.kind = RichTextTag::Kind::Bold;
    else if (tag == "color") out.kind = RichTextTag::Kind::Color;
    else if (tag == "size") out.kind = RichTextTag::Kind::Size;
    else return std::nullopt;
    return out;
  }
  if (tag == "b") {
    out.kind = RichTextTag::Kind::Bold;
  } else if (tag.starts_with("color=")) {
    std::string_view v = tag.substr(6);
    // The size check keeps a lone quote from being taken as both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!IsColor(v)) return std::nullopt;
    out.kind = RichTextTag::Kind::Color;
    out.value = std::string(v);
  } else if (tag.starts_with("size=")) {
    std::string_view v = tag.substr(5);
    if (!IsSize(v)) return std::nullopt;
    out.kind = RichTextTag::Kind::Size;
    out.value = std::string(v);
  } else {
    return std::nullopt;
  }
  return out;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Open tags by kind, indexed by the enum's value. Kinds are counted apart, so nesting order is
  // not checked.
  int open[3] = {0, 0, 0};
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto tag = ReadRichTextTag(text, i)) {
        int& depth = open[static_cast<int>(tag->kind)];
        if (!tag->closing || depth > 0) {
          depth += tag->closing ? -1 : 1;
          i += tag->length;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine
