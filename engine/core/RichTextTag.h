#pragma once
// The rich-text tags that drawn text knows: <b>, <color=#rrggbb> (or
// #rrggbbaa, quoted or not), <size=NN%> (or <size=NN> in units), and their
// closing tags. Text drawing applies them; the console log leaves them out.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RichTextTag {
  enum class Kind { Bold, Color, Size };
  Kind kind = Kind::Bold;
  bool closing = false;
  std::string value;        // the colour without quotes ("#66CC99"), or the size ("120%", "30")
  std::size_t length = 0;   // from '<' to '>', both counted
};

// The tag at text[at] == '<'; none when what stands there is no tag of these
// (a value that does not read included): it is text.
std::optional<RichTextTag> ReadRichTextTag(std::string_view text, std::size_t at);

// The text as its reader sees it, without the tags drawing would apply; a
// closing tag with nothing open stays, as it is drawn.
std::string StripRichText(std::string_view text);

}  // namespace engine
