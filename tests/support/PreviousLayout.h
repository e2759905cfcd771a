#pragma once
#include <QString>

namespace ganu::test {

// Turns the database files of a folder (DBS/A0001 of a data folder) back into the layout an earlier build
// delivered: without the payslip's 人工修改, the retired invoice numbers' table 已開發票號 and the requisition
// line's 明細對帳單號 with its index. Rows stay; the files must not be open.
void rewindToPreviousLayout(const QString& folder);

}  // namespace ganu::test
