/*
 * Binds the shared settings dialog to the sales kind and adds nothing else.
 */
#include "ganu/sales/returns/frmDDRtn_SET.h"

#include "ganu/sales/returns/ReturnKind.h"

namespace ganu::sales::returns {

frmDDRtn_SET::frmDDRtn_SET(QWidget* parent) : ReturnSettingsDialog(ReturnKind::sales(), parent) {}

}  // namespace ganu::sales::returns
