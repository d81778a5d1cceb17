#pragma once
// The parse of a chart text on a worker thread: the text becomes the play
// chart (parsed, copied, its seconds computed and its lists sorted) of a new
// resource for the song and difficulty. The main thread polls IsCompleted
// once a frame and touches nothing until then.
#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/score/ScoreResource.h"

namespace Score {

class ScoreParseTask {
 public:
  ScoreParseTask(std::string text, ID::SongID songID, ID::DifficultID difficultID);
  // Waits for the worker.
  ~ScoreParseTask();
  ScoreParseTask(const ScoreParseTask&) = delete;
  ScoreParseTask& operator=(const ScoreParseTask&) = delete;

  bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
  // Once completed: the prepared chart, or none when the text did not parse.
  const std::shared_ptr<ScoreResource>& Result() const { return result_; }
  // Once completed: why the text did not parse; empty otherwise.
  const std::string& Error() const { return error_; }

 private:
  void Run(std::string text, ID::SongID songID, ID::DifficultID difficultID);

  std::shared_ptr<ScoreResource> result_;
  std::string error_;
  std::atomic<bool> completed_{false};
  std::future<void> worker_;
};

}  // namespace Score
