// Every record window, with the record on display at an end of its set deleted, renumbered, or deleted and its
// number stored again by another record, by another workstation: after each move key, a go-to and the quick-find box
// that find no record, the fields show the row the set stands on as stored (or are cleared when there is none); 修改 +
// 存檔 and 刪除 then touch that record alone. Without a move, neither touches any record: the record shown is gone,
// and a record stored under its number since is another one, never shown; 修改 shows it as stored before it edits.
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>

#include "ganu/core/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ModalDialogs.h"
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
};

QLineEdit* findBoxOf(records::RecordWindow& w) { return w.findChild<QLineEdit*>(QStringLiteral("TxtFind")); }

const std::vector<Move>& moves() {
  static const std::vector<Move> all = {
      {"下一筆 at the end", false, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Next); }},
      {"上一筆 at the start", true, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Previous); }},
      {"第一筆", true, [](records::RecordWindow& w) { w.RunToolbarKey(keys::First); }},
      {"末筆", false, [](records::RecordWindow& w) { w.RunToolbarKey(keys::Last); }},
      {"a number the find does not find", false,
       [](records::RecordWindow& w) { w.goToRecord(QStringLiteral("無此號碼")); }},
      {"the quick-find box finding nothing", false,
       [](records::RecordWindow& w) {
         QLineEdit* box = findBoxOf(w);
         box->setText(QStringLiteral("無此號碼"));
         QTest::keyClick(box, Qt::Key_Return);
       }},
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

INSTANTIATE_TEST_SUITE_P(Changes, WritesActOnTheRecordShownTest,
                         ::testing::Values(Change::Deleted, Change::Renumbered, Change::StoredAgain),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return std::string(info.param == Change::Deleted      ? "Deleted"
                                              : info.param == Change::Renumbered ? "Renumbered"
                                                                                 : "StoredAgain");
                         });

}  // namespace
}  // namespace ganu::shell
