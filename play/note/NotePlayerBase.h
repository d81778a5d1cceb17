#pragma once
// NotePlayerBase: walks one time-ordered event list of the chart with a
// cursor, handing each event to KeySecondAction once it is due.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace Score::Player {

class INotePlayer {
 public:
  virtual ~INotePlayer() = default;
  virtual void OnReset(float second) = 0;
  virtual void OnUpdate(float second) = 0;
};

template <class TBase>
class NotePlayerBase : public virtual INotePlayer {
 public:
  using List = std::vector<std::shared_ptr<TBase>>;

  NotePlayerBase() : UpdateConditionFunc(DefaultCondition) {}
  NotePlayerBase(const NotePlayerBase&) = delete;
  NotePlayerBase& operator=(const NotePlayerBase&) = delete;

  // The first event not yet handled.
  int Index = 0;
  std::function<bool(TBase& data, float second)> UpdateConditionFunc;
  engine::Event<TBase*> KeySecondAction;

  // The chart's list, shared, not copied; sorted by second.
  const List& Datas() const { return *_datas; }

  virtual void Initialize(const List& list) { _datas = &list; }
  // Events at second or earlier are skipped.
  void OnReset(float second) override {
    const List& datas = *_datas;
    Index = static_cast<int>(datas.size());
    for (size_t i = 0; i < datas.size(); ++i) {
      if (datas[i]->Second() > second) {
        Index = static_cast<int>(i);
        break;
      }
    }
  }
  // Strictly in list order: the first event not due stops the walk.
  void OnUpdate(float second) override {
    const List& datas = *_datas;
    while (Index < static_cast<int>(datas.size()) &&
           UpdateConditionFunc(*datas[static_cast<size_t>(Index)], second)) {
      KeySecondAction.Invoke(datas[static_cast<size_t>(Index)].get());
      ++Index;
    }
  }

 private:
  static bool DefaultCondition(TBase& data, float second) { return second >= data.Second(); }
  static inline const List kEmpty{};
  const List* _datas = &kEmpty;
};

}  // namespace Score::Player
