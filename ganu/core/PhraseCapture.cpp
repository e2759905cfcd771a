/*
 * Stores a selected text in one of two phrase tables after the user confirms. Both save functions
 * choose the wording and the column, ask through confirmedToStore and hand over to storePhrase,
 * which fetches the next code and inserts the row. The exportTable flag selects the connection for
 * both steps, so a code is numbered in the table it is written to.
 */
#include "ganu/core/PhraseCapture.h"
#include "platform/errors/ErrorText.h"

#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {

// The queries' substr positions and the "3 +" lengths rely on this being three characters long.
const QString kGroup = QStringLiteral("未歸類");
constexpr int kSerialDigits = 7;

db::Connection& phraseDb(bool exportTable) {
  return openConnection(exportTable ? &Session::gConnExport : &Session::gConnOther);
}

bool confirmedToStore(const QString& text, const QString& question, const QString& title) {
  if (text.isEmpty()) {
    platform::prompter().message(QStringLiteral("按[F6]鍵：存入片語。\n未選取要存入片語的字元！"),
                                 QStringLiteral("存入片語"), platform::Icon::Information, platform::Buttons::Ok);
    return false;
  }
  return platform::prompter().message(question, title, platform::Icon::Information, platform::Buttons::OkCancel) ==
         platform::Answer::Ok;
}

// The column name becomes part of the SQL text, so callers pass fixed literals only; the phrase
// itself is bound. The try also covers the code lookup, so an error there is shown and no INSERT
// is run.
void storePhrase(bool exportTable, const QString& column, const QString& text) {
  try {
    const QString code = NextUnclassifiedPhraseCode(exportTable);
    phraseDb(exportTable).execute(
        QStringLiteral("INSERT INTO 片語表 (編號, ") + column + QStringLiteral(") VALUES (?, ?)"), {code, text});
  } catch (const db::Error& e) {
    platform::showError(e);
  }
}

}  // namespace

QString NextUnclassifiedPhraseCode(bool exportTable) {
  // Serials of up to 18 digits, so that the greatest one plus 1 still fits a 64-bit integer.
  const QVariant greatest = phraseDb(exportTable).scalar(
      QStringLiteral("SELECT max(CAST(substr(編號, 4) AS INTEGER)) FROM 片語表 "
                     "WHERE substr(編號, 1, 3) = ? AND length(編號) BETWEEN ? AND ? "
                     "AND substr(編號, 4) NOT GLOB '*[^0-9]*'"),
      {kGroup, 3 + kSerialDigits, 3 + 18});
  // The maximum over no matching rows is NULL, which starts the numbering at 1.
  const qint64 next = greatest.isNull() ? 1 : greatest.toLongLong() + 1;
  // Padding never shortens: 42 becomes 0000042, while 10000000 keeps its eight digits and is still
  // found by the length range of the query.
  return kGroup + QString::number(next).rightJustified(kSerialDigits, QLatin1Char('0'));
}

void SavePhraseFromSelection(const QString& text) {
  if (!confirmedToStore(text, QStringLiteral("確定將 [") + text + QStringLiteral("] 存入片語(詞彙)資料庫!"),
                        QStringLiteral("存入片語")))
    return;
  storePhrase(false, QStringLiteral("片語"), text);
}

void SaveExportPhraseFromSelection(const QString& text, qint16 fieldIndex) {
  // Compared with 0 rather than 1, since a negative odd index leaves the remainder -1.
  const bool firstLanguage = fieldIndex % 2 != 0;
  const QString word = firstLanguage ? QStringLiteral("片語") : QStringLiteral("第二語");
  if (!confirmedToStore(text, QStringLiteral("確定將 [") + text + QStringLiteral("] 存入") + word +
                                  QStringLiteral("(詞彙)資料庫!"),
                        QStringLiteral("存入出口報價片語")))
    return;
  storePhrase(true, firstLanguage ? QStringLiteral("片語") : QStringLiteral("片語二"), text);
}

}  // namespace ganu
