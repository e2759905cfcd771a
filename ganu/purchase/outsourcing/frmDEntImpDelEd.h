#pragma once

#include "ganu/documents/DeletedLineChooser.h"

namespace ganu::purchase::outsourcing {

// "刪除委入單明細同時刪除委出單紀錄": which outsourced-delivery line a removed receipt line meant, when several
// lines of the supplier with that product hold the receipt's mark. Slot 0 holds the removed line (品號, 品名, 規格,
// 加工種類, 數量, 單位, -, row number in blocks 0 to 7); each candidate its delivery number, date, code, name,
// quantity, unit and line number. The first candidate is preset and OK takes the current row; the user may also
// decline (Cancel or the close box), and then the save or delete that asked stops.
class frmDEntImpDelEd : public documents::DeletedLineChooser {
  Q_OBJECT

 public:
  explicit frmDEntImpDelEd(QWidget* parent = nullptr);

 protected:
  std::vector<Column> columns() const override;
  Texts texts() const override;
  QString removedLine(const PickBuffer& buf) const override;
};

}  // namespace ganu::purchase::outsourcing
