#pragma once
// The runtime's log: three levels, any number of sinks. Tests attach a capture sink.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink. The console sink is present by default.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The console sink writes to stderr, without rich-text tags; quiet mode
  // keeps it to warnings and errors. Other sinks get the text as logged.
  static void SetConsoleLevel(LogLevel minimum);
  static void SetConsoleEnabled(bool enabled);
};

// Collects every entry written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Entries of one level, and whether any entry of that level contains the text.
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view part) const;
  bool Contains(std::string_view part) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  int id_;
  std::vector<LogEntry> entries_;
};

const char* ToString(LogLevel level);

}  // namespace engine
