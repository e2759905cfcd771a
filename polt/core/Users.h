#pragma once
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

// The production program's users (table CUser): operators (power 0, no password, known on the shop floor by
// their two-character ID), production control (1, every management button) and factory affairs (2, the
// work-order editor only). Passwords are stored as argon2id hash strings; a value in any other form is the clear
// text an older database left, replaced by its hash at that user's next login or save.

namespace polt {

enum PowerLevel : int { kOperator = 0, kProductionControl = 1, kFactoryAffairs = 2 };

// "操作", "生管" or "廠務"; the empty text for any other value (null included).
QString powerText(const QVariant& power);
// The level of a power text as the editor's options choose it: "操作" 0, "生管" 1, anything else 2.
int powerOfText(const QString& text);

struct UserRow {
  QString id;
  QString name;     // a null name reads as empty
  QVariant power;   // as stored
  qint64 amount = 0;  // the performance target; null reads as 0
};
// Every user in the table's order.
std::vector<UserRow> loadUsers(db::Connection& connection);
// The target as the list shows it: "#,###,###,##0".
QString targetText(qint64 amount);

// What the user editor hands back.
struct UserEntry {
  QString id;
  QString name;
  QString password;  // empty for power 0
  int power = 0;
  QString target;    // "0" when the box was left empty
};

// The last user of level 1 would lose it: by deletion, or by an edit to another level.
class LastControllerError : public std::runtime_error {
 public:
  explicit LastControllerError(bool deleting)
      : std::runtime_error("last production-control user"), deleting(deleting) {}
  bool deleting;
};

// The target text with every "," removed, as a whole number (a fraction rounded half away from zero). Throws
// db::Error(13, "型態不符合") when it is no number, (6, "溢位") when it lies beyond the 32-bit range.
qint64 targetValue(const QString& target);
// One transaction each; values travel as parameters. The password is hashed (an empty one stored empty).
void addUser(db::Connection& connection, const UserEntry& entry, crypto::HashCost cost);
// Throws LastControllerError (nothing written) when the edit takes level 1 from the last user who has it.
void updateUser(db::Connection& connection, const UserEntry& entry, crypto::HashCost cost);
// Throws LastControllerError (nothing deleted) when `id` is the last user of level 1.
void deleteUser(db::Connection& connection, const QString& id);

// A stored password in the hash form (as opposed to an older database's clear text).
bool isPasswordHash(const QString& stored);

// The login check: the power level of the user `id` when `password` matches the stored one, else 0. Level-0
// users never log in. A clear-text password that matches is replaced by its hash in the same call. A level
// outside 0 to 255 cannot be a power level and refuses the login.
int checkLogin(db::Connection& connection, const QString& id, const QString& password, crypto::HashCost cost);

// True when no user holds level 1, so that nobody could ever open the users window.
bool lacksProductionControl(db::Connection& connection);
// Makes the first production-control user from a login's ID and password (a database without one). Refused (false,
// nothing written) when the ID is not one or two characters or already taken, the password is empty, or a level-1
// user exists by then.
bool addFirstController(db::Connection& connection, const QString& id, const QString& password,
                        crypto::HashCost cost);

}  // namespace polt
