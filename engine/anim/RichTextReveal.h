#pragma once
// Partial views of rich text for a typewriter. Tags of the toolkit's subset
// (<color=..>, </color>, <size=..>, </size>, <b>, </b>) are not characters;
// every other character counts its UTF-16 code units. A cut never splits a
// character and closes the tags still open at it.
#include <string>
#include <string_view>

namespace engine {

// The number of visible UTF-16 code units.
int RichTextLength(std::string_view text);
// The text with its first `visible` code units shown; the whole text (as it
// is) when visible reaches its length.
std::string RichTextPrefix(std::string_view text, int visible);

}  // namespace engine
