// The record windows' own handlers while another workstation holds a file in the middle of its commit: every button
// of every record window outside its toolbar, a box's Enter and a list's click. None lets the failure of the files
// out of the window: it is reported as the toolbar keys report theirs, and the window goes on, browsing the record it
// showed, or adding with what was typed.
#include <sqlite3.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <memory>

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/assets/frmAccFAss.h"
#include "ganu/accounting/vouchers/frmAccCkKey.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/finance/banks/frmFBillBkSel.h"
#include "ganu/finance/cheques/frmFBill.h"
#include "ganu/finance/invoices/frmAcPyNDvr.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "ganu/master/costing/frmPrt_Ms.h"
#include "ganu/master/partners/frmCusMail.h"
#include "ganu/master/partners/frmCusMailE.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/partners/frmPartner.h"
#include "ganu/master/picker/PickerMembers.h"
#include "ganu/master/picker/frmPRTList.h"
#include "ganu/master/picker/frmPRTListHs.h"
#include "ganu/master/processes/frmProItem.h"
#include "ganu/master/product/frmPRTInSize2.h"
#include "ganu/master/product/frmProList.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/companies/frmComp.h"
#include "ganu/master/staff/frmStuf.h"
#include "ganu/print/queries/frmCusPLabPr.h"
#include "ganu/print/queries/QueryKinds.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmFindSet.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "ganu/purchase/orders/frmDBuyDcImp.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/sales/conversions/frmDDvrFromEw.h"
#include "ganu/sales/conversions/frmDDvrOd.h"
#include "ganu/sales/conversions/frmDQuoteCD.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/stock/frmPRTNoQspToEd.h"
#include "platform/db/Error.h"
#include "platform/widgets/WindowOpening.h"
#include "tests/support/KeyInput.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/ganu/shell/TwoRecords.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalDialogs.h"

namespace ganu::shell {
namespace {

// The window's own buttons outside its toolbar (those of a dialog it owns are the dialog's).
std::vector<QPointer<QAbstractButton>> buttonsOf(records::RecordWindow& w) {
  std::vector<QPointer<QAbstractButton>> buttons;
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->window() == &w && !w.Toolbar1->isAncestorOf(b)) buttons.emplace_back(b);
  return buttons;
}

QString nameOf(const QAbstractButton& b) {
  return b.objectName().isEmpty() ? QString::fromUtf8(b.metaObject()->className()) + QLatin1Char(' ') + b.text()
                                  : b.objectName();
}

// The texts of a window's boxes and its line grid's cells, to tell a record shown whole from one shown in part.
QStringList formOf(const records::RecordWindow& w) {
  QStringList texts;
  for (const QLineEdit* box : w.findChildren<QLineEdit*>())
    if (box->window() == &w) texts << box->objectName() + QLatin1Char('=') + box->text();
  for (const QLabel* label : w.findChildren<QLabel*>())
    if (label->window() == &w) texts << label->objectName() + QLatin1Char('=') + label->text();
  if (const records::LineMap* lines = w.lineMap())
    for (int r = 1; r < lines->grid().Rows(); ++r)
      for (int c = 1; c < lines->grid().Cols(); ++c) texts << lines->grid().TextMatrix(r, c);
  return texts;
}

class HandlersWhileAFileIsHeldTest : public test::RecordTest {
 protected:
  HandlersWhileAFileIsHeldTest() { test::useDeliveredProductLabels(session); }
};

TEST_F(HandlersWhileAFileIsHeldTest, NoButtonOfARecordWindowLetsAFailureOfTheFilesOutAndTheWindowGoesOnBrowsing) {
  const test::EveryWindowRegistered everyWindow;
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    const QPointer<records::RecordWindow> w = &window;
    test::storeTwoRecords(*w, QStringLiteral("B%1-").arg(++serial));
    w->show();
    // Every grid of the window sends what the user's actions set off through the window's guard.
    for (const grid::FlexGrid* g : w->findChildren<grid::FlexGrid*>())
      if (g->window() == w && !g->hookDoor)
        problems << name + QLatin1Char(' ') + g->objectName() + QStringLiteral(": a grid outside the guard");
    const QString shown = w->controller().currentKey();
    const std::vector<QPointer<QAbstractButton>> buttons = buttonsOf(*w);
    {
      test::HeldFile held(w->parameters().database, 20);
      if (!held.held()) {
        problems << name + QStringLiteral(": the file could not be held");
        return;
      }
      for (const QPointer<QAbstractButton>& b : buttons) {
        if (!w) break;
        if (!b || !b->isEnabled()) continue;
        const QString button = nameOf(*b);
        const QList<QWidget*> open = QApplication::topLevelWidgets();
        // A dialog the click opens is closed as its close button would close it; a question gets its first button.
        try {
          const ganu::test::ClosingModals closing;
          b->click();
        } catch (const std::exception& e) {
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the failure left the window: ") +
                          QString::fromUtf8(e.what());
        }
        test::closeWindowsOpenedSince(QSet<QWidget*>(open.begin(), open.end()), w);
        if (!w)
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the window is gone");
        else if (w->mode() != records::RecordMode::Browse)
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the window left browsing");
      }
      // 新增, whose number or defaults cannot be read: the record shown stays as it was, still browsing.
      if (w && w->isKeyEnabled(records::keys::New)) {
        const QStringList before = formOf(*w);
        {
          const ganu::test::ClosingModals closing;
          w->RunToolbarKey(records::keys::New);
        }
        if (w && w->mode() == records::RecordMode::Browse && formOf(*w) != before)
          problems << name + QStringLiteral(" 新增: the form changed");
        if (w && w->mode() != records::RecordMode::Browse) w->RunToolbarKey(records::keys::Cancel);
      }
    }
    if (!w) return;  // the window deleted itself: reported above
    if (w->controller().currentKey() != shown)
      problems << name + QStringLiteral(": shows ") + w->controller().currentKey() + QStringLiteral(" for ") + shown;
    reached << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every record window of the program: the masters, the trade, export, production and stock documents, the
  // cash-book journals, invoices, vouchers, fixed assets, banks, cheques, transfers, statements, attendance, pay
  // and users.
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmBankTr frmComp frmCuFac frmCus "
            "frmDBRtn frmDBad frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk "
            "frmDExOrder frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR "
            "frmFCkPac frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmProItem frmSalary frmStkv frmStuf");
}

// A handler of a window that is adding: the failure is the busy box, and the window goes on adding with what was
// typed.
TEST_F(HandlersWhileAFileIsHeldTest, AFailureOfTheFilesInABoxsEnterOrAListsClickIsShownAndTheWindowGoesOnAdding) {
  sales::delivery::frmDDvr note;
  note.show();
  note.RunToolbarKey(records::keys::New);
  auto* partner = note.findChild<QLineEdit*>(QStringLiteral("Txt1"));
  ASSERT_TRUE(partner);
  partner->setText(QStringLiteral("C001"));
  processes::frmProItem items;
  test::storeTwoRecords(items, QStringLiteral("P"));
  items.show();
  items.RunToolbarKey(records::keys::New);
  items.Pro_txt[1]->setText(QStringLiteral("車床"));
  items.fa->select(1, processes::frmProItem::ColNumber);

  struct Handler {
    const char* name;
    records::RecordWindow& window;
    ConnectionMember file;  // the file the handler reads
    std::function<void()> run;
    std::function<QString()> typed;
  };
  const Handler handlers[] = {
      {"Enter in the delivery note's customer box", note, &Session::gConnMaster,
       [&] { QTest::keyClick(partner, Qt::Key_Return); }, [&] { return partner->text(); }},
      {"a click in the process list", items, items.parameters().database, [&] { items.fa->onClick(); },
       [&] { return items.Pro_txt[1]->text(); }},
  };
  for (const Handler& h : handlers) {
    SCOPED_TRACE(h.name);
    const QString typed = h.typed();
    prompter->clear();
    {
      test::HeldFile held(h.file, 20);
      ASSERT_TRUE(held.held());
      try {
        h.run();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the window: " << e.what();
      }
    }
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.front().title.toStdString(), "資料庫使用中");
    EXPECT_EQ(h.window.mode(), records::RecordMode::Adding);
    EXPECT_EQ(h.typed(), typed);
  }
}

// While it lives, every box takes the focus from the window while it is up, as a box on screen does (a cell editor
// open then ends its edit), and is said to the test's scripted prompter.
class BoxesTakingTheFocus {
 public:
  BoxesTakingTheFocus(Session& session, std::shared_ptr<platform::ScriptedPrompter> said)
      : session_(session), before_(session.services.prompter) {
    session.services.prompter = std::make_shared<Box>(std::move(said));
  }
  ~BoxesTakingTheFocus() { session_.services.prompter = before_; }

 private:
  class Box : public platform::Prompter {
   public:
    explicit Box(std::shared_ptr<platform::ScriptedPrompter> said) : said_(std::move(said)) {}
    platform::Answer message(const QString& text, const QString& title, platform::Icon icon,
                             platform::Buttons buttons) override {
      auto* box = new QDialog(QApplication::activeWindow());
      box->show();
      box->activateWindow();
      if (!QTest::qWaitForWindowActive(box)) ADD_FAILURE() << "the box did not take the focus";
      const platform::Answer answer = said_->message(text, title, icon, buttons);
      box->hide();
      box->deleteLater();
      return answer;
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override {
      return said_->input(prompt, title, defaultText);
    }

   private:
    std::shared_ptr<platform::ScriptedPrompter> said_;
  };

  Session& session_;
  std::shared_ptr<platform::Prompter> before_;
};

// A read of `file`, as a picker or a viewer does when it opens.
void readFile(ConnectionMember file) {
  openConnection(file).scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

// A product picker that reads the product file as it opens.
class ReadingPicker : public ProductPicker {
 public:
  QString startMe() const override { return {}; }
  void setCaller(const QString&, const QString&) override {}
  void showFiltered(const ProductTextFilter&) override { readFile(&Session::gConnMaster); }
};

// A click with the mouse on a line cell (row and column counted with the fixed ones), once or twice.
void clickCell(grid::FlexGrid* g, int row, int col, bool twice) {
  const QPoint at(g->columnViewportPosition(col - 1) + 5, g->rowViewportPosition(row - 1) + 5);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  if (twice) QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Every kind of handler that stood beside the guard, each pressed while another workstation holds the file it reads:
// the failure is said once, in the busy box without the file's path, nothing of it leaves the window, and the window
// goes on as it was (adding with what was typed, a code typed into a line refused, browsing a record shown whole or an
// empty form), or, for an opening read, the window or dialog does not open.
TEST_F(HandlersWhileAFileIsHeldTest, EveryKindOfHookKeyAndOpeningReadSaysAHeldFileOnceWithoutItsPath) {
  const test::EveryWindowRegistered everyWindow;
  pickers().productPicker = std::make_shared<ReadingPicker>();
  bool viewerOpen = false;  // the picture viewer, which a line's click shows the line's product in
  documents::documentDialogs().pictureViewerOpen = [&] { return viewerOpen; };
  documents::documentDialogs().viewPicture = [](QWidget*, const QString&) { readFile(&Session::gConnMaster); };

  // A delivery note being added, a line's code cell current.
  sales::delivery::frmDDvr note;
  note.show();
  note.RunToolbarKey(records::keys::New);
  const auto onCodeCell = [&] {
    note.fa->setTextMatrix(1, 1, QStringLiteral("P1"));
    note.fa->select(1, 1);
    note.fa->setFocus();
  };
  // A fixed asset being added.
  assets::frmAccFAss asset;
  asset.show();
  asset.RunToolbarKey(records::keys::New);
  // A voucher being added.
  vouchers::frmAccCkKey voucher;
  voucher.show();
  voucher.RunToolbarKey(records::keys::New);
  // Delivery notes browsed: the first of two; the second's customer, whose contact the showing reads from the
  // partners' file after the fields and the lines.
  sales::delivery::frmDDvr browsed;
  test::storeTwoRecords(browsed, QStringLiteral("N"));
  db::insertRow(*session.gConnTrade, QStringLiteral("出貨單明細"),
                {{QStringLiteral("編號"), QStringLiteral("N2")}, {QStringLiteral("項次"), 1},
                 {QStringLiteral("品號"), QStringLiteral("P1")}, {QStringLiteral("數量"), 1}});
  session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 廠商編號 = 'C9' WHERE 編號 = 'N2'"));
  db::insertRow(*session.gConnMaster, QStringLiteral("客戶"),
                {{QStringLiteral("編號"), QStringLiteral("C9")}, {QStringLiteral("名稱"), QStringLiteral("九號客戶")},
                 {QStringLiteral("連絡人"), QStringLiteral("林先生")}, {QStringLiteral("電話"), QStringLiteral("02-1234")}});
  browsed.show();
  browsed.RunToolbarKey(records::keys::First);
  // A cheque register.
  finance::cheques::frmFBill cheques;
  test::storeTwoRecords(cheques, QStringLiteral("K"));
  cheques.show();
  // Windows browsing the second of two records of their own, for the commands that fail before they change anything.
  partners::frmCus customers;
  partners::frmCuFac suppliers;
  product::frmPRT products;
  vouchers::frmAccCkKey vouchersBrowsed;
  finance::banks::frmBankTr banks;
  staff::frmStuf staff;
  companies::frmComp companyRecords;
  const std::vector<records::RecordWindow*> browsing = {&customers, &suppliers, &products,      &vouchersBrowsed,
                                                         &banks,      &staff,     &companyRecords};
  for (records::RecordWindow* w : browsing) {
    test::storeTwoRecords(*w, QStringLiteral("Y"));
    w->show();
  }
  // The form as it was before the press, and whether the window still shows it, browsing the record it showed.
  std::map<const records::RecordWindow*, QStringList> shownBefore;
  const auto pressing = [&](records::RecordWindow& w, const std::function<void()>& press) {
    return [&w, press, &shownBefore] {
      shownBefore[&w] = formOf(w);
      press();
    };
  };
  const auto showsAsBefore = [&](records::RecordWindow& w) {
    return [&w, &shownBefore]() -> QString {
      if (w.mode() != records::RecordMode::Browse) return QStringLiteral("left browsing");
      if (formOf(w) != shownBefore[&w]) return QStringLiteral("the form changed: ") + formOf(w).join(QLatin1Char(' '));
      if (w.controller().currentKey() != QStringLiteral("Y2")) return QStringLiteral("the set moved");
      return {};
    };
  };
  const auto newKey = [](records::RecordWindow& w) { return [&w] { w.RunToolbarKey(records::keys::New); }; };
  // The quick finds' pickers hand back the first record, read before the file was held; the find of it then fails.
  struct PartnerPickBack {
    partners::PartnerDialogs before = partners::partnerDialogs();
    ~PartnerPickBack() { partners::setPartnerDialogs(before); }
  } partnerPickBack;
  partners::partnerDialogs().pickPartner = [](QWidget*, const QString&, bool) {
    return std::optional(partners::CodeAndText{QStringLiteral("Y1"), QStringLiteral("名")});
  };
  registerWindow(QStringLiteral("frmPrtSQ"), [] {
    auto* pick = new QDialog;
    pick->setProperty("SQPrtNu", QStringLiteral("Y1"));
    return pick;
  });

  // An outsourced receipt and a goods receipt, whose line imports open on them; a delivery note's import of
  // work-order lines, listed for a customer.
  purchase::outsourcing::frmDEntImp outsourced;
  purchase::receipts::frmDIMP goods;
  outsourced.show();
  goods.show();
  sales::conversions::frmDDvrFromEw workImport;
  workImport.setCustomer(QStringLiteral("C9"));
  // A line import as the document opens it (runLineImport): refused at its opening, its exec ended at once.
  const auto importRefused = [](const QString& name, QObject* target) {
    const std::unique_ptr<QWidget> dialog =
        runDialogByName(name, {{"sOpenEntimp", 0}, {"targetWindow", QVariant::fromValue(target)}});
    auto* import = qobject_cast<QDialog*>(dialog.get());
    if (!import || import->result() != QDialog::Rejected || !platform::openingFailed(*import))
      ADD_FAILURE() << name.toStdString() << " opened";
  };

  // A window or dialog the program opens by its name (openFunctionWindow): refused, it never comes on screen and a
  // window goes.
  const auto refusedByName = [](const char* name) {
    QWidget* w = loadWindow(QString::fromUtf8(name));
    w->show();
    if (!platform::openingFailed(*w) || !w->testAttribute(Qt::WA_DontShowOnScreen)) ADD_FAILURE() << name << " opened";
  };
  const auto goneByName = [](const char* name) {
    return [name] {
      QApplication::processEvents();
      const QWidget* w = loadedWindow(QString::fromUtf8(name));
      return w && !qobject_cast<const QDialog*>(w) ? QString::fromUtf8(name) + QStringLiteral(" stayed") : QString();
    };
  };
  // A dialog run modally: refused, its exec ends at once.
  const auto refusedDialog = [](QDialog& dialog) {
    if (dialog.exec() != QDialog::Rejected || !platform::openingFailed(dialog)) ADD_FAILURE() << "it opened";
  };

  struct Row {
    const char* kind;
    const char* reached;      // the windows the row reaches
    ConnectionMember file;    // the file another workstation holds
    QWidget* window;          // the window the row's keys and clicks go to
    std::function<void()> press;
    std::function<QString()> afterwards;  // "" when the window went on as it should
  };
  const auto adding = [](const records::RecordWindow& w) {
    return w.mode() == records::RecordMode::Adding ? QString() : QStringLiteral("left adding");
  };
  // A document window of its own being added, its partner filled in, for a code typed into its lines. (A delivery
  // note's save looks for shortages down the levels of the bills of materials that the settings give.)
  session.gPrtLevel = 3;
  const auto newDocument = [](const char* name) {
    auto* w = qobject_cast<records::RecordWindow*>(windowFactory(QString::fromUtf8(name))());
    w->show();
    w->RunToolbarKey(records::keys::New);
    if (w->fieldMap()->find(QStringLiteral("廠商編號"))) {
      w->fieldMap()->setText(QStringLiteral("廠商編號"), QStringLiteral("C9"));
      w->fieldMap()->setText(QStringLiteral("廠商名稱"), QStringLiteral("九號客戶"));
    }
    return w;
  };
  const auto linesOf = [](const records::RecordWindow& w) {
    const grid::FlexGrid& g = w.lineMap()->grid();
    QStringList lines{QString::number(g.Rows()) + QStringLiteral(" rows")};
    for (int r = 1; r < g.Rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
      lines << cells.join(QLatin1Char(','));
    }
    return lines;
  };
  QStringList linesBefore;
  db::insertRow(*session.gConnMaster, QStringLiteral("產品"),
                {{QStringLiteral("編號"), QStringLiteral("P0")}, {QStringLiteral("名稱"), QStringLiteral("產品零")}});
  // The code P1 typed into the code cell of the entry line, or over the product P0 of a line (its name beside it).
  const auto typeCode = [&](records::RecordWindow* w, int codeColumn, bool overALine) {
    return [&, w, codeColumn, overALine] {
      grid::FlexGrid& g = w->lineMap()->grid();
      if (overALine) {
        g.setTextMatrix(1, 0, QStringLiteral("1"));
        g.setTextMatrix(1, codeColumn, QStringLiteral("P0"));
        g.setTextMatrix(1, codeColumn + 1, QStringLiteral("產品零"));
        g.setRows(3);
      }
      linesBefore = linesOf(*w);
      g.select(1, codeColumn);
      ganu::test::typeCell(&g, QStringLiteral("P1"));
    };
  };
  // The code is refused: the window goes on adding with its lines as they were before the typing, and, the file free
  // again, its save stores no line of the code.
  const auto codeRefused = [&](records::RecordWindow* w) {
    return [&, w]() -> QString {
      if (w->mode() != records::RecordMode::Adding) return QStringLiteral("left adding");
      const QStringList lines = linesOf(*w);
      if (lines != linesBefore) return QStringLiteral("the lines changed: ") + lines.join(QStringLiteral(" | "));
      w->RunToolbarKey(records::keys::Save);
      if (w->mode() != records::RecordMode::Browse)
        return QStringLiteral("the save was refused: ") + prompter->last().title + QLatin1Char(':') + prompter->last().text;
      const records::RecordParameters& p = w->parameters();
      const QVariant stored = openConnection(p.database)
                                  .scalar(QStringLiteral("SELECT count(*) FROM ") + db::quoteId(p.detailTables.front()) +
                                              QStringLiteral(" WHERE ") + db::quoteId(p.keyColumn) +
                                              QStringLiteral(" = ? AND 品號 = 'P1'"),
                                          {w->controller().currentKey()});
      return stored.toInt() == 0 ? QString() : QStringLiteral("the save stored a line of P1");
    };
  };
  records::RecordWindow* const delivery = newDocument("frmDDvr");
  records::RecordWindow* const purchase = newDocument("frmDBuy");
  records::RecordWindow* const exportQuote = newDocument("frmDExQu");
  records::RecordWindow* const exportOrder = newDocument("frmDExOrder");
  records::RecordWindow* const exportMaking = newDocument("frmDExMk");
  QStringList formBefore;
  QString codeBefore;
  std::vector<Row> rows = {
      {"a code typed into a line", "frmDDvr", &Session::gConnMaster, delivery, typeCode(delivery, 1, false),
       codeRefused(delivery)},
      {"a code typed over a line's product", "frmDBuy", &Session::gConnMaster, purchase, typeCode(purchase, 1, true),
       codeRefused(purchase)},
      {"F3 in a line", "frmDDvr", &Session::gConnMaster, &note,
       [&] {
         onCodeCell();
         QTest::keyClick(note.fa, Qt::Key_F3);
       },
       [&] { return adding(note); }},
      {"a line's double-click", "frmDDvr", &Session::gConnMaster, &note,
       [&] {
         onCodeCell();
         clickCell(note.fa, 1, 1, true);
       },
       [&] { return adding(note); }},
      {"a line's click", "frmDDvr", &Session::gConnMaster, &note,
       [&] {
         onCodeCell();
         viewerOpen = true;
         clickCell(note.fa, 1, 1, false);
         viewerOpen = false;
       },
       [&] { return adding(note); }},
      {"the 圖檢 menu", "frmDDvr", &Session::gConnMaster, &note,
       [&] {
         onCodeCell();
         note.findChild<QAction*>(QStringLiteral("nViewPic"))->trigger();
       },
       [&] { return adding(note); }},
      {"a code typed into an export line", "frmDExQu", &Session::gConnMaster, exportQuote,
       typeCode(exportQuote, exporting::common::kCode, false), codeRefused(exportQuote)},
      {"a code typed over an export line's product", "frmDExOrder", &Session::gConnMaster, exportOrder,
       typeCode(exportOrder, exporting::common::kCode, true), codeRefused(exportOrder)},
      {"a code typed into a manufacturing order's line", "frmDExMk", &Session::gConnMaster, exportMaking,
       typeCode(exportMaking, exporting::common::kCode, false), codeRefused(exportMaking)},
      {"Enter in frmAccFAss's account box", "frmAccFAss", &Session::gConnAcct, &asset,
       [&] {
         auto* box = qobject_cast<QLineEdit*>(asset.fieldMap()->control(QStringLiteral("折舊科目")));
         box->setText(QStringLiteral("1101"));
         QTest::keyClick(box, Qt::Key_Return);
       },
       [&] { return adding(asset); }},
      {"an account typed into a voucher line", "frmAccCkKey", &Session::gConnAcct, &voucher,
       [&] {
         voucher.fa->select(1, vouchers::frmAccCkKey::kCode);
         ganu::test::typeCell(voucher.fa, QStringLiteral("1101"));
       },
       [&] { return adding(voucher); }},
      {"下一筆 that fails while showing", "frmDDvr", &Session::gConnMaster, &browsed,
       [&] { browsed.RunToolbarKey(records::keys::Next); },
       [&]() -> QString {
         if (browsed.mode() != records::RecordMode::Browse) return QStringLiteral("left browsing");
         const QStringList failed = formOf(browsed);
         const QString number = browsed.fieldMap()->text(QStringLiteral("編號"));
         if (number.isEmpty()) {
           // Emptied: no field the form empties holds anything, nor does a line.
           for (const records::Field& f : browsed.fieldMap()->fields())
             if (f.kind == records::FieldKind::Text && !f.keepOnClear && !browsed.fieldMap()->text(f.column).isEmpty())
               return QStringLiteral("an empty form holds ") + f.column;
           if (browsed.fa->Rows() > 2 || !browsed.fa->TextMatrix(1, 1).isEmpty())
             return QStringLiteral("an empty form holds lines");
           return {};
         }
         // Shown whole: as the record the set stands on shows once the file is free.
         browsed.showStoredRecord(browsed.controller().currentKey());
         return formOf(browsed) == failed ? QString() : QStringLiteral("the fields show a record in part");
       }},
      {"新增", "frmDDvr", &Session::gConnTrade, &browsed, [&] { browsed.RunToolbarKey(records::keys::New); },
       [&] { return browsed.mode() == records::RecordMode::Browse ? QString() : QStringLiteral("began adding"); }},
      {"上一筆 whose move fails", "frmCus", &Session::gConnMaster, &customers,
       pressing(customers, [&] { customers.RunToolbarKey(records::keys::Previous); }), showsAsBefore(customers)},
      {"速查 in 客戶管理", "frmCus", &Session::gConnMaster, &customers,
       pressing(customers, [&] { customers.Command5->click(); }), showsAsBefore(customers)},
      {"速查 in 廠商管理", "frmCuFac", &Session::gConnMaster, &suppliers,
       pressing(suppliers, [&] { suppliers.Command5->click(); }), showsAsBefore(suppliers)},
      {"速查 in 產品管理", "frmPRT", &Session::gConnMaster, &products,
       pressing(products, [&] { products.Command5->click(); }), showsAsBefore(products)},
      {"新增 in 傳票登錄", "frmAccCkKey", &Session::gConnAcct, &vouchersBrowsed,
       pressing(vouchersBrowsed, newKey(vouchersBrowsed)), showsAsBefore(vouchersBrowsed)},
      {"新增 in 票據登錄", "frmFBill", &Session::gConnStmt, &cheques, pressing(cheques, newKey(cheques)),
       [&]() -> QString {
         if (cheques.mode() != records::RecordMode::Browse) return QStringLiteral("left browsing");
         return formOf(cheques) == shownBefore[&cheques] ? QString() : QStringLiteral("the form changed");
       }},
      {"新增 in 往來銀行管理", "frmBankTr", &Session::gConnMaster, &banks, pressing(banks, newKey(banks)),
       showsAsBefore(banks)},
      {"新增 in 客戶管理", "frmCus", &Session::gConnMaster, &customers, pressing(customers, newKey(customers)),
       showsAsBefore(customers)},
      {"新增 in 廠商管理", "frmCuFac", &Session::gConnMaster, &suppliers, pressing(suppliers, newKey(suppliers)),
       showsAsBefore(suppliers)},
      {"新增 in 員工管理", "frmStuf", &Session::gConnMaster, &staff, pressing(staff, newKey(staff)),
       showsAsBefore(staff)},
      {"新增 in 公司管理", "frmComp", &Session::gConnCompany, &companyRecords,
       pressing(companyRecords, newKey(companyRecords)),
       showsAsBefore(companyRecords)},
      {"F3 while a voucher line's account is typed", "frmAccCkKey", &Session::gConnAcct, &voucher,
       [&] {
         voucher.fa->select(1, vouchers::frmAccCkKey::kCode);
         codeBefore = voucher.fa->TextMatrix(1, vouchers::frmAccCkKey::kCode);
         formBefore = formOf(voucher);
         const BoxesTakingTheFocus boxes(session, prompter);
         ganu::test::typeCell(voucher.fa, QStringLiteral("1102"), Qt::Key_F3);
       },
       // The typed account stays in its cell, as an edit ended with Enter leaves it, and no picker opened: nothing
       // else changed, and no editor is left open to end its edit later.
       [&]() -> QString {
         if (voucher.mode() != records::RecordMode::Adding) return QStringLiteral("left adding");
         if (voucher.fa->isEditing()) return QStringLiteral("the cell is still being edited");
         const QString code = voucher.fa->TextMatrix(1, vouchers::frmAccCkKey::kCode);
         if (code != QStringLiteral("1102")) return QStringLiteral("the cell holds ") + code;
         voucher.fa->setTextMatrix(1, vouchers::frmAccCkKey::kCode, codeBefore);
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
         const QStringList now = formOf(voucher);
         return now == formBefore ? QString() : QStringLiteral("the form changed: ") + now.join(QLatin1Char(' '));
       }},
      {"銀行收支管理 from 票據's 開啟銀行收支", "frmFBill frmFBkPR", &Session::gConnStmt, &cheques,
       [&] { cheques.Command7->click(); },
       [&] {
         QApplication::processEvents();
         const QWidget* bank = loadedWindow(QStringLiteral("frmFBkPR"));
         return bank ? QStringLiteral("銀行收支管理 opened") : QString();
       }},
      {"傳票查詢", "frmDIMPFind", &Session::gConnAcct, &note,
       [&] {
         queries::frmDIMPFind find;
         find.STy = QStringLiteral("傳票");
         find.SetTy = QStringLiteral("AccCkKeyFind");
         if (find.exec() != QDialog::Rejected || !platform::openingFailed(find)) ADD_FAILURE() << "傳票查詢 opened";
       },
       [] { return QString(); }},
      {"the phrase picker", "frmPhrase", &Session::gConnOther, &note,
       [&] {
         if (!dialogs::askPhrase(&note).isEmpty()) ADD_FAILURE() << "a phrase was picked";
       },
       [] { return QString(); }},
      {"the product picker", "frmPRTList", &Session::gConnMaster, &note,
       [&] {
         const QPointer<QWidget> pick = picker::frmPRTList::showPicker();
         if (picker::frmPRTList::instance() || !pick || !pick->testAttribute(Qt::WA_DontShowOnScreen))
           ADD_FAILURE() << "the picker opened";
       },
       [] { return QString(); }},
      {"the specification picker", "frmPRTInSize2", &Session::gConnMaster, &note,
       [&] {
         product::frmPRTInSize2 pick;
         pick.SelProNa = QStringLiteral("P1");
         if (pick.exec() != QDialog::Rejected || !platform::openingFailed(pick)) ADD_FAILURE() << "the picker opened";
       },
       [] { return QString(); }},
      {"the process picker", "frmProList", &Session::gConnProd, &note,
       [&] {
         product::frmProList pick;
         pick.show();
         if (!platform::openingFailed(pick) || !pick.testAttribute(Qt::WA_DontShowOnScreen)) ADD_FAILURE() << "the picker opened";
       },
       [] { return QString(); }},
      {"訂單轉入作業", "frmDDvrOd", &Session::gConnSubTrade, &note,
       [&] {
         sales::conversions::frmDDvrOd import;
         import.setCustomer(QStringLiteral("C9"));
         if (import.exec() != QDialog::Rejected || !platform::openingFailed(import)) ADD_FAILURE() << "the import opened";
       },
       [] { return QString(); }},
      {"報價單拋轉訂貨單", "frmDQuoteCD", &Session::gConnSubTrade, &note,
       [&] {
         sales::conversions::frmDQuoteCD convert;
         convert.CDType = QStringLiteral("訂貨單");
         convert.setQuoteNo(QStringLiteral("Q1"));
         if (convert.exec() != QDialog::Rejected || !platform::openingFailed(convert)) ADD_FAILURE() << "the conversion opened";
       },
       [] { return QString(); }},
      {"歷史價格", "frmPRTListHs", &Session::gConnTrade, &note,
       [&] {
         picker::PickerMembers::StartMe = QStringLiteral("出貨");  // a delivery note's picker: the deliveries' history
         const QPointer<QWidget> history = picker::frmPRTListHs::showFor(QStringLiteral("P1"), nullptr, 1);
         if (picker::frmPRTListHs::instance() || !history || !history->testAttribute(Qt::WA_DontShowOnScreen))
           ADD_FAILURE() << "the history opened";
       },
       [] { return QString(); }},
      {"出貨資料 of the invoice", "frmAcPyNDvr", &Session::gConnTrade, &note,
       [&] {
         finance::invoices::frmAcPyNDvr deliveries(QStringLiteral("C9"), QStringLiteral("1"));
         if (deliveries.exec() != QDialog::Rejected || !platform::openingFailed(deliveries)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"郵遞區號查詢與輸入", "frmCusMail", &Session::gConnOther, &note,
       [&] {
         partners::frmCusMail postcodes;
         if (postcodes.exec() != QDialog::Rejected || !platform::openingFailed(postcodes)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"採購單 to 進貨單", "frmDBuyDcImp", &Session::gConnSubTrade, &note,
       [&] {
         purchase::orders::frmDBuyDcImp convert(purchase::orders::ConversionStart{QStringLiteral("B1"), {}, {}});
         if (convert.exec() != QDialog::Rejected || !platform::openingFailed(convert)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"委入單 to 出貨單", "frmDEntImpToDvr", &Session::gConnAddDoc, &note,
       [&] {
         grid::FlexGrid lines;
         lines.setCols(20);
         lines.setRows(1);
         purchase::outsourcing::frmDEntImpToDvr convert(lines, QStringLiteral("E1"), 0);
         if (convert.exec() != QDialog::Rejected || !platform::openingFailed(convert)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"委入單's import of work orders", "frmDEntIFromWk", &Session::gConnAddDoc, &note,
       [&] { importRefused(QStringLiteral("frmDEntIFromWk"), &outsourced); }, [] { return QString(); }},
      {"委入單's import of outsourced deliveries", "frmDEntIFromED", &Session::gConnSubTrade, &note,
       [&] { importRefused(QStringLiteral("frmDEntIFromED"), &outsourced); }, [] { return QString(); }},
      {"驗收進貨", "frmDImpFromDc", &Session::gConnAddDoc, &note,
       [&] { importRefused(QStringLiteral("frmDImpFromDc"), &goods); }, [] { return QString(); }},
      {"進貨單轉入", "frmDIRtnIm", &Session::gConnTrade, &note,
       [&] {
         const std::unique_ptr<QWidget> dialog = runDialogByName(QStringLiteral("frmDIRtnIm"), {{"customer", "S1"}});
         auto* import = qobject_cast<QDialog*>(dialog.get());
         if (!import || import->result() != QDialog::Rejected || !platform::openingFailed(*import)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"a customer typed into 出貨匯入託工單 once open", "frmDDvrFromEw", &Session::gConnAddDoc, &note,
       [&] {
         workImport.show();
         QTest::keyClicks(workImport.customerBox, QStringLiteral("1"));
         if (!workImport.isVisible()) ADD_FAILURE() << "the import closed";
       },
       // The list read again is no opening: the import stays open on the list it showed.
       [&] { return platform::openingFailed(workImport) ? QStringLiteral("the import was refused") : QString(); }},
      {"不足量分析", "frmPRTNoQsp", &Session::gConnMaster, &note,
       [&] {
         const std::unique_ptr<QWidget> dialog = runDialogByName(QStringLiteral("frmPRTNoQsp"), {{"StartKg", 0}});
         auto* shortages = qobject_cast<QDialog*>(dialog.get());
         if (!shortages || shortages->result() != QDialog::Rejected || !platform::openingFailed(*shortages))
           ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"the customers' label chooser", "frmCusPLabPr", &Session::gConnMaster, &note,
       [&] {
         queries::frmCusPLabPr labels;
         if (labels.exec() != QDialog::Rejected || !platform::openingFailed(labels)) ADD_FAILURE() << "it opened";
       },
       [] { return QString(); }},
      {"新增對帳單作業", "frmFCkNew", &Session::gConnMaster, &note,
       [&] {
         QWidget* statements = loadWindow(QStringLiteral("frmFCkNew"));
         statements->show();
         if (!platform::openingFailed(*statements)) ADD_FAILURE() << "it opened";
       },
       [] {
         QApplication::processEvents();
         return loadedWindow(QStringLiteral("frmFCkNew")) ? QStringLiteral("新增對帳單作業 stayed") : QString();
       }},
      {"the asset catalogue", "frmAccFACa", &Session::gConnAcct, &note, [&] { refusedByName("frmAccFACa"); },
       goneByName("frmAccFACa")},
      {"the depreciation run", "frmAccFAsMr", &Session::gConnAcct, &note, [&] { refusedByName("frmAccFAsMr"); },
       goneByName("frmAccFAsMr")},
      {"the write-offs", "frmFCkMb", &Session::gConnCompany, &note, [&] { refusedByName("frmFCkMb"); },
       goneByName("frmFCkMb")},
      {"the attendance calendar", "frmAttDate", &Session::gConnOther, &note, [&] { refusedByName("frmAttDate"); },
       goneByName("frmAttDate")},
      {"the attendance calendar's two weeks", "frmAttDate", &Session::gConnPayroll, &note,
       [&] { refusedByName("frmAttDate"); }, goneByName("frmAttDate")},
      {"the customers due for an order", "frmCusTrad", &Session::gConnMaster, &note,
       [&] { refusedByName("frmCusTrad"); }, goneByName("frmCusTrad")},
      {"a notice to the users", "frmPromulgate", &Session::gConnCompany, &note, [&] { refusedByName("frmPromulgate"); },
       goneByName("frmPromulgate")},
      {"the users' log", "frmUserRec", &Session::gConnCompany, &note, [&] { refusedByName("frmUserRec"); },
       goneByName("frmUserRec")},
      {"the stock of a day", "frmDateStock", &Session::gConnSubTrade, &note, [&] { refusedByName("frmDateStock"); },
       goneByName("frmDateStock")},
      {"the cheque's bank account", "frmFBillBkSel", &Session::gConnMaster, &note,
       [&] {
         finance::banks::frmFBillBkSel accounts;
         refusedDialog(accounts);
       },
       [] { return QString(); }},
      {"the postal tables' upkeep", "frmCusMailE", &Session::gConnOther, &note,
       [&] {
         partners::frmCusMailE upkeep;
         refusedDialog(upkeep);
       },
       [] { return QString(); }},
      {"a query's settings", "frmFindSet", &Session::gConnMaster, &note,
       [&] {
         queries::frmFindSet settings(queries::masterKinds().front(), nullptr);
         refusedDialog(settings);
       },
       [] { return QString(); }},
      {"the shortages to outsourcing", "frmPRTNoQspToEd", &Session::gConnMaster, &note,
       [&] {
         stock::frmPRTNoQspToEd steps({{QStringLiteral("P1"), QStringLiteral("產品一"), 1, QString()}});
         refusedDialog(steps);
       },
       [] { return QString(); }},
      {"the exchange rates", "frmExchangeRate", &Session::gConnOther, &note, [&] { refusedByName("frmExchangeRate"); },
       goneByName("frmExchangeRate")},
      {"the cheques to cash", "frmFBillCk", &Session::gConnStmt, &note, [&] { refusedByName("frmFBillCk"); },
       goneByName("frmFBillCk")},
      {"the footer clauses", "frmSet2", &Session::gConnOther, &note, [&] { refusedByName("frmSet2"); },
       goneByName("frmSet2")},
      {"the work schedule", "frmDEwkSc", &Session::gConnProd, &note, [&] { refusedByName("frmDEwkSc"); },
       goneByName("frmDEwkSc")},
      {"the quick-find picker", "frmPrtSQ", &Session::gConnMaster, &note,
       [&] {
         queries::frmPrtSQ pick;
         refusedDialog(pick);
       },
       [] { return QString(); }},
      {"the invoice numbers", "frmAcPyNSet", &Session::gConnStmt, &note,
       [&] {
         finance::invoices::frmAcPyNSet numbers{QString()};
         refusedDialog(numbers);
       },
       [] { return QString(); }},
      {"the quick account picker", "frmAccFgClassSel", &Session::gConnAcct, &note,
       [&] {
         accounts::frmAccFgClassSel pick;
         refusedDialog(pick);
       },
       [] { return QString(); }},
      {"the diary", "frmDateNote", &Session::gConnOther, &note, [&] { refusedByName("frmDateNote"); },
       goneByName("frmDateNote")},
      {"the cheque slips to print", "frmFBillPr", &Session::gConnStmt, &note, [&] { refusedByName("frmFBillPr"); },
       goneByName("frmFBillPr")},
      {"the cheques not yet cashed", "frmMainNRck", &Session::gConnStmt, &note, [&] { refusedByName("frmMainNRck"); },
       goneByName("frmMainNRck")},
      {"the notice board", "frmMainPro", &Session::gConnOther, &note, [&] { refusedByName("frmMainPro"); },
       goneByName("frmMainPro")},
      {"the stock statistics", "frmPRT_Us", &Session::gConnMaster, &note, [&] { refusedByName("frmPRT_Us"); },
       goneByName("frmPRT_Us")},
      {"the cost analysis from the menu", "frmPrt_Ms", &Session::gConnProd, &note, [&] { refusedByName("frmPrt_Ms"); },
       goneByName("frmPrt_Ms")},
      {"the cost analysis of a product", "frmPrt_Ms", &Session::gConnMaster, &note,
       [&] {
         auto* analysis = static_cast<costing::frmPrt_Ms*>(loadWindow(QStringLiteral("frmPrt_Ms")));
         analysis->showProduct(1, QStringLiteral("P1"), QStringLiteral("產品一"));
         if (!platform::openingFailed(*analysis) || !analysis->testAttribute(Qt::WA_DontShowOnScreen))
           ADD_FAILURE() << "the analysis opened";
       },
       goneByName("frmPrt_Ms")},
  };
  // The other document windows whose lines are edited as the delivery note's are.
  for (const char* name : {"frmDQuote", "frmDCusOrder", "frmDDRtn", "frmDBRtn", "frmDIMP", "frmDIRtn", "frmDCmp",
                           "frmDEntDvr", "frmDEntImp", "frmDEwk", "frmDFmPrt", "frmDGPrt", "frmDInStock"}) {
    records::RecordWindow* const document = newDocument(name);
    rows.push_back({"a code typed into a line", name, &Session::gConnMaster, document, typeCode(document, 1, false),
                    codeRefused(document)});
  }
  QStringList reached;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    row.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(row.window));
    prompter->clear();
    {
      test::HeldFile held(row.file, 20);
      ASSERT_TRUE(held.held());
      try {
        const ganu::test::ClosingModals closing;
        row.press();
        QApplication::processEvents();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the window: " << e.what();
      }
    }
    QStringList said;
    for (const platform::ScriptedPrompter::Shown& box : prompter->shown) said << box.title + QLatin1Char(':') + box.text;
    ASSERT_EQ(prompter->shown.size(), 1u) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(prompter->last().title.toStdString(), "資料庫使用中");
    EXPECT_EQ(prompter->last().text, db::busyText()) << prompter->last().text.toStdString();
    const QString problem = row.afterwards();
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    reached << QString::fromUtf8(row.reached);
  }
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmDDvr frmDBuy frmDDvr frmDDvr frmDDvr frmDDvr frmDExQu frmDExOrder frmDExMk frmAccFAss frmAccCkKey "
            "frmDDvr frmDDvr frmCus frmCus frmCuFac frmPRT frmAccCkKey frmFBill frmBankTr frmCus frmCuFac frmStuf frmComp "
            "frmAccCkKey frmFBill frmFBkPR frmDIMPFind frmPhrase frmPRTList frmPRTInSize2 frmProList "
            "frmDDvrOd frmDQuoteCD "
            "frmPRTListHs frmAcPyNDvr "
            "frmCusMail frmDBuyDcImp frmDEntImpToDvr frmDEntIFromWk frmDEntIFromED frmDImpFromDc frmDIRtnIm "
            "frmDDvrFromEw frmPRTNoQsp frmCusPLabPr frmFCkNew frmAccFACa frmAccFAsMr frmFCkMb frmAttDate frmAttDate "
            "frmCusTrad "
            "frmPromulgate frmUserRec frmDateStock frmFBillBkSel frmCusMailE frmFindSet frmPRTNoQspToEd frmExchangeRate "
            "frmFBillCk frmSet2 frmDEwkSc frmPrtSQ frmAcPyNSet frmAccFgClassSel frmDateNote frmFBillPr frmMainNRck "
            "frmMainPro frmPRT_Us frmPrt_Ms frmPrt_Ms frmDQuote frmDCusOrder frmDDRtn frmDBRtn frmDIMP frmDIRtn frmDCmp "
            "frmDEntDvr frmDEntImp frmDEwk frmDFmPrt frmDGPrt frmDInStock");
}

// The statements the session's connection to a file starts while this lives, each with the number of boxes shown
// before it. A statement on a file held elsewhere waits for it: a command that meets the file starts the statement
// that fails, says so, and starts no other.
class StatementsOnAFile {
 public:
  StatementsOnAFile(ConnectionMember file, const platform::ScriptedPrompter& prompter)
      : db_(openConnection(file).handle()), prompter_(prompter) {
    sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementsOnAFile::started, this);
  }
  ~StatementsOnAFile() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }
  StatementsOnAFile(const StatementsOnAFile&) = delete;
  StatementsOnAFile& operator=(const StatementsOnAFile&) = delete;

  int count() const { return int(started_.size()); }
  // Those started once `boxes` boxes had shown.
  QStringList afterBoxes(size_t boxes) const {
    QStringList after;
    for (const auto& [shown, sql] : started_)
      if (shown >= boxes) after << sql;
    return after;
  }

 private:
  static int started(unsigned, void* context, void*, void* sql) {
    auto* self = static_cast<StatementsOnAFile*>(context);
    self->started_.emplace_back(self->prompter_.shown.size(), QString::fromUtf8(static_cast<const char*>(sql)));
    return 0;
  }
  sqlite3* db_;
  const platform::ScriptedPrompter& prompter_;
  std::vector<std::pair<size_t, QString>> started_;
};

// The texts of a list's cells, row by row.
QStringList cellsOf(const grid::FlexGrid& g) {
  QStringList cells{QString::number(g.Rows()) + QStringLiteral(" rows")};
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) cells << g.TextMatrix(r, c);
  return cells;
}

// 加工流程項目 while another workstation holds the production file: 新增, and the 取消 that only empties the fields
// (no item stored), read nothing, so they go to their mode without a box and leave the list as it was; any other
// command that reads the file waits for it once, says so in the one busy box and returns, reading nothing more after
// the box, in the mode it began in.
TEST_F(HandlersWhileAFileIsHeldTest, AProcessItemCommandWaitsForAHeldFileOnceAndNewAndCancelReadNothing) {
  using records::RecordMode;
  namespace keys = records::keys;
  using Window = processes::frmProItem;
  const auto key = [](const QString& k) { return [k](Window& w) { w.RunToolbarKey(k); }; };
  const auto nothing = [](Window&) {};
  const auto typeNew = [](Window& w) {
    w.RunToolbarKey(keys::New);
    w.Pro_txt[0]->setText(QStringLiteral("Y9"));
    w.Pro_txt[1]->setText(QStringLiteral("車床"));
  };
  const auto typeEdit = [](Window& w) {
    w.RunToolbarKey(keys::Edit);
    w.Pro_txt[1]->setText(QStringLiteral("銑床"));
  };
  const auto printConfirmed = [](Window& w) {
    records::PrintOptionsDialog before =
        records::setPrintOptionsDialog([](const records::PrintRequest&) { return true; });
    w.RunToolbarKey(keys::Print);
    records::setPrintOptionsDialog(std::move(before));
  };
  const auto onFirstListRow = [](Window& w) { w.fa->select(1, Window::ColNumber); };
  const auto clickList = [](Window& w) { w.fa->onClick(); };
  struct Row {
    const char* command;
    bool itemsStored;                     // two; otherwise none
    std::function<void(Window&)> before;  // while the file is free
    std::function<void(Window&)> press;   // while it is held
    bool reads;                           // whether the command meets the file
    RecordMode mode;                      // afterwards
  };
  const Row rows[] = {
      {"新增", true, nothing, key(keys::New), false, RecordMode::Adding},
      {"取消 of a new item, none stored", false, typeNew, key(keys::Cancel), false, RecordMode::Browse},
      {"取消 of a new item", true, typeNew, key(keys::Cancel), true, RecordMode::Adding},
      {"取消 of an edit", true, typeEdit, key(keys::Cancel), true, RecordMode::Editing},
      {"存檔 of a new item", true, typeNew, key(keys::Save), true, RecordMode::Adding},
      {"存檔 of an edit", true, typeEdit, key(keys::Save), true, RecordMode::Editing},
      {"修改", true, nothing, key(keys::Edit), true, RecordMode::Browse},
      {"刪除", true, nothing, key(keys::Delete), true, RecordMode::Browse},
      {"上筆", true, nothing, key(keys::Previous), true, RecordMode::Browse},
      {"列印", true, nothing, printConfirmed, true, RecordMode::Browse},
      {"a click in the list", true, onFirstListRow, clickList, true, RecordMode::Browse},
      {"a click in the list while adding", true,
       [&](Window& w) {
         w.RunToolbarKey(keys::New);
         onFirstListRow(w);
       },
       clickList, true, RecordMode::Adding},
  };
  const auto isBusyBox = [](const platform::ScriptedPrompter::Shown& box) {
    return box.title == QStringLiteral("資料庫使用中");
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    session.gConnProd->execute(QStringLiteral("DELETE FROM 加工項目"));
    Window w;
    if (row.itemsStored) test::storeTwoRecords(w, QStringLiteral("Y"));
    w.show();
    row.before(w);
    const QStringList listBefore = cellsOf(*w.fa);
    prompter->clear();
    prompter->queue(platform::Answer::Yes);  // 刪除's question, should it come before the read
    {
      test::HeldFile held(w.parameters().database, 20);
      ASSERT_TRUE(held.held());
      const StatementsOnAFile statements(w.parameters().database, *prompter);
      try {
        row.press(w);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the window: " << e.what();
      }
      QStringList said;
      for (const platform::ScriptedPrompter::Shown& box : prompter->shown) said << box.title + QLatin1Char(':') + box.text;
      if (row.reads) {
        const auto busy = std::find_if(prompter->shown.begin(), prompter->shown.end(), isBusyBox);
        ASSERT_NE(busy, prompter->shown.end()) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(std::count_if(prompter->shown.begin(), prompter->shown.end(), isBusyBox), 1)
            << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_GT(statements.count(), 0);
        const QStringList after = statements.afterBoxes(size_t(busy - prompter->shown.begin()) + 1);
        EXPECT_TRUE(after.isEmpty()) << "read after the box: " << after.join(QStringLiteral("; ")).toStdString();
      } else {
        EXPECT_TRUE(prompter->shown.empty()) << said.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(statements.count(), 0) << statements.afterBoxes(0).join(QStringLiteral("; ")).toStdString();
      }
    }
    EXPECT_EQ(w.mode(), row.mode);
    if (!row.reads) {
      for (const QLineEdit* box : w.Pro_txt) EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
      EXPECT_TRUE(w.Remarks->toPlainText().isEmpty());
      EXPECT_EQ(cellsOf(*w.fa), listBefore);
    }
    prompter->answers.clear();
  }
}

}  // namespace
}  // namespace ganu::shell
