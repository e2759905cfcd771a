#pragma once
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/production/records/ManufacturingOrders.h"
#include "ganu/production/manufacturing/ProductionWindow.h"
#include "platform/grid/FlexGrid.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ganu::production::manufacturing {

// The manufacturing order "製令單" over 製令單 and 製令單明細: the product to make, how many, for which customer
// order, over the lines of its bill of materials (item text by level, quantity, unit, routing, a tick once
// confirmed). "產生新製令明細" explodes the product into the lines while adding or editing; the save writes the
// header row and, through the orders' owner, the lines in the same run.
class frmMarkg : public ProductionWindow {
  Q_OBJECT

 public:
  explicit frmMarkg(QWidget* parent = nullptr);

  // Txt(0) 編號, Txt(1) 產品編號, Txt(2) 產品名稱, Txt(3) 生產數量, Txt(4) 完成數, Txt(5) 製單員, Txt(6) 部門,
  // Txt(7) 訂單編號, Txt(8) 備註.
  std::array<QLineEdit*, 9> Txt{};


  // "產生新製令明細": the product exploded into the lines (adding or editing only); an error is shown and the
  // lines stay as they were.
  void explodeLines() override;
  // "品項選取": the picked product into 產品編號 and 產品名稱.
  void pickProduct() override;
  // The lines of the grid (rows with an item text), in grid order.
  // The item pick of the current line (F3 or a double click on column 1, adding or editing): the picked product
  // replaces the line's item text behind its branch mark; the line's other cells stay.
  void pickLineItem() override;
  // A quantity shown rounded keeps its stored value while its cell is not changed.
  std::vector<MfgOrderLine> gridLines() const;
  // Stored lines show their quantities in the quantity format; lines the explosion made, as plain numbers.
  void showLines(const std::vector<MfgOrderLine>& lines, bool stored);
  // The order's header on screen, read through the field map.
  MfgOrder orderOnScreen() const;

 protected:
  void buildForm() override;
  QString proposeNumber() override;
  void prepareNewRecord() override;
  void showRecord() override;
  void clearForm() override;
  void writeDetails(SaveRun& run) override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  // The checks of every note, then a product to make: an order without one is refused, the focus in 產品編號.
  bool validateSave() override;
  void applyModeEditability(records::RecordMode mode) override;
  // The print options, then the printout of the document on screen, one print row per line.
  void printRecord() override;

 private:
  void layoutGrid();
};

}  // namespace ganu::production::manufacturing
