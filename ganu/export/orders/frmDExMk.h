#pragma once
#include "ganu/export/common/ExportDocumentWindow.h"
#include "ganu/export/orders/RptDExMk.h"

namespace ganu::exporting::orders {

// The export manufacturing order "製造單管理" over 製造單 and 製造單明細 of the export database: the export
// document window in one language, with the place of delivery, other matters, revision, commission, delivery terms
// and the power supply (電壓 V, Hz, 相, 線) in its header and an outline grid without a second-language column.
// A new document starts empty, none of the shown document's values carried over. Numbers are typed, the
// system's or defined, as Trade / ExMkANum says.
class frmDExMk : public common::ExportDocumentWindow {
  Q_OBJECT

 public:
  explicit frmDExMk(QWidget* parent = nullptr);
  ~frmDExMk() override;

  // The print of the document on display, with or without prices (Prt1601).
  void printManufacturingOrder(bool withoutPrices);

 protected:
  QWidget* buildBasicPage() override;
  QWidget* buildAdvancedPage() override;
  void wireEnterKeys() override;
  void printRecord() override;
};

}  // namespace ganu::exporting::orders
