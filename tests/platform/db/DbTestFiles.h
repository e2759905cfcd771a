#pragma once
// Database files for the db layer's tests. The layer never creates a database, so the tests make theirs through
// SQLite directly, in a temporary folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>

namespace dbtest {

inline void makeDatabase(const QString& path, const QString& schema) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, schema.toUtf8().constData(), nullptr, nullptr, &message);
  const QString text = message ? QString::fromUtf8(message) : QString();
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << text.toStdString();
}

class TempFolder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // A new database file `name` holding `schema`; returns its path.
  QString database(const QString& name, const QString& schema) {
    const QString p = path(name);
    makeDatabase(p, schema);
    return p;
  }

  QTemporaryDir dir_;
};

}  // namespace dbtest
