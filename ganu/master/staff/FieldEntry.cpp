/*
 * Moves the focus between the boxes of a record window and runs their helper keys, all from one
 * event filter. add() installs the filter on a box and notes it in watched_; eventFilter() looks
 * the sender up there with find() and hands its key to keyPressed(), whose true result swallows
 * the event. The free functions further down fill line edits or return looked-up values.
 */
#include "ganu/master/staff/FieldEntry.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmKeyNum.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::staff {

namespace {

// A combo box counts only when it is editable, since the selection lives in its line edit; other
// widgets give an empty text. Qt marks line breaks in a multi-line selection with U+2029 instead
// of a newline.
QString selectedText(const QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->selectedText();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(box)) return memo->textCursor().selectedText();
  if (const auto* combo = qobject_cast<const QComboBox*>(box); combo && combo->lineEdit())
    return combo->lineEdit()->selectedText();
  return {};
}

void focusAtEnd(QWidget* box) {
  box->setFocus();
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setCursorPosition(int(line->text().size()));
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) memo->moveCursor(QTextCursor::End);
}

}  // namespace

// The filter calls editing and helperOn without testing them, so both functions must be set.
FieldEntry::FieldEntry(QObject* parent, EntryRules rules) : QObject(parent), rules_(std::move(rules)) {}

// The index is taken before push_back, so it is the position the box is about to get: the third
// box is noted as 2. An editable combo box gets two entries with the same index.
void FieldEntry::add(EntryBox box) {
  box.box->installEventFilter(this);
  watched_.emplace_back(box.box, boxes_.size());
  // A combo box's keys reach its line edit.
  if (auto* combo = qobject_cast<QComboBox*>(box.box); combo && combo->lineEdit()) {
    combo->lineEdit()->installEventFilter(this);
    watched_.emplace_back(combo->lineEdit(), boxes_.size());
  }
  boxes_.push_back(std::move(box));
}

// The result points into boxes_, so a later add() may invalidate it.
const EntryBox* FieldEntry::find(const QObject* box) const {
  // Pointers are compared only: the filter also sees events of boxes being destroyed.
  for (const auto& [watched, index] : watched_)
    if (watched == box) return &boxes_[index];
  return nullptr;
}

bool FieldEntry::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonDblClick)
    return QObject::eventFilter(watched, event);
  const EntryBox* entry = find(watched);
  if (!entry) return QObject::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift + Enter starts a new line in a multi-line box; Alt and Ctrl keys belong to the window.
    const bool newLine = (key->modifiers() & Qt::ShiftModifier) && qobject_cast<QPlainTextEdit*>(entry->box) &&
                         (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!newLine && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
        keyPressed(*entry, key->key(), key->text()))
      return true;
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    // A double-click needs editing mode as well as the switch; otherwise it keeps its usual effect
    // in the box.
    if (entry->helper && rules_.editing() && rules_.helperOn()) {
      entry->helper();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool FieldEntry::keyPressed(const EntryBox& entry, int key, const QString& text) {
  const bool combo = qobject_cast<QComboBox*>(entry.box) != nullptr;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      // A combo box moves on Enter alone; Down opens its list as usual.
      if (combo && key == Qt::Key_Down) return false;
      if (!entry.next || (!rules_.enterInBrowse && !rules_.editing())) return false;
      entry.next->setFocus();
      return true;
    case Qt::Key_Up:
      if (combo || !entry.previous) return false;
      entry.previous->setFocus();
      return true;
    // F3 is swallowed even when no helper runs, and unlike the double-click it does not ask for
    // editing mode here.
    case Qt::Key_F3:
      if (entry.helper && rules_.helperOn()) entry.helper();
      return true;
    case Qt::Key_F5:
      dialogs::appendPhrase(entry.box);
      return true;
    case Qt::Key_F6:
      SavePhraseFromSelection(selectedText(entry.box));
      return true;
    default:
      break;
  }
  // Keys without text, such as the arrows, pass; Backspace carries a control character and so is
  // judged by KeyDigitsOnly too. Only the first character of the text is looked at.
  if (entry.digitsOnly && !text.isEmpty() && KeyDigitsOnly(text.at(0).unicode()) == 0) return true;
  return false;
}

bool keypadInput(QLineEdit* box, int maxLength, bool digits) {
  dialogs::frmKeyNum keypad(box->window());
  keypad.KNumStr = box->text();
  // The limit is narrowed to eight bits, so maxLength must lie within 0 to 255; 256 would arrive
  // as 0.
  keypad.MaxStr = quint8(maxLength);
  keypad.Keykg = digits ? 1 : 0;
  keypad.exec();
  if (keypad.KNum2 == 1) box->setText(keypad.KNumStr);
  focusAtEnd(box);
  return keypad.KNum2 == 1;
}

QString postcodeArea(const QString& postcode) {
  // A pasted text that is no number finds nothing rather than failing.
  const std::optional<double> code = text::readWholeNumber(postcode);
  if (!code) return {};
  const db::Recordset r = openConnection(&Session::gConnOther)
                              .query(QStringLiteral("SELECT M1, M2 FROM MailNo WHERE M3 = ? LIMIT 1"), {*code});
  if (r.isEmpty()) return {};
  return NzStr(r.value(0, 0)) + NzStr(r.value(0, 1));
}

void postcodeLookup(const QString& postcode, QLineEdit* address, QLineEdit* phone, QLineEdit* fax) {
  try {
    const QString area = postcodeArea(postcode);
    if (!area.isEmpty() && !address->text().startsWith(area)) address->setText(area);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
    return;
  }
  // The phone is settled before the fax, so that an empty fax can take over an area code filled in
  // just now.
  if (phone && phone->text().isEmpty()) {
    const std::optional<double> code = text::readWholeNumber(postcode);
    phone->setText(code ? PhoneAreaCodeFromPostcode(text::clampToInt<int>(*code)) : QString());
  }
  if (fax && fax->text().isEmpty()) fax->setText(phone ? phone->text() : QString());
}

// Input and result travel as properties of the dialog. MaYn of 1 marks a confirmed choice, and the
// results are read before the unique_ptr destroys the dialog.
std::optional<PickedAddress> askAddress(const QString& postcode, const QString& address) {
  const std::unique_ptr<QWidget> dialog =
      runDialogByName(QStringLiteral("frmCusMail"), {{"CusMail2", postcode}, {"CusMail4", address}});
  if (!dialog || dialog->property("MaYn").toInt() != 1) return std::nullopt;
  return PickedAddress{dialog->property("CusMail2").toString(), dialog->property("CusMail4").toString()};
}

}  // namespace ganu::staff
