// Every command button of every document window, pressed: the push and tool buttons of the form's pages and totals,
// in browse mode on a stored document and in edit mode. Each one does what it is there for: it opens its dialog or
// window, asks its question, refuses with its text, or changes what the window shows; none does nothing.
#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <set>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Session.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/Windows.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/Windows.h"
#include "ganu/export/orders/Windows.h"
#include "ganu/export/quotations/Windows.h"
#include "ganu/master/partners/Windows.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/master/product/Windows.h"
#include "ganu/master/staff/Windows.h"
#include "ganu/master/companies/Windows.h"
#include "ganu/print/options/Windows.h"
#include "ganu/print/queries/Windows.h"
#include "ganu/print/staging/Windows.h"
#include "ganu/production/manufacturing/OrderConversion.h"
#include "ganu/production/workorders/Windows.h"
#include "ganu/production/schedule/Windows.h"
#include "ganu/master/costing/Windows.h"
#include "ganu/purchase/orders/Windows.h"
#include "ganu/purchase/outsourcing/Windows.h"
#include "ganu/purchase/receipts/Windows.h"
#include "ganu/purchase/requisitions/Windows.h"
#include "ganu/purchase/returns/Windows.h"
#include "ganu/records/RecordToolbar.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/Windows.h"
#include "ganu/sales/orders/Windows.h"
#include "ganu/sales/quotations/Windows.h"
#include "ganu/sales/returns/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RecordingShortageDialog.h"

namespace ganu::documents::test {
namespace {

using platform::Answer;
using records::RecordMode;
namespace keys = records::keys;

// What pressing a button did: the windows it showed (dialogs are closed again at once), the boxes it asked or
// said, the shortage analysis it ran, and the boxes of the window whose text it changed.
class PressWatcher : public QObject {
 public:
  explicit PressWatcher(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~PressWatcher() override { qApp->removeEventFilter(this); }
  QStringList shown;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w == window_ || w->inherits("QToolTip") || w->inherits("QTipLabel")) return false;
    shown << (w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName());
    QPointer<QWidget> guarded(w);
    QTimer::singleShot(0, [guarded] {
      if (!guarded) return;
      if (auto* d = qobject_cast<QDialog*>(guarded.data()))
        d->reject();
      else
        guarded->close();
    });
    return false;
  }

 private:
  QWidget* window_;
};

// The buttons a user can press: the push and tool buttons of the form (not the toolbar's, not the tabs' or the
// grid's own), enabled and not hidden on their page.
std::vector<QAbstractButton*> offeredButtons(QWidget* window) {
  std::vector<QAbstractButton*> buttons;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
    bool offered = b->isEnabled();
    for (QWidget* p = b; offered && p && p != window; p = p->parentWidget()) {
      if (qobject_cast<records::RecordToolbar*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<grid::FlexGrid*>(p) ||
          (p != b && qobject_cast<QAbstractButton*>(p)))
        offered = false;
      else if (p->parentWidget() && qobject_cast<QStackedWidget*>(p->parentWidget()))
        break;  // a tab page: hidden while another page is in front
      else if (p->isHidden())
        offered = false;
    }
    if (offered) buttons.push_back(b);
  }
  return buttons;
}

class CommandButtonsTest : public ganu::test::DocumentTest {
 protected:
  CommandButtonsTest() : shortage_(std::make_shared<ganu::test::RecordingShortageDialog>()) {
    dialogs::registerWindows();
    print::registerWindows();
    picker::registerWindows();
    queries::registerWindows();
    print::staging::registerWindows();
    companies::registerWindows();
    staff::registerWindows();
    partners::registerWindows();
    product::registerWindows();
    documents::registerWindows();
    sales::delivery::registerWindows();
    sales::orders::registerWindows();
    sales::quotations::registerWindows();
    sales::returns::registerWindows();
    sales::conversions::registerWindows();
    purchase::requisitions::registerWindows();
    purchase::receipts::registerWindows();
    purchase::outsourcing::registerWindows();
    purchase::returns::registerWindows();
    purchase::orders::registerWindows();
    production::workorders::registerWindows();
    production::manufacturing::registerOrderConversion();
    exporting::orders::registerOrderWindows();
    exporting::quotations::registerQuotationWindows();
    scope_ = std::make_unique<ShortageDialogScope>(shortage_);
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    for (const char* code : {"A", "B"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES ('P1', '甲公司')"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('P1', '甲公司')"));
  }

  // Inserts a row of `values` into `table`, leaving out the columns the table lacks.
  static void insertKnown(db::Connection& c, const QString& table, const std::vector<std::pair<const char*, QVariant>>& values) {
    const db::Recordset columns = c.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList names;
    db::Params params;
    for (const auto& [name, value] : values) {
      const QString column = QString::fromUtf8(name);
      for (int r = 0; r < columns.rowCount(); ++r)
        if (columns.value(r, 0).toString() == column) {
          names << db::quoteId(column);
          params.push_back(value);
        }
    }
    c.execute(QStringLiteral("INSERT INTO ") + db::quoteId(table) + QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                  QStringLiteral(") VALUES (") + QStringList(int(names.size()), QStringLiteral("?")).join(QStringLiteral(", ")) +
                  QStringLiteral(")"),
              params);
  }

  static QVariant text(const char* t) { return QString::fromUtf8(t); }
  // A stored document D1 of partner P1 with the lines A and B, in the window's own tables.
  void storeDocument(DocumentWindow& w) {
    w.ensureFormBuilt();
    db::Connection& header = openConnection(w.parameters().database);
    insertKnown(header, w.parameters().headerTable,
                {{"編號", text("D1")}, {"廠商編號", text("P1")}, {"廠商名稱", text("甲公司")}, {"日期", 20240110},
                 {"對帳單號", text("未入帳")}, {"匯率", text("1")}, {"幣別", text("NT$")}, {"稅金種類", 2}, {"折扣率", 100},
                 {"合計", 30}, {"總計", 30}, {"Nu", 0}});
    int item = 0;
    for (const char* code : {"A", "B"})
      insertKnown(header, w.parameters().detailTables.front(),
                  {{"編號", text("D1")}, {"項次", ++item}, {"品號", text(code)}, {"品名", QString(QString::fromUtf8(code) + QStringLiteral("名"))},
                   {"數量", 1}, {"單位", text("個")}, {"單價", 10 * item}, {"小計", 10 * item}});
  }

  // What pressing `button` did, as one text: the first window shown, else the first box, else the shortage
  // analysis, else the first box of the window whose text changed; "nothing" when none of these happened.
  QString press(DocumentWindow& w, QAbstractButton* button) {
    std::map<QLineEdit*, QString> before;
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) before[box] = box->text();
    const bool noteBefore = w.noteBoxExpanded();
    const int analysesBefore = shortage_->shown;
    prompter->clear();
    prompter->answers.assign(8, Answer::Cancel);
    PressWatcher watcher(&w);
    button->click();
    QApplication::processEvents();
    prompter->answers.clear();
    if (!watcher.shown.isEmpty()) return QStringLiteral("window ") + watcher.shown.join(QStringLiteral(", "));
    if (!prompter->shown.empty()) return QStringLiteral("box ") + prompter->shown.front().text;
    if (shortage_->shown != analysesBefore) return QStringLiteral("analysis ") + shortage_->kind;
    if (w.noteBoxExpanded() != noteBefore) return QStringLiteral("note box");
    QStringList changed;
    for (const auto& [box, text] : before)
      if (box->text() != text) changed << box->objectName();
    changed.sort();
    if (!changed.isEmpty()) return QStringLiteral("changes ") + changed.join(QLatin1Char(' '));
    return QStringLiteral("nothing");
  }

  // Every offered button pressed in browse mode on D1, then in edit mode: "mode/button: what it did".
  QStringList pressEveryButton(const QString& windowName) {
    QStringList done;
    std::unique_ptr<QWidget> shown(windowFactory(windowName)());
    auto* w = qobject_cast<DocumentWindow*>(shown.get());
    if (!w) return {QStringLiteral("no document window")};
    w->addProductsDialog = [](QWidget*) {};
    storeDocument(*w);
    w->show();
    if (!w->goToRecord(QStringLiteral("D1"))) return {QStringLiteral("D1 not shown")};
    for (const char* mode : {"browse", "edit"}) {
      if (QString::fromUtf8(mode) == QStringLiteral("edit")) {
        w->RunToolbarKey(keys::Edit);
        if (w->mode() != RecordMode::Editing) return done << QStringLiteral("no edit mode");
      }
      for (QAbstractButton* b : offeredButtons(w)) {
        if (!b->isEnabled()) continue;  // a press before may have changed what is offered
        done << QString::fromUtf8(mode) + QLatin1Char('/') + b->objectName() + QStringLiteral(": ") + press(*w, b);
        if (w->mode() == RecordMode::Browse && QString::fromUtf8(mode) == QStringLiteral("edit")) w->RunToolbarKey(keys::Edit);
      }
    }
    prompter->answers.assign(4, Answer::Yes);
    w->RunToolbarKey(keys::Cancel);
    return done;
  }

  std::shared_ptr<ganu::test::RecordingShortageDialog> shortage_;
  std::unique_ptr<ShortageDialogScope> scope_;
};

// What a press of a button every document window has does: the pickers and the note box of the header, the
// discount rate's spinner; `partnerPicker` is the window's own partner picker.
QString commonEffect(const QString& button, const char* partnerPicker) {
  if (button.startsWith(QStringLiteral("Cmd_Date"))) return QStringLiteral("window frmDate");
  if (button.startsWith(QStringLiteral("Cmd_User"))) return QStringLiteral("window frmStufSel");
  if (button.startsWith(QStringLiteral("Cmd_Part"))) return QStringLiteral("window frmPark");
  if (button == QStringLiteral("Cmd_FacData")) return QStringLiteral("window ") + QString::fromUtf8(partnerPicker);
  if (button == QStringLiteral("Cmd_Down")) return QStringLiteral("note box");
  if (button.startsWith(QStringLiteral("UpDown1"))) return QStringLiteral("changes Txt9");  // the discount rate
  return {};
}

// A press did what was expected: the effect begins with the expected text; for "changes" the expected box is among
// those that changed.
bool matches(const QString& actual, const QString& expected) {
  if (!expected.startsWith(QStringLiteral("changes "))) return actual.startsWith(expected);
  return actual.startsWith(QStringLiteral("changes ")) && actual.split(QLatin1Char(' ')).contains(expected.mid(8));
}

struct WindowButtons {
  const char* window;
  const char* partnerPicker;
  // "mode/button" and what its press does, for the window's own commands; every one of them must be offered.
  std::vector<std::pair<const char*, const char*>> commands;
};

TEST_F(CommandButtonsTest, EveryCommandButtonOfEveryDocumentWindowDoesWhatItIsThereFor) {
  const WindowButtons windows[] = {
      {"frmDDvr", "frmCuCusSel",
       {{"browse/Command2", "analysis 出"},
        {"edit/Command1", "window frmDDvrOd"},
        {"edit/Command2", "analysis 出"},
        {"edit/Command3", "window frmDDvrFromEI"},
        {"edit/Command4", "window frmDDvrFromEw"}}},
      {"frmDCusOrder", "frmCuCusSel",
       {{"browse/Command1", "box 拋轉製令單"}, {"browse/Command2", "window frmDcDvr"}, {"browse/Command3", "analysis 訂"}}},
      {"frmDQuote", "frmCuCusSel",
       {{"browse/Command1", "window frmDQuoteCD"},
        {"browse/Command3", "analysis "},
        {"browse/Command4", "window frmDQuoteTP"},
        {"edit/Command4", "window frmDQuoteTP"}}},
      {"frmDDRtn", "frmCuCusSel", {{"edit/Command1", "window frmDDRtnDv"}}},
      {"frmDBRtn", "frmCuCusSel", {}},
      {"frmDBuy", "frmCuFacSel", {{"browse/Command2", "window frmDBuyDcImp"}, {"browse/Command3", "analysis 進"}}},
      {"frmDIMP", "frmCuFacSel",
       {{"browse/Command2", "analysis 進"}, {"edit/Command2", "analysis 進"}, {"edit/Command4", "window frmDImpFromDc"}}},
      {"frmDIRtn", "frmCuFacSel", {{"edit/Command1", "window frmDIRtnIm"}}},
      {"frmDCmp", "frmCuFacSel", {}},
      {"frmDEntDvr", "frmCuFacSel", {{"browse/Command2", "window frmDEntDvrDc"}, {"browse/Command3", "analysis 委"}}},
      {"frmDEntImp", "frmCuFacSel",
       {{"browse/Command2", "window frmDEntImpToDvr"},
        {"browse/Command3", "analysis 委"},
        {"edit/Command1", "window frmDEntIFromWk"},
        {"edit/Command4", "window frmDEntIFromED"}}},
      {"frmDEwk", "frmCuCusSel",
       {{"browse/Command1", "window frmDEwkEFc"}, {"browse/Command2", "window frmDEwkToEI"}, {"browse/Command3", "analysis 委"}}},
  };
  for (const WindowButtons& window : windows) {
    SCOPED_TRACE(window.window);
    std::map<QString, QString> expected;
    for (const auto& [button, effect] : window.commands) expected[QString::fromUtf8(button)] = QString::fromUtf8(effect);
    std::set<QString> pressed;
    for (const QString& done : pressEveryButton(QString::fromUtf8(window.window))) {
      const qsizetype colon = done.indexOf(QStringLiteral(": "));
      ASSERT_GT(colon, 0) << done.toStdString();
      const QString button = done.left(colon), effect = done.mid(colon + 2);
      pressed.insert(button);
      const auto own = expected.find(button);
      const QString wanted =
          own != expected.end() ? own->second : commonEffect(button.section(QLatin1Char('/'), 1), window.partnerPicker);
      EXPECT_FALSE(wanted.isEmpty()) << button.toStdString() << " is offered but is none of the window's commands";
      EXPECT_TRUE(matches(effect, wanted)) << button.toStdString() << ": " << effect.toStdString() << ", expected "
                                           << wanted.toStdString();
    }
    for (const auto& [button, effect] : expected) EXPECT_TRUE(pressed.count(button)) << button.toStdString() << " not offered";
  }
}

// The commands whose windows have joined the program: offered, and opening the program's own windows (the work
// order's schedule and completion statistics, the quotation's composition analysis). The invoice-number picker's
// window is not in the program yet: its button stays unusable.
TEST_F(CommandButtonsTest, TheCommandsOfWindowsInTheProgramAreOfferedAndOpenThem) {
  // The schedule's and the analysis' windows as the program registers them, for this test only.
  struct ProgramWindows {
    ProgramWindows() : composition(compositionWindow()) {
      production::schedule::registerWindows();
      costing::registerWindows();
    }
    ~ProgramWindows() {
      for (const char* name : {"frmDEwkSc", "frmDEwkScAsk", "frmDEwkAm", "frmPrt_Ms"})
        unregisterWindow(QString::fromUtf8(name));
      setCompositionWindow(composition);
    }
    std::shared_ptr<CompositionWindow> composition;
  } program;
  const struct {
    const char* window;
    std::vector<std::pair<const char*, const char*>> buttons;  // the button and what its press shows
  } windows[] = {
      {"frmDEwk", {{"Command4", "window frmDEwkSc"}, {"Command5", "window frmDEwkAm"}}},
      {"frmDQuote", {{"Command2", "window frmPrt_Ms"}}},
      {"frmDDvr", {{"Cmd_AcPyn", "not offered"}}},
  };
  for (const auto& window : windows) {
    SCOPED_TRACE(window.window);
    std::unique_ptr<DocumentWindow> w(qobject_cast<DocumentWindow*>(windowFactory(QString::fromUtf8(window.window))()));
    ASSERT_NE(w, nullptr);
    storeDocument(*w);
    w->show();
    ASSERT_TRUE(w->goToRecord(QStringLiteral("D1")));
    for (const auto& [button, effect] : window.buttons) {
      auto* b = w->findChild<QAbstractButton*>(QString::fromUtf8(button));
      ASSERT_NE(b, nullptr) << button;
      const std::vector<QAbstractButton*> offered = offeredButtons(w.get());
      const bool isOffered = std::find(offered.begin(), offered.end(), b) != offered.end();
      EXPECT_EQ(isOffered ? press(*w, b) : QStringLiteral("not offered"), QString::fromUtf8(effect)) << button;
    }
  }
}

// A window deleted by code while a cell of its lines is being typed in (no close, so no question ends the edit first):
// the cell editor closes as the grid goes and calls back into nothing of the window.
TEST_F(CommandButtonsTest, AWindowDeletedWhileACellIsBeingTypedInGoesQuietly) {
  for (const char* name : {"frmDDvr", "frmDCusOrder", "frmDQuote", "frmDDRtn", "frmDBuy", "frmDIMP", "frmDIRtn",
                           "frmDCmp", "frmDEntDvr", "frmDEntImp", "frmDEwk"}) {
    SCOPED_TRACE(name);
    auto* w = qobject_cast<DocumentWindow*>(windowFactory(QString::fromUtf8(name))());
    ASSERT_NE(w, nullptr);
    storeDocument(*w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_TRUE(w->goToRecord(QStringLiteral("D1")));
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    auto* grid = w->findChild<grid::FlexGrid*>(QStringLiteral("fa"));
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->select(1, 1);
    ASSERT_TRUE(grid->EditCell());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("B"));
    delete w;
    QApplication::processEvents();
  }
}

// The commands that open windows of parts of the program that may not be there: unusable while their window is
// missing, and opening it once it is there.
TEST_F(CommandButtonsTest, ACommandWhoseWindowIsMissingIsUnusableAndOpensItOnceItIsThere) {
  struct Composition : CompositionWindow {
    void show(int, const QString& code, const QString&) override { shown << code; }
    QStringList shown;
  };
  const auto offered = [](DocumentWindow& w, const char* name) {
    auto* b = w.findChild<QAbstractButton*>(QString::fromUtf8(name));
    const std::vector<QAbstractButton*> buttons = offeredButtons(&w);
    return b && std::find(buttons.begin(), buttons.end(), b) != buttons.end();
  };
  const auto openOn = [this](const char* name) {
    auto* w = qobject_cast<DocumentWindow*>(windowFactory(QString::fromUtf8(name))());
    storeDocument(*w);
    w->show();
    return std::unique_ptr<DocumentWindow>(w);
  };
  // The quotation's composition analysis.
  {
    std::unique_ptr<DocumentWindow> w = openOn("frmDQuote");
    EXPECT_FALSE(offered(*w, "Command2"));
    auto composition = std::make_shared<Composition>();
    CompositionWindowScope scope(composition);
    w->ShowModeState();
    ASSERT_TRUE(offered(*w, "Command2"));
    w->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
    EXPECT_EQ(composition->shown, QStringList{QStringLiteral("A")});
  }
  // The delivery note's invoice-number picker, in every mode.
  {
    std::unique_ptr<DocumentWindow> w = openOn("frmDDvr");
    EXPECT_FALSE(offered(*w, "Cmd_AcPyn"));
    DocumentDialogs dialogs = documentDialogs();
    int picks = 0;
    dialogs.pickInvoiceNumber = [&](QWidget*) {
      ++picks;
      return std::optional<QString>(QStringLiteral("AB12345678"));
    };
    const DocumentDialogs before = setDocumentDialogs(dialogs);
    w->ShowModeState();
    EXPECT_TRUE(offered(*w, "Cmd_AcPyn"));
    w->RunToolbarKey(keys::Edit);
    ASSERT_TRUE(offered(*w, "Cmd_AcPyn"));
    w->findChild<QAbstractButton*>(QStringLiteral("Cmd_AcPyn"))->click();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Txt16"))->text(), "AB12345678");
    prompter->answers.assign(2, Answer::Yes);
    w->RunToolbarKey(keys::Cancel);
    setDocumentDialogs(before);
  }
  // The work order's schedule and completion statistics.
  {
    std::unique_ptr<DocumentWindow> w = openOn("frmDEwk");
    EXPECT_FALSE(offered(*w, "Command4"));
    EXPECT_FALSE(offered(*w, "Command5"));
    for (const char* name : {"frmDEwkSc", "frmDEwkAm"})
      registerWindow(QString::fromUtf8(name), [name] {
        auto* stand = new QWidget;
        stand->setObjectName(QString::fromUtf8(name));
        return stand;
      });
    w->ShowModeState();
    for (const auto& [button, window] : {std::pair{"Command4", "window frmDEwkSc"}, std::pair{"Command5", "window frmDEwkAm"}}) {
      ASSERT_TRUE(offered(*w, button)) << button;
      EXPECT_EQ(press(*w, w->findChild<QAbstractButton*>(QString::fromUtf8(button))), window);
    }
    unregisterWindow(QStringLiteral("frmDEwkSc"));
    unregisterWindow(QStringLiteral("frmDEwkAm"));
  }
}

// A partner code typed in a new document and left by Tab or by a click on another box, or saved straight from its
// box, is looked up as Enter looks it up: the partner's name, information label and discount rate, so that the save
// stores that partner. Every document window with a partner code box, customer or supplier.
TEST_F(CommandButtonsTest, APartnerCodeLeftWithoutEnterIsLookedUpInEveryDocumentWindow) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 客戶 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES ('P2', '乙客戶', '王二', '03-5678', '新竹市', 90)"));
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 廠商 (編號, 名稱, 連絡人, 連絡電話, 公司地址, 折扣率) VALUES ('P2', '乙廠商', '李三', '04-2222', '台中市', 85)"));
  const struct {
    const char* window;
    const char* name;   // the partner's name as its own table holds it
    const char* label;  // the information label
    const char* rate;   // the discount rate box's text; "" for a window without one
  } customer{"", "乙客戶", "王二 03-5678 新竹市", "90"}, supplier{"", "乙廠商", "李三 04-2222 台中市", "85"};
  const auto of = [](const char* window, auto partner, bool rate = true) {
    partner.window = window;
    if (!rate) partner.rate = "";
    return partner;
  };
  const decltype(customer) windows[] = {
      of("frmDDvr", customer),    of("frmDCusOrder", customer), of("frmDQuote", customer),
      of("frmDDRtn", customer),   of("frmDBRtn", customer),     of("frmDEwk", customer),
      of("frmDBuy", supplier),    of("frmDIMP", supplier),      of("frmDIRtn", supplier),
      of("frmDEntDvr", supplier), of("frmDEntImp", supplier),
      of("frmDExOrder", customer, false), of("frmDExMk", customer, false), of("frmDExQu", customer, false),
  };
  enum class Leave { Tab, Click, SaveFromBox };
  // One new document of `window`: P2 typed in the code box, left as `leave` says, and saved.
  const auto typeLeaveAndSave = [this](const auto& window, Leave leave) {
    std::unique_ptr<DocumentWindow> w(qobject_cast<DocumentWindow*>(windowFactory(QString::fromUtf8(window.window))()));
    ASSERT_NE(w, nullptr);
    w->addProductsDialog = [](QWidget*) {};
    w->ensureFormBuilt();
    db::Connection& file = openConnection(w->parameters().database);
    file.execute(QStringLiteral("DELETE FROM ") + db::quoteId(w->parameters().headerTable));
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    auto* number = w->findChild<QLineEdit*>(QStringLiteral("Txt0"));
    auto* code = w->findChild<QLineEdit*>(QStringLiteral("Txt1"));
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("Txt2"));
    auto* rate = w->findChild<QLineEdit*>(QStringLiteral("Txt9"));
    ASSERT_TRUE(number && code && name && (rate || !*window.rate));
    if (number->text().isEmpty()) number->setText(QStringLiteral("N1"));
    const QString documentNumber = number->text();
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("P2"));
    if (leave == Leave::Tab) QTest::keyClick(code, Qt::Key_Tab);
    if (leave == Leave::Click) QTest::mouseClick(w->findChild<QLineEdit*>(QStringLiteral("Txt4")), Qt::LeftButton);
    if (leave != Leave::SaveFromBox) {
      EXPECT_NE(QApplication::focusWidget(), code);
      EXPECT_EQ(name->text(), QString::fromUtf8(window.name));
      EXPECT_EQ(w->Lab_Imp->text(), QString::fromUtf8(window.label));
      if (*window.rate) {
        EXPECT_EQ(rate->text(), QString::fromUtf8(window.rate));
      }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    const db::Recordset stored = file.query(QStringLiteral("SELECT * FROM ") + db::quoteId(w->parameters().headerTable) +
                                                QStringLiteral(" WHERE 編號 = ?"),
                                            {documentNumber});
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.value(0, QStringLiteral("廠商編號")).toString(), "P2");
    EXPECT_EQ(stored.value(0, QStringLiteral("廠商名稱")).toString(), QString::fromUtf8(window.name));
    if (*window.rate) {
      EXPECT_EQ(stored.value(0, QStringLiteral("折扣率")).toDouble(), QString::fromUtf8(window.rate).toDouble());
    }
  };
  for (const auto& window : windows)
    for (const Leave leave : {Leave::Tab, Leave::Click, Leave::SaveFromBox}) {
      SCOPED_TRACE(std::string(window.window) + (leave == Leave::Tab ? " Tab" : leave == Leave::Click ? " click" : " save"));
      typeLeaveAndSave(window, leave);
    }

  // A code left untyped is not looked up again: an edit keeps the stored document's discount rate, though the
  // customer's has changed since.
  session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 折扣率 = 80 WHERE 編號 = 'P1'"));
  std::unique_ptr<DocumentWindow> w(qobject_cast<DocumentWindow*>(windowFactory(QStringLiteral("frmDDvr"))()));
  storeDocument(*w);
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  ASSERT_TRUE(w->goToRecord(QStringLiteral("D1")));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  auto* code = w->findChild<QLineEdit*>(QStringLiteral("Txt1"));
  code->setFocus();
  QTest::keyClick(code, Qt::Key_Tab);
  EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Txt9"))->text(), "100");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 廠商名稱, 折扣率 FROM 出貨單 WHERE 編號 = 'D1'"), "甲公司 100");
}

}  // namespace
}  // namespace ganu::documents::test
