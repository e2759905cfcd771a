#pragma once
#include <QString>

namespace ganu::test {

// Turns the database files of a folder (DBS/A0001 of a data folder) back into the layout an earlier build
// delivered: without the payslip's 人工修改, the retired invoice numbers' table 已開發票號, the requisition line's
// 明細對帳單號 with its index and the statement lines' 來源單號 and 來源項次. Rows stay; the files must not be open.
void rewindToPreviousLayout(const QString& folder);

}  // namespace ganu::test
