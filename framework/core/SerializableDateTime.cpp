#include "framework/core/SerializableDateTime.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono;

// Day zero of the stored count.
constexpr local_days kEpoch = local_days{year{1} / January / 1};
// The last stored count of a date the text can show (9999/12/31 23:59:59.999999).
constexpr std::int64_t kLastCount = (local_days{year{10000} / January / 1} - kEpoch) / microseconds{1} - 1;

bool Digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    char c = s[i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

}  // namespace

DateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  local_days d{std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
  return DateTime{d} + hours{hour} + minutes{minute} + seconds{second};
}

SerializableDateTime::SerializableDateTime() { Set(DateTime{kEpoch}); }

SerializableDateTime::SerializableDateTime(DateTime value) { Set(value); }

void SerializableDateTime::Set(DateTime value) {
  Value = value;
  text = Text(Value);
}

std::string SerializableDateTime::ToString() const { return Text(Value); }

std::string SerializableDateTime::Text(DateTime value) {
  auto day = floor<days>(value);
  year_month_day ymd{day};
  hh_mm_ss<microseconds> tod{value - day};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(tod.hours().count()),
                static_cast<int>(tod.minutes().count()), static_cast<int>(tod.seconds().count()));
  return buf;
}

std::optional<DateTime> SerializableDateTime::ParseExact(std::string_view s) {
  // yyyy/MM/dd HH:mm:ss
  if (s.size() != Format.size()) return std::nullopt;
  if (s[4] != '/' || s[7] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  int y, mo, d, h, mi, se;
  if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
      !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
    return std::nullopt;
  if (y < 1 || h > 23 || mi > 59 || se > 59) return std::nullopt;
  year_month_day ymd{year{y} / static_cast<unsigned>(mo) / static_cast<unsigned>(d)};
  if (!ymd.ok()) return std::nullopt;
  return DateTime{local_days{ymd}} + hours{h} + minutes{mi} + seconds{se};
}

void SerializableDateTime::OnBeforeSerialize() const { text = Text(Value); }

void SerializableDateTime::OnAfterDeserialize() {
  if (auto parsed = ParseExact(text)) Value = *parsed;
  text = Text(Value);
}

void ReadJson(const nlohmann::json& j, SerializableDateTime& out, engine::SerializeContext& ctx) {
  using engine::json_detail::WrongKind;
  if (!j.is_object()) return WrongKind(j, "object", ctx);
  if (auto it = j.find("Value"); it != j.end()) {
    std::int64_t count = 0;
    if (!it->is_number_integer()) WrongKind(*it, "integer", ctx);
    else if (!engine::json_detail::Integer(*it, count) || count < 0 || count > kLastCount)
      engine::json_detail::OutOfRange(*it, "0.." + std::to_string(kLastCount), ctx);
    else out.Value = DateTime{kEpoch} + microseconds{count};
  }
  if (auto it = j.find("text"); it != j.end()) {
    if (it->is_string()) out.text = it->get<std::string>();
    else WrongKind(*it, "string", ctx);
  }
  out.OnAfterDeserialize();
}

void WriteJson(nlohmann::json& j, const SerializableDateTime& v) {
  v.OnBeforeSerialize();
  j = nlohmann::json{{"Value", (v.Value - DateTime{kEpoch}).count()}, {"text", v.text}};
}
