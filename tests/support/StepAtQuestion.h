#pragma once
// Another workstation acting while a question is open: a scripted prompter that runs a step when a box shows, and a
// record window whose next number another workstation takes as soon as it is drawn.
#include <QString>
#include <functional>
#include <utility>

#include "platform/services/Prompter.h"

namespace ganu::test {

// Answers as the scripted prompter does; the first box titled `title` runs `step` before it is answered, as a
// step of another workstation taken while the user reads the question.
class StepAtQuestion : public platform::ScriptedPrompter {
 public:
  StepAtQuestion(QString title, std::function<void()> step) : title_(std::move(title)), step_(std::move(step)) {}

  platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                           platform::Buttons buttons) override {
    if (step_ && title == title_) std::exchange(step_, nullptr)();
    return ScriptedPrompter::message(text, title, icon, buttons);
  }

 private:
  QString title_;
  std::function<void()> step_;
};

// `Window` whose next number, once drawn, is handed to `afterDraw` (once) before anything else happens: there
// another workstation stores its own document under it.
template <class Window>
class DrawnElsewhere : public Window {
 public:
  std::function<void(const QString&)> afterDraw;

 protected:
  QString proposeNumber() override {
    QString drawn = Window::proposeNumber();
    if (afterDraw) std::exchange(afterDraw, nullptr)(drawn);
    return drawn;
  }
};

}  // namespace ganu::test
