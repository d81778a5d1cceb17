/*
 * Gives notes of different types one interface, through which they take their chart event, answer
 * timing questions, receive judgements and go back to their owner through a handler.
 */
#pragma once
// What the note players and the judgement know of a note object.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "masterdata/ids/NoteID.h"
#include "play/score/raw/IBase.h"

namespace Score::Objects {

class INoteBase {
 public:
  using ReturnHandler = std::function<void(INoteBase*)>;

  virtual ~INoteBase() = default;
  virtual engine::GameObject* gameObject() const = 0;
  virtual engine::Transform* transform() const = 0;
  virtual Raw::IBase* NoteData() const = 0;
  virtual ID::NoteID NoteID() const = 0;
  virtual float ScoreSecond() const = 0;
  virtual bool IsJudgeAllowed() const = 0;
  virtual bool IsJudgeBegan() const = 0;
  virtual bool IsJudgePast() const = 0;
  // NoteBase throws std::bad_cast when the event is not of the note's own type.
  virtual void Initialize(Raw::IBase* data) = 0;
  virtual void JudgeOccurred(float gap) = 0;
  // In NoteBase this calls the return handler, if one is set, and ignores isInitialize.
  virtual void ResistCache(bool isInitialize) = 0;
  virtual const ReturnHandler& OnReturn() const = 0;
  virtual void OnReturn(ReturnHandler handler) = 0;
};

}  // namespace Score::Objects
