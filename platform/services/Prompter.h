#pragma once
#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace platform {

enum class Icon { None, Information, Question, Warning, Critical };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Every message box, question and input box of the programs goes through the current Prompter.
class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual Answer message(const QString& text, const QString& title, Icon icon = Icon::Information,
                         Buttons buttons = Buttons::Ok) = 0;
  // An input box; no value when the user cancels.
  virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                       const QString& defaultText = {}) = 0;
};

// Shows real message boxes (QMessageBox, QInputDialog) over the active window.
class QtPrompter : public Prompter {
 public:
  Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
  std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
};

// Records every box shown and answers from queues. A question without a queued answer gets the first button
// (Ok, Yes, Retry or Abort) and is counted in unanswered.
class ScriptedPrompter : public Prompter {
 public:
  struct Shown {
    QString text;
    QString title;
    Icon icon;
    Buttons buttons;
    bool isInput = false;
  };

  Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
  std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;

  void queue(Answer answer) { answers.push_back(answer); }
  void queueInput(std::optional<QString> text) { inputs.push_back(std::move(text)); }
  const Shown& last() const;
  void clear() { shown.clear(); }

  std::vector<Shown> shown;
  std::deque<Answer> answers;
  std::deque<std::optional<QString>> inputs;
  int unanswered = 0;
};

}  // namespace platform
