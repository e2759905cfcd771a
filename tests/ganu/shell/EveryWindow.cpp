/*
 * Lets tests walk through the program's windows without naming each one. The window registry is
 * shared by the whole process, so an EveryWindowRegistered scope has to be alive first;
 * forEachRecordWindow then makes its windows from whatever is registered at that moment. Inside a
 * visit, storeBareRecord can write a row straight into the window's header table to give it
 * something to show, and closeWindowsOpenedSince clears away what a step left open. When the scope
 * ends, the registry and the installed dialogs return to their former state.
 */
#include "tests/ganu/shell/EveryWindow.h"

#include <QApplication>
#include <QPointer>
#include <memory>

#include "ganu/accounting/accounts/Windows.h"
#include "ganu/accounting/assets/Windows.h"
#include "ganu/accounting/books/Windows.h"
#include "ganu/accounting/vouchers/Windows.h"
#include "ganu/admin/maintenance/Windows.h"
#include "ganu/admin/settings/Windows.h"
#include "ganu/analysis/Windows.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/Windows.h"
#include "ganu/documents/Windows.h"
#include "ganu/export/orders/Windows.h"
#include "ganu/export/quotations/Windows.h"
#include "ganu/finance/banks/Windows.h"
#include "ganu/finance/cashbook/Windows.h"
#include "ganu/finance/cheques/Windows.h"
#include "ganu/finance/invoices/Windows.h"
#include "ganu/finance/statements/Windows.h"
#include "ganu/finance/writeoffs/Windows.h"
#include "ganu/hr/attendance/Windows.h"
#include "ganu/hr/calendar/Windows.h"
#include "ganu/hr/payroll/Windows.h"
#include "ganu/master/companies/Windows.h"
#include "ganu/master/costing/Windows.h"
#include "ganu/master/partners/Windows.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/master/processes/Windows.h"
#include "ganu/master/product/Windows.h"
#include "ganu/master/staff/Windows.h"
#include "ganu/print/options/Windows.h"
#include "ganu/print/queries/Windows.h"
#include "ganu/print/staging/Windows.h"
#include "ganu/production/manufacturing/Windows.h"
#include "ganu/production/notes/Windows.h"
#include "ganu/production/schedule/Windows.h"
#include "ganu/production/workorders/Windows.h"
#include "ganu/purchase/orders/Windows.h"
#include "ganu/purchase/outsourcing/Windows.h"
#include "ganu/purchase/receipts/Windows.h"
#include "ganu/purchase/requisitions/Windows.h"
#include "ganu/purchase/returns/Windows.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/Windows.h"
#include "ganu/sales/orders/Windows.h"
#include "ganu/sales/quotations/Windows.h"
#include "ganu/sales/returns/Windows.h"
#include "ganu/records/RecordWindow.h"
#include "ganu/shell/ShellUi.h"
#include "ganu/stock/Windows.h"
#include "platform/db/Connection.h"
#include "platform/db/NamedRow.h"

namespace ganu::shell::test {

// Each window lives for one round of the loop only, so `visit` must not keep the reference.
// Registered widgets that are not record windows are made too, and destroyed at once when the cast
// gives null.
void forEachRecordWindow(const std::function<void(const QString& name, records::RecordWindow& w)>& visit) {
  for (const QString& name : registeredWindowNames()) {
    std::unique_ptr<QWidget> widget;
    try {
      widget.reset(windowFactory(name)());
    } catch (const std::exception&) {
      continue;  // a window that needs what only its caller hands it
    }
    // The QPointer turns null when the window is destroyed, which the owning unique_ptr cannot
    // notice. In that case the pointer is released below, since deleting it again would be a
    // double delete.
    const QPointer<records::RecordWindow> w = qobject_cast<records::RecordWindow*>(widget.get());
    if (!w) continue;
    w->ensureFormBuilt();
    visit(name, *w);
    if (!w) (void)widget.release();  // it deleted itself
  }
}

void storeBareRecord(const records::RecordWindow& w, const QString& number) {
  const records::RecordParameters& p = w.parameters();
  db::Connection& file = openConnection(p.database);
  db::NamedValues values = {{p.findColumn, number}};
  // In some windows one column serves as both key and search column; adding it again would name it
  // twice in the INSERT. Otherwise both columns get the same number.
  if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, number);
  const QString stamp = QStringLiteral("對帳單號");
  // Not every header table has this column, so SQLite's own table description is asked first;
  // naming a missing column would make the insert fail.
  if (!file.query(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"), {p.headerTable, stamp}).isEmpty())
    values.emplace_back(stamp, QStringLiteral("未入帳"));
  db::insertRow(file, p.headerTable, values);
}

void useDeliveredProductLabels(Session& s) {
  s.gPrtNoLabel = QStringLiteral("產品編號");
  s.gPrtNaLabel = QStringLiteral("產品名稱");
}

EveryWindowRegistered::EveryWindowRegistered() {
  // Must come before the registrations, or the destructor would bring back the program's windows
  // instead of the earlier ones. The pickers and dialogs are noted earlier still, by the member
  // initializers in the header, which run before this body.
  for (const QString& name : registeredWindowNames()) before_.emplace_back(name, windowFactory(name));
  dialogs::registerWindows();
  print::registerWindows();
  picker::registerWindows();
  queries::registerWindows();
  print::staging::registerWindows();
  staff::registerWindows();
  companies::registerWindows();
  partners::registerWindows();
  product::registerWindows();
  processes::registerWindows();
  costing::registerWindows();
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
  production::schedule::registerWindows();
  production::manufacturing::registerWindows();
  stock::registerWindows();
  accounts::registerWindows();
  vouchers::registerWindows();
  books::registerWindows();
  assets::registerWindows();
  finance::banks::registerWindows();
  admin::maintenance::registerWindows();
  finance::cashbook::registerWindows();
  finance::statements::registerWindows();
  finance::invoices::registerWindows();
  finance::cheques::registerWindows();
  attendance::registerWindows();
  calendar::registerWindows();
  admin::settings::registerWindows();
  payroll::registerWindows();
  finance::writeoffs::registerWindows();
  analysis::registerWindows();
  production::notes::registerWindows();
  exporting::quotations::registerQuotationWindows();
  exporting::orders::registerOrderWindows();
  shell::registerWindows();
}

EveryWindowRegistered::~EveryWindowRegistered() {
  // Clears every name, also those a test added during the scope; registering the saved ones alone
  // would leave the others behind.
  for (const QString& name : registeredWindowNames()) unregisterWindow(name);
  for (const auto& [name, factory] : before_) registerWindow(name, factory);
  // Put back by hand because this member is a plain value. The composition, shortage and picker
  // members are scope objects, destroyed after this body has run.
  documents::setDocumentDialogs(documentDialogs_);
}

void closeWindowsOpenedSince(const QSet<QWidget*>& before, const QWidget* kept) {
  // Collected before anything is closed, as closing one window can destroy another in the list,
  // such as its child dialog; the QPointer is then null and skipped. Hidden windows are left
  // alone.
  QList<QPointer<QWidget>> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != kept && !before.contains(w)) opened.append(w);
  for (const QPointer<QWidget>& w : opened)
    if (w && w->isVisible()) w->close();
}

}  // namespace ganu::shell::test
