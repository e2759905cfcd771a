/*
 * Binds the shared settings dialog to the defective kind and adds nothing else.
 */
#include "ganu/sales/returns/frmDBRtn_SET.h"

#include "ganu/sales/returns/ReturnKind.h"

namespace ganu::sales::returns {

frmDBRtn_SET::frmDBRtn_SET(QWidget* parent) : ReturnSettingsDialog(ReturnKind::defective(), parent) {}

}  // namespace ganu::sales::returns
