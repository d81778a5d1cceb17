#pragma once
// The contents of a text or binary file (charts, scripts, tables).
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public Asset {
  TW_TYPE(TextAsset, Asset)
 public:
  TextAsset() = default;
  explicit TextAsset(std::string text) : text_(std::move(text)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  std::span<const std::uint8_t> Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(text_.data()), text_.size()};
  }

 private:
  std::string text_;
};

}  // namespace engine
