// Every record window, with the record on display at an end of its set deleted, renumbered, or deleted and its
// number stored again by another record, by another workstation: after each move key, a go-to and the quick-find box
// that find no record, the fields show the row the set stands on as stored (or are cleared when there is none); 修改 +
// 存檔 and 刪除 then touch that record alone. Without a move, neither touches any record: the record shown is gone,
// and a record stored under its number since is another one, never shown; 修改 shows it as stored before it edits.
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/records/RecordWindow.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::shell {
namespace {

namespace keys = records::keys;

enum class Change { Deleted, Renumbered, StoredAgain };

void PrintTo(Change c, std::ostream* out) {
  *out << (c == Change::Deleted ? "Deleted" : c == Change::Renumbered ? "Renumbered" : "StoredAgain");
}

// How the set is moved after the change: from the record at which end, by what.
struct Move {
  const char* name;
  bool fromFirst;  // the record changed is the first (else the last)
  std::function<void(records::RecordWindow&)> run;
  bool still = false;  // no move: the record shown is the one changed elsewhere
  // The set stays on the row shown: a move past the end the record shown is at, or a find that finds nothing.
  bool staysOnTheRowShown = false;
};

QLineEdit* findBoxOf(records::RecordWindow& w) { return w.findChild<QLineEdit*>(QStringLiteral("TxtFind")); }

const std::vector<Move>& moves() {
  static const std::vector<Move> all = {
      {"下一筆 at the end", false, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Next); }, false, true},
      {"上一筆 at the start", true, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Previous); }, false, true},
      {"第一筆", true, [](records::RecordWindow& w) { w.RunToolbarKey(keys::First); }},
      {"末筆", false, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Last); }},
      {"a number the find does not find", false,
       [](records::RecordWindow& w) { w.goToRecord(QStringLiteral("無此號碼")); }, false, true},
      {"the quick-find box finding nothing", false,
       [](records::RecordWindow& w) {
         QLineEdit* box = findBoxOf(w);
         box->setText(QStringLiteral("無此號碼"));
         QTest::keyClick(box, Qt::Key_Return);
       },
       false, true},
      {"no move", false, [](records::RecordWindow&) {}, true},
  };
  return all;
}

class WritesActOnTheRecordShownTest : public test::RecordTest, public ::testing::WithParamInterface<Change> {
 protected:
  WritesActOnTheRecordShownTest() { test::useDeliveredProductLabels(session); }
};

// The window's header table, each row by its rowid.
// A text column other than the number that one of the window's boxes shows (a field's, else a name's): the record
// another workstation stores under the number shown holds a text there that the record shown does not ("" when the
// window has none). Not a key of its own: a record stored under other keys is no longer the row read.
QString markedColumn(records::RecordWindow& w) {
  const records::RecordParameters& p = w.parameters();
  db::Connection& file = openConnection(p.database);
  const auto markable = [&](const QString& column) {
    if (column == p.keyColumn || column == p.findColumn || column == QStringLiteral("對帳單號") ||
        column.contains(QStringLiteral("密碼")))
      return false;
    const QString type = file.scalar(QStringLiteral("SELECT upper(type) FROM pragma_table_info(?) WHERE name = ?"),
                                     {p.headerTable, column})
                             .toString();
    const bool key = !file.query(QStringLiteral("SELECT 1 FROM pragma_index_list(?) AS i, pragma_index_info(i.name) AS c "
                                                "WHERE i.\"unique\" AND c.name = ?"),
                                 {p.headerTable, column})
                          .isEmpty();
    return !key && (type.contains(QStringLiteral("CHAR")) || type.contains(QStringLiteral("TEXT")));
  };
  if (w.fieldMap()) {
    for (const records::Field& f : w.fieldMap()->fields())
      if (f.kind == records::FieldKind::Text && f.access != records::FieldAccess::Locked &&
          qobject_cast<QLineEdit*>(f.control) && markable(f.column))
        return f.column;
  }
  for (const QString& column :
       ganu::test::rowTexts(file, QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE name LIKE '%名稱'"),
                            {p.headerTable}))
    if (markable(column)) return column;
  return {};
}

// Whether a box of the window shows `text`.
bool showsText(records::RecordWindow& w, const QString& text) {
  for (const QLineEdit* box : w.findChildren<QLineEdit*>())
    if (box->text() == text) return true;
  return false;
}

QMap<qlonglong, QString> tableOf(const records::RecordParameters& p) {
  QMap<qlonglong, QString> rows;
  for (const QString& row : ganu::test::rowTexts(openConnection(p.database), QStringLiteral("SELECT rowid, * FROM ") +
                                                                               db::quoteId(p.headerTable)))
    rows.insert(row.section(QLatin1Char('|'), 0, 0).toLongLong(), row);
  return rows;
}

// The rowid of the stored record `key` (0 when none is stored).
qlonglong rowidOf(const records::RecordParameters& p, const QString& key) {
  return openConnection(p.database)
      .scalar(QStringLiteral("SELECT rowid FROM ") + db::quoteId(p.headerTable) + QStringLiteral(" WHERE ") +
                  db::quoteId(p.keyColumn) + QStringLiteral(" = ? COLLATE BINARY"),
              {key})
      .toLongLong();
}

TEST_P(WritesActOnTheRecordShownTest, AfterEveryMoveTheFieldsShowTheSetsRowAndTheWritesTouchItAlone) {
  const Change change = GetParam();
  const test::EveryWindowRegistered everyWindow;
  ganu::test::Workstation& other = secondComputer();
  QStringList reached, problems, passedOver;
  QSet<QString> edited, deleted, shownAsStored;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
    const records::RecordParameters& p = w->parameters();
    const bool statements = !openConnection(p.database)
                                 .query(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = '對帳單號'"),
                                        {p.headerTable})
                                 .isEmpty();
    const auto store = [&] {
      // Numbers as short as the narrowest number box takes.
      const QString prefix = QStringLiteral("W%1").arg(++serial, 3, 10, QLatin1Char('0'));
      for (int i = 1; i <= 3; ++i) {
        const QString n = prefix + QString::number(i);
        db::NamedValues values = {{p.findColumn, n}};
        if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, n);
        // A document no statement has taken yet, which its window lets the user change.
        if (statements) values.emplace_back(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
        db::insertRow(openConnection(p.database), p.headerTable, values);
      }
    };
    store();
    w->show();
    // The box that shows the record's number: the one holding the key of the record the window opened on.
    QLineEdit* numberBox = nullptr;
    for (QLineEdit* box : w->findChildren<QLineEdit*>())
      if (box != findBoxOf(*w) && !box->text().isEmpty() && box->text() == w->controller().currentKey()) {
        numberBox = box;
        break;
      }
    if (!numberBox) {
      problems << name + QStringLiteral(": no box shows the number ") + w->controller().currentKey();
      return;
    }
    const QString marked = markedColumn(*w);
    // The fields show the set's row, as stored; or none, with the form cleared.
    const auto showsTheSetsRow = [&](const QString& when) {
      const QString key = w->controller().currentKey();
      QString wrong;
      if (numberBox->text() != key)
        wrong = QStringLiteral("the fields show ") + numberBox->text() + QStringLiteral(" on ") + key;
      else if (!key.isEmpty() && rowidOf(p, key) == 0)
        wrong = QStringLiteral("the fields show ") + key + QStringLiteral(", deleted elsewhere");
      if (!wrong.isEmpty()) problems << name + QLatin1Char(' ') + when + QStringLiteral(": ") + wrong;
      return wrong.isEmpty();
    };
    // `write` touches no stored record but the one on display.
    const auto touchesTheShownOneAlone = [&](const QString& when, bool nothing, const std::function<void()>& write) {
      const QMap<qlonglong, QString> before = tableOf(p);
      const qlonglong shown = nothing ? -1 : rowidOf(p, numberBox->text());
      {
        const ganu::test::ClosingModals closing;
        write();
      }
      const QMap<qlonglong, QString> after = tableOf(p);
      for (auto it = before.begin(); it != before.end(); ++it)
        if (it.key() != shown && after.value(it.key()) != it.value())
          problems << name + QLatin1Char(' ') + when + QStringLiteral(": ") + it.value() + QStringLiteral(" became ") +
                          after.value(it.key(), QStringLiteral("deleted"));
      for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
          problems << name + QLatin1Char(' ') + when + QStringLiteral(": stored ") + it.value();
    };

    for (const Move& move : moves()) {
      if (QString::fromUtf8(move.name).contains(QStringLiteral("quick-find")) && !findBoxOf(*w)) continue;
      // Each write after a move of its own.
      for (const bool deleting : {false, true}) {
        if (!w->isVisible()) break;
        const QString when = QString::fromUtf8(move.name);
        const QString write = when + (deleting ? QStringLiteral(", 刪除") : QStringLiteral(", 修改 + 存檔"));
        store();
        w->RunToolbarKey(move.fromFirst ? keys::First : keys::Last);
        const QString end = w->controller().currentKey();
        if (!showsTheSetsRow(when + QStringLiteral(" (before)"))) continue;
        // Only a record of the test's own is changed elsewhere (the first may be the signed-in user's).
        if (!end.startsWith(QLatin1Char('W')) && !end.startsWith(QLatin1Char('V'))) {
          if (!deleting) passedOver << name + QStringLiteral(" (") + when + QLatin1Char(')');
          continue;
        }
        other.run([&] {
          db::Connection& file = openConnection(p.database);
          const QString table = db::quoteId(p.headerTable);
          const QString key = db::quoteId(p.keyColumn);
          if (change == Change::Renumbered) {
            QString set = key + QStringLiteral(" = ?1");
            if (p.findColumn != p.keyColumn)
              set += QStringLiteral(", ") + db::quoteId(p.findColumn) + QStringLiteral(" = ?1");
            file.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + QStringLiteral(" WHERE ") +
                             key + QStringLiteral(" = ?2"),
                         {QString(QStringLiteral("V") + end.mid(1)), end});
            return;
          }
          file.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + key +
                           QStringLiteral(" = ?"),
                       {end});
          if (change == Change::StoredAgain) {
            db::NamedValues values = {{p.findColumn, end}};
            if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, end);
            // Another record: what the one shown does not hold.
            if (!marked.isEmpty()) values.emplace_back(marked, QStringLiteral("另%1").arg(serial));
            if (statements) values.emplace_back(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
            db::insertRow(file, p.headerTable, values);
          }
        });
        {
          const ganu::test::ClosingModals closing;
          move.run(*w);
        }
        if (!move.still) showsTheSetsRow(when);
        if (numberBox->text().isEmpty()) continue;
        const qlonglong shown = rowidOf(p, numberBox->text());
        bool editedAsStored = false;
        // The edit of the record stored again begins from it as stored, and may write it.
        touchesTheShownOneAlone(write, move.still && (deleting || change != Change::StoredAgain), [&] {
          if (deleting) {
            w->RunToolbarKey(keys::Delete);
            return;
          }
          w->RunToolbarKey(keys::Edit);
          if (w->mode() == records::RecordMode::Editing) {
            if (!move.still) edited << name;
            editedAsStored = !marked.isEmpty() && showsText(*w, QStringLiteral("另%1").arg(serial));
            w->RunToolbarKey(keys::Save);
          }
          if (w->mode() != records::RecordMode::Browse) w->RunToolbarKey(keys::Cancel);
        });
        if (move.still && change == Change::StoredAgain && !deleting && !marked.isEmpty()) {
          if (editedAsStored)
            shownAsStored << name;
          else
            problems << name + QLatin1Char(' ') + write + QStringLiteral(": the edit did not begin from ") + marked +
                            QStringLiteral(" as stored");
        }
        if (deleting && !move.still && shown != 0 && !tableOf(p).contains(shown)) deleted << name;
        if (w->isVisible()) showsTheSetsRow(write);
      }
    }
    reached << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every record window of the program: the masters, the trade, export, production and stock documents, the
  // cash-book journals, invoices, vouchers, fixed assets, banks, cheques, transfers, statements, attendance, pay
  // and users; each of them edited and deleted a record it showed.
  const std::string all =
      "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmBankTr frmComp frmCuFac frmCus "
      "frmDBRtn frmDBad frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk "
      "frmDExOrder frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR "
      "frmFCkPac frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmProItem frmSalary frmStkv frmStuf";
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), all);
  for (const QSet<QString>* acted : {&edited, &deleted}) {
    QStringList names = acted->values();
    names.sort();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), all);
  }
  // Stored again without a move: every window's 修改 showed the new record as stored before it edited.
  if (GetParam() == Change::StoredAgain) {
    QStringList names = shownAsStored.values();
    names.sort();
    EXPECT_EQ(names.join(QLatin1Char(' ')).toStdString(), all);
  }
  // The first record of the companies and the users is the signed-in user's company and the user.
  EXPECT_EQ(passedOver.join(QLatin1Char(' ')).toStdString(),
            "frmComp (上一筆 at the start) frmComp (第一筆) frmPassWord (上一筆 at the start) frmPassWord (第一筆)");
}

// A table of a record's detail rows: its file, its name and the column holding the record's number.
struct DetailTable {
  ConnectionMember file;
  QString table;
  QString key;
};

// The tables holding rows of the window's record besides its header row: the ones its delete takes along, its line
// map's, and the lines named after the header in the header's file (a window that shows them by code of its own).
std::vector<DetailTable> detailTablesOf(records::RecordWindow& w) {
  const records::RecordParameters& p = w.parameters();
  std::vector<DetailTable> tables;
  const auto add = [&](ConnectionMember file, const QString& table, const QString& key) {
    for (const DetailTable& t : tables)
      if (t.file == file && t.table == table) return;
    tables.push_back({file, table, key});
  };
  for (const QString& table : p.detailTables) add(p.database, table, p.keyColumn);
  if (const records::LineMap* lines = w.lineMap()) add(lines->table().file, lines->table().table, lines->table().keyColumn);
  const QString named = p.headerTable + QStringLiteral("明細");
  if (!openConnection(p.database).columns(named).isEmpty()) add(p.database, named, p.keyColumn);
  return tables;
}

// A text column of a detail table other than its number (the first one), which the rows stored carry a mark in; ""
// when it has none.
QString markedDetailColumn(const DetailTable& t) {
  const QStringList texts = ganu::test::rowTexts(
      openConnection(t.file),
      QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE upper(type) LIKE '%CHAR%' OR upper(type) LIKE '%TEXT%'"),
      {t.table});
  for (const QString& column : texts)
    if (column != t.key) return column;
  return {};
}

// The rows of `number` in a detail table: `marks.size()` of them, each with its mark, and the line numbers 1, 2 ... in
// the columns that a row's key holds besides the number (項次, a month); the first alone in a table that holds one
// row for a number (a product's units).
void storeDetailRows(const DetailTable& t, const QString& number, const QStringList& marks) {
  const QString marked = markedDetailColumn(t);
  db::Connection& file = openConnection(t.file);
  const QString keys = QStringLiteral("FROM pragma_index_list(?1) AS i, pragma_index_info(i.name) AS c WHERE i.\"unique\" ");
  const QStringList keyed =
      ganu::test::rowTexts(file, QStringLiteral("SELECT DISTINCT c.name ") + keys + QStringLiteral("AND c.name <> ?2"),
                           {t.table, t.key});
  const bool alone = !file.query(QStringLiteral("SELECT 1 ") + keys +
                                     QStringLiteral("AND c.name = ?2 AND (SELECT count(*) FROM pragma_index_info(i.name)) = 1"),
                                 {t.table, t.key})
                          .isEmpty();
  for (int i = 0; i < marks.size(); ++i) {
    db::NamedValues values = {{t.key, number}};
    if (!marked.isEmpty()) values.emplace_back(marked, marks[i]);
    for (const QString& column : keyed)
      if (column != marked) values.emplace_back(column, i + 1);
    db::insertRow(openConnection(t.file), t.table, values);
    if (alone) break;
  }
}

// Whether a cell of one of the window's grids shows `text`.
bool showsInAGrid(records::RecordWindow& w, const QString& text) {
  for (const grid::FlexGrid* g : w.findChildren<grid::FlexGrid*>())
    for (int r = 0; r < g->Rows(); ++r)
      for (int c = 0; c < g->Cols(); ++c)
        if (g->TextMatrix(r, c) == text) return true;
  return false;
}

// Every row of a table by its rowid.
QMap<qlonglong, QString> rowsOf(ConnectionMember file, const QString& table) {
  QMap<qlonglong, QString> rows;
  for (const QString& row :
       ganu::test::rowTexts(openConnection(file), QStringLiteral("SELECT rowid, * FROM ") + db::quoteId(table)))
    rows.insert(row.section(QLatin1Char('|'), 0, 0).toLongLong(), row);
  return rows;
}

// The records of a window with detail rows that the sweeps below store, and store again under a number.
struct DetailRecords {
  DetailRecords(records::RecordWindow& w, std::vector<DetailTable> tables)
      : p(w.parameters()), details(std::move(tables)), named(markedColumn(w)) {}

  // Three records W<serial>1 to W<serial>3 that the window's save takes as they stand (a name or partner, a date),
  // each with a detail row marked 甲<serial> in every detail table.
  void store(int serial) const {
    const bool statements = headerColumns.contains(QStringLiteral("對帳單號"));
    const bool dated = headerColumns.contains(QStringLiteral("日期"));
    const QString prefix = QStringLiteral("W%1").arg(serial, 3, 10, QLatin1Char('0'));
    for (int i = 1; i <= 3; ++i) {
      const QString n = prefix + QString::number(i);
      db::NamedValues values = {{p.findColumn, n}};
      if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, n);
      if (statements) values.emplace_back(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
      if (!named.isEmpty()) values.emplace_back(named, QStringLiteral("名") + n);
      if (dated) values.emplace_back(QStringLiteral("日期"), 20240115);
      for (const char* partner : {"廠商編號", "廠商名稱", "使用者編號"})
        if (headerColumns.contains(QString::fromUtf8(partner)) && named != QString::fromUtf8(partner))
          values.emplace_back(QString::fromUtf8(partner), QStringLiteral("名") + n);
      db::insertRow(openConnection(p.database), p.headerTable, values);
      for (const DetailTable& t : details) storeDetailRows(t, n, {QStringLiteral("甲%1").arg(serial)});
    }
  }

  // The record `number` deleted, and another stored under its number with the same header row under the same rowid,
  // and two detail rows marked 乙<serial> and 丙<serial> in every detail table.
  void storeAgain(const QString& number, int serial) const {
    db::Connection& file = openConnection(p.database);
    const QString table = db::quoteId(p.headerTable);
    const qlonglong rowId = rowidOf(p, number);
    QString columns;
    for (const QString& column : headerColumns)
      columns += (columns.isEmpty() ? QString() : QStringLiteral(", ")) + db::quoteId(column);
    file.execute(
        QStringLiteral("CREATE TEMP TABLE again AS SELECT * FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {rowId});
    file.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE rowid = ?"), {rowId});
    for (const DetailTable& t : details)
      openConnection(t.file).execute(QStringLiteral("DELETE FROM ") + db::quoteId(t.table) + QStringLiteral(" WHERE ") +
                                         db::quoteId(t.key) + QStringLiteral(" = ?"),
                                     {number});
    file.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (rowid, ") + columns +
                     QStringLiteral(") SELECT ?, ") + columns + QStringLiteral(" FROM temp.again"),
                 {rowId});
    file.execute(QStringLiteral("DROP TABLE temp.again"));
    for (const DetailTable& t : details)
      storeDetailRows(t, number, {QStringLiteral("乙%1").arg(serial), QStringLiteral("丙%1").arg(serial)});
  }

  const records::RecordParameters& p;
  const std::vector<DetailTable> details;
  const QString named;  // the header's text column that a box shows, which store() fills
  const QStringList headerColumns = openConnection(p.database).columns(p.headerTable);
};

// The record windows with detail rows: the notes, orders, vouchers, journals, statements, invoices and fixed assets
// with their lines, the stock documents, the counts, the payslips, the attendance sheets, the assembly notes and
// manufacturing orders, the products, the employees with their pay items and the users with their rights.
std::string windowsWithDetailRows() {
  return "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmDBRtn frmDBad frmDBuy frmDCmp "
         "frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk frmDExOrder frmDExQu frmDFmPrt frmDGPrt "
         "frmDIMP frmDIRtn frmDInStock frmDQuote frmFCkPac frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmSalary "
         "frmStkv frmStuf";
}

// Every record window with detail rows: its record shown, another workstation deletes it and stores a record under
// its number with the same header row (its rowid too) and other detail rows. That is another record, never shown:
// 刪除 asks the reload question alone and deletes nothing; 修改 begins from the record as stored, so that 存檔, with
// nothing typed, writes none of the detail rows the window showed before over the ones stored.
// Stored again by another workstation, or by this program through the connection the window reads with (another of
// its windows).
enum class StoredBy { AnotherWorkstation, ThisProgram };

class StoredAgainWithOtherDetailRowsTest : public test::RecordTest, public ::testing::WithParamInterface<StoredBy> {
 protected:
  StoredAgainWithOtherDetailRowsTest() { test::useDeliveredProductLabels(session); }
};

TEST_P(StoredAgainWithOtherDetailRowsTest, TheRecordIsNeitherDeletedNorWrittenOver) {
  const test::EveryWindowRegistered everyWindow;
  ganu::test::Workstation& other = secondComputer();
  const auto elsewhere = [&](const std::function<void()>& write) {
    if (GetParam() == StoredBy::AnotherWorkstation)
      other.run(write);
    else
      write();
  };
  QStringList problems, deleteRefused, edited, saved;
  QStringList all;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
    const records::RecordParameters& p = w->parameters();
    const std::vector<DetailTable> details = detailTablesOf(*w);
    if (details.empty()) return;
    all << name;
    const DetailRecords records(*w, details);
    const auto store = [&] { records.store(++serial); };
    store();
    w->show();
    for (const bool deleting : {true, false}) {
      if (!w->isVisible()) break;
      const QString write = name + (deleting ? QStringLiteral(" 刪除") : QStringLiteral(" 修改 + 存檔"));
      if (!deleting) store();
      w->RunToolbarKey(keys::Last);
      const QString end = w->controller().currentKey();
      if (!end.startsWith(QLatin1Char('W'))) {
        problems << write + QStringLiteral(": the last record is ") + end;
        continue;
      }
      const qlonglong shown = rowidOf(p, end);
      elsewhere([&] { records.storeAgain(end, serial); });
      if (rowidOf(p, end) != shown) problems << write + QStringLiteral(": the header was not stored again as it was");
      // The edit may write the record as stored, as the window writes it: its header row and its detail rows.
      const auto itsOwn = [&](size_t table, qlonglong rowId) {
        if (deleting) return false;
        if (table == 0) return rowId == shown;
        const DetailTable& t = details[table - 1];
        return rowId == 0 || openConnection(t.file)
                                     .scalar(QStringLiteral("SELECT ") + db::quoteId(t.key) + QStringLiteral(" FROM ") +
                                                 db::quoteId(t.table) + QStringLiteral(" WHERE rowid = ?"),
                                             {rowId})
                                     .toString() == end;
      };
      std::vector<QMap<qlonglong, QString>> before = {tableOf(p)};
      for (const DetailTable& t : details) before.push_back(rowsOf(t.file, t.table));
      std::vector<QSet<qlonglong>> ownBefore(before.size());
      for (size_t i = 0; i < before.size(); ++i)
        for (auto it = before[i].begin(); it != before[i].end(); ++it)
          if (itsOwn(i, it.key())) ownBefore[i].insert(it.key());
      prompter->clear();
      {
        const ganu::test::ClosingModals closing;
        if (deleting) {
          w->RunToolbarKey(keys::Delete);
        } else {
          w->RunToolbarKey(keys::Edit);
          if (w->mode() == records::RecordMode::Editing) {
            edited << name;
            if (showsInAGrid(*w, QStringLiteral("甲%1").arg(serial)))
              problems << write + QStringLiteral(": the edit began from the detail rows shown before");
            w->RunToolbarKey(keys::Save);
            if (w->mode() == records::RecordMode::Browse) saved << name;
          }
          if (w->mode() != records::RecordMode::Browse) w->RunToolbarKey(keys::Cancel);
        }
      }
      std::vector<QMap<qlonglong, QString>> after = {tableOf(p)};
      for (const DetailTable& t : details) after.push_back(rowsOf(t.file, t.table));
      for (size_t i = 0; i < before.size(); ++i) {
        const QString table = i == 0 ? p.headerTable : details[i - 1].table;
        for (auto it = before[i].begin(); it != before[i].end(); ++it)
          if (!ownBefore[i].contains(it.key()) && after[i].value(it.key()) != it.value())
            problems << write + QStringLiteral(": ") + table + QStringLiteral(" ") + it.value() +
                            QStringLiteral(" became ") + after[i].value(it.key(), QStringLiteral("deleted"));
        for (auto it = after[i].begin(); it != after[i].end(); ++it)
          if (!before[i].contains(it.key()) && !itsOwn(i, it.key()))
            problems << write + QStringLiteral(": ") + table + QStringLiteral(" stored ") + it.value();
      }
      // Of the record's detail rows, the save wrote none of the ones shown before.
      for (size_t i = 0; i < details.size() && !deleting; ++i) {
        const DetailTable& t = details[i];
        const QString marked = markedDetailColumn(t);
        if (marked.isEmpty()) continue;
        for (const QString& mark : ganu::test::rowTexts(
                 openConnection(t.file),
                 QStringLiteral("SELECT ") + db::quoteId(marked) + QStringLiteral(" FROM ") + db::quoteId(t.table) +
                     QStringLiteral(" WHERE ") + db::quoteId(t.key) + QStringLiteral(" = ?"),
                 {end}))
          if (mark == QStringLiteral("甲%1").arg(serial))
            problems << write + QStringLiteral(": ") + t.table + QStringLiteral(" holds ") + mark + QStringLiteral(" again");
      }
      if (deleting) {
        QStringList asked;
        for (const platform::ScriptedPrompter::Shown& box : prompter->shown) asked << box.text;
        if (asked == QStringList{QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？")})
          deleteRefused << name;
        else
          problems << write + QStringLiteral(" asked: ") + asked.join(QStringLiteral(" / "));
      }
    }
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  const std::string withDetails = windowsWithDetailRows();
  EXPECT_EQ(all.join(QLatin1Char(' ')).toStdString(), withDetails);
  EXPECT_EQ(deleteRefused.join(QLatin1Char(' ')).toStdString(), withDetails);
  EXPECT_EQ(edited.join(QLatin1Char(' ')).toStdString(), withDetails);
  // Each saved what it began from, but the voucher, whose lines as stored balance no debit with a credit.
  QStringList savable = QString::fromStdString(withDetails).split(QLatin1Char(' '));
  savable.removeOne(QStringLiteral("frmAccCkKey"));
  EXPECT_EQ(saved, savable);
}

// What the window's grids show, grid by grid: their sizes, and each cell's text and tick.
QStringList gridsShown(records::RecordWindow& w) {
  QStringList shown;
  for (const grid::FlexGrid* g : w.findChildren<grid::FlexGrid*>()) {
    shown << QStringLiteral("%1 × %2").arg(g->Rows()).arg(g->Cols());
    for (int r = 0; r < g->Rows(); ++r)
      for (int c = 0; c < g->Cols(); ++c)
        shown << g->TextMatrix(r, c) + (g->CellChecked(r, c) ? QStringLiteral("☑") : QString());
  }
  return shown;
}

// The detail rows stored again under `number` holding what the windows that show such rows by code of their own
// show: a user's rights as ticks, an employee's pay items as amounts under a stored item (本薪).
void holdWhatTheirWindowShows(const DetailTable& t, const QString& number, int serial) {
  db::Connection& file = openConnection(t.file);
  if (t.table == QStringLiteral("密碼表明細"))
    file.execute(QStringLiteral("UPDATE 密碼表明細 SET 權限 = '1111111' WHERE 編號 = ?"), {number});
  else if (t.table == QStringLiteral("員工薪資"))
    file.execute(QStringLiteral("UPDATE 員工薪資 SET 薪資科目 = '本薪', 金額 = ? WHERE 編號 = ?"), {serial, number});
}

// The same record stored again, the window at it, then a move that leaves the set on the row shown (past the end the
// record is at, or a find that finds nothing): the record shows again as stored, its detail rows with it, as the
// end key (第一筆 or 末筆) then shows it; the window never keeps detail rows no longer stored.
TEST_P(StoredAgainWithOtherDetailRowsTest, AMoveThatStaysOnTheRowShownShowsItsDetailRowsAsStored) {
  const test::EveryWindowRegistered everyWindow;
  ganu::test::Workstation& other = secondComputer();
  db::insertRow(openConnection(&Session::gConnOther), QStringLiteral("薪資科目"),
                {{QStringLiteral("代碼"), QStringLiteral("A01")}, {QStringLiteral("薪資科目"), QStringLiteral("本薪")}});
  QStringList problems, reached, passedOver;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
    const DetailRecords records(*w, detailTablesOf(*w));
    if (records.details.empty()) return;
    records.store(++serial);
    w->show();
    for (const Move& move : moves()) {
      if (!move.staysOnTheRowShown) continue;
      if (QString::fromUtf8(move.name).contains(QStringLiteral("quick-find")) && !findBoxOf(*w)) continue;
      const QString when = name + QLatin1Char(' ') + QString::fromUtf8(move.name);
      if (!w->isVisible()) {
        problems << when + QStringLiteral(": the window has closed");
        break;
      }
      records.store(++serial);
      const QString endKey = move.fromFirst ? keys::First : keys::Last;
      w->RunToolbarKey(endKey);
      const QString end = w->controller().currentKey();
      // Only a record of the test's own is stored again (the first user is the one signed in).
      if (!end.startsWith(QLatin1Char('W'))) {
        passedOver << when;
        continue;
      }
      const QStringList before = gridsShown(*w);
      ++serial;
      const auto again = [&] {
        records.storeAgain(end, serial);
        for (const DetailTable& t : records.details) holdWhatTheirWindowShows(t, end, serial);
      };
      GetParam() == StoredBy::AnotherWorkstation ? other.run(again) : again();
      {
        const ganu::test::ClosingModals closing;
        move.run(*w);
      }
      const QStringList afterTheMove = gridsShown(*w);
      if (w->controller().currentKey() != end)
        problems << when + QStringLiteral(": the set moved to ") + w->controller().currentKey();
      w->RunToolbarKey(endKey);
      const QStringList asStored = gridsShown(*w);
      if (asStored == before)
        problems << when + QStringLiteral(": the grids show nothing of the detail rows stored again");
      else if (afterTheMove != asStored)
        problems << when + QStringLiteral(": the grids do not show the detail rows as stored");
      else
        reached << name;
    }
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every record window with detail rows, after each of the moves its toolbar and boxes have.
  reached.removeDuplicates();
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), windowsWithDetailRows());
  EXPECT_EQ(passedOver.join(QLatin1Char('\n')).toStdString(), "frmPassWord 上一筆 at the start");
}

// The control row of the sweeps above: nobody else touches the record. 修改 + 存檔, with nothing typed and with a
// field typed, then 刪除, and 刪除 again of the record the delete stepped back to: each delete asks the window's own
// questions (answered 是), never the reload question, and the record is gone, its header row and its detail rows.
class TheWindowsOwnWritesTest : public test::RecordTest {
 protected:
  TheWindowsOwnWritesTest() { test::useDeliveredProductLabels(session); }
};

TEST_F(TheWindowsOwnWritesTest, ADeleteRightAfterTheWindowsOwnSaveDeletesTheRecordWhole) {
  const test::EveryWindowRegistered everyWindow;
  QStringList problems, saved, typedStored;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
    const records::RecordParameters& p = w->parameters();
    const DetailRecords records(*w, detailTablesOf(*w));
    // Deletes the record shown: a problem when it asked the reload question or left any row of it.
    const auto deletesWhole = [&](const QString& when) {
      const QString number = w->controller().currentKey();
      prompter->clear();
      {
        const ganu::test::ClosingModals closing;
        w->RunToolbarKey(keys::Delete);
      }
      const QString what = name + QLatin1Char(' ') + when + QStringLiteral(": ");
      for (const platform::ScriptedPrompter::Shown& box : prompter->shown)
        if (box.title == QStringLiteral("資料刪除")) problems << what + box.text;
      if (rowidOf(p, number) != 0) problems << what + number + QStringLiteral(" is still stored");
      for (const DetailTable& t : records.details)
        if (!openConnection(t.file)
                 .query(QStringLiteral("SELECT 1 FROM ") + db::quoteId(t.table) + QStringLiteral(" WHERE ") +
                            db::quoteId(t.key) + QStringLiteral(" = ?"),
                        {number})
                 .isEmpty())
          problems << what + t.table + QStringLiteral(" still holds rows of ") + number;
    };
    records.store(++serial);
    w->show();
    int saves = 0;
    for (const bool typed : {false, true}) {
      if (!w->isVisible()) break;
      if (typed) records.store(++serial);
      w->RunToolbarKey(keys::Last);
      const QString end = w->controller().currentKey();
      {
        const ganu::test::ClosingModals closing;
        w->RunToolbarKey(keys::Edit);
        if (typed)
          for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->text() == QStringLiteral("名") + end && box->isEnabled() && !box->isReadOnly()) {
              box->setText(QStringLiteral("改") + end);
              break;
            }
        if (w->mode() == records::RecordMode::Editing) w->RunToolbarKey(keys::Save);
      }
      // A save the window's own checks refuse for the bare record stored: nothing to delete after it.
      if (w->mode() != records::RecordMode::Browse || w->controller().currentKey() != end) {
        if (w->mode() != records::RecordMode::Browse) w->RunToolbarKey(keys::Cancel);
        continue;
      }
      ++saves;
      if (typed && tableOf(p).value(rowidOf(p, end)).contains(QStringLiteral("改") + end)) typedStored << name;
      deletesWhole(typed ? QStringLiteral("修改 (a field typed) + 存檔, 刪除") : QStringLiteral("修改 + 存檔, 刪除"));
      // The record the delete stepped back to, deleted at once.
      if (!typed) deletesWhole(QStringLiteral("修改 + 存檔, 刪除, the step back, 刪除"));
    }
    if (saves == 2) saved << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every record window but the voucher, whose lines balance no debit with a credit, the transfer between two
  // accounts the same, and the company, whose save makes its files from the program's own.
  EXPECT_EQ(saved.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccFAss frmAttendance frmBankTr frmCuFac frmCus frmDBRtn frmDBad "
            "frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk frmDExOrder "
            "frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBill frmFBkPR frmFCkPac "
            "frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmProItem frmSalary frmStkv frmStuf");
  // Each stored the field typed but the assembly and mark notes, where that box is the product code, which their
  // save does not take as typed.
  QStringList typedExpected = saved;
  typedExpected.removeOne(QStringLiteral("frmMarkg"));
  typedExpected.removeOne(QStringLiteral("frmMks"));
  EXPECT_EQ(typedStored, typedExpected);
}

INSTANTIATE_TEST_SUITE_P(StoredBy, StoredAgainWithOtherDetailRowsTest,
                         ::testing::Values(StoredBy::AnotherWorkstation, StoredBy::ThisProgram),
                         [](const ::testing::TestParamInfo<StoredBy>& info) {
                           return std::string(info.param == StoredBy::AnotherWorkstation ? "AnotherWorkstation"
                                                                                         : "ThisProgram");
                         });

INSTANTIATE_TEST_SUITE_P(Changes, WritesActOnTheRecordShownTest,
                         ::testing::Values(Change::Deleted, Change::Renumbered, Change::StoredAgain),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return std::string(info.param == Change::Deleted      ? "Deleted"
                                              : info.param == Change::Renumbered ? "Renumbered"
                                                                                 : "StoredAgain");
                         });

}  // namespace
}  // namespace ganu::shell
