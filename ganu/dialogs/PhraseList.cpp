/*
 * Edits a phrase list directly in its QListWidget, which is the only store until listPhrases reads
 * it out.
 */
#include "ganu/dialogs/PhraseList.h"

#include <QListWidget>
#include <algorithm>

#include "platform/services/Services.h"

namespace ganu::dialogs {

bool addListPhrase(QListWidget* list, const QString& text) {
  if (text.isEmpty()) return false;
  list->addItem(text);
  return true;
}

bool removeSelectedPhrase(QListWidget* list) {
  // A list always keeps one phrase.
  if (list->count() <= 1) return false;
  const int row = list->currentRow();
  // A row can be current without being selected, so both are checked; the row test comes first
  // because currentItem() is null without a current row.
  if (row < 0 || !list->currentItem()->isSelected()) {
    platform::inform(QStringLiteral("請先選擇要移除的項目!"), QStringLiteral("選擇項目錯誤"));
    return false;
  }
  // takeItem gives up ownership, so the item must be deleted here.
  delete list->takeItem(row);
  list->setCurrentRow(std::max(0, row - 1));
  return true;
}

QStringList listPhrases(const QListWidget* list) {
  QStringList phrases;
  for (int i = 0; i < list->count(); ++i) phrases << list->item(i)->text();
  return phrases;
}

}  // namespace ganu::dialogs
