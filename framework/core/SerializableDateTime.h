#pragma once
// A date and time that survives serialisation as text.
//
// Stored as {"Value": <microseconds since 0001/01/01 00:00:00>, "text":
// "yyyy/MM/dd HH:mm:ss"}. Before a write the text is made from Value, so the
// two always agree in the file; after a read the text wins when it parses in
// exactly that format (whatever the locale), otherwise the stored Value stays.
// Either way the text is then rewritten from Value.
#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Serialize.h"

// A local date and time (no time zone), to the microsecond.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

// The date and time at the given calendar values (month and day from 1).
DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class SerializableDateTime {
 public:
  static constexpr std::string_view Format = "yyyy/MM/dd HH:mm:ss";

  // Year 1, January 1, 00:00:00.
  SerializableDateTime();
  SerializableDateTime(DateTime value);  // implicit, as from a plain date and time
  virtual ~SerializableDateTime() = default;

  DateTime Value;

  std::string ToString() const;
  // value written in Format.
  static std::string Text(DateTime value);
  // text read in exactly Format, or none.
  static std::optional<DateTime> ParseExact(std::string_view text);

  // The stored text, as the last construction, write or read left it.
  const std::string& StoredText() const { return text; }

 protected:
  // The engine's before-write and after-read callbacks.
  virtual void OnBeforeSerialize() const;
  virtual void OnAfterDeserialize();

 private:
  void Set(DateTime value);
  friend void ReadJson(const nlohmann::json& j, SerializableDateTime& out, engine::SerializeContext& ctx);
  friend void WriteJson(nlohmann::json& j, const SerializableDateTime& v);

  // Written during a const write, to match Value.
  mutable std::string text;
};

void ReadJson(const nlohmann::json& j, SerializableDateTime& out, engine::SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const SerializableDateTime& v);
