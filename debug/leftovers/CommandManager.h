#pragma once
// An undo/redo history of commands: Do runs a command and makes it undoable,
// Undo and Redo move it between the two stacks (top first), each change
// notifies onChanged.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Command {
 public:
  using Action = std::function<void()>;

  Command() = default;
  // The do-action also redoes.
  Command(Action doAction, Action undoAction, std::string label = {})
      : doAction(doAction), undoAction(std::move(undoAction)), redoAction(doAction), label(std::move(label)) {}
  Command(Action doAction, Action undoAction, Action redoAction, std::string label)
      : doAction(std::move(doAction)),
        undoAction(std::move(undoAction)),
        redoAction(std::move(redoAction)),
        label(std::move(label)) {}

  void Do() const {
    if (doAction) doAction();
  }
  void Undo() const {
    if (undoAction) undoAction();
  }
  void Redo() const {
    if (redoAction) redoAction();
  }

  Action doAction, undoAction, redoAction;
  std::string label;
};

template <class TCommand = Command>
class CommandManager {
 public:
  static constexpr std::size_t UndoCount = 1000;

  void Do(TCommand command) {
    command.Do();
    undoStack.insert(undoStack.begin(), std::move(command));
    redoStack.clear();
    // The bottom goes while more than UndoCount + 1 are kept.
    while (undoStack.size() > UndoCount + 1) undoStack.pop_back();
    Notify();
  }
  void Undo() {
    if (undoStack.empty()) return;
    TCommand command = std::move(undoStack.front());
    undoStack.erase(undoStack.begin());
    command.Undo();
    redoStack.insert(redoStack.begin(), std::move(command));
    Notify();
  }
  void Redo() {
    if (redoStack.empty()) return;
    TCommand command = std::move(redoStack.front());
    redoStack.erase(redoStack.begin());
    command.Redo();
    undoStack.insert(undoStack.begin(), std::move(command));
    Notify();
  }
  void Clear() {
    undoStack.clear();
    redoStack.clear();
    Notify();
  }
  bool CanUndo() const { return !undoStack.empty(); }
  bool CanRedo() const { return !redoStack.empty(); }

  std::vector<TCommand> undoStack;
  std::vector<TCommand> redoStack;
  std::function<void()> onChanged;

 private:
  void Notify() {
    if (onChanged) onChanged();
  }
};
