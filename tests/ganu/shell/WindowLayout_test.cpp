// Every window built so far, opened offscreen in the program's font: no caption or label needs more room than
// its control gives it, and no window lies outside its screen.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>

#include "platform/services/Twips.h"
#include "ganu/dialogs/frmDate.h"
#include "ganu/dialogs/frmKeyNum.h"
#include "ganu/dialogs/frmPhrase.h"
#include "ganu/dialogs/frmPhrase2.h"
#include "ganu/dialogs/frmPhraseAdd.h"
#include "ganu/dialogs/frmPhraseAdd2.h"
#include "ganu/dialogs/frmPicVew.h"
#include "ganu/dialogs/frmPicVew2.h"
#include "ganu/dialogs/frmPicVewP.h"
#include "ganu/dialogs/frmToExcel.h"
#include "ganu/master/companies/frmComp.h"
#include "ganu/master/companies/frmCompSET.h"
#include "ganu/master/staff/frmPark.h"
#include "ganu/master/staff/frmStuf.h"
#include "ganu/master/staff/frmStufSET.h"
#include "ganu/master/staff/frmStufSel.h"
#include "ganu/master/staff/frmTargets.h"
#include "ganu/master/partners/frmCusMail.h"
#include "ganu/master/partners/frmCusMailE.h"
#include "ganu/master/partners/frmCusTrad.h"
#include "ganu/analysis/frmImDvSm.h"
#include "ganu/analysis/frmTradDF.h"
#include "ganu/analysis/frmTradDI.h"
#include "ganu/analysis/frmTradHs.h"
#include "ganu/master/partners/frmPartner.h"
#include "ganu/master/partners/frmPartnerSET.h"
#include "ganu/master/partners/frmPartnerSel.h"
#include "ganu/shell/frmDaly.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/shell/frmMain.h"
#include "ganu/shell/frmMainPro.h"
#include "ganu/shell/frmPassWord.h"
#include "ganu/shell/frmPassWordF.h"
#include "ganu/shell/frmPromulgate.h"
#include "ganu/shell/RptPassWord.h"
#include "ganu/master/picker/frmPRTList.h"
#include "ganu/master/picker/frmPRTListHs.h"
#include "ganu/print/options/frmPrintSel.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmCusPLabPr.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmFindSet.h"
#include "ganu/print/queries/frmPRTFind.h"
#include "ganu/print/queries/frmPrintSelQ2.h"
#include "ganu/print/queries/frmPrtLabPr.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "ganu/print/staging/frmFBillPrSet.h"
#include "ganu/print/staging/frmFPrSetPrt.h"
#include "ganu/print/staging/frmFPrSetPrt2.h"
#include "ganu/print/staging/frmFPrSetPrt3.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/documents/frmDDPsAm.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/delivery/LineChoosers.h"
#include "ganu/sales/delivery/frmDDvrNoQ.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "ganu/export/orders/OrderKinds.h"
#include "ganu/export/orders/frmDExOrderCMk.h"
#include "ganu/export/orders/frmDExOrderCMkASK.h"
#include "ganu/sales/orders/frmDCusOrder_SET.h"
#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/orders/frmDBuyDcImp.h"
#include "ganu/purchase/orders/frmDBuy_SET.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "ganu/sales/quotations/frmDQuoteTP.h"
#include "ganu/sales/quotations/frmDQuote_SET.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/export/quotations/frmDExQuCOd.h"
#include "ganu/export/quotations/frmDExQuImp.h"
#include "ganu/export/quotations/frmDExQu_SET.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/purchase/outsourcing/frmDEntDvrDc.h"
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"
#include "ganu/purchase/outsourcing/frmDEntIFromED.h"
#include "ganu/purchase/outsourcing/frmDEntIFromWk.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "ganu/purchase/outsourcing/frmDEntImpDelEd.h"
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/production/manufacturing/frmMarkg.h"
#include "ganu/production/manufacturing/frmMks.h"
#include "ganu/production/manufacturing/frmMksSET.h"
#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDFmPrt_SET.h"
#include "ganu/production/notes/NoteLineRules.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/production/notes/frmDInStock.h"
#include "ganu/production/notes/frmDInStock_SET.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "ganu/stock/frmDBad.h"
#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/admin/maintenance/frmBackUpMdb.h"
#include "ganu/admin/maintenance/frmCMdb.h"
#include "ganu/admin/maintenance/frmDelAllMdb.h"
#include "ganu/admin/maintenance/frmGetBMdb.h"
#include "ganu/admin/maintenance/frmMailFile.h"
#include "ganu/admin/maintenance/frmSET_DelMdb.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/accounting/vouchers/frmAccCkKey.h"
#include "ganu/accounting/vouchers/frmAccCkKeySET.h"
#include "ganu/finance/banks/frmAccSQ.h"
#include "ganu/accounting/books/frmAccALK.h"
#include "ganu/accounting/books/frmAccALKm.h"
#include "ganu/accounting/books/frmAccCash.h"
#include "ganu/accounting/books/frmAccDateWk.h"
#include "ganu/accounting/books/frmAccFs.h"
#include "ganu/accounting/books/frmAccFsg.h"
#include "ganu/accounting/books/frmAccTm.h"
#include "ganu/accounting/assets/frmAccFACa.h"
#include "ganu/accounting/assets/frmAccFAsMr.h"
#include "ganu/accounting/assets/frmAccFAss.h"
#include "ganu/accounting/assets/frmAccFAssSET.h"
#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/finance/banks/frmBankTrSet.h"
#include "ganu/admin/settings/frmDateNote.h"
#include "ganu/admin/settings/frmDateNoteTxt.h"
#include "ganu/admin/settings/frmExchangeRate.h"
#include "ganu/admin/settings/frmSET.h"
#include "ganu/admin/settings/frmSet2.h"
#include "ganu/admin/settings/frmSetIO.h"
#include "ganu/finance/cashbook/frmAcDay.h"
#include "ganu/finance/cashbook/frmAcDayPR.h"
#include "ganu/finance/statements/frmFCkNew.h"
#include "ganu/finance/statements/frmFCkRacDNu.h"
#include "ganu/finance/statements/frmFCkRacSk.h"
#include "ganu/finance/statements/frmFCkRac.h"
#include "ganu/finance/banks/frmFBEx.h"
#include "ganu/finance/banks/frmFBkPR.h"
#include "ganu/hr/payroll/BracketWindows.h"
#include "ganu/hr/payroll/frmSalary.h"
#include "ganu/hr/payroll/frmSalaryClass.h"
#include "ganu/hr/payroll/frmSalaryHset.h"
#include "ganu/hr/payroll/frmSalaryNew.h"
#include "ganu/finance/banks/frmFBkPRSet.h"
#include "ganu/hr/attendance/frmAttHDaySet.h"
#include "ganu/hr/attendance/frmAttendance.h"
#include "ganu/hr/attendance/frmAttendanceNew.h"
#include "ganu/hr/calendar/frmAttDate.h"
#include "ganu/hr/calendar/frmAttEdit.h"
#include "ganu/hr/calendar/frmAttpYear.h"
#include "ganu/finance/banks/frmBankName.h"
#include "ganu/finance/banks/frmBankNaNew.h"
#include "ganu/finance/banks/frmFBillBkSel.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/finance/invoices/frmAcPyNDvr.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "ganu/finance/cheques/frmFBill.h"
#include "ganu/finance/cheques/frmFBillCk.h"
#include "ganu/finance/writeoffs/frmFCkMb.h"
#include "ganu/finance/writeoffs/frmFPRSQ.h"
#include "ganu/finance/cheques/frmFBillPr.h"
#include "ganu/finance/cheques/frmFBillSet.h"
#include "ganu/finance/cheques/frmMainNRck.h"
#include "ganu/stock/frmDateStock.h"
#include "ganu/stock/frmPRTNoQsp.h"
#include "ganu/stock/frmPRTNoQspToEd.h"
#include "ganu/stock/frmPRT_Us.h"
#include "ganu/stock/frmStkv.h"
#include "ganu/stock/frmStkvSET.h"
#include "ganu/production/workorders/frmDEwkEFc.h"
#include "ganu/production/workorders/frmDEwkToEI.h"
#include "ganu/production/workorders/frmDEwk_SET.h"
#include "ganu/production/schedule/frmDEwkAm.h"
#include "ganu/production/schedule/frmDEwkSc.h"
#include "ganu/production/schedule/frmDEwkScAsk.h"
#include "ganu/sales/returns/ReturnSettingsDialog.h"
#include "ganu/sales/returns/ReturnKind.h"
#include "ganu/sales/returns/ReturnWindow.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/purchase/requisitions/frmDCmp_SET.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/receipts/frmDIMP_SET.h"
#include "ganu/purchase/receipts/frmDImpFromDc.h"
#include "ganu/sales/conversions/frmDDRtnDv.h"
#include "ganu/sales/conversions/frmDDvrFromEI.h"
#include "ganu/sales/conversions/frmDDvrFromEw.h"
#include "ganu/sales/conversions/frmDDvrOd.h"
#include "ganu/sales/conversions/frmDQuoteCD.h"
#include "ganu/sales/conversions/frmDcDvr.h"
#include "ganu/purchase/returns/frmDIRtn.h"
#include "ganu/purchase/returns/frmDIRtnIm.h"
#include "ganu/purchase/returns/frmDIRtn_SET.h"
#include "ganu/master/product/frmPRTInSize.h"
#include "ganu/master/product/frmPRTInSize2.h"
#include "ganu/master/product/frmPRTSET.h"
#include "ganu/master/product/frmPRT_Add.h"
#include "ganu/master/product/frmPRT_CostAm.h"
#include "ganu/master/product/frmProList.h"
#include "ganu/master/product/frmPrtInMkAsk.h"
#include "ganu/master/processes/frmProItem.h"
#include "ganu/master/costing/frmPrt_Ms.h"
#include "ganu/shell/frmReg.h"
#include "ganu/shell/frmUserRec.h"
#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/SeededData.h"
#include "tests/support/layout/LayoutCheck.h"

namespace ganu::shell {
namespace {

using ganu::test::clippedTexts;
using ganu::test::cutByTheirPage;
using ganu::test::outsideScreen;

// Every control of a window with a status bar that lies under that bar (a row of boxes hidden by it).
QStringList underStatusBar(const QWidget* window) {
  // Stays empty, meaning nothing to report, when the window has no status bar among its direct
  // children or the bar is hidden.
  QStringList found;
  const auto* bar = window->findChild<const QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
  // isVisibleTo(window) answers whether the bar would show once the window does, so a bar hidden
  // on purpose is told apart from one whose window is merely not on the screen yet.
  if (!bar || !bar->isVisibleTo(window)) return found;
  const QRect barRect = bar->geometry();
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // Controls on a tab page that is not current are not visible to the window and drop out here,
    // which is why callers turn a window through its tabs and check it again on each one. The
    // bar's own labels are left out because they belong inside it.
    if (!w->isVisibleTo(window) || w == bar || bar->isAncestorOf(w) || w->isAncestorOf(bar)) continue;
    // Only widgets that show something of their own count. Plain containers such as a tab widget
    // or a bare QWidget may stretch down behind the bar without hiding anything, and their
    // children are visited separately by this same loop.
    if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
          qobject_cast<const QGroupBox*>(w) || w->inherits("QComboBox") || w->inherits("QAbstractScrollArea")))
      continue;
    // A control parented straight to a scroll area is passed over, since the area itself goes
    // through this check. Controls inside the area's viewport have the viewport as their parent
    // and are still measured.
    if (w->parentWidget() && w->parentWidget()->inherits("QAbstractScrollArea")) continue;
    // A nested control's geometry is relative to its parent, so its corner is mapped into the
    // window's coordinates. The bar is a direct child, so its geometry is in those coordinates
    // already.
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    // QRect::bottom() is the last row inside the rectangle, so the message adds 1 to give the
    // edge. A box at top 560 with height 30 fills rows 560 to 589 and is reported as 560..590
    // against a bar from 580, while a box that ends on row 579 merely touches the bar and passes.
    if (r.intersects(barRect))
      found << QStringLiteral("%1/%2 lies under the status bar (%3..%4, bar from %5)")
                   .arg(window->objectName(), w->objectName())
                   .arg(r.top())
                   .arg(r.bottom() + 1)
                   .arg(barRect.top());
  }
  return found;
}

// The direct children of a record window that reach into its toolbar's band, where they cover its keys or are
// covered by them (a frame's caption over "新增(A)", a search box over 查詢 and 列印).
QStringList underToolbar(const QWidget* window) {
  // As with the status bar, a window without a visible "Toolbar1" directly under it gives an empty
  // list, so dialogs that have no toolbar pass through check() unharmed.
  QStringList found;
  const QWidget* toolbar = window->findChild<const QWidget*>(QStringLiteral("Toolbar1"), Qt::FindDirectChildrenOnly);
  if (!toolbar || !toolbar->isVisibleTo(window)) return found;
  // Looking at direct children only keeps both rectangles in the window's own coordinates, so they
  // can be compared without mapping. A control deeper down is covered through the frame or tab
  // widget that holds it.
  for (const QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // A child that is a window of its own, such as an owned dialog, has its geometry in screen
    // coordinates, and comparing that with the toolbar's would give chance hits.
    if (w == toolbar || w->isWindow() || !w->isVisibleTo(window) || qobject_cast<const QStatusBar*>(w)) continue;
    // With a toolbar over rows 0 to 41, a frame at y 40 is reported as "top 40, toolbar to 42",
    // and a frame at y 42 is accepted.
    if (w->geometry().intersects(toolbar->geometry()))
      found << QStringLiteral("%1/%2 reaches into the toolbar (top %3, toolbar to %4)")
                   .arg(window->objectName(), w->objectName())
                   .arg(w->y())
                   .arg(toolbar->geometry().bottom() + 1);
  }
  return found;
}

// A data folder with the user 王小明 ("wang" / "pw"), who logs in through the login window as users do, and a
// second company with a long name. Once logged in, seedEveryList fills the lists and grids with real texts.
class WindowLayoutTest : public test::ShellTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so the user and the company are added
  // anew each time and the findings and the counter start from empty. The user has to exist before
  // logIn() types the name and password.
  WindowLayoutTest() {
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
    addCompany(QStringLiteral("A0002"), QStringLiteral("甲公司股份有限公司"));
  }
  // Shows the window and notes every clipped text and a frame outside the screen. With GANU_SCREENSHOTS naming
  // a folder, the window's picture is written there too.
  void check(QWidget* window) {
    // The window is shown and its pending events are handled before anything is measured, because
    // layouts, fonts and the work done in show handlers settle sizes only then. Reading the
    // geometry earlier would judge a provisional layout.
    window->show();
    QApplication::processEvents();
    // Findings are gathered rather than asserted on the spot, so one run lists the trouble of all
    // the windows it visits. A test that calls check() must therefore end with an expectation that
    // problems is empty, or its findings go unnoticed.
    for (const QString& f : clippedTexts(window)) problems << f;
    for (const QString& f : underStatusBar(window)) problems << f;
    for (const QString& f : underToolbar(window)) problems << f;
    const QString outside = outsideScreen(window);
    if (!outside.isEmpty()) problems << outside;
    // Counts calls and not windows: a window checked on three tabs adds 3. Tests that compare the
    // counter with a fixed number rely on this.
    ++checked;
    // The picture is named after the window's object name, so a later check of the same name
    // writes over the earlier file. For a window turned through its tabs, the last tab checked is
    // the picture that remains.
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty()) window->grab().save(folder + QLatin1Char('/') + window->objectName() + QStringLiteral(".png"));
  }
  // Builds a window on the stack, checks it and destroys it before returning, so that one window's
  // state or place on the screen does not carry over into the next check. The arguments go to the
  // window's constructor as they were given.
  template <class W, class... Args>
  void checkNew(Args&&... args) {
    // With no arguments the empty pack still defines an object: the language keeps an expansion
    // that comes out empty from turning this line into a function declaration.
    W window(std::forward<Args>(args)...);
    check(&window);
  }
  // Signs 王小明 in through the log-in window; the main window, null when either window did not open.
  frmMain* logIn() {
    // The sign-in fills the two boxes and calls the OK handler directly, so it needs neither focus
    // nor an event loop. It reports a missing log-in window itself, and callers assert the
    // returned pointer to stop when the main window is missing.
    frmLogIn* login = frmLogIn::open(0);
    if (!login) {
      // The ASSERT macros return without a value and cannot be used in a function that returns a
      // pointer, so the failure is recorded by hand and null tells the caller to stop.
      ADD_FAILURE() << "the log-in window did not open";
      return nullptr;
    }
    login->Txt0->setText(QStringLiteral("wang"));
    login->Txt1->setText(QStringLiteral("pw"));
    login->CmdOK_Click();
    return frmMain::instance();
  }
  // One line per finding, each naming its window, added to by check() and by some tests directly,
  // and joined with line breaks into the failure message.
  QStringList problems;
  // The number of check() calls so far, less what a test takes back for a window it wants counted
  // once.
  int checked = 0;
};

// The log-in window takes a second shape when there are no users at all, and this test measures
// that shape.
TEST_F(WindowLayoutTest, TheFirstAdministratorFormFits) {
  // Both user tables are emptied before the window is opened, which removes the user the fixture's
  // constructor added. The assertion on asksForFirstAdministrator() then makes sure the special
  // form is what gets measured, since the ordinary log-in form would pass the size check without
  // testing anything new.
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表明細"));
  onCompanyDb(QStringLiteral("DELETE FROM 密碼表"));
  frmLogIn* login = frmLogIn::open(0);
  ASSERT_TRUE(login);
  ASSERT_TRUE(login->asksForFirstAdministrator());
  check(login);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Walks through the program's windows in one session: the log-in window, the main window, then the
// others built one after another. Windows with several pages or modes are checked in each of them,
// because a hidden page's controls are not seen by the checks.
TEST_F(WindowLayoutTest, EveryWindowFitsItsTextsAndItsScreen) {
  // The sign-in is written out here instead of calling logIn(), because the log-in window has to
  // be checked while it is still open and its boxes are still empty.
  frmLogIn* login = frmLogIn::open(0);
  ASSERT_TRUE(login);
  check(login);
  login->Txt0->setText(QStringLiteral("wang"));
  login->Txt1->setText(QStringLiteral("pw"));
  login->CmdOK_Click();
  ASSERT_TRUE(frmMain::instance());
  // The data goes in after the sign-in, which sets up the session it is written through, and
  // before the windows below are built. Windows that fill their lists while they open would
  // otherwise be measured with empty lists.
  ganu::test::seedEveryList(session);
  check(frmMain::instance());

  checkNew<frmPassWord>();  // with the toolbar of the record windows
  checkNew<frmPassWordF>();
  checkNew<product::frmPRT>();
  checkNew<product::frmPRTInSize>();
  checkNew<product::frmPRTInSize2>();
  checkNew<product::frmPRT_Add>();
  checkNew<product::frmPRT_Add2>();
  checkNew<product::frmPRTSET>();
  checkNew<product::frmProList>();
  checkNew<product::frmPrtInMkAsk>();
  checkNew<product::frmPRT_CostAm>();
  checkNew<processes::frmProItem>();
  checkNew<costing::frmPrt_Ms>();
  checkNew<frmUserRec>();
  checkNew<frmPromulgate>();
  checkNew<frmMainPro>();
  checkNew<frmReg>();
  checkNew<frmDaly>();
  checkNew<dialogs::frmDate>();
  checkNew<dialogs::frmKeyNum>();
  checkNew<dialogs::frmPhrase>();
  checkNew<dialogs::frmPhrase2>();
  checkNew<dialogs::frmPhraseAdd>();
  checkNew<dialogs::frmPhraseAdd2>();
  checkNew<dialogs::frmPicVew>();
  checkNew<dialogs::frmPicVew2>(QStringLiteral("主圖.jpg"), QImage());
  checkNew<dialogs::frmPicVewP>();
  checkNew<dialogs::frmToExcel>();
  checkNew<print::frmPrintSel>();
  checkNew<picker::frmPRTList>();
  checkNew<picker::frmPRTListHs>();
  checkNew<print::staging::frmFPrSetPrt>();
  checkNew<print::staging::frmFPrSetPrt3>();
  checkNew<print::staging::frmFBillPrSet>();
  {
    // The trade-document layouts: every style's tab.
    print::staging::frmFPrSetPrt2 layouts;
    // A tab widget shows one page at a time, so each page is made current and the whole window is
    // measured again. Here each page counts as a check of its own: a window with four tabs adds 4
    // to the total.
    for (int tab = 0; tab < layouts.SSTab1->count(); ++tab) {
      layouts.SSTab1->setCurrentIndex(tab);
      check(&layouts);
    }
  }
  checkNew<staff::frmStuf>();
  checkNew<staff::frmStufSET>();
  checkNew<staff::frmStufSel>();
  checkNew<staff::frmPark>(0);
  checkNew<staff::frmPark>(1);
  checkNew<staff::frmStufGm>();
  checkNew<staff::frmParkGm>();
  checkNew<companies::frmComp>();
  checkNew<companies::frmCompSET>();
  checkNew<partners::frmCus>();
  checkNew<partners::frmCuFac>();
  checkNew<partners::frmCusSET>();
  checkNew<partners::frmCuFacSET>();
  checkNew<partners::frmCuCusSel>();
  checkNew<partners::frmCuFacSel>();
  checkNew<partners::frmCusMail>();
  checkNew<partners::frmCusMailE>();
  checkNew<partners::frmCusMailEa>(QStringLiteral("臺北市"), QStringLiteral("中正區"));
  checkNew<partners::frmCusTrad>();
  checkNew<analysis::frmTradHs>();
  checkNew<analysis::frmImDvSm>();
  checkNew<analysis::frmTradDI>();
  checkNew<analysis::frmTradDF>();
  {
    // The delivery note: both header tabs.
    sales::delivery::frmDDvr note;
    // Shown once before the loop, so the first turn to a tab already happens in a visible window.
    // The show() inside check() then changes nothing for a window that is already up.
    note.show();
    for (int tab = 0; tab < note.SSTab1->count(); ++tab) {
      note.SSTab1->setCurrentIndex(tab);
      check(&note);
    }
  }
  checkNew<sales::delivery::frmDDvr_SET>();
  {
    // The shortage dialog from a save and for analysis only; the line choosers in both modes.
    sales::delivery::frmDDvrNoQ shortage;
    // The mode is set before load(), and the same dialog object is loaded a second time with the
    // other mode, so the second check also measures whatever a reload leaves standing from the
    // first.
    for (int ksMode : {1, 0}) {
      shortage.KsMode = ksMode;
      shortage.load();
      check(&shortage);
    }
    sales::delivery::frmDvrDelEw workOrders;
    // The kind is given before load(), as with the shortage dialog. The names are plain UTF-8
    // literals and go through fromUtf8, since a conversion from Latin-1 would garble the Chinese
    // characters.
    for (const char* kind : {"出貨單", "進貨單"}) {
      workOrders.sInKg = QString::fromUtf8(kind);
      workOrders.load();
      check(&workOrders);
    }
    sales::delivery::frmDDvrDelOd orders;
    orders.load();
    check(&orders);
  }
  {
    // The customer order: both header tabs.
    sales::orders::frmDCusOrder order;
    order.show();
    for (int tab = 0; tab < order.SSTab1->count(); ++tab) {
      order.SSTab1->setCurrentIndex(tab);
      check(&order);
    }
  }
  checkNew<sales::orders::frmDCusOrder_SET>();
  {
    // The export order (three header tabs) and the manufacturing order (two).
    exporting::orders::frmDExOrder order;
    exporting::orders::frmDExMk mk;
    // The list spells out its element type because the two windows are of different classes: a
    // plain braced list of their addresses has no single type to deduce, and the loop would not
    // compile.
    for (documents::DocumentWindow* w : std::initializer_list<documents::DocumentWindow*>{&order, &mk}) {
      w->show();
      for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
        w->SSTab1->setCurrentIndex(tab);
        check(w);
      }
    }
    // The two functions return dialogs by pointer and the loop takes ownership, deleting each one
    // after its check. A dialog must not be touched after that, nor be given a second owner.
    for (QDialog* settings : {exporting::orders::newExportOrderSettings(), exporting::orders::newExportMkSettings()}) {
      settings->show();
      check(settings);
      delete settings;
    }
    // The conversion dialog gets two document numbers and opens next to the order windows above,
    // which stay alive until the block ends.
    exporting::orders::frmDExOrderCMk conversion(QStringLiteral("O1"), QStringLiteral("M1"));
    conversion.show();
    check(&conversion);
    checkNew<exporting::orders::frmDExOrderCMkASK>();
  }
  {
    // The purchase order: both header tabs, its settings and its conversion dialog.
    purchase::orders::frmDBuy order;
    order.show();
    for (int tab = 0; tab < order.SSTab1->count(); ++tab) {
      order.SSTab1->setCurrentIndex(tab);
      check(&order);
    }
  }
  checkNew<purchase::orders::frmDBuy_SET>();
  checkNew<purchase::orders::frmDBuyDcImp>(purchase::orders::ConversionStart{});
  // The kinds are handed out by reference, so their addresses can be put in a list. The same kind
  // then drives both the window and its settings dialog, which keeps the pair matched in each
  // turn.
  for (const sales::returns::ReturnKind* kind : {&sales::returns::ReturnKind::sales(), &sales::returns::ReturnKind::defective()}) {
    // The sales and defective-goods returns: both header tabs, and their settings dialogs.
    sales::returns::ReturnWindow window(*kind);
    window.show();
    for (int tab = 0; tab < window.SSTab1->count(); ++tab) {
      window.SSTab1->setCurrentIndex(tab);
      check(&window);
    }
    checkNew<sales::returns::ReturnSettingsDialog>(*kind);
  }
  {
    // The requisition: its three stage pages.
    purchase::requisitions::frmDCmp requisition;
    requisition.show();
    for (int tab = 0; tab < requisition.SSTab1->count(); ++tab) {
      requisition.SSTab1->setCurrentIndex(tab);
      check(&requisition);
    }
  }
  checkNew<purchase::requisitions::frmDCmp_SET>();
  {
    // The goods receipt: both header tabs; its settings and its requisition import.
    purchase::receipts::frmDIMP receipt;
    receipt.show();
    for (int tab = 0; tab < receipt.SSTab1->count(); ++tab) {
      receipt.SSTab1->setCurrentIndex(tab);
      check(&receipt);
    }
  }
  checkNew<purchase::receipts::frmDIMP_SET>();
  checkNew<purchase::receipts::frmDImpFromDc>();
  checkNew<purchase::returns::frmDIRtnIm>();
  checkNew<sales::conversions::frmDcDvr>();
  checkNew<sales::conversions::frmDDvrOd>();
  checkNew<sales::conversions::frmDQuoteCD>();
  checkNew<sales::conversions::frmDDRtnDv>();
  {
    // The quotation: both header tabs; the processing-cost calculator over a product of the route.
    sales::quotations::frmDQuote quote;
    quote.show();
    for (int tab = 0; tab < quote.SSTab1->count(); ++tab) {
      quote.SSTab1->setCurrentIndex(tab);
      check(&quote);
    }
    sales::quotations::frmDQuoteTP calculator;
    // The calculator is given its product before it is shown, so the check sees it filled and not
    // as an empty form.
    calculator.start(QStringLiteral("P1"), QStringLiteral("產品一"), 10, true);
    calculator.show();
    check(&calculator);
  }
  checkNew<sales::quotations::frmDQuote_SET>();
  {
    // The export quotation: both header tabs and the grid enlarged; its history import and its conversion.
    exporting::quotations::frmDExQu exportQuote;
    exportQuote.show();
    for (int tab = 0; tab < exportQuote.SSTab1->count(); ++tab) {
      exportQuote.SSTab1->setCurrentIndex(tab);
      check(&exportQuote);
    }
    // Enlarging comes after the tab loop, so it is measured once, with the last tab still current.
    // The grid stays enlarged while the two dialogs below are checked.
    exportQuote.toggleGridSize();
    check(&exportQuote);
    // The dialog is given the quotation's own grid by dereferencing its pointer, so the quotation
    // has to outlive it. Objects in a block are destroyed in reverse order, so declaring the
    // window first is what guarantees this, here and for the other conversion dialogs below.
    exporting::quotations::frmDExQuImp history(*exportQuote.fa);
    check(&history);
    // The braces matter: with round brackets, two empty QString() arguments would be read as the
    // declaration of a function, and no dialog would be built.
    exporting::quotations::frmDExQuCOd conversion{QString(), QString()};
    check(&conversion);
  }
  checkNew<exporting::quotations::frmDExQu_SET>();
  {
    // The purchase return: both header tabs.
    purchase::returns::frmDIRtn purchaseReturn;
    purchaseReturn.show();
    for (int tab = 0; tab < purchaseReturn.SSTab1->count(); ++tab) {
      purchaseReturn.SSTab1->setCurrentIndex(tab);
      check(&purchaseReturn);
    }
  }
  checkNew<purchase::returns::frmDIRtn_SET>();
  checkNew<documents::frmDDPsAm>();
  {
    // The print preview over a page with the users window's printout.
    report::Report printout = RptPassWord::build(UserPrintout{});
    // The report is declared before the preview and the preview is deleted inside the block, so
    // the report exists for as long as the preview may draw from it. The preview comes back as a
    // bare pointer, and this test is the one that deletes it.
    QWidget* preview = report::showPreview(printout, false);
    ASSERT_TRUE(preview);
    check(preview);
    delete preview;
  }
  {
    // The outsourced delivery on its one header page, and its conversion dialog over its grid.
    purchase::outsourcing::frmDEntDvr delivery;
    delivery.show();
    check(&delivery);
    purchase::outsourcing::frmDEntDvrDc conversion(*delivery.fa, false);
    check(&conversion);
  }
  checkNew<purchase::outsourcing::frmDEntDvr_SET>();
  {
    // The outsourced receipt: its stamp, second box and four commands on the one header page; its conversion into
    // delivery notes.
    purchase::outsourcing::frmDEntImp receipt;
    receipt.show();
    check(&receipt);
    purchase::outsourcing::frmDEntImpToDvr conversion(*receipt.fa, QString(), 2);
    check(&conversion);
  }
  checkNew<purchase::outsourcing::frmDEntImp_SET>();
  checkNew<purchase::outsourcing::frmDEntImpDelEd>();
  {
    // The work order: both header tabs; the merge-or-new choice over its grid.
    production::workorders::frmDEwk workOrder;
    workOrder.show();
    for (int tab = 0; tab < workOrder.SSTab1->count(); ++tab) {
      workOrder.SSTab1->setCurrentIndex(tab);
      check(&workOrder);
    }
    documents::MergeOrNewDialog choice(documents::MergeOrNewKind::receipts());
    // The grid is attached before check() shows the dialog, so that showing it finds its source in
    // place. The work order that owns the grid is declared earlier in the block and so is
    // destroyed later.
    choice.sourceGrid = workOrder.fa;
    check(&choice);
    production::workorders::frmDEwkToEI conversion(*workOrder.fa, 2);
    check(&conversion);
  }
  checkNew<production::workorders::frmDEwk_SET>();
  checkNew<production::workorders::frmDEwkEFc>();
  checkNew<sales::conversions::frmDDvrFromEw>();
  checkNew<sales::conversions::frmDDvrFromEI>();
  checkNew<purchase::outsourcing::frmDEntIFromWk>();
  checkNew<purchase::outsourcing::frmDEntIFromED>();
  checkNew<production::manufacturing::frmMarkg>();
  checkNew<production::manufacturing::frmMks>();
  checkNew<production::manufacturing::frmMksSET>();
  checkNew<production::schedule::frmDEwkSc>();
  checkNew<production::schedule::frmDEwkScAsk>();

  {
    // The statistics in both modes: the month and the date criteria lie on each other.
    production::schedule::frmDEwkAm statistics;
    // The first check sees the mode the window starts in and the second the mode behind Opt[1].
    // Both calls count, so this one window adds 2 to the total.
    check(&statistics);
    statistics.Opt[1]->setChecked(true);
    check(&statistics);
  }
  checkNew<stock::frmStkv>();
  checkNew<stock::frmStkvSET>();
  checkNew<stock::frmDBad>();
  checkNew<accounts::frmAccFgClassSet>();
  checkNew<accounts::frmAccFgClassSel>();
  checkNew<vouchers::frmAccCkKey>();
  checkNew<vouchers::frmAccCkKeySET>();
  checkNew<books::frmAccDateWk>();
  checkNew<books::frmAccCash>();
  checkNew<books::frmAccTm>();
  checkNew<books::frmAccALK>();
  checkNew<books::frmAccALKm>();
  checkNew<books::frmAccFs>();
  checkNew<books::frmAccFsg>();
  checkNew<assets::frmAccFAss>();
  checkNew<assets::frmAccFAssSET>();
  checkNew<assets::frmAccFAsMr>();
  checkNew<assets::frmAccFACa>();
  checkNew<finance::banks::frmBankTr>();
  checkNew<finance::banks::frmBankTrSet>();
  checkNew<finance::cashbook::frmAcDayRm>();
  checkNew<finance::cashbook::frmAcDayPm>();
  checkNew<finance::cashbook::frmAcDayPR>();
  checkNew<finance::statements::frmFCkNew>();
  checkNew<finance::statements::frmFCkRacSk>();
  checkNew<finance::statements::frmFCkRacDNu>(finance::statements::StatementKind::Receivable, QString());
  checkNew<finance::statements::frmFCkRac>(finance::statements::StatementKind::Receivable);
  checkNew<finance::statements::frmFCkRac>(finance::statements::StatementKind::Payable);
  checkNew<finance::banks::frmFBEx>();
  {
    // The integrated query on each of its tabs.
    finance::banks::frmAccSQ query;
    for (int tab = 0; tab < query.SSTab1->count(); ++tab) {
      query.SSTab1->setCurrentIndex(tab);
      check(&query);
    }
    // Takes back the extra checks so the window counts once however many tabs it has: with five
    // tabs the loop adds 5 and this line removes 4. The expected total then does not move when a
    // tab is added here.
    checked -= query.SSTab1->count() - 1;
  }
  checkNew<finance::banks::frmFBkPR>();
  checkNew<finance::banks::frmFBkPRSet>();
  checkNew<finance::banks::frmBankName>();
  checkNew<finance::banks::frmBankNaNew>(QStringLiteral("004"), QStringLiteral("台銀"));
  checkNew<finance::banks::frmFBillBkSel>();
  checkNew<finance::invoices::frmAcPyN>();
  checkNew<finance::invoices::frmAcPyNSet>(QStringLiteral("True"));
  checkNew<finance::invoices::frmAcPyNSet>(QString());
  checkNew<finance::invoices::frmAcPyNDvr>(QStringLiteral("C1"), QStringLiteral("新增"));
  checkNew<finance::cheques::frmFBill>();
  checkNew<finance::cheques::frmFBillCk>();
  checkNew<finance::cheques::frmFBillPr>();
  checkNew<finance::cheques::frmFBillSet>(false);
  checkNew<finance::cheques::frmFBillSet>(true);
  checkNew<finance::cheques::frmMainNRck>();
  checkNew<finance::writeoffs::frmFCkMb>();
  checkNew<finance::writeoffs::frmFPRSQ>();
  checkNew<stock::frmPRTNoQsp>();
  checkNew<stock::frmPRTNoQspToEd>(std::vector<stock::ShortagePick>{{QStringLiteral("A"), QStringLiteral("甲"), 1, {}}});
  checkNew<stock::frmDateStock>();
  checkNew<stock::frmPRT_Us>();
  checkNew<production::notes::frmDGPrt>();
  checkNew<production::notes::frmDInStock>();
  checkNew<production::notes::frmDFmPrt>();
  checkNew<production::notes::frmDGPrt_SET>();
  checkNew<production::notes::frmDInStock_SET>();
  checkNew<production::notes::frmDFmPrt_SET>();
  checkNew<attendance::frmAttendance>();
  checkNew<attendance::frmAttendanceNew>();
  {
    // The working-time parameters on each of their pages.
    attendance::frmAttHDaySet parameters;
    // Shown before the first tab is chosen. The count is corrected after the loop in the same way
    // as for the integrated query.
    parameters.show();
    for (int tab = 0; tab < parameters.SSTab1->count(); ++tab) {
      parameters.SSTab1->setCurrentIndex(tab);
      check(&parameters);
    }
    checked -= parameters.SSTab1->count() - 1;
  }
  checkNew<calendar::frmAttDate>();
  checkNew<calendar::frmAttEdit>();
  checkNew<calendar::frmAttpYear>();
  checkNew<admin::maintenance::frmBackUpMdb>();
  checkNew<admin::maintenance::frmGetBMdb>();
  checkNew<admin::maintenance::frmSET_DelMdb>();
  checkNew<admin::maintenance::frmDelAllMdb>();
  checkNew<admin::maintenance::frmMailFile>();
  checkNew<admin::maintenance::frmCMdb>();
  {
    // The settings window on each of its pages.
    admin::settings::frmSET settings;
    for (int tab = 0; tab < settings.SSTab1->count(); ++tab) {
      settings.SSTab1->setCurrentIndex(tab);
      check(&settings);
    }
    // The third and last window here that is counted once in spite of its pages. The others with
    // tabs count one check per tab.
    checked -= settings.SSTab1->count() - 1;
  }
  checkNew<admin::settings::frmExchangeRate>();
  checkNew<admin::settings::frmSet2>();
  checkNew<admin::settings::frmSetIO>();
  checkNew<admin::settings::frmDateNote>();
  checkNew<admin::settings::frmDateNoteTxt>();
  checkNew<payroll::frmSalary>();
  checkNew<payroll::frmSalaryNew>();
  checkNew<payroll::frmSalaryClass>();
  checkNew<payroll::frmSalaryHset>();
  checkNew<payroll::frmSaFList>();
  checkNew<payroll::frmSaFWist>();
  // Guards against a window or a page silently dropping out of the list. The number is the sum of
  // one check per checkNew, one per tab or mode of the windows checked repeatedly, and one in all
  // for each window that takes its extra checks back. A new window, or a new tab on one that
  // counts its tabs, has to raise it.
  EXPECT_EQ(checked, 227);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The print options dialog with the frames of each kind.
// Every document window's header: on each page of its tabs every control lies whole inside the page (the bottom
// row with 幣別, 預交日期 and the note box, the command buttons under it, the note box expanded), and the tabs end
// above the lines' frame.
TEST_F(WindowLayoutTest, EveryDocumentHeaderLiesWholeInsideItsPages) {
  // The windows work on the session that the sign-in opens, so the test stops here when there is
  // no main window.
  ASSERT_TRUE(logIn());
  ganu::test::seedEveryList(session);
  // The document windows are held through their common base class, so one loop can reach SSTab1,
  // Frame2 and the note box of them all. The pointers own the windows, which are all built first
  // and live until the test ends.
  std::vector<std::unique_ptr<documents::DocumentWindow>> windows;
  windows.emplace_back(new sales::delivery::frmDDvr);
  windows.emplace_back(new sales::orders::frmDCusOrder);
  windows.emplace_back(new exporting::orders::frmDExOrder);
  windows.emplace_back(new exporting::orders::frmDExMk);
  windows.emplace_back(new sales::quotations::frmDQuote);
  windows.emplace_back(new exporting::quotations::frmDExQu);
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::sales()));
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::defective()));
  windows.emplace_back(new purchase::orders::frmDBuy);
  windows.emplace_back(new purchase::receipts::frmDIMP);
  windows.emplace_back(new purchase::returns::frmDIRtn);
  windows.emplace_back(new purchase::requisitions::frmDCmp);
  windows.emplace_back(new purchase::outsourcing::frmDEntDvr);
  windows.emplace_back(new purchase::outsourcing::frmDEntImp);
  windows.emplace_back(new production::workorders::frmDEwk);

  for (const auto& w : windows) {
    // Adds the window's name to any failure inside the loop. The comparison of the tabs with the
    // lines' frame gives bare numbers and could not otherwise be traced to its window.
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    QApplication::processEvents();
    for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
      w->SSTab1->setCurrentIndex(tab);
      // Lets the newly chosen page be laid out before its controls are compared with its edges,
      // since a page that has not been shown yet may still have its old size.
      QApplication::processEvents();
      for (const QString& f : cutByTheirPage(w.get())) problems << f;
    }
    // Cmd_Down is null in a window that has no key for expanding the note box, and such a window
    // skips this step.
    if (w->Cmd_Down) {
      // The loop above leaves the last tab current, so the window goes back to its first page
      // before the note box is expanded there.
      w->SSTab1->setCurrentIndex(0);
      w->toggleNoteBox();  // expanded over the page
      for (const QString& f : cutByTheirPage(w.get())) problems << f + QStringLiteral(" (note box expanded)");
      // The second call folds the box again, so the comparison below sees the header in its normal
      // state.
      w->toggleNoteBox();
    }
    // bottom() is the last row of the tabs, so the two may share one row at most. Tabs at y 50
    // with height 200 end on row 249: a frame that starts at 249 passes and one at 248 fails. The
    // comparison holds as long as both are children of the same widget.
    EXPECT_LE(w->SSTab1->geometry().bottom(), w->Frame2->geometry().top());
    // Closed before the next one is shown, so a single document window is open at any time even
    // though all of them exist.
    w->close();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Compares each visible header label with the edit boxes on its page, using the area its text
// really covers. A box may lie over the empty part of a label, which is common where a label is
// wider than its caption, but not over the letters.
TEST_F(WindowLayoutTest, NoDocumentHeaderBoxRunsIntoALabelsText) {
  ASSERT_TRUE(logIn());
  ganu::test::seedEveryList(session);
  // The same windows as in the test above, less the export order, the manufacturing order opened
  // with it and the export quotation.
  std::vector<std::unique_ptr<documents::DocumentWindow>> windows;
  windows.emplace_back(new sales::delivery::frmDDvr);
  windows.emplace_back(new sales::orders::frmDCusOrder);
  windows.emplace_back(new sales::quotations::frmDQuote);
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::sales()));
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::defective()));
  windows.emplace_back(new purchase::orders::frmDBuy);
  windows.emplace_back(new purchase::receipts::frmDIMP);
  windows.emplace_back(new purchase::returns::frmDIRtn);
  windows.emplace_back(new purchase::requisitions::frmDCmp);
  windows.emplace_back(new purchase::outsourcing::frmDEntDvr);
  windows.emplace_back(new purchase::outsourcing::frmDEntImp);
  windows.emplace_back(new production::workorders::frmDEwk);
  // Hides the fixture's member of the same name. check() is not called in this test, so all
  // findings land in this list.
  QStringList problems;
  for (const auto& w : windows) {
    w->show();
    QApplication::processEvents();
    for (int tab = 0; tab < w->SSTab1->count(); ++tab) {
      const QWidget* page = w->SSTab1->widget(tab);
      // Labels and boxes are both taken from the page's direct children, so their rectangles share
      // the page's coordinates. Controls inside a nested frame are not compared.
      for (const QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A label without text has nothing to cover, and a hidden one is not drawn.
        if (label->text().isEmpty() || !label->isVisibleTo(page)) continue;
        const QRect room = label->contentsRect();
        // The text's rectangle is worked out inside the label, following its alignment, cut to the
        // part that fits, then moved to the label's place on the page. Take a label at x 100 that
        // is 80 wide, with right-aligned text 30 wide: the text covers 50 to 79 in the label and
        // 150 to 179 on the page. A box that starts at 170 is reported, one that ends at 140 is
        // not.
        const QRect drawn = label->fontMetrics()
                                .boundingRect(room, int(label->alignment()), label->text())
                                .intersected(room)
                                .translated(label->pos());
        for (const QLineEdit* box : page->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
          if (box->isVisibleTo(page) && box->geometry().intersects(drawn))
            problems << w->objectName() + QLatin1Char('/') + box->objectName() + QStringLiteral(" runs into \"") +
                            label->text() + QLatin1Char('"');
      }
    }
    w->close();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Walks each header twice, once with Enter and once with Tab, and expects both keys to visit the
// same boxes in the same order. The object names of the focused boxes serve as the record of the
// route.
TEST_F(WindowLayoutTest, EveryDocumentHeaderTabsAlongItsEnterChain) {
  ASSERT_TRUE(logIn());
  ganu::test::seedEveryList(session);
  std::vector<std::unique_ptr<documents::DocumentWindow>> windows;
  windows.emplace_back(new sales::delivery::frmDDvr);
  windows.emplace_back(new sales::orders::frmDCusOrder);
  windows.emplace_back(new sales::quotations::frmDQuote);
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::sales()));
  windows.emplace_back(new sales::returns::ReturnWindow(sales::returns::ReturnKind::defective()));
  windows.emplace_back(new purchase::orders::frmDBuy);
  windows.emplace_back(new purchase::receipts::frmDIMP);
  windows.emplace_back(new purchase::returns::frmDIRtn);
  // (The requisition's chain turns its header pages, which Tab does not.)
  windows.emplace_back(new purchase::outsourcing::frmDEntDvr);
  windows.emplace_back(new purchase::outsourcing::frmDEntImp);
  windows.emplace_back(new production::workorders::frmDEwk);
  // The header boxes a key walks to from the first box to fill after New, up to the lines.
  const auto walk = [](documents::DocumentWindow* w, Qt::Key key) {
    // New opens an empty document and puts the focus on the first box to fill, so both walks start
    // at the same point. Cancel at the end gives the document up, so the second walk does not
    // begin in the middle of the first one's entry.
    w->RunToolbarKey(records::keys::New);
    std::vector<QWidget*> boxes;
    // The walk ends at the lines' grid, when nothing has the focus, or after twelve boxes. The
    // limit is what stops a route that runs in a circle and never reaches the grid.
    for (QWidget* at = QApplication::focusWidget(); at && at != w->fa && boxes.size() < 12;
         at = QApplication::focusWidget()) {
      boxes.push_back(at);
      // The key goes to the box that has the focus at that moment, and the loop then asks again
      // where the focus is. A box that does not pass the focus on would be recorded again and
      // again until the limit.
      QTest::keyClick(at, key);
    }
    w->RunToolbarKey(records::keys::Cancel);
    return boxes;
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    // Qt reports a focus widget only while one of the program's windows is active, so the walk
    // would find no boxes at all if it began before the window became active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const std::vector<QWidget*> byEnter = walk(w.get(), Qt::Key_Return);
    // Without a lower limit, a New that failed to set the focus would give two empty routes, and
    // these would compare as equal.
    ASSERT_GE(byEnter.size(), 3u);
    std::vector<QWidget*> byTab = walk(w.get(), Qt::Key_Tab);
    // Tab may go on through boxes that Enter passes by at the end, so its route is cut to the
    // length of the other. With 5 boxes by Enter and 9 by Tab, the first 5 are compared; with just
    // 4 by Tab nothing is cut and the comparison fails.
    byTab.resize(std::min(byTab.size(), byEnter.size()));
    // Turns a route into one string of names, so a failure prints both routes readably and not as
    // a list of addresses.
    const auto names = [](const std::vector<QWidget*>& boxes) {
      QStringList n;
      for (const QWidget* b : boxes) n << b->objectName();
      return n.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(names(byTab), names(byEnter));
    w->close();
  }
}

TEST_F(WindowLayoutTest, ThePrintOptionsOfEveryKindFit) {
  // Each pair gives the values for PrKg and PrHand. The second is empty for the kinds that have no
  // further division, and becomes an empty string in the dialog.
  const char* const kinds[][2] = {
      {"交易單", "出貨單"}, {"交易單", "報價單"}, {"交易單", "委入單"}, {"交易單", "出報單"}, {"交易單", "製造單"},
      {"盤點單", ""}, {"產品", ""}, {"整合性財務查詢", ""}, {"應收對帳單", ""}, {"傳票", ""}, {"發票單", ""},
      {"加工流程成本分析", ""}, {"薪資單", ""}, {"工令表作業", ""}, {"請採單", ""}, {"進銷貨明細", ""},
      {"收付款沖帳作業", ""}, {"產品物料異動", ""}};
  for (const auto& kind : kinds) {
    // A new dialog for each kind, so a frame that an earlier kind brought up or hid cannot
    // influence the next measurement. Both values are set before check() shows the dialog.
    print::frmPrintSel dialog;
    dialog.PrKg = QString::fromUtf8(kind[0]);
    dialog.PrHand = QString::fromUtf8(kind[1]);
    check(&dialog);
    dialog.hide();
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The query dialogs of a document kind, a bank-book table (with its period) and the products, their column
// settings and the quick pick.
TEST_F(WindowLayoutTest, TheQueryDialogsFit) {
  frmMain* mainWindow = logIn();
  ASSERT_TRUE(mainWindow);
  // The main window is not measured in this test and is hidden to leave the screen to the dialogs.
  mainWindow->hide();
  ganu::test::seedEveryList(session);
  {
    // Each query opened, then with what its search found in its grid.
    queries::frmDIMPFind documents;
    documents.STy = QStringLiteral("出貨單");
    queries::frmCusFind customers;
    customers.STy = QStringLiteral("客戶");
    queries::frmPRTFind products;
    // The three dialogs have different classes and are reached through their common base, so the
    // list names its element type. Each is checked empty and again after its search, because the
    // found rows bring texts and column widths that the empty grid does not have.
    for (queries::QueryDialog* find : std::initializer_list<queries::QueryDialog*>{&documents, &customers, &products}) {
      check(find);
      // Calls the search button's handler directly, so the rows are in the grid when the next line
      // measures it.
      find->Command1_Click();
      check(find);
      find->hide();
    }
  }
  // The first document kind stands for the others here, and the product kind is checked separately
  // on the next line.
  checkNew<queries::frmFindSet>(queries::documentKinds().front(), nullptr);
  checkNew<queries::frmFindSet>(queries::productKind(), nullptr);
  {
    // The quick pick's customer list keeps its columns as they are (no automatic sizing): a long name stays cut
    // until the user widens its column.
    checkNew<queries::frmPrtSQ>();
    // Removes just the findings about that grid's columns, recognised by the start of their text.
    // Other findings about the same window, such as a clipped button, stay in the list and still
    // fail the test.
    problems.removeIf([](const QString& p) { return p.startsWith(QStringLiteral("frmPrtSQ/fa column")); });
  }
  {
    // The print column chooser with every box offered, the document search's totals box shown.
    queries::frmPrintSelQ2 chooser;
    // The type and the default selection are set before load(), which prepares the chooser from
    // them.
    chooser.nType = 1;
    chooser.DefaultSelPr = QStringLiteral("DDvrFind");
    chooser.load();
    // Every box from 0 to kChooserBoxes - 1 is offered with the same five-character caption, so
    // each position is tested for its room and not merely those a particular report would use.
    for (int box = 0; box < queries::kChooserBoxes; ++box) chooser.offer(box, QStringLiteral("業務員名稱"), 12000);
    check(&chooser);
  }
  {
    queries::frmCusPLabPr labels;
    labels.STy = QStringLiteral("客戶");
    labels.SetTy = QStringLiteral("CusFind2");
    check(&labels);
  }
  checkNew<queries::frmPrtLabPr>();
  // The three query dialogs are checked twice each, which makes 6. The two column settings, the
  // quick pick, the column chooser and the two label dialogs add 6 more.
  EXPECT_EQ(checked, 12);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The master windows open where their places say, by their frames: the employee window 30 twips from the
// screen's corner, the partner editors 150 across and 200 down, the company and trading-frequency windows
// centred on the free area.
TEST_F(WindowLayoutTest, TheMasterWindowsOpenByTheirFramesWhereTheirPlacesSay) {
  frmMain* mainWindow = logIn();
  ASSERT_TRUE(mainWindow);
  mainWindow->hide();
  // The available area leaves out what the desktop reserves, such as a taskbar, and the full
  // screen does not. Places counted from the corner use the full screen, while centring and the
  // test for lying inside use the available area.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Places are given in twips, 1440 to the inch, and are converted for the window's own
  // resolution. At 96 dots per inch a pixel is 15 twips, so 30 twips are 2 pixels, 150 are 10, and
  // 200 are 13.3 before rounding.
  const auto fromCorner = [&](QWidget* w, int left, int top) {
    const QPoint wanted = screen.topLeft() + QPoint(platform::twipsToPx(w, left), platform::twipsToPx(w, top));
    // frameGeometry() includes the title bar and borders, while geometry() starts at the contents.
    // Comparing the latter would put the window off by the thickness of its frame.
    const QRect frame = w->frameGeometry();
    EXPECT_EQ(frame.topLeft(), wanted) << w->objectName().toStdString();
    EXPECT_TRUE(area.contains(frame)) << w->objectName().toStdString();
  };
  const auto centred = [&](QWidget* w) {
    const QRect frame = w->frameGeometry();
    // The gaps on both sides may differ by one pixel, since an odd remainder cannot be halved. A
    // frame 801 wide on an area 1920 wide leaves 1119, that is 559 on the left and 560 on the
    // right.
    EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1) << w->objectName().toStdString();
    EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1) << w->objectName().toStdString();
  };
  // Shows the window and lets its events run before the place is read, since the final position
  // and the frame are known only then. It returns the window so that the call can be nested in the
  // two checks above.
  const auto shown = [](QWidget* w) {
    w->show();
    QApplication::processEvents();
    return w;
  };
  staff::frmStuf employees;
  fromCorner(shown(&employees), 30, 30);
  partners::frmCus customers;
  fromCorner(shown(&customers), 150, 200);
  companies::frmComp companiesWindow;
  centred(shown(&companiesWindow));
  auto* frequency = new partners::frmCusTrad;
  centred(shown(frequency));
  frequency->close();
}

// A place kept from another screen (a larger one, or a second one since removed) puts no window off this one.
TEST_F(WindowLayoutTest, AKeptPlaceOffTheScreenOpensOnIt) {
  const char* const keys[] = {"MainPro_Left", "MainPro_Top", "PicView_Top", "PicView_Top2"};
  // The far-off places are saved before the windows are built, so that they find them when they
  // look up where to open. check() then reports any window that comes up outside the screen.
  for (const char* key : keys) platform::SaveSetting(QStringLiteral("Settings"), QLatin1String(key), QStringLiteral("40000"));
  checkNew<frmMainPro>();
  checkNew<dialogs::frmPicVew>();
  checkNew<dialogs::frmPicVew2>(QStringLiteral("主圖.jpg"), QImage());
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Writes the pictures of the README (the users window, the start-up pop-up with a bulletin, a question with its
// Chinese buttons) into the folder GANU_SCREENSHOTS names; without it they are only drawn.
TEST_F(WindowLayoutTest, Screenshots) {
  frmMain* mainWindow = logIn();
  ASSERT_TRUE(mainWindow);
  // Hidden so that the main window does not lie among the windows whose pictures are taken.
  mainWindow->hide();
  // The bulletin is stored before the pop-up is built further down, so the pop-up has something to
  // show.
  session.gConnOther->execute(QStringLiteral("INSERT INTO 公佈欄 VALUES (?, ?, ?, ?, ?)"),
                              {QStringLiteral("1130115001"), 20240115, QStringLiteral("下午三點在二樓會議室開會，請準時出席。"),
                               QStringLiteral("李四"), QStringLiteral("王小明")});
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  // A picture that is null fails the test even when no folder is named, so the drawing is
  // exercised on every run and only the writing depends on the folder. The expectations do not end
  // the test, and the remaining pictures are still taken after a failure.
  auto keep = [&folder](const QImage& picture, const char* name) {
    EXPECT_FALSE(picture.isNull()) << name;
    if (!folder.isEmpty()) {
      EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + QLatin1String(name), "PNG"));
    }
  };
  {
    // Each group of windows has a block of its own, so they are gone from the screen before the
    // next group is built.
    frmPassWord users;
    users.show();
    QApplication::processEvents();
    keep(users.grab().toImage(), "users-window.png");
  }
  {
    frmMainPro popup;
    popup.show();
    QApplication::processEvents();
    keep(popup.grab().toImage(), "bulletin-popup.png");
  }
  {
    // The product editor on a product with components, on its bill-of-materials page.
    db::Connection& master = *session.gConnMaster;
    // The components are entered as products of their own first, because the product's parts list
    // below refers to them by their numbers. The later pictures use the same four products, so
    // changing a number here means changing it throughout the test.
    master.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 合計成本, 單位) VALUES "
                                  "('C00001', '齒輪', 120, 35, '個'), ('C00002', '軸承', 80, 48.5, '個'), "
                                  "('C00003', '外殼', 40, 120, '個')"));
    master.execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 成本, 合計成本, 售價, 單位, 類別) VALUES "
                                  "('P00001', '齒輪箱 GB-200', 15, 220, 260, 480, '台', '成品')"));
    master.execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                                  "('P00001', 'C00001', '齒輪', 4, 35, 1), ('P00001', 'C00002', '軸承', 2, 48.5, 2), "
                                  "('P00001', 'C00003', '外殼', 1, 120, 3)"));
    // Built after the rows are in the tables, so the editor can open on them. Tab pages count from
    // 0, which makes page 3 the fourth.
    product::frmPRT editor;
    editor.show();
    editor.SSTab1->setCurrentIndex(3);
    QApplication::processEvents();
    keep(editor.grab().toImage(), "product-editor.png");
  }
  {
    // The manufacturing order and the assembly note of that product, their lines exploded.
    const auto pick = [](QWidget*) { return std::make_pair(QStringLiteral("P00001"), QStringLiteral("齒輪箱 GB-200")); };
    production::manufacturing::frmMarkg order;
    // Answers pickProduct() with a fixed number and name whatever widget it is called for, so no
    // product list has to be opened and answered by a user during the run.
    order.productPick = pick;
    order.show();
    // New comes first because the product and the fields belong to the new document. The product
    // and the quantity are then both in place before the lines are exploded from them.
    order.RunToolbarKey(records::keys::New);
    order.pickProduct();
    order.fieldMap()->setText(QStringLiteral("生產數量"), QStringLiteral("10"));
    order.fieldMap()->setText(QStringLiteral("訂單編號"), QStringLiteral("O1130115001"));
    order.explodeLines();
    QApplication::processEvents();
    keep(order.grab().toImage(), "manufacturing-order.png");
    production::manufacturing::frmMks note;
    note.productPick = pick;
    note.show();
    // The same steps as for the manufacturing order, with the option Chk0 set before the lines are
    // exploded so that it is in force when they are made.
    note.RunToolbarKey(records::keys::New);
    note.pickProduct();
    note.fieldMap()->setText(QStringLiteral("組拆數量"), QStringLiteral("5"));
    note.Chk0->setChecked(true);
    note.explodeLines();
    QApplication::processEvents();
    keep(note.grab().toImage(), "assembly-note.png");
  }
  {
    // The work-order schedule over two work orders with machines and their due dates computed, and the statistics
    // of the months those lines were completed in.
    db::Connection& work = *session.gConnAddDoc;
    work.execute(QStringLiteral("INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 日期, 單據附註) VALUES "
                                "('1130110001', 'C1', '大同公司', 20240110, '急件'), ('1130112001', 'C2', '華新公司', 20240112, '')"));
    // Two of the lines name a machine and the third has NULL there, so the schedule is also drawn
    // with a line that belongs to no machine. The machine names match those inserted into 加工項目
    // below.
    work.execute(QStringLiteral("INSERT INTO 託工單明細 (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 已交量, 交單位, 製別) VALUES "
                                "('1130110001', 1, 'C00001', '齒輪', 'M2 x 40T', '滾齒', 500, '個', 120, 1.5, '滾齒機'), "
                                "('1130110001', 2, 'C00002', '軸承座', 'Ø30', '車削', 200, '個', 0, 0, '車床'), "
                                "('1130112001', 1, 'C00003', '外殼', 'AL6061', '銑削', 80, '個', 0, 0, NULL)"));
    // One record in December 2023 and one in January 2024, so the statistics have figures on both
    // sides of a year's end.
    work.execute(QStringLiteral("INSERT INTO 完工紀錄 (日期, 完工量, 單位) VALUES (20231205, 320, 2.5), (20240108, 120, 1.5)"));
    session.gConnProd->execute(QStringLiteral("INSERT INTO 加工項目 (編號, 名稱, 數量, 固定製程) VALUES "
                                              "('M01', '滾齒機', 150, 1), ('M02', '車床', 80, 1)"));
    production::schedule::frmDEwkSc sheet;
    sheet.show();
    // Called after the sheet is shown and before its picture is taken, so the picture has the
    // computed dates in it.
    sheet.computeDueDates();
    QApplication::processEvents();
    keep(sheet.grab().toImage(), "work-order-schedule.png");
    production::schedule::frmDEwkAm statistics;
    // The year is counted in the calendar of the Republic of China: 112 + 1911 = 2023. The
    // completion records inserted above both lie after November of that year.
    statistics.Combo1->setCurrentText(QStringLiteral("112"));
    statistics.Combo2->setCurrentText(QStringLiteral("11"));
    statistics.show();
    statistics.ShowMonthTotals();
    QApplication::processEvents();
    keep(statistics.grab().toImage(), "completion-statistics.png");
    // The stock windows over those products: a count note being written, the shortage analysis, the daily stock
    // report of a snapshot day with a delivery, the raw-material statistics.
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 安全存量 = 100, 類別 = '材料' WHERE 編號 LIKE 'C%'"));
    stock::frmStkv count;
    count.show();
    count.RunToolbarKey(records::keys::New);
    // A cell filled from code does not pass through the grid's editing, so the derivation that
    // follows a typed count is called by hand on the next line for the same row and column.
    count.fa->setTextMatrix(1, stock::CountNoteWindow::kCounted, QStringLiteral("118"));
    count.deriveQuantity(1, stock::CountNoteWindow::kCounted);
    QApplication::processEvents();
    keep(count.grab().toImage(), "stock-count-note.png");
    // All components now have a safety stock of 100 against stocks of 120, 80 and 40, so C00002 is
    // 20 short and C00003 is 60 short, while C00001 has enough.
    stock::frmPRTNoQsp shortage;
    shortage.show();
    QApplication::processEvents();
    keep(shortage.grab().toImage(), "shortage-analysis.png");
    // The snapshot repeats the stocks of the product table for 20240115. The delivery inserted
    // next is dated the same day, so the report has a movement of 3 gear boxes to show beside the
    // snapshot of 15.
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 初庫單 (編號, 品號, 庫存) VALUES (20240115, 'C00001', 120), "
                                                  "(20240115, 'C00002', 80), (20240115, 'C00003', 40), (20240115, 'P00001', 15)"));
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 狀況) VALUES ('1130115001', 20240115, 1)"));
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 數量) VALUES ('1130115001', 'P00001', 3)"));
    stock::frmDateStock daily;
    daily.show();
    daily.Chk->setChecked(true);
    // The view is rebuilt by hand after the option is set, so that the picture shows the list with
    // the option in force.
    daily.restView();
    QApplication::processEvents();
    keep(daily.grab().toImage(), "daily-stock-report.png");
    stock::frmPRT_Us rawMaterials;
    rawMaterials.show();
    QApplication::processEvents();
    keep(rawMaterials.grab().toImage(), "raw-material-statistics.png");
    // The requisition of the gear box's components, the stock-in of gear boxes and an inspection of the components.
    const QStringList components = {QStringLiteral("C00001"), QStringLiteral("C00002"), QStringLiteral("C00003")};
    production::notes::frmDGPrt requisition;
    requisition.show();
    requisition.RunToolbarKey(records::keys::New);
    requisition.fieldMap()->setText(QStringLiteral("部門編號"), QStringLiteral("P01"));
    requisition.Lab_Imp->setText(QStringLiteral("生產部"));
    requisition.fieldMap()->setText(QStringLiteral("備註"), QStringLiteral("第一批組裝"));
    // The component list counts from 0 and the lines are filled from row 1, hence i + 1. For each
    // line the product is looked up first, then the quantity is written and afterEdit() is called,
    // as would happen after typing.
    for (int i = 0; i < 3; ++i) {
      requisition.lines()->lookupProduct(i + 1, production::notes::stocknote::kCode, components[i]);
      // Whole-number division gives the quantities 40, 20 and 13.
      requisition.fa->setTextMatrix(i + 1, production::notes::stocknote::kQuantity, QString::number(40 / (i + 1)));
      requisition.lines()->afterEdit(i + 1, production::notes::stocknote::kQuantity);
    }
    QApplication::processEvents();
    keep(requisition.grab().toImage(), "requisition-note.png");
    production::notes::frmDInStock stockIn;
    stockIn.show();
    stockIn.RunToolbarKey(records::keys::New);
    // One line filled by the same three steps: look up the product, write the quantity, then let
    // afterEdit() work on it.
    stockIn.lines()->lookupProduct(1, production::notes::stocknote::kCode, QStringLiteral("P00001"));
    stockIn.fa->setTextMatrix(1, production::notes::stocknote::kQuantity, QStringLiteral("10"));
    stockIn.lines()->afterEdit(1, production::notes::stocknote::kQuantity);
    QApplication::processEvents();
    keep(stockIn.grab().toImage(), "stock-in-note.png");
    production::notes::frmDFmPrt inspection;
    inspection.show();
    inspection.RunToolbarKey(records::keys::New);
    inspection.fieldMap()->setText(QStringLiteral("廠商編號"), QStringLiteral("F0001"));
    inspection.fieldMap()->setText(QStringLiteral("廠商名稱"), QStringLiteral("大明五金"));
    inspection.Comb0->setCurrentIndex(1);
    inspection.fieldMap()->setText(QStringLiteral("單號"), QStringLiteral("1130115003"));
    for (int i = 0; i < 3; ++i) {
      inspection.lines()->lookupProduct(i + 1, production::notes::inspection::kCode, components[i]);
      // The inspected and sampled quantities come before the defective one, and afterEdit() runs
      // after each cell, so whatever it works out for the last cell finds the first two already
      // there. The defective counts of the three lines are 0, 2 and 4.
      const std::pair<int, QString> cells[] = {{production::notes::inspection::kInspected, QStringLiteral("500")},
                                               {production::notes::inspection::kSampled, QStringLiteral("50")},
                                               {production::notes::inspection::kDefective, QString::number(i * 2)}};
      for (const auto& [col, text] : cells) {
        inspection.fa->setTextMatrix(i + 1, col, text);
        inspection.lines()->afterEdit(i + 1, col);
      }
    }
    // Written after the loop, so no later afterEdit() of that line can replace the verdict. Row 3
    // is the line with 4 defective pieces.
    inspection.fa->setTextMatrix(3, production::notes::inspection::kVerdict, QStringLiteral("不合格"));
    QApplication::processEvents();
    keep(inspection.grab().toImage(), "inspection-note.png");
  }
  QImage question;
  // message() blocks in an event loop of its own until the box is answered, so the picture has to
  // be arranged beforehand. The timer with no delay fires inside that loop, takes the picture and
  // closes the box, which lets message() return. The image is captured by reference and is
  // declared outside, so it is still there when the timer fires.
  QTimer::singleShot(0, [&question] {
    QWidget* box = QApplication::activeModalWidget();
    // When no modal window is up the image stays null, and keep() reports that by name below.
    if (!box) return;
    question = box->grab().toImage();
    box->close();
  });
  platform::QtPrompter().message(QStringLiteral("本功能目前為 [修改] 狀態，確定離開嗎？"), QStringLiteral("密碼管理"),
                                 platform::Icon::Question, platform::Buttons::YesNo);
  keep(question, "message-box.png");
}

// The users printout: each label's text on one line within its box (a caption that wraps shows only its first
// character), and no two labels of a line over each other.
TEST(PrintoutLayoutTest, TheUsersPrintoutLabelsFitTheirBoxes) {
  // This test needs neither a sign-in nor a data folder, because the printout is built from this
  // plain structure alone. The texts are realistic ones of full length, since an empty field would
  // fit any box.
  UserPrintout user;
  user.companyName = QStringLiteral("預設公司名稱");
  user.printDate = QStringLiteral("113/01/15");
  user.recordNo = QStringLiteral("P00001");
  user.loginId = QStringLiteral("wang");
  user.userName = QStringLiteral("王小明");
  user.note = QStringLiteral("會計");
  user.ruleText = QStringLiteral("允許登入全部公司");
  user.priceRightText = QStringLiteral("僅顯示，不可編輯");
  user.noteRightText = QStringLiteral("不設限");
  report::Report r = RptPassWord::build(user);
  QStringList problems;
  for (const report::Section* section : {&r.pageHeader(), &r.reportFooter()}) {
    std::vector<const report::Control*> labels;
    // Hidden labels and captions that begin with a percent sign are left out, so what is compared
    // is fixed text that will be printed as it stands.
    for (const report::Control& c : section->controls())
      if (c.Kind == report::ControlKind::Label && c.Visible && !c.Caption.startsWith(QLatin1Char('%')))
        labels.push_back(&c);
    for (const report::Control* c : labels) {
      // The width is measured in the label's own font and in the unit of its Width, so the two can
      // be compared directly.
      const int needs = report::textWidth(c->Caption, c->Font);
      if (needs > c->Width) problems << QStringLiteral("%1 \"%2\" needs %3 of %4").arg(c->Name, c->Caption).arg(needs).arg(c->Width);
      for (const report::Control* o : labels) {
        // Looks for a label on the same line that starts inside this one. A label at 100 with
        // width 300 reaches 400: a neighbour at 350 is reported, one at 400 is not. Asking for the
        // one further right means an overlapping pair is reported once, although the loops meet it
        // twice.
        if (o != c && o->Top == c->Top && o->Left > c->Left && o->Left < c->Left + c->Width)
          problems << QStringLiteral("%1 over %2").arg(c->Name, o->Name);
      }
    }
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  // Written after the expectation, which does not end the test, so the printout can be looked at
  // even when a label did not fit.
  if (!folder.isEmpty()) report::exportPdf(r, folder + QStringLiteral("/RptPassWord.pdf"));
}

}  // namespace
}  // namespace ganu::shell
