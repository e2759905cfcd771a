#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <map>
#include <vector>

#include "ganu/core/DocTables.h"

namespace db {
class Snapshot;
}

namespace ganu {
class SaveRun;
}

namespace ganu::product {

// How a column of 產品 is shown in the editor and taken back from it.
enum class ColumnKind {
  Text,       // the text as it stands; Null shows empty
  Number,     // plain decimal text; saved as the number the text starts with, 0 when none (text::readTypedLeadingNumber)
  Flag,       // "1" ticked, "0" clear
  Date,       // the display date; saved as its date number (an empty or invalid date gives 0)
  Measure,    // 計量方式: "0" per customer, "1" over all customers (also for Null and any other value)
  DrawClass,  // 圖類: the chosen option's caption; "" leaves the stored value alone
  Derived,    // 規格品: set by the save from the variants grid
};

struct ProductColumn {
  QString name;
  ColumnKind kind;
};

// The 43 columns of 產品 in the order the save writes them.
const std::vector<ProductColumn>& productColumns();
const ProductColumn* findProductColumn(const QString& name);

// A product as the editor shows it: one text per column, with the stored values and the texts they were shown
// as. A column whose text the user left as shown is stored as read: its value is not rewritten by an edit, so a
// figure another workstation posted meanwhile stays, and a value the display rounds keeps its digits.
class ProductRecord {
 public:
  // An empty product (adding): every text empty, the lists' texts as the caller sets them.
  ProductRecord() = default;
  // The row of `code` read from the master file; an empty record when there is none.
  static ProductRecord read(const QString& code);
  // The texts a stored value is shown as.
  static QString showValue(const ProductColumn& column, const QVariant& value);
  // The value a text is stored as.
  static QVariant storeValue(const ProductColumn& column, const QString& text);

  bool exists() const { return !stored_.empty(); }
  QString text(const QString& column) const;
  void setText(const QString& column, const QString& text);
  QVariant storedValue(const QString& column) const;
  // The user changed the column's text since it was shown (always true for a record not read from the table).
  bool changed(const QString& column) const;

  // Fills every column but code, name and creation date from another product, as typed by the user; the copy
  // starts with no stock of its own.
  void copyFrom(const ProductRecord& source);

  // Adding: every column into the new row of the row set (圖類 only when an option is chosen).
  void writeNew(db::Snapshot& records, bool hasVariants) const;
  // Editing: inside the run, only the columns the user changed, on the row of the code as it was read. When any
  // of those columns no longer holds what was read (another workstation changed it), db::Error RowChanged is
  // raised and nothing is written.
  void writeChanges(SaveRun& run, bool hasVariants) const;

 private:
  std::map<QString, QVariant> stored_;  // the row as read
  std::map<QString, QString> shown_;    // the texts it was shown as
  std::map<QString, QString> texts_;    // the texts now
};

// The shipping units of a product: three large units with their quantities and list prices, and the alias, as
// the frame shows them (quantities and prices as plain decimal text).
struct ProductUnits {
  std::array<QString, 3> units;
  std::array<QString, 3> quantities;
  std::array<QString, 3> prices;
  QString alias;
  std::array<QVariant, 6> stored;  // the numbers as read, kept while their text is unchanged
  std::array<QString, 6> shown;

  static ProductUnits read(const QString& code);
  bool isEmpty() const;
  // Inside the run: the one row of `code` written with every column (an empty frame removes the row).
  void save(SaveRun& run, const QString& code) const;
};

// --- Commands beyond the record ----------------------------------------------------------------------------

// The rows of other products' bills of materials that use `code` as a component.
int componentUseCount(const QString& code);
// Inside the run: those rows removed (delete with cascade).
void deleteComponentUses(SaveRun& run, const QString& code);
// Inside the run: the price of those rows set to `cost`.
void setComponentPrices(SaveRun& run, const QString& code, double cost);
// Inside the run: 組件名 set to `newName` on the component rows of this code that bear `oldName`.
void renameInComponents(SaveRun& run, const QString& code, const QString& oldName, const QString& newName);

// The document line tables a rename touches, with their files: only those the files hold.
struct DocumentLineTable {
  ConnectionMember file;
  QString table;
};
std::vector<DocumentLineTable> renameTables();
// Inside the run (which holds the tables' files): 品名 set to `newName` on the lines of this product's code that
// bear `oldName`. A line of another product with the same name keeps it.
void renameInDocuments(SaveRun& run, const std::vector<DocumentLineTable>& tables, const QString& code,
                       const QString& oldName, const QString& newName);

// The editor's settings, read when the window opens and after the settings window.
struct EditorSettings {
  bool autoNumber = false;  // PRTSet1
  int serialWidth = 5;      // PRTSet2
  QString prefix;           // PRTSet3
  QStringList units, categories, currencies;  // PRTSet6, PRTSet7, ComSet1
  bool analysis = true;      // PRTSet12
  int routingImport = 0;     // PRTSet14
  bool renameDocuments = false;   // Sys/PrtAEdit
  bool renameComponents = false;  // Sys/NspAEdit
  bool propagateCost = false;     // PRTSet30
  bool componentStock = false;    // PRTSet33
  QStringList specPhrases;        // PRTSet8
  int pictureVariant = 0;         // PRTSet13: 0 the picture, 1 the thumbnail, 2 the sketch

  static EditorSettings read();
};

}  // namespace ganu::product
