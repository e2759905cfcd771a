/*
 * Looks up, filters, checks and deletes rows of 片語表 in one of two databases. The library argument
 * picks both the connection, through phraseDb, and the text columns, so every function works on
 * the same table name in either file. Only checkNewPhrase reports database errors itself; the
 * others let them reach the caller.
 */
#include "ganu/dialogs/PhraseTables.h"

#include "ganu/core/Databases.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::dialogs {

namespace {
const QString kTable = QStringLiteral("片語表");
const QString kCode = QStringLiteral("編號");
}  // namespace

db::Connection& phraseDb(PhraseLibrary library) {
  return openConnection(library == PhraseLibrary::Export ? &Session::gConnExport : &Session::gConnOther);
}

QStringList phraseTextColumns(PhraseLibrary library) {
  if (library == PhraseLibrary::Export) return {QStringLiteral("片語"), QStringLiteral("片語二")};
  return {QStringLiteral("片語")};
}

db::Snapshot openAllPhrases(PhraseLibrary library) { return db::Snapshot::open(phraseDb(library), kTable); }

db::Snapshot openFilteredPhrases(PhraseLibrary library, const QStringList& filters) {
  // Filters pair with columns by index, the code first and then the text columns. Filters beyond
  // the last column are ignored.
  const QStringList columns = QStringList{kCode} + phraseTextColumns(library);
  QStringList conditions;
  db::Params params;
  for (qsizetype i = 0; i < columns.size() && i < filters.size(); ++i) {
    if (filters[i].isEmpty()) continue;
    // Condition and parameter are added together, since the placeholders are matched by position:
    // filters "" and "ab" give one condition, on 片語, and one parameter.
    conditions << db::quoteId(columns[i]) + QStringLiteral(" LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(filters[i]));
  }
  return db::Snapshot::open(phraseDb(library), kTable, conditions.join(QStringLiteral(" AND ")),
                            db::quoteId(kCode), params);
}

bool phraseCodeExists(PhraseLibrary library, const QString& code) {
  // The constant 1 is never Null, so a Null result can only mean that no row has the code.
  return !phraseDb(library).scalar(QStringLiteral("SELECT 1 FROM 片語表 WHERE 編號 = ?"), {code}).isNull();
}

bool checkNewPhrase(PhraseLibrary library, const QString& code, const QString& text) {
  // Returns false so that each check can tell the user and leave in one statement.
  auto refuse = [](const QString& message, const QString& title) {
    platform::prompter().message(message, title, platform::Icon::Information, platform::Buttons::Ok);
    return false;
  };
  if (code.isEmpty()) return refuse(QStringLiteral("編號無資料！"), QStringLiteral("錯誤"));
  if (text.isEmpty()) return refuse(QStringLiteral("片語無資料！"), QStringLiteral("錯誤"));
  // The empty checks above need no database. A lookup that fails counts as a refusal, so a code
  // that could not be checked is not reported as free.
  try {
    if (phraseCodeExists(library, code))
      return refuse(QStringLiteral("編號 ") + code + QStringLiteral(" 已存在，請重新設定！"), QStringLiteral("編號重複"));
  } catch (const db::Error& e) {
    platform::showError(e);
    return false;
  }
  return true;
}

void deletePhrase(PhraseLibrary library, const QString& code) {
  // Deletes every row with this code without asking; a code that is not in the table changes
  // nothing.
  phraseDb(library).execute(QStringLiteral("DELETE FROM 片語表 WHERE 編號 = ?"), {code});
}

}  // namespace ganu::dialogs
