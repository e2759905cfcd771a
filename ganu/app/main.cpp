// The main program's entry: installs the services, prepares the per-user folders at the first start, and
// shows the login window, which hands over to the main window.
#include "ganu/admin/maintenance/Windows.h"
#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/Windows.h"
#include "ganu/documents/Windows.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/master/companies/Windows.h"
#include "ganu/master/staff/Windows.h"
#include "ganu/master/partners/Windows.h"
#include "ganu/master/product/Windows.h"
#include "ganu/master/processes/Windows.h"
#include "ganu/master/costing/Windows.h"
#include "ganu/print/options/Windows.h"
#include "ganu/print/queries/Windows.h"
#include "ganu/print/staging/Windows.h"
#include "ganu/sales/delivery/Windows.h"
#include "ganu/sales/orders/Windows.h"
#include "ganu/sales/quotations/Windows.h"
#include "ganu/sales/returns/Windows.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/purchase/requisitions/Windows.h"
#include "ganu/purchase/receipts/Windows.h"
#include "ganu/purchase/outsourcing/Windows.h"
#include "ganu/purchase/returns/Windows.h"
#include "ganu/purchase/orders/Windows.h"
#include "ganu/production/workorders/Windows.h"
#include "ganu/production/schedule/Windows.h"
#include "ganu/stock/Windows.h"
#include "ganu/accounting/accounts/Windows.h"
#include "ganu/finance/banks/Windows.h"
#include "ganu/hr/attendance/Windows.h"
#include "ganu/hr/calendar/Windows.h"
#include "ganu/finance/cashbook/Windows.h"
#include "ganu/finance/statements/Windows.h"
#include "ganu/finance/invoices/Windows.h"
#include "ganu/finance/cheques/Windows.h"
#include "ganu/admin/settings/Windows.h"
#include "ganu/hr/payroll/Windows.h"
#include "ganu/finance/writeoffs/Windows.h"
#include "ganu/accounting/vouchers/Windows.h"
#include "ganu/accounting/books/Windows.h"
#include "ganu/accounting/assets/Windows.h"
#include "ganu/production/manufacturing/Windows.h"
#include "ganu/analysis/Windows.h"
#include "ganu/production/notes/Windows.h"
#include "ganu/export/orders/Windows.h"
#include "ganu/export/quotations/Windows.h"
#include "ganu/shell/ShellUi.h"
#include "ganu/shell/frmLogIn.h"
#include "platform/errors/ErrorText.h"
#include "platform/report/Fonts.h"
#include "platform/services/Application.h"
#include "platform/services/Language.h"
#include "platform/services/ProgramServices.h"
#include "platform/settings/Settings.h"

// Sets up in a fixed order: the application object, the session and its services, the window
// registrations, the folders, then the login. Returns 1 without a display, 0 when the login window
// doesn't open, and otherwise the event loop's exit code.
int main(int argc, char** argv) {
  // Checked before the application object exists, because a Qt GUI application aborts the process
  // itself when it can't reach a display.
  if (!platform::displayAvailable("ganu")) return 1;
  // A failure that reaches the event loop shows in the command-level error box, and the program goes on.
  platform::Application app(argc, argv, [](const std::exception& e) { platform::showError(e); });
  // Qt builds its per-application standard paths from this name, so changing it would move any
  // path derived that way.
  QApplication::setApplicationName(QStringLiteral("Ganu"));
  // Chinese standard buttons and calendars whatever the system's locale; the screen font with the faces that
  // cover the rarer ideographs of names.
  platform::useTaiwanChinese(app);
  // Fonts need the application object, so this can't move above it. Widgets created later take
  // this font as their default.
  QApplication::setFont(report::screenFont());
  // The login window closes while the main window loads; only the exit routine ends the program.
  QApplication::setQuitOnLastWindowClosed(false);

  // Declared after app and before scope: destruction runs backwards, so the scope ends while the
  // session still exists, and the session ends while the application does.
  ganu::Session s;
  ganu::installProgramServices(s, std::make_shared<platform::QtPrompter>());
  // Needs its name: an unnamed temporary would be destroyed at the end of the statement instead of
  // at the end of main.
  ganu::SessionScope scope(s);
  ganu::shell::installShellUi(s);
  // Each window folder registers the windows its commands open.
  ganu::dialogs::registerWindows();
  // These calls all run once, before the login window opens, so the windows are registered by the
  // time a user can give a command. A new window folder needs its include above and its own call
  // in this list.
  ganu::print::registerWindows();
  ganu::picker::registerWindows();
  ganu::queries::registerWindows();
  // A separate call from the one for ganu::print: the nested namespace has its own registration
  // function.
  ganu::print::staging::registerWindows();
  ganu::staff::registerWindows();
  ganu::companies::registerWindows();
  ganu::partners::registerWindows();
  ganu::product::registerWindows();
  ganu::processes::registerWindows();
  ganu::costing::registerWindows();
  ganu::documents::registerWindows();
  ganu::sales::delivery::registerWindows();
  ganu::sales::orders::registerWindows();
  ganu::sales::quotations::registerWindows();
  ganu::sales::returns::registerWindows();
  ganu::sales::conversions::registerWindows();
  ganu::purchase::requisitions::registerWindows();
  ganu::purchase::receipts::registerWindows();
  ganu::purchase::outsourcing::registerWindows();
  ganu::purchase::returns::registerWindows();
  ganu::purchase::orders::registerWindows();
  ganu::production::workorders::registerWindows();
  ganu::production::schedule::registerWindows();
  ganu::production::manufacturing::registerWindows();
  ganu::stock::registerWindows();
  ganu::accounts::registerWindows();
  ganu::vouchers::registerWindows();
  ganu::books::registerWindows();
  ganu::assets::registerWindows();
  ganu::finance::banks::registerWindows();
  ganu::admin::maintenance::registerWindows();
  ganu::finance::cashbook::registerWindows();
  ganu::finance::statements::registerWindows();
  ganu::finance::invoices::registerWindows();
  ganu::finance::cheques::registerWindows();
  ganu::attendance::registerWindows();
  ganu::calendar::registerWindows();
  ganu::admin::settings::registerWindows();
  ganu::payroll::registerWindows();
  ganu::finance::writeoffs::registerWindows();
  ganu::analysis::registerWindows();
  ganu::production::notes::registerWindows();
  // The namespace is called exporting because export is a C++ keyword. These two folders name
  // their functions after their windows, unlike the registerWindows of the others.
  ganu::exporting::quotations::registerQuotationWindows();
  ganu::exporting::orders::registerOrderWindows();
  ganu::shell::registerWindows();

  // This runs before the event loop, where the handler given to Application for the loop doesn't
  // apply, and an exception leaving main would terminate the program. A failure is shown instead,
  // and the start goes on to the login window.
  try {
    // Comes first because preparing the folders takes the password as an argument; if it throws,
    // the folder step is skipped as well.
    s.gDbPwd = ganu::ensureDatabasePassword();
    ganu::prepareFoldersAtStart(s.services.programFolder, s.gDbPwd);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
  }

  // When this gives false there is no window to wait for, so main ends without entering the event
  // loop.
  if (!ganu::shell::frmLogIn::open(0)) return 0;
  // Blocks until something asks the application to quit; closing the last window doesn't, as set
  // above.
  const int rc = app.exec();
  // Runs after the loop has ended, when no more events are handled, and before the session and the
  // application are destroyed. The exit code is kept in rc so that this step fits in before the
  // return.
  ganu::CloseAllConnections();
  return rc;
}
