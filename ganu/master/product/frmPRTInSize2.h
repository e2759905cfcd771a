#pragma once
#include <QDialog>
#include <QString>
#include <memory>

#include "ganu/core/Pickers.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::product {

// The specification picker "產品多種規格選取" of a document line: the product (entry 0 of the exchange buffer, as
// the line lookup fills it) and its specifications of 產品規格 in 項次 order. The user marks up to 20 lines;
// "確 定 選 取" hands them back as product-pick entries from entry 0 on (code SelProNa, the listed name, stock,
// unit SelProNa3, price, cost) with gPickCnt their number; loading, Esc, "離   開" and closing leave gPickCnt 0.
class frmPRTInSize2 : public QDialog {
  Q_OBJECT

 public:
  explicit frmPRTInSize2(QWidget* parent = nullptr);

  QString SelProNa;   // the product's code
  QString SelProNa3;  // the product's unit

  // The list's columns: the pick mark, the specification, its stock, cost and price.
  enum Col { ColMark, ColSpec, ColStock, ColCost, ColPrice, ColCount };

  grid::FlexGrid* fa;
  QPushButton* Command1;  // 確 定 選 取
  QPushButton* Command2;  // 取消選取
  QPushButton* Command3;  // 全     選
  QPushButton* Command4;  // 離   開

  // Fills the list for SelProNa and sets the count to 0 (done by exec; tests call it themselves).
  void load();
  int exec() override;
  // A click (or Space) on a row: marks or unmarks it.
  void toggleMark(int row);
  void clearMarks();
  void markAll();
  void confirm();
  int marked() const { return marked_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layOutList();
  void showCount();

  int marked_ = 0;
  bool loaded_ = false;
};

// The picker as the line lookups reach it (SpecPicker of the common services).
class SpecPickerWindow : public SpecPicker {
 public:
  void pick(const QString& productCode, const QString& unit) override;
};

}  // namespace ganu::product
