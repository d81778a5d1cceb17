/*
 * Parses a chart on its own thread and hands the finished resource, or an error text, to the
 * polling thread.
 */
#include "play/loader/ScoreParseTask.h"

#include <exception>

#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/score/ScoreIO.h"

namespace Score {

ScoreParseTask::ScoreParseTask(std::string text, ID::SongID songID, ID::DifficultID difficultID) {
  // The settings the chart code reads, made here on the main thread if they are not yet.
  SO::ScoreSO::Ins();
  SO::EditorSO::Ins();
  // The worker captures this, so the object must stay in place; worker_ is the last member, so the
  // others exist before the thread starts.
  worker_ = std::async(std::launch::async, [this, text = std::move(text), songID, difficultID]() mutable {
    Run(std::move(text), songID, difficultID);
  });
}

ScoreParseTask::~ScoreParseTask() {
  // The worker writes to this object's members, so they must outlive it.
  if (worker_.valid()) worker_.wait();
}

void ScoreParseTask::Run(std::string text, ID::SongID songID, ID::DifficultID difficultID) {
  try {
    std::unique_ptr<Raw::ScoreBase> parsed = ScoreIO::ParseScore(text);
    auto resource = std::make_shared<ScoreResource>();
    resource->Copy(*parsed);
    resource->SongID = songID;
    resource->DifficultID = difficultID;
    result_ = std::move(resource);
  } catch (const std::exception& e) {
    error_ = e.what();
    if (error_.empty()) error_ = "the chart could not be read";
  } catch (...) {
    error_ = "the chart could not be read";
  }
  // Set last, after success and failure alike: the release makes result_ and error_ visible to a
  // reader that sees true.
  completed_.store(true, std::memory_order_release);
}

}  // namespace Score
