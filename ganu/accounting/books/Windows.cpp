/*
 * Ties the names of seven accounting windows to functions that build them, so that a window can be
 * asked for by name alone.
 */
#include "ganu/accounting/books/Windows.h"

#include "ganu/accounting/books/frmAccALK.h"
#include "ganu/accounting/books/frmAccALKm.h"
#include "ganu/accounting/books/frmAccCash.h"
#include "ganu/accounting/books/frmAccDateWk.h"
#include "ganu/accounting/books/frmAccFs.h"
#include "ganu/accounting/books/frmAccFsg.h"
#include "ganu/accounting/books/frmAccTm.h"
#include "ganu/core/WindowRegistry.h"

namespace ganu::books {

void registerWindows() {
  // Each entry is a function that makes a new parentless window when called, so registering builds
  // none. The name repeats the one the window's own constructor passes to BookWindow.
  registerWindow(QStringLiteral("frmAccDateWk"), [] { return new frmAccDateWk; });
  registerWindow(QStringLiteral("frmAccCash"), [] { return new frmAccCash; });
  registerWindow(QStringLiteral("frmAccTm"), [] { return new frmAccTm; });
  registerWindow(QStringLiteral("frmAccALK"), [] { return new frmAccALK; });
  registerWindow(QStringLiteral("frmAccALKm"), [] { return new frmAccALKm; });
  registerWindow(QStringLiteral("frmAccFs"), [] { return new frmAccFs; });
  registerWindow(QStringLiteral("frmAccFsg"), [] { return new frmAccFsg; });
}

}  // namespace ganu::books
