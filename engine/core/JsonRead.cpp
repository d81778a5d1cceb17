/*
 * Turns JSON text into nlohmann values and keeps error texts and excerpts short. ParseJson scans
 * the bracket depth first, then parses, and rewrites the library's exceptions as JsonReadError,
 * which TryParseJson turns into a false result. JsonExcerpt has the recursive Excerpt write a
 * value until a byte budget is spent, then trims the result.
 */
#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonWrite.h"

namespace engine {

using nlohmann::json;

namespace {

// Cuts text to at most n bytes without splitting a UTF-8 sequence.
std::string Cut(std::string_view text, std::size_t n) {
  // Past this return, text[n] is inside the text. For the bytes 61 C3 A9 and n = 2, the loop steps
  // back over A9 and keeps only 61.
  if (text.size() <= n) return std::string(text);
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return std::string(text.substr(0, n));
}

}  // namespace

std::string ShortParserMessage(std::string_view what) {
  if (auto tag = what.find("] "); what.starts_with("[json.exception.") && tag != std::string_view::npos)
    what.remove_prefix(tag + 2);
  constexpr std::string_view kLastRead = "; last read: '";
  auto at = what.find(kLastRead);
  if (at == std::string_view::npos) return Cut(what, 200);
  std::string_view quoted = what.substr(at + kLastRead.size());
  // The parser's closing quote goes first, so that the return below can add it back after any
  // "..." mark.
  if (!quoted.empty() && quoted.back() == '\'') quoted.remove_suffix(1);
  std::string shown = Cut(quoted, 40);
  return Cut(what.substr(0, at), 160) + "; last read: '" + shown + (shown.size() < quoted.size() ? "...'" : "'");
}

namespace {

void Excerpt(const json& j, std::string& out, std::size_t budget) {
  // Takes one byte more than the room left: with budget 60 and 58 bytes written, at most 3 bytes
  // of s. Invalid UTF-8 is replaced, not thrown on.
  auto dumpShort = [&](const std::string& s) {
    // Cut before quoting so a long text is never copied whole.
    out += json(Cut(s, budget + 1 - std::min(budget, out.size()))).dump(-1, ' ', false, json::error_handler_t::replace);
  };
  switch (j.type()) {
    case json::value_t::object: {
      out += '{';
      bool first = true;
      // Stopping early means out has reached the budget, so the closing bracket takes it past and
      // JsonExcerpt sees that a cut is due.
      for (auto it = j.begin(); it != j.end() && out.size() < budget; ++it) {
        if (!first) out += ", ";
        first = false;
        dumpShort(it.key());
        out += ": ";
        Excerpt(*it, out, budget);  // each level adds a bracket first, so the depth stays within budget
      }
      out += '}';
      break;
    }
    case json::value_t::array: {
      out += '[';
      bool first = true;
      for (auto it = j.begin(); it != j.end() && out.size() < budget; ++it) {
        if (!first) out += ", ";
        first = false;
        Excerpt(*it, out, budget);
      }
      out += ']';
      break;
    }
    case json::value_t::string: dumpShort(j.get_ref<const std::string&>()); break;
    case json::value_t::binary: out += "<binary>"; break;
    default: out += DumpJson(j); break;
  }
}

}  // namespace

void CheckJsonDepth(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        // 256 open brackets pass; the 257th throws.
        if (++depth > kJsonDepthLimit)
          throw JsonReadError("nested deeper than " + std::to_string(kJsonDepthLimit) + " levels at byte " +
                                  std::to_string(i + 1),
                              i + 1);
        break;
      case ']':
      case '}':
        // An unmatched closer is a syntax error the parser stops at first.
        if (--depth < 0) return;
        break;
      default: break;
    }
  }
}

json ParseJson(std::string_view text) {
  CheckJsonDepth(text);
  // parse_error derives from json::exception, so its handler must come first to keep the byte
  // position.
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw JsonReadError(ShortParserMessage(e.what()), e.byte);
  } catch (const json::exception& e) {  // a number too large for a double
    throw JsonReadError(ShortParserMessage(e.what()), 0);
  }
}

bool TryParseJson(std::string_view text, json& out, std::string& error) {
  try {
    // When ParseJson throws, the assignment never happens and out keeps its old value.
    out = ParseJson(text);
    return true;
  } catch (const JsonReadError& e) {
    error = e.what();
    return false;
  }
}

std::string JsonExcerpt(const json& j, std::size_t maxChars) {
  // Leaves room for "..." and at least one byte of the value.
  if (maxChars < 4) maxChars = 4;
  std::string out;
  Excerpt(j, out, maxChars);
  if (out.size() <= maxChars) return out;
  return Cut(out, maxChars - 3) + "...";
}

}  // namespace engine
