// A number looked up while another workstation holds the window's file: the quick-find box of every record window
// that has one, the process list of 加工流程項目管理, the 速查 of the partner and product editors and the record shown
// again as stored after a conversion show the failure in the error box, and the window goes on on the record it
// showed.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ganu/core/WindowRegistry.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/partners/frmPartner.h"
#include "ganu/master/processes/frmProItem.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/records/FieldMap.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/ganu/shell/TwoRecords.h"
#include "tests/support/ChildProcess.h"

namespace ganu::shell {
namespace {

// Answers as the scripted prompter does; the first box lets the file go, as the other workstation's commit ends
// while the user reads the message.
class ReleaseAtFirstBox : public platform::ScriptedPrompter {
 public:
  platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                           platform::Buttons buttons) override {
    if (file) file->end();
    return ScriptedPrompter::message(text, title, icon, buttons);
  }
  ganu::test::LockHolder* file = nullptr;  // the other workstation holding the file
};

using test::storeTwoRecords;

class QuickFindTest : public test::RecordTest {
 protected:
  QuickFindTest() { test::useDeliveredProductLabels(session); }

  // `lookUp` asks for `wanted` while the window's file is held, then again once it is free. Empty when the
  // window showed the failure, stayed browsing on `shown`, and found `wanted` the second time; else what went wrong.
  QString failsAndGoesOn(records::RecordWindow& w, const QString& shown, const QString& wanted,
                         const std::function<void()>& lookUp) {
    auto boxes = std::make_shared<ReleaseAtFirstBox>();
    QString escaped;
    {
      test::HeldFile file(w.parameters().database, 50);
      if (!file.held()) return QStringLiteral("the file could not be held");
      boxes->file = &file.holder();
      session.services.prompter = boxes;
      try {
        lookUp();
      } catch (const std::exception& e) {
        escaped = QStringLiteral("the failure left the window: ") + QString::fromUtf8(e.what());
      }
      session.services.prompter = prompter;
    }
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
  const test::EveryWindowRegistered everyWindow;
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("TxtFind"));
    if (!box) return;
    const QStringList numbers = storeTwoRecords(*w, QStringLiteral("Q%1-").arg(++serial));
    w->show();
    if (w->controller().currentKey() != numbers[1]) {
      problems << name + QStringLiteral(": opened on ") + w->controller().currentKey();
      return;
    }
    const QString problem = failsAndGoesOn(*w, numbers[1], numbers[0], [&] {
      box->setText(numbers[0]);
      QTest::keyClick(box, Qt::Key_Return);
    });
    if (!problem.isEmpty()) problems << name + QStringLiteral(": ") + problem;
    if (box->text() != numbers[0]) problems << name + QStringLiteral(": the box holds ") + box->text();
    reached << name;
  });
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
  const test::EveryWindowRegistered everyWindow;
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    records::RecordWindow* w = &window;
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
    if (!shownIn) return;
    const QStringList numbers = storeTwoRecords(*w, QStringLiteral("S%1-").arg(++serial));
    w->show();
    if (w->controller().currentKey() != numbers[1]) {
      problems << name + QStringLiteral(": opened on ") + w->controller().currentKey();
      return;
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
  });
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
  const test::EveryWindowRegistered everyWindow;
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

// The product picker as the product editor reaches it by name: it answers with the code it is given.
class ProductPickStandIn : public QDialog {
 public:
  explicit ProductPickStandIn(QString code) : code_(std::move(code)) {}
  int exec() override {
    setProperty("SQPrtNu", code_);
    setProperty("SQPrtNa", QStringLiteral("甲"));
    return Accepted;
  }

 private:
  QString code_;
};

TEST_F(QuickFindTest, AFailureOfTheFilesWhenTheQuickFindFindsThePickedCodeIsShownAndTheWindowGoesOn) {
  QString picked;
  partners::PartnerDialogs dialogs = partners::partnerDialogs();
  dialogs.pickPartner = [&picked](QWidget*, const QString&, bool) {
    return std::optional<partners::CodeAndText>({picked, QStringLiteral("甲")});
  };
  // The pickers answer for this test alone, on every way out.
  struct Pickers {
    explicit Pickers(partners::PartnerDialogs d)
        : previous(partners::setPartnerDialogs(std::move(d))), previousProducts(windowFactory(kProducts)) {}
    ~Pickers() {
      partners::setPartnerDialogs(previous);
      if (previousProducts)
        registerWindow(kProducts, previousProducts);
      else
        unregisterWindow(kProducts);
    }
    const QString kProducts = QStringLiteral("frmPrtSQ");
    partners::PartnerDialogs previous;
    WindowFactory previousProducts;
  } pickers(dialogs);
  registerWindow(pickers.kProducts, [&picked] { return new ProductPickStandIn(picked); });

  struct Editor {
    const char* name;
    std::function<records::RecordWindow*()> open;
    std::function<QPushButton*(records::RecordWindow*)> quickFind;
  };
  const auto partnerKey = [](records::RecordWindow* w) { return static_cast<partners::frmPartner*>(w)->Command5; };
  const Editor editors[] = {
      {"客戶管理", [] { return new partners::frmCus; }, partnerKey},
      {"廠商管理", [] { return new partners::frmCuFac; }, partnerKey},
      {"產品管理", [] { return new product::frmPRT; },
       [](records::RecordWindow* w) { return static_cast<product::frmPRT*>(w)->Command5; }},
  };
  for (const Editor& e : editors) {
    SCOPED_TRACE(e.name);
    records::RecordWindow* w = e.open();
    const QStringList numbers = storeTwoRecords(*w, QStringLiteral("K"));
    w->show();
    ASSERT_EQ(w->controller().currentKey(), numbers[1]);
    picked = numbers[0];
    EXPECT_EQ(failsAndGoesOn(*w, numbers[1], numbers[0], [&] { e.quickFind(w)->click(); }).toStdString(), "");

    // A code not stored, while another workstation deleted the record on display: "查無選取資料！", and the set's
    // row shows as stored, never the record deleted.
    w->RunToolbarKey(records::keys::Last);
    ASSERT_EQ(w->controller().currentKey(), numbers[1]);
    openConnection(w->parameters().database)
        .execute(QStringLiteral("DELETE FROM ") + db::quoteId(w->parameters().headerTable) +
                     QStringLiteral(" WHERE 編號 = ?"),
                 {numbers[1]});
    picked = QStringLiteral("無此");
    prompter->clear();
    e.quickFind(w)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("查無選取資料！"));
    EXPECT_EQ(w->controller().currentKey(), numbers[0]);
    for (const QLineEdit* box : w->findChildren<QLineEdit*>())
      EXPECT_NE(box->text(), numbers[1]) << box->objectName().toStdString();
    delete w;
  }
}

TEST_F(QuickFindTest, AFailureOfTheFilesWhenAQuotationIsShownAsStoredAfterItsConversionIsShownAndTheWindowGoesOn) {
  exporting::quotations::frmDExQu w;
  w.conversionDialog = [](QWidget*, const QString&, const QString&) { return std::optional<QString>(); };
  const QStringList numbers = storeTwoRecords(w, QStringLiteral("E"));
  w.show();
  ASSERT_EQ(w.controller().currentKey(), numbers[1]);
  // 批轉訂單 shows the quotation again as stored once its dialog is done.
  EXPECT_EQ(failsAndGoesOn(w, numbers[1], numbers[1], [&] { w.convertToOrder(); }).toStdString(), "");
}

}  // namespace
}  // namespace ganu::shell
