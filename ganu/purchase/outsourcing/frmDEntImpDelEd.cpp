/*
 * Supplies what the shared deleted-line chooser needs to ask about outsourced deliveries: the
 * candidates' grid columns, the window texts and a one-line description of the removed receipt
 * line, put together from slot 0 of the pick buffer.
 */
#include "ganu/purchase/outsourcing/frmDEntImpDelEd.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/Session.h"

namespace ganu::purchase::outsourcing {

frmDEntImpDelEd::frmDEntImpDelEd(QWidget* parent)
    : DeletedLineChooser(parent, 4620, 60, QStringLiteral("EntDelEdLWs"), true) {
  setObjectName(QStringLiteral("frmDEntImpDelEd"));
}

std::vector<documents::DeletedLineChooser::Column> frmDEntImpDelEd::columns() const {
  const Session& s = session();
  return {{QStringLiteral("委出單號"), 1100}, {QStringLiteral("日期"), 1100},   {s.gPrtNoLabel, 1800},
          {s.gPrtNaLabel, 3200},             {QStringLiteral("數量"), 1000}, {QStringLiteral("單位"), 900},
          {QStringLiteral("項次"), 700, true}};
}

documents::DeletedLineChooser::Texts frmDEntImpDelEd::texts() const {
  return {QStringLiteral("刪除委入單明細同時刪除委出單紀錄"), QStringLiteral("系統檢查您所刪除之委入單明細："),
          QStringLiteral("，可能與下列委出單") + QStringLiteral("委出單紀錄關聯，請選擇要刪除委入單紀錄之委出單明細。")};
}

// Block 7, the row number, leads, then the code, and blocks 1 to 4 follow behind full-width
// semicolons: row 3 with code A1 and quantity 10 begins with "3.A1；" and ends with "；10".
QString frmDEntImpDelEd::removedLine(const PickBuffer& buf) const {
  QString text = buf.at(0, 7) + QStringLiteral(".") + buf.at(0, 0);
  for (int block : {1, 2, 3, 4}) text += QStringLiteral("；") + buf.at(0, block);
  return text;
}

}  // namespace ganu::purchase::outsourcing
