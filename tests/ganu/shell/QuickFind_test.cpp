// A number looked up while another workstation holds the window's file: the quick-find box of every record window
// that has one, and the process list of 加工流程項目管理, show the failure in the error box, and the window goes on
// on the record it showed.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ganu/core/WindowRegistry.h"
#include "ganu/records/FieldMap.h"
#include "ganu/master/processes/frmProItem.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ChildProcess.h"

namespace ganu::shell {
namespace {

// Answers as the scripted prompter does; the first box lets the file go, as the other workstation's commit ends
// while the user reads the message.
class ReleaseAtFirstBox : public platform::ScriptedPrompter {
 public:
  explicit ReleaseAtFirstBox(ganu::test::LockHolder& file) : file_(file) {}
  platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                           platform::Buttons buttons) override {
    file_.end();
    return ScriptedPrompter::message(text, title, icon, buttons);
  }

 private:
  ganu::test::LockHolder& file_;
};

class QuickFindTest : public test::RecordTest {
 protected:
  // Two records of the window's own table; the window opens on the second.
  static QStringList storeTwoRecords(const records::RecordWindow& w, const QString& prefix) {
    const records::RecordParameters& p = w.parameters();
    const QStringList numbers = {prefix + QStringLiteral("1"), prefix + QStringLiteral("2")};
    for (const QString& n : numbers) {
      db::NamedValues values = {{p.findColumn, n}};
      if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, n);
      db::insertRow(openConnection(p.database), p.headerTable, values);
    }
    return numbers;
  }

  // `lookUp` asks for `wanted` while the window's file is held, then again once it is free. Empty when the
  // window showed the failure, stayed browsing on `shown`, and found `wanted` the second time; else what went wrong.
  QString failsAndGoesOn(records::RecordWindow& w, const QString& shown, const QString& wanted,
                         const std::function<void()>& lookUp) {
    db::Connection& file = openConnection(w.parameters().database);
    file.setBusyTimeout(50);
    ganu::test::LockHolder other(file.path(), ganu::test::LockHolder::Committer);
    if (!other.held()) return QStringLiteral("the file could not be held");
    auto boxes = std::make_shared<ReleaseAtFirstBox>(other);
    session.services.prompter = boxes;
    QString escaped;
    try {
      lookUp();
    } catch (const std::exception& e) {
      escaped = QStringLiteral("the failure left the window: ") + QString::fromUtf8(e.what());
    }
    file.setBusyTimeout(5000);
    session.services.prompter = prompter;
    if (!escaped.isEmpty()) return escaped;
    if (boxes->shown.empty()) return QStringLiteral("no box was shown");
    if (boxes->shown.front().title != QStringLiteral("資料庫使用中"))
      return QStringLiteral("the box was ") + boxes->shown.front().title + QLatin1Char(' ') + boxes->shown.front().text;
    if (w.mode() != records::RecordMode::Browse) return QStringLiteral("the window left browsing");
    if (w.controller().currentKey() != shown) return QStringLiteral("the record shown is ") + w.controller().currentKey();
    lookUp();
    if (w.controller().currentKey() != wanted) return QStringLiteral("then found ") + w.controller().currentKey();
    return {};
  }
};

TEST_F(QuickFindTest, AFailureOfTheFilesWhileFindingANumberIsShownAndTheWindowGoesOn) {
  test::registerEveryWindow();
  QStringList reached, problems;
  int serial = 0;
  for (const QString& name : registeredWindowNames()) {
    std::unique_ptr<QWidget> widget;
    try {
      widget.reset(windowFactory(name)());
    } catch (const std::exception&) {
      continue;  // a window that needs what only its caller hands it
    }
    auto* w = qobject_cast<records::RecordWindow*>(widget.get());
    if (!w) continue;
    w->ensureFormBuilt();
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("TxtFind"));
    if (!box) continue;
    const QStringList numbers = storeTwoRecords(*w, QStringLiteral("Q%1-").arg(++serial));
    w->show();
    if (w->controller().currentKey() != numbers[1]) {
      problems << name + QStringLiteral(": opened on ") + w->controller().currentKey();
      continue;
    }
    const QString problem = failsAndGoesOn(*w, numbers[1], numbers[0], [&] {
      box->setText(numbers[0]);
      QTest::keyClick(box, Qt::Key_Return);
    });
    if (!problem.isEmpty()) problems << name + QStringLiteral(": ") + problem;
    if (box->text() != numbers[0]) problems << name + QStringLiteral(": the box holds ") + box->text();
    reached << name;
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // The windows with a quick-find box: the trade, export, production and stock documents, the cash-book journals,
  // invoices, vouchers, fixed assets, banks, cheques, transfers and statements.
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmBankTr frmDBRtn frmDBad frmDBuy frmDCmp "
            "frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk frmDExOrder frmDExQu frmDFmPrt "
            "frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR frmFCkPac frmFCkRac frmMarkg "
            "frmMks frmStkv");
}

// A number not found after another workstation changed the record on display shows that record as stored now, in
// every record window that shows its header through a field map: looked up by a query's go-to, and by the
// quick-find box where the window has one. One text box of the header stands for the fields.
TEST_F(QuickFindTest, ANumberNotFoundShowsTheRecordOnDisplayAsAnotherWorkstationChangedIt) {
  test::registerEveryWindow();
  QStringList reached, problems;
  int serial = 0;
  for (const QString& name : registeredWindowNames()) {
    std::unique_ptr<QWidget> widget;
    try {
      widget.reset(windowFactory(name)());
    } catch (const std::exception&) {
      continue;  // a window that needs what only its caller hands it
    }
    auto* w = qobject_cast<records::RecordWindow*>(widget.get());
    if (!w) continue;
    w->ensureFormBuilt();
    const records::RecordParameters& p = w->parameters();
    db::Connection& file = openConnection(p.database);
    // A text column of the header shown as stored in a line box, which neither names the record (a key) nor places
    // it (the order).
    const db::Recordset columns = file.query(
        QStringLiteral("SELECT t.name FROM pragma_table_info(?1) t WHERE (upper(t.type) LIKE '%CHAR%' OR upper(t.type) "
                       "LIKE '%TEXT%') AND t.name NOT IN (SELECT k.name FROM pragma_index_list(?1) i, "
                       "pragma_index_info(i.name) k WHERE i.\"unique\")"),
        {p.headerTable});
    QStringList textColumns;
    for (const auto& row : columns.rows()) textColumns << row[0].toString();
    QLineEdit* shownIn = nullptr;
    QString column;
    for (const records::Field& f : w->fieldMap() ? w->fieldMap()->fields() : std::vector<records::Field>{}) {
      auto* box = qobject_cast<QLineEdit*>(f.control);
      if (!box || f.kind != records::FieldKind::Text || f.access == records::FieldAccess::Manual ||
          f.column == p.keyColumn || f.column == p.findColumn || !textColumns.contains(f.column) ||
          p.orderBy.contains(f.column))
        continue;
      shownIn = box;
      column = f.column;
      break;
    }
    if (!shownIn) continue;
    const QStringList numbers = storeTwoRecords(*w, QStringLiteral("S%1-").arg(++serial));
    w->show();
    if (w->controller().currentKey() != numbers[1]) {
      problems << name + QStringLiteral(": opened on ") + w->controller().currentKey();
      continue;
    }
    std::vector<std::pair<QString, std::function<void()>>> lookUps = {
        {QStringLiteral("go-to"), [&] { w->goToRecord(QStringLiteral("無此號碼")); }}};
    if (auto* box = w->findChild<QLineEdit*>(QStringLiteral("TxtFind")))
      lookUps.emplace_back(QStringLiteral("quick-find box"), [box] {
        box->setText(QStringLiteral("無此號碼"));
        QTest::keyClick(box, Qt::Key_Return);
      });
    for (const auto& [way, lookUp] : lookUps) {
      const QString changed = QStringLiteral("改") + way;
      openConnection(p.database)
          .execute(QStringLiteral("UPDATE ") + db::quoteId(p.headerTable) + QStringLiteral(" SET ") + db::quoteId(column) +
                       QStringLiteral(" = ? WHERE ") + db::quoteId(p.keyColumn) + QStringLiteral(" = ?"),
                   {changed, numbers[1]});
      lookUp();
      if (w->controller().currentKey() != numbers[1] || shownIn->text() != changed)
        problems << name + QStringLiteral(" (") + way + QStringLiteral("): ") + column + QStringLiteral(" shows ") +
                        shownIn->text() + QStringLiteral(" on ") + w->controller().currentKey();
    }
    reached << name;
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // The windows whose header a field map shows: the documents, journals, vouchers, assets, banks, cheques and
  // statements, and the company, user, staff, attendance, pay and process item windows.
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmBankTr frmComp frmDBRtn frmDBad "
            "frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk frmDExOrder "
            "frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR frmFCkPac "
            "frmFCkRac frmMarkg frmMks frmPassWord frmProItem frmSalary frmStkv frmStuf");
}

// A window opened on a table without records finds, by its quick-find box, a record another workstation stored
// since, as a new user's first order or purchase is found.
TEST_F(QuickFindTest, AWindowOpenedOnNoRecordsFindsARecordStoredSince) {
  test::registerEveryWindow();
  for (const QString& name : {QStringLiteral("frmDBuy"), QStringLiteral("frmDCusOrder")}) {
    SCOPED_TRACE(name.toStdString());
    std::unique_ptr<QWidget> widget(windowFactory(name)());
    auto* w = qobject_cast<records::RecordWindow*>(widget.get());
    ASSERT_TRUE(w);
    w->ensureFormBuilt();
    w->show();
    ASSERT_TRUE(w->records().isEmpty());
    const records::RecordParameters& p = w->parameters();
    db::NamedValues values = {{p.findColumn, QStringLiteral("E001")}};
    if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, QStringLiteral("E001"));
    db::insertRow(openConnection(p.database), p.headerTable, values);
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("TxtFind"));
    ASSERT_TRUE(box);
    box->setText(QStringLiteral("E001"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(w->controller().currentKey(), QStringLiteral("E001"));
    EXPECT_EQ(box->text(), QStringLiteral("E001"));
    EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
  }
}

TEST_F(QuickFindTest, AFailureOfTheFilesWhenAProcessIsChosenFromTheListIsShownAndTheWindowGoesOn) {
  processes::frmProItem w;
  const QStringList numbers = storeTwoRecords(w, QStringLiteral("P"));
  w.show();
  ASSERT_EQ(w.controller().currentKey(), numbers[1]);
  int row = 1;
  while (row < w.fa->Rows() && w.fa->TextMatrix(row, processes::frmProItem::ColNumber) != numbers[0]) ++row;
  ASSERT_LT(row, w.fa->Rows());
  EXPECT_EQ(failsAndGoesOn(w, numbers[1], numbers[0], [&] { w.listClicked(row); }).toStdString(), "");
}

}  // namespace
}  // namespace ganu::shell
