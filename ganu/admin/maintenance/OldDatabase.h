#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

// The rows of a database of the previous version as the converters read them: tables of rows, each row its
// values by column name. The Access files are read through mdbtools (AccessDatabase); tests hand the converters
// rows of their own (MemoryDatabase).

namespace ganu::admin::maintenance {

struct OldRow {
  std::map<QString, QVariant> values;
  // The value of `column`; a column the row lacks throws db::Error 3265 naming it.
  const QVariant& at(const QString& column) const;
  // The value as text, "" for none.
  QString text(const QString& column) const;
  double number(const QString& column) const;
};

class OldDatabase {
 public:
  virtual ~OldDatabase() = default;
  // The user tables, in the order the file lists them.
  virtual QStringList tables() = 0;
  // Every row of `table`, in the file's order; a missing table throws db::Error 3078 naming it.
  virtual std::vector<OldRow> rows(const QString& table) = 0;
};

class MemoryDatabase : public OldDatabase {
 public:
  QStringList tables() override;
  std::vector<OldRow> rows(const QString& table) override;
  void add(const QString& table, std::map<QString, QVariant> row);
  // A table without rows still exists.
  void addTable(const QString& table);

 private:
  QStringList order_;
  std::map<QString, std::vector<OldRow>> tables_;
};

// An Access database file (Jet 3 or Jet 4) read through mdbtools' library: every value as mdbtools gives it, a
// number or a date as its text. Opening a file that is missing or no Access database throws db::Error naming it.
// The Jet database password protects nothing in the file's pages and is not needed to read it.
std::unique_ptr<OldDatabase> openAccessDatabase(const QString& path);

}  // namespace ganu::admin::maintenance
