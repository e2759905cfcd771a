#pragma once
#include <QString>

#include "ganu/export/common/ExportConversionDialog.h"

namespace ganu::exporting::quotations {

// "報價單轉訂單": the stored lines of an export quotation in a review grid the user may correct, and on OK the
// conversion into an export order (ConvertExportQuoteToOrder). ALShake is 0 after a completed conversion ("拋轉訂單
// 完成，單號：" + number + "。"), 2 otherwise; a failed conversion shows its error and stays open. The widths of the
// grid's columns 1 to 10 are kept in Trade / DExQuCOdLWs.
class frmDExQuCOd : public common::ExportConversionDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShake MEMBER ALShake)

 public:
  frmDExQuCOd(const QString& quoteNo, const QString& link, QWidget* parent = nullptr);
  ~frmDExQuCOd() override;

  int ALShake = 2;

  // The conversion of the grid as it stands; closes the dialog when it is done.
  void convert() override;
  const QString& orderNumber() const { return orderNumber_; }

 private:
  QString quoteNo_;
  QString link_;
  QString orderNumber_;
};

}  // namespace ganu::exporting::quotations
