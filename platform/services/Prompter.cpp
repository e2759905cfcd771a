/*
 * Puts questions either to the user in Qt's boxes or to queues of prepared answers. The helpers
 * translate the enums to Qt's values and back, and supply an answer where a box ended without a
 * choice or no scripted one is left. QtPrompter waits in a nested event loop until its box closes;
 * ScriptedPrompter returns at once, recording the box before it looks at its queues.
 */
#include "platform/services/Prompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon toQtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
  }
  // Icon::None breaks out of the switch to here.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
  }
  return QMessageBox::Ok;
}

Answer fromQt(int button) {
  switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Ignore: return Answer::Ignore;
    // Ok has no case of its own and shares this one with unknown values, so a box that ended
    // without a button must be dealt with before this is called.
    default: return Answer::Ok;
  }
}

// The answer a box gives when closed without a choice, as the window system's close button does.
Answer escapeAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    // The sets left, OkCancel, YesNoCancel and RetryCancel, all hold a Cancel button.
    default: return Answer::Cancel;
  }
}

// Used when the queue of answers is empty. It differs from escapeAnswer: YesNo gives Yes here and
// No there, while AbortRetryIgnore gives Abort in both.
Answer firstAnswer(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
  }
  return Answer::Ok;
}

}  // namespace

Answer QtPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  QMessageBox box(toQtIcon(icon), title, text, toQtButtons(buttons), QApplication::activeWindow());
  const int result = box.exec();
  // Without a clicked button the result need not be a button's value: the 0 of a rejected dialog
  // would pass through fromQt's default and read as Ok.
  if (box.clickedButton() == nullptr) return escapeAnswer(buttons);
  return fromQt(result);
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
  // Only ok tells a cancelled box from one confirmed with an empty text.
  if (!ok) return std::nullopt;
  return text;
}

Answer ScriptedPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  shown.push_back({text, title, icon, buttons, false});
  // The queue stays untouched: with Yes queued, a notice followed by a YesNo box gives Ok, then
  // Yes.
  if (buttons == Buttons::Ok) return Answer::Ok;  // a plain notice needs no scripted answer
  if (answers.empty()) {
    ++unanswered;
    return firstAnswer(buttons);
  }
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<QString> ScriptedPrompter::input(const QString& prompt, const QString& title,
                                               const QString& defaultText) {
  shown.push_back({prompt, title, Icon::None, Buttons::OkCancel, true});
  if (inputs.empty()) {
    // The default text stands for a user who confirms it unchanged; a cancel has to be queued as
    // an empty optional.
    ++unanswered;
    return defaultText;
  }
  auto a = inputs.front();
  inputs.pop_front();
  return a;
}

// The reference points into shown, so a further box or clear() can invalidate it.
const ScriptedPrompter::Shown& ScriptedPrompter::last() const {
  if (shown.empty()) throw std::logic_error("no message was shown");
  return shown.back();
}

}  // namespace platform
