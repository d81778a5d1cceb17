#pragma once
// The one way the game reads JSON text (saves, preferences, content).
//
// A document may nest at most kJsonDepthLimit arrays and objects; deeper text
// is refused before anything is built, so no reader, copy or dump of a parsed
// document recurses deeper than that. Error texts quote a short excerpt at most.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kJsonDepthLimit = 256;

// Text that is not JSON or nests too deep. what() is short; byte() is where
// the reading stopped.
class JsonReadError : public std::runtime_error {
 public:
  JsonReadError(const std::string& what, std::size_t byte) : std::runtime_error(what), byte_(byte) {}
  std::size_t byte() const { return byte_; }

 private:
  std::size_t byte_;
};

// Throws JsonReadError when text nests deeper than the limit (counting
// brackets outside strings). Readers that take the parser's events directly
// call this first.
void CheckJsonDepth(std::string_view text);

// The document in text; throws JsonReadError.
nlohmann::json ParseJson(std::string_view text);
// The same without throwing: false, with a short reason in error.
bool TryParseJson(std::string_view text, nlohmann::json& out, std::string& error);

// The parser's message without its tag and with the text it last read cut short.
std::string ShortParserMessage(std::string_view what);

// At most maxChars characters of the value as JSON text, "..." when cut. Never
// walks more of the value than it shows.
std::string JsonExcerpt(const nlohmann::json& j, std::size_t maxChars = 60);

}  // namespace engine
