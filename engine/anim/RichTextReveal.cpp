/*
 * Walks rich text from the front, taking each position as either a known tag or one UTF-8
 * character. Counting and cutting share the same two scanners, so they agree on what is visible.
 * The cut copies tags as it meets them and keeps a stack of the open ones to close at the end.
 */
#include "engine/anim/RichTextReveal.h"

#include <vector>

namespace engine {
namespace {

// The length of a tag starting at i (0 when '<' there starts none), with its
// name and whether it closes.
size_t TagAt(std::string_view text, size_t i, std::string_view& name, bool& closing) {
  if (text[i] != '<') return 0;
  size_t end = text.find('>', i + 1);
  if (end == std::string_view::npos) return 0;
  std::string_view body = text.substr(i + 1, end - i - 1);
  closing = !body.empty() && body[0] == '/';
  if (closing) body.remove_prefix(1);
  std::string_view bare = body.substr(0, body.find('='));
  bool hasValue = bare.size() != body.size();
  if (closing && hasValue) return 0;
  // An opening color or size needs a value and b must have none; a tag that breaks this stays
  // visible text.
  bool known = (bare == "b" && !hasValue) || ((bare == "color" || bare == "size") && (hasValue || closing));
  if (!known) return 0;
  name = bare;
  return end - i + 1;
}

// Bytes and UTF-16 units of the UTF-8 character at i.
void CharAt(std::string_view text, size_t i, size_t& bytes, int& units) {
  auto c = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray continuation
  // byte counts as one, so the scan still moves on.
  bytes = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + bytes > text.size()) bytes = 1;
  units = bytes == 4 ? 2 : 1;
}

}  // namespace

int RichTextLength(std::string_view text) {
  int n = 0;
  std::string_view name;
  bool closing = false;
  for (size_t i = 0; i < text.size();) {
    if (size_t tag = TagAt(text, i, name, closing)) {
      i += tag;
      continue;
    }
    size_t bytes;
    int units;
    CharAt(text, i, bytes, units);
    n += units;
    i += bytes;
  }
  return n;
}

std::string RichTextPrefix(std::string_view text, int visible) {
  if (visible >= RichTextLength(text)) return std::string(text);
  std::string out;
  std::vector<std::string_view> open;
  std::string_view name;
  bool closing = false;
  int shown = 0;
  for (size_t i = 0; i < text.size();) {
    if (size_t tag = TagAt(text, i, name, closing)) {
      if (closing) {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
          if (*it == name) {
            // base() of a reverse iterator points one past its element, hence the next.
            open.erase(std::next(it).base());
            break;
          }
      } else {
        open.push_back(name);
      }
      out.append(text.substr(i, tag));
      i += tag;
      continue;
    }
    size_t bytes;
    int units;
    CharAt(text, i, bytes, units);
    // A four-byte character needs two units, so with one left it is dropped whole.
    if (shown + units > visible) break;
    out.append(text.substr(i, bytes));
    shown += units;
    i += bytes;
  }
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    out.append("</");
    out.append(*it);
    out.push_back('>');
  }
  return out;
}

}  // namespace engine
