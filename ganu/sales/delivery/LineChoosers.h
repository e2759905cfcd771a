#pragma once
#include <QString>
#include <vector>

#include "ganu/documents/DeletedLineChooser.h"

namespace ganu::sales::delivery {

// The two choosers that ask which source line a deleted delivery line meant, when several lines of the same
// customer and product hold the note's mark (slot 0: code, name, -, quantity, unit, row number in blocks 0 to 5).
// Neither dialog has a cancel button.
using documents::DeletedLineChooser;

// "刪除出貨單明細同時刪除託工單紀錄": work-order lines. sInKg "進貨單" switches to receipt mode for the goods
// receipt's requisition lines; any other value is delivery mode. sInKg keeps its value between uses.
class frmDvrDelEw : public DeletedLineChooser {
  Q_OBJECT
  Q_PROPERTY(QString sInKg MEMBER sInKg)

 public:
  explicit frmDvrDelEw(QWidget* parent = nullptr);
  QString sInKg;

 protected:
  std::vector<Column> columns() const override;
  Texts texts() const override;

 private:
  bool receiptMode() const { return sInKg == QStringLiteral("進貨單"); }
};

// "刪除出貨單明細同時刪除訂單紀錄": order lines.
class frmDDvrDelOd : public DeletedLineChooser {
  Q_OBJECT

 public:
  explicit frmDDvrDelOd(QWidget* parent = nullptr);

 protected:
  std::vector<Column> columns() const override;
  Texts texts() const override;
};

}  // namespace ganu::sales::delivery
