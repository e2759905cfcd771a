/*
 * Reads and writes the CUser table and decides who may log in. Entries pass through targetValue
 * and storedPassword before a transaction opens, so a bad target or a failed hash leaves the table
 * untouched. Edits and deletions count the level-1 users inside their own transaction and throw
 * rather than remove the last one. checkLogin turns clear-text passwords into hashes as users log
 * in, and addFirstController fills a table that has no level-1 user.
 */
#include "polt/core/Users.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "platform/text/Numbers.h"

namespace polt {

namespace {

// The 1 is kProductionControl written into the SQL, here and in the other statements on Power; the
// enum value and these texts must change together.
const QString kCountControllers = QStringLiteral("SELECT count(*) FROM CUser WHERE Power = 1");

// An empty password is not hashed, because passwordMatches refuses an empty stored value whatever
// is typed; a hash of the empty text would be a password that could match.
QString storedPassword(const QString& password, crypto::HashCost cost) {
  return password.isEmpty() ? QString() : crypto::hashPassword(password, cost);
}

bool passwordMatches(const QString& stored, const QString& typed) {
  if (isPasswordHash(stored)) return crypto::verifyPassword(stored, typed);
  return !stored.isEmpty() && stored == typed;
}

}  // namespace

QString powerText(const QVariant& power) {
  if (power.isNull() || !power.isValid()) return {};
  switch (power.toInt()) {
    case kOperator: return QStringLiteral("操作");
    case kProductionControl: return QStringLiteral("生管");
    case kFactoryAffairs: return QStringLiteral("廠務");
    default: return {};
  }
}

// Not a full inverse of powerText: a null level shows as the empty text, and the empty text comes
// back as 2.
int powerOfText(const QString& text) {
  if (text == QStringLiteral("操作")) return kOperator;
  if (text == QStringLiteral("生管")) return kProductionControl;
  return kFactoryAffairs;
}

std::vector<UserRow> loadUsers(db::Connection& connection) {
  const db::Recordset rows =
      connection.query(QStringLiteral("SELECT ID, Name, Power, Amount FROM CUser ORDER BY rowid"));
  std::vector<UserRow> users;
  for (int r = 0; r < rows.rowCount(); ++r) {
    // Power stays a QVariant so that a null level remains distinct from operator level 0, while
    // the amount is forced into a number.
    users.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2),
                     text::clampToInt<qint64>(text::readNumber(rows.value(r, 3)))});
  }
  return users;
}

QString targetText(qint64 amount) { return QLocale(QLocale::English).toString(amount); }

qint64 targetValue(const QString& target) {
  // Read as every number box reads: digit groups ("1,500"), blanks anywhere skipped.
  const std::optional<double> value = text::readTypedNumber(target);
  if (!value) {
    // A number too large for any figure ("1e400") is one the column cannot hold, not a text that is no number.
    if (text::leadingNumberOverflows(target)) throw db::Error(6, QStringLiteral("溢位"));
    throw db::Error(13, QStringLiteral("型態不符合"));
  }
  // Rounded before the range check, so the limit applies to the stored figure: 2147483647.4
  // becomes 2147483647 and passes, 2147483647.5 becomes 2147483648 and is refused.
  const double whole = text::roundHalfAway(*value);
  // Infinity ("1e400") and anything else beyond the column's 32-bit range is refused, never stored at a limit.
  if (!std::isfinite(whole) || whole < std::numeric_limits<qint32>::min() || whole > std::numeric_limits<qint32>::max())
    throw db::Error(6, QStringLiteral("溢位"));
  return qint64(whole);
}

void addUser(db::Connection& connection, const UserEntry& entry, crypto::HashCost cost) {
  const qint64 amount = targetValue(entry.target);
  const QString password = storedPassword(entry.password, cost);
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    db::insertRow(save, QStringLiteral("CUser"),
                  {{QStringLiteral("ID"), entry.id},
                   {QStringLiteral("Name"), entry.name},
                   {QStringLiteral("Password2"), password},
                   {QStringLiteral("Power"), entry.power},
                   {QStringLiteral("Amount"), amount}});
  });
}

void updateUser(db::Connection& connection, const UserEntry& entry, crypto::HashCost cost) {
  const qint64 amount = targetValue(entry.target);
  // Hashing is deliberately costly work, so it is done before the transaction and does not
  // lengthen the time the file is held.
  const QString password = storedPassword(entry.password, cost);
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Checked inside the run, so that two workstations cannot each take level 1 from one of the last two.
    if (entry.power != kProductionControl) {
      const bool isController =
          save.scalar(QStringLiteral("SELECT count(*) FROM CUser WHERE ID = ? AND Power = 1"), {entry.id}).toInt() > 0;
      // With two level-1 users the count is 2 and the edit goes on; with one it is 1, and the
      // exception leaves the transaction before the UPDATE.
      if (isController && save.scalar(kCountControllers).toInt() <= 1) throw LastControllerError(false);
    }
    // Password2 is overwritten by every edit, so an empty entry.password removes the stored one
    // and with it that user's login. An ID that is not in the table changes no row and raises no
    // error.
    save.execute(QStringLiteral("UPDATE CUser SET Name = ?, Password2 = ?, Power = ?, Amount = ? WHERE ID = ?"),
                 {entry.name, password, entry.power, amount, entry.id});
  });
}

void deleteUser(db::Connection& connection, const QString& id) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    const bool isController =
        save.scalar(QStringLiteral("SELECT count(*) FROM CUser WHERE ID = ? AND Power = 1"), {id}).toInt() > 0;
    if (isController && save.scalar(kCountControllers).toInt() <= 1) throw LastControllerError(true);
    save.execute(QStringLiteral("DELETE FROM CUser WHERE ID = ?"), {id});
  });
}

bool isPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

int checkLogin(db::Connection& connection, const QString& id, const QString& password, crypto::HashCost cost) {
  const db::Recordset rows =
      connection.query(QStringLiteral("SELECT Password2, Power FROM CUser WHERE ID = ?"), {id});
  if (rows.rowCount() == 0) return 0;
  const QString stored = rows.value(0, 0).toString();
  const QVariant power = rows.value(0, 1);
  bool isNumber = false;
  const int level = power.toInt(&isNumber);
  // Operators stop here with level 0. An unknown ID, an unusable level and a wrong password all
  // return the same 0, so the caller cannot tell them apart.
  if (!isNumber || level <= 0 || level > 255) return 0;
  if (!passwordMatches(stored, password)) return 0;
  if (!isPasswordHash(stored)) {
    // An older database's clear text: accepted this once and replaced by its hash, unless it changed meanwhile.
    const QString hash = crypto::hashPassword(password, cost);
    db::inTransaction(connection, [&](db::SaveTransaction& save) {
      // The comparison with the old text keeps a password saved in between from being overwritten;
      // no row is changed then, and this login still succeeds.
      save.execute(QStringLiteral("UPDATE CUser SET Password2 = ? WHERE ID = ? AND Password2 = ?"),
                   {hash, id, stored});
    });
  }
  return level;
}

bool lacksProductionControl(db::Connection& connection) {
  return connection.scalar(kCountControllers).toInt() == 0;
}

bool addFirstController(db::Connection& connection, const QString& id, const QString& password,
                        crypto::HashCost cost) {
  if (id.isEmpty() || id.size() > 2 || password.isEmpty()) return false;
  const QString hash = crypto::hashPassword(password, cost);
  return db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Counted again inside the transaction, since another workstation may have added a controller
    // after lacksProductionControl answered true.
    if (save.scalar(kCountControllers).toInt() != 0) return false;
    if (save.scalar(QStringLiteral("SELECT count(*) FROM CUser WHERE ID = ?"), {id}).toInt() != 0) return false;
    // The ID doubles as the name, because a login supplies no other; updateUser can change it
    // later.
    save.execute(QStringLiteral("INSERT INTO CUser (ID, Name, Password2, Power, Amount) VALUES (?, ?, ?, 1, 0)"),
                 {id, id, hash});
    return true;
  });
}

}  // namespace polt
