/*
 * Wires the keys and picker buttons of a production window's header to actions on its boxes. The
 * functions are called once while a window is set up and leave behind connections, a shortcut or
 * an event filter that do the work later. Whether the window is being edited is asked at the
 * moment of the key press, through the window's mode or the `editing` callback. The pickers come
 * from documentDialogs(), and an entry that is not set makes its key or button do nothing.
 */
#include "ganu/production/manufacturing/HeaderKeys.h"

#include <QLineEdit>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcut>
#include <map>

#include "ganu/core/Dates.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/documents/DocumentDialogs.h"

#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::production {

void wireFindBox(QLineEdit* box, records::RecordWindow* window) {
  QObject::connect(box, &QLineEdit::returnPressed, box, [box, window] {
    if (window->mode() != records::RecordMode::Browse) return;
    const QString number = box->text();
    if (!window->goToRecord(number)) box->setText(QStringLiteral("查無") + number);
    // With everything selected, the next number typed replaces the old number or the not-found
    // message.
    box->selectAll();
  });
}

void wireLinesKey(QWidget* window, grid::FlexGrid* grid) {
  auto* f4 = new QShortcut(QKeySequence(Qt::Key_F4), window);
  f4->setContext(Qt::WindowShortcut);
  QObject::connect(f4, &QShortcut::activated, grid, [grid] {
    grid->setFocus();
    // A grid holding only its heading row has no line to select, so it just gets the focus.
    if (grid->Rows() > 1) grid->select(1, 1);
  });
}

namespace {

// One filter serves all boxes of a window and tells them apart by the watched object. It is a
// child of the window and is deleted with it.
class HeaderKeyFilter : public QObject {
 public:
  HeaderKeyFilter(QWidget* window, std::map<QObject*, QWidget*> enter, std::vector<QLineEdit*> phraseBoxes,
                  std::function<bool()> editing)
      : QObject(window), window_(window), enter_(std::move(enter)), phrases_(std::move(phraseBoxes)), editing_(std::move(editing)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
      const auto next = enter_.find(watched);
      // Outside editing the box handles Enter itself; when the focus moves, the key is consumed
      // and returnPressed is not emitted.
      if (next == enter_.end() || !editing_()) return false;
      next->second->setFocus();
      return true;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || std::find(phrases_.begin(), phrases_.end(), box) == phrases_.end()) return false;
    if (key->key() == Qt::Key_F5) {
      if (editing_() && documents::documentDialogs().pickPhrase) {
        const QString phrase = documents::documentDialogs().pickPhrase(window_);
        if (!phrase.isEmpty()) box->setText(box->text() + phrase);
      }
      // F5 is consumed even if no phrase was picked or the window is not being edited.
      return true;
    }
    if (key->key() == Qt::Key_F6) {
      // There is no editing test here, so a phrase can be stored while browsing too.
      SavePhraseFromSelection(box->selectedText());
      return true;
    }
    return false;
  }

 private:
  QWidget* window_;
  std::map<QObject*, QWidget*> enter_;
  std::vector<QLineEdit*> phrases_;
  std::function<bool()> editing_;
};

}  // namespace

void wireDateButton(QAbstractButton* button, QLineEdit* dateBox, QWidget* window) {
  QObject::connect(button, &QAbstractButton::clicked, dateBox, [dateBox, window] {
    if (!documents::documentDialogs().pickDate) return;
    const std::optional<qint32> picked = documents::documentDialogs().pickDate(window, DateStrToLong(dateBox->text()));
    // A cancelled pick returns no value and leaves the box as it was.
    if (picked) dateBox->setText(LongToDateStr(*picked));
  });
}

void wireDepartmentButton(QAbstractButton* button, QLineEdit* department, QWidget* window) {
  QObject::connect(button, &QAbstractButton::clicked, department, [department, window] {
    if (!documents::documentDialogs().pickDepartment) return;
    const std::optional<QString> name = documents::documentDialogs().pickDepartment(window);
    // An empty name counts as no choice and does not clear the box.
    if (name && !name->isEmpty()) department->setText(*name);
  });
}

void wireHeaderKeys(QWidget* window, const std::vector<std::pair<QWidget*, QWidget*>>& enter,
                    const std::vector<QLineEdit*>& phraseBoxes, std::function<bool()> editing) {
  std::map<QObject*, QWidget*> chain;
  // If a box is listed twice, the later target wins.
  for (const auto& [box, next] : enter) chain[box] = next;
  auto* filter = new HeaderKeyFilter(window, chain, phraseBoxes, std::move(editing));
  for (const auto& [box, next] : enter) box->installEventFilter(filter);
  // A box in both lists is still filtered once, because Qt moves an already installed filter
  // instead of adding it again.
  for (QLineEdit* box : phraseBoxes) box->installEventFilter(filter);
}

}  // namespace ganu::production
