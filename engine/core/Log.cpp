/*
 * Sends each log entry to the console and to the registered sinks. All settings and sinks sit in
 * one LogState behind a mutex; Write copies what it needs under the lock and delivers after
 * releasing it. LogCapture is a sink tied to its own lifetime, and its queries scan the entries it
 * has gathered.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/RichTextTag.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool consoleEnabled = true;
  LogLevel consoleLevel = LogLevel::Info;
};

// Built on first use, so logging also works from another file's static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogEntry entry{level, std::string(text)};
  std::vector<Sink> sinks;
  bool console = false;
  {
    // Worker threads may log too; sinks run outside the lock.
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The mutex is not recursive: calling sinks while holding it would deadlock as soon as one of
    // them logged or added a sink. Hence the copies.
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    // Relies on the enumerators being declared in rising severity: with a minimum of Warning, Info
    // is dropped. The level limits the console alone; the other sinks get every entry.
    console = s.consoleEnabled && level >= s.consoleLevel;
  }
  // Markup is for the screen; the terminal or the file stderr goes to gets plain text.
  if (console) std::fprintf(stderr, "[%s] %s\n", ToString(level), StripRichText(entry.text).c_str());
  for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Ids count up and are not reused after removal, so an old id cannot remove a newer sink.
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsoleLevel(LogLevel minimum) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
}

LogCapture::LogCapture() {
  // The sink holds this, which is why a capture cannot be copied and must unregister in its
  // destructor.
  id_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& e : entries_)
    if (e.level == level) out.push_back(e.text);
  return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
  for (auto& e : entries_)
    if (e.level == level && e.text.find(part) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view part) const {
  for (auto& e : entries_)
    if (e.text.find(part) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (auto& e : entries_) n += e.level == level;
  return n;
}

}  // namespace engine
