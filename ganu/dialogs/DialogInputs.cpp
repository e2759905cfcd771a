/*
 * Runs the modal date and phrase pickers and hands their results back as plain values or puts them
 * into an input box. The pickers live on the stack, and their answers are read from their fields
 * after exec() returns.
 */
#include "ganu/dialogs/DialogInputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ganu/core/Dates.h"
#include "ganu/dialogs/frmDate.h"
#include "ganu/dialogs/frmPhrase.h"

namespace ganu::dialogs {

std::optional<qint32> askDate(QWidget* parent, qint32 start) {
  frmDate picker(parent);
  // SelDate1 carries the start date in and the picked date out, so it must be set before exec().
  picker.SelDate1 = start;
  picker.exec();
  if (picker.DaYN != 1) return std::nullopt;
  return picker.SelDate1;
}

QString askPhrase(QWidget* parent) {
  frmPhrase picker(parent);
  picker.exec();
  return picker.gPhrase;
}

bool datePickerInput(QLineEdit* dateBox, QWidget* parent) {
  // DateStrToLong reads a text that is no date as 0, so the picker then starts on today.
  const std::optional<qint32> date = askDate(parent ? parent : dateBox->window(), DateStrToLong(dateBox->text()));
  if (!date) return false;
  dateBox->setText(LongToDateStr(*date));
  return true;
}

void appendPhrase(QWidget* box) {
  const QString phrase = askPhrase(box->window());
  if (phrase.isEmpty()) return;
  // At most one of these casts succeeds; a box of another type stays unchanged. The phrase goes to
  // the end of the text, not to the cursor.
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(line->text() + phrase);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) memo->setPlainText(memo->toPlainText() + phrase);
  if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText(combo->currentText() + phrase);
}

}  // namespace ganu::dialogs
