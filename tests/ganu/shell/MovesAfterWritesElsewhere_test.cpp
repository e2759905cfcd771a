// Every record window, after another workstation deleted or stored records: 第一筆 and 末筆 with every record gone
// empty the form with no box, as a delete of the last record leaves the window, and 上一筆 and 下一筆 show the record
// next to the one shown with its place among the records stored and their count, as every other showing shows its
// record.
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "ganu/core/Databases.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/ganu/shell/TwoRecords.h"
#include "tests/support/RowTexts.h"

namespace ganu::shell {
namespace {

namespace keys = records::keys;

// Every record window of the program, in the order the sweeps reach them.
const char* const kEveryRecordWindow =
    "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmBankTr frmComp frmCuFac frmCus "
    "frmDBRtn frmDBad frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk "
    "frmDExOrder frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR "
    "frmFCkPac frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmProItem frmSalary frmStkv frmStuf";

class MovesAfterWritesElsewhereTest : public test::RecordTest {
 protected:
  MovesAfterWritesElsewhereTest() { test::useDeliveredProductLabels(session); }
};

// The box that shows the record's number: the one holding the key of the record shown.
QLineEdit* numberBoxOf(records::RecordWindow& w) {
  const QString key = w.controller().currentKey();
  for (QLineEdit* box : w.findChildren<QLineEdit*>())
    if (box->objectName() != QStringLiteral("TxtFind") && !key.isEmpty() && box->text() == key) return box;
  return nullptr;
}

// The numbers of the window's stored records in the order its set lists them.
QStringList storedInOrder(const records::RecordParameters& p) {
  const QString order = p.orderBy.isEmpty() ? QStringLiteral("rowid") : p.orderBy + QStringLiteral(", rowid");
  return ganu::test::rowTexts(openConnection(p.database), QStringLiteral("SELECT ") + db::quoteId(p.keyColumn) +
                                                              QStringLiteral(" FROM ") + db::quoteId(p.headerTable) +
                                                              QStringLiteral(" ORDER BY ") + order);
}

// The rows of a window's table as they are when made, stored again when it goes (what the company's files hold
// before the test, the signed-in user and the company, for the windows after).
class KeptRows {
 public:
  explicit KeptRows(const records::RecordParameters& p)
      : file_(openConnection(p.database)),
        table_(p.headerTable),
        rows_(file_.query(QStringLiteral("SELECT * FROM ") + db::quoteId(table_))) {}
  ~KeptRows() {
    for (const std::vector<QVariant>& row : rows_.rows()) {
      db::NamedValues values;
      for (int c = 0; c < rows_.columnCount(); ++c) values.emplace_back(rows_.columnNames()[c], row[size_t(c)]);
      db::insertRow(file_, table_, values);
    }
  }
  KeptRows(const KeptRows&) = delete;
  KeptRows& operator=(const KeptRows&) = delete;

 private:
  db::Connection& file_;
  QString table_;
  db::Recordset rows_;
};

TEST_F(MovesAfterWritesElsewhereTest, TheEndKeysAfterEveryRecordWasDeletedElsewhereEmptyTheFormWithNoBox) {
  const test::EveryWindowRegistered everyWindow;
  ganu::test::Workstation& other = secondComputer();
  struct Way {
    const char* name;
    bool fromFirst;  // the first of the two shown when the records go (else the second)
    QString key;     // pressed after
  };
  const Way ways[] = {
      {"第一筆 from the first", true, keys::First},
      {"末筆 from the first", true, keys::Last},
      {"第一筆 from the last", false, keys::First},
      {"末筆 from the last", false, keys::Last},
  };
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    const QPointer<records::RecordWindow> w = &window;
    const records::RecordParameters& p = w->parameters();
    const KeptRows before(p);
    bool shown = false;
    for (const Way& way : ways) {
      const QString when = name + QLatin1Char(' ') + QString::fromUtf8(way.name);
      const QStringList numbers = test::storeTwoRecords(*w, QStringLiteral("C%1-").arg(++serial));
      if (!shown) {
        w->show();
        shown = true;
      }
      // Shown as a find shows it: with no record left after the last way, the move keys are off.
      w->goToRecord(numbers[way.fromFirst ? 0 : 1]);
      QLineEdit* numberBox = numberBoxOf(*w);
      if (!numberBox) {
        problems << when + QStringLiteral(": no box shows the number ") + w->controller().currentKey();
        return;
      }
      other.run([&] { openConnection(p.database).execute(QStringLiteral("DELETE FROM ") + db::quoteId(p.headerTable)); });
      prompter->clear();
      w->RunToolbarKey(way.key);
      if (!w) {
        problems << when + QStringLiteral(": the window is gone");
        return;
      }
      for (const auto& box : prompter->shown)
        problems << when + QStringLiteral(": said ") + box.title + QStringLiteral(" / ") + box.text;
      if (!numberBox->text().isEmpty()) problems << when + QStringLiteral(": the form shows ") + numberBox->text();
      for (const QLineEdit* box : w->findChildren<QLineEdit*>())
        if (numbers.contains(box->text()))
          problems << when + QStringLiteral(": ") + box->objectName() + QStringLiteral(" shows ") + box->text();
      if (w->statusText(1) != QStringLiteral("資料錄: 0/0") || w->statusText(2) != QStringLiteral("無資料"))
        problems << when + QStringLiteral(": the mode display reads ") + w->statusText(1) + QLatin1Char(' ') +
                        w->statusText(2);
    }
    reached << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), kEveryRecordWindow);
}

// 上一筆 and 下一筆, and every showing that is not a move: a find, the quick-find box finding a record or none, and a
// 刪除 refused and answered 否.
TEST_F(MovesAfterWritesElsewhereTest, EveryShowingShowsTheRecordAtItsPlaceAmongTheRecordsStoredWithTheirCount) {
  const test::EveryWindowRegistered everyWindow;
  ganu::test::Workstation& other = secondComputer();
  using Showing = std::function<void(records::RecordWindow&, const QStringList& numbers)>;
  struct Way {
    const char* name;
    int from;              // the record of the five shown (0 the first)
    QList<int> deleted;    // then deleted elsewhere
    int stored;            // records stored elsewhere after the five
    Showing show;
    int shows;             // the record of the five shown after it; -1: the one in the place of the one shown
    bool refused = false;  // it asks the reload question, answered 否
  };
  const auto press = [](const QString& key) { return [key](records::RecordWindow& w, const QStringList&) { w.RunToolbarKey(key); }; };
  // The quick-find box where the window has one, else the query dialog's go-to: both find as the find key does.
  const auto quickFind = [](const QString& number) {
    return [number](records::RecordWindow& w, const QStringList& numbers) {
      const QString wanted = number.isEmpty() ? numbers[2] : number;
      auto* box = w.findChild<QLineEdit*>(QStringLiteral("TxtFind"));
      if (!box) {
        w.goToRecord(wanted);
        return;
      }
      box->setText(wanted);
      QTest::keyClick(box, Qt::Key_Return);
    };
  };
  const Way ways[] = {
      {"the first shown deleted, 下一筆", 0, {0}, 0, press(keys::Next), 1},
      {"on the last, the first deleted and two stored, 上一筆", 4, {0}, 2, press(keys::Previous), 3},
      {"in the middle, the first deleted, 上一筆", 2, {0}, 0, press(keys::Previous), 1},
      {"in the middle, one stored, 下一筆", 2, {}, 1, press(keys::Next), 3},
      {"on the first, the last two deleted, a find of the third", 0, {3, 4}, 0,
       [](records::RecordWindow& w, const QStringList& numbers) { w.goToRecord(numbers[2]); }, 2},
      {"on the last, the last two deleted, the quick find of the third", 4, {3, 4}, 0, quickFind({}), 2},
      {"on the fourth, the first deleted, the quick find finding nothing", 3, {0}, 0, quickFind(QStringLiteral("無此號碼")),
       3},
      {"on the last, it deleted, 刪除 answered 否", 4, {4}, 0, press(keys::Delete), -1, true},
  };
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    const QPointer<records::RecordWindow> w = &window;
    const records::RecordParameters& p = w->parameters();
    const auto store = [&](db::Connection& file, const QString& number) {
      db::NamedValues values = {{p.findColumn, number}};
      if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, number);
      db::insertRow(file, p.headerTable, values);
    };
    bool shown = false;
    for (const Way& way : ways) {
      const QString when = name + QLatin1Char(' ') + QString::fromUtf8(way.name);
      const QString prefix = QStringLiteral("Z%1-").arg(++serial);
      QStringList numbers;
      for (int i = 1; i <= 5; ++i) {
        numbers << prefix + QString::number(i);
        store(openConnection(p.database), numbers.back());
      }
      if (!shown) {
        w->show();
        shown = true;
      }
      if (!w->goToRecord(numbers[way.from])) {
        problems << when + QStringLiteral(": ") + numbers[way.from] + QStringLiteral(" not shown");
        return;
      }
      const QStringList before = storedInOrder(p);
      other.run([&] {
        db::Connection& file = openConnection(p.database);
        for (const int i : way.deleted)
          file.execute(QStringLiteral("DELETE FROM ") + db::quoteId(p.headerTable) + QStringLiteral(" WHERE ") +
                           db::quoteId(p.keyColumn) + QStringLiteral(" = ?"),
                       {numbers[i]});
        for (int i = 1; i <= way.stored; ++i) store(file, prefix + QString::number(5 + i));
      });
      prompter->clear();
      if (way.refused) prompter->queue(platform::Answer::No);
      way.show(*w, numbers);
      for (size_t i = 0; i < prompter->shown.size(); ++i) {
        const auto& box = prompter->shown[i];
        if (!(way.refused && i == 0 && box.title == QStringLiteral("資料刪除")))
          problems << when + QStringLiteral(": said ") + box.title + QStringLiteral(" / ") + box.text;
      }
      if (way.refused && prompter->shown.empty()) problems << when + QStringLiteral(": asked nothing");
      const QStringList stored = storedInOrder(p);
      // In the place of a record gone: the record after it in the window's order, or the last.
      QString wanted = way.shows >= 0 ? numbers[way.shows] : stored.value(stored.size() - 1);
      if (way.shows < 0)
        for (qsizetype i = before.indexOf(numbers[way.from]) + 1; i < before.size(); ++i)
          if (stored.contains(before[i])) {
            wanted = before[i];
            break;
          }
      const QString place =
          QStringLiteral("資料錄: %1/%2").arg(stored.indexOf(wanted) + 1).arg(stored.size());
      if (w->controller().currentKey() != wanted || w->statusText(1) != place)
        problems << when + QStringLiteral(": shows ") + w->controller().currentKey() + QLatin1Char(' ') +
                        w->statusText(1) + QStringLiteral(" for ") + wanted + QLatin1Char(' ') + place;
    }
    reached << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(), kEveryRecordWindow);
}

}  // namespace
}  // namespace ganu::shell
