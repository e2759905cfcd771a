/*
 * Ties each payroll window's name to a function that creates it, so that other code can open a
 * window by name without including its class.
 */
#include "ganu/hr/payroll/Windows.h"

#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/payroll/BracketWindows.h"
#include "ganu/hr/payroll/frmSalary.h"
#include "ganu/hr/payroll/frmSalaryClass.h"
#include "ganu/hr/payroll/frmSalaryHset.h"
#include "ganu/hr/payroll/frmSalaryNew.h"

namespace ganu::payroll {

void registerWindows() {
  // The lambda runs only when called, so registering constructs no window.
  registerWindow(QStringLiteral("frmSalary"), [] { return new frmSalary; });
  registerWindow(QStringLiteral("frmSalaryNew"), [] { return new frmSalaryNew; });
  registerWindow(QStringLiteral("frmSalaryClass"), [] { return new frmSalaryClass; });
  registerWindow(QStringLiteral("frmSalaryHset"), [] { return new frmSalaryHset; });
  registerWindow(QStringLiteral("frmSaFList"), [] { return new frmSaFList; });
  registerWindow(QStringLiteral("frmSaFWist"), [] { return new frmSaFWist; });
}

}  // namespace ganu::payroll
