#pragma once
#include <QDialog>
#include <vector>

#include "ganu/master/product/AddProducts.h"

class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::product {

// The two add dialogs over one window class:
// - frmPRT_Add "新增產品": a document's save lists the products its lines name but 產品 lacks (CollectMissingProduct
//   into the exchange buffer, gAddPriceCol "成本" or "售價"); the user ticks, corrects and adds them. Adding needs
//   the add right of the product function. The document's save goes on whatever happens here.
// - frmPRT_Add2 "新增/修改產品資料": the product editor's component check lists every component as "新品" or
//   "舊品"; a ticked row is inserted or has its unit, cost and category updated, by what 產品 really holds.
// Every ticked row is written in one run: a failure writes none and leaves the window open with its rows, so
// that OK again writes each product once.
class frmPRT_Add : public QDialog {
  Q_OBJECT

 public:
  enum class Kind { DocumentProducts, Components };
  // The grid's columns; 品別 only in the components' list.
  enum Col { ColTick, ColCode, ColName, ColStock, ColUnit, ColPrice, ColCategory, ColKind, ColCount };
  explicit frmPRT_Add(Kind kind = Kind::DocumentProducts, QWidget* parent = nullptr);

  QLabel* Label1;
  grid::FlexGrid* fa;
  QPushButton* Command1;  // 全選
  QPushButton* Command2;  // 取消選取
  QPushButton* Command3;  // 確    定
  QPushButton* Command4;  // 取    消

  Kind kind() const { return kind_; }
  // The grid's rows as the user left them (row 1 is entry 1).
  std::vector<AddRow> rows() const;
  // Ticks or clears every row.
  void tickAll(bool on);
  // OK: checks, writes, closes; a refusal or a failure keeps the window open.
  void confirm();

 private:
  void fill(const std::vector<AddRow>& rows);
  void cellEdited(int row, int col);
  bool mayAdd() const;

  Kind kind_;
};

// The component window as the editor opens it by name.
class frmPRT_Add2 : public frmPRT_Add {
  Q_OBJECT

 public:
  explicit frmPRT_Add2(QWidget* parent = nullptr) : frmPRT_Add(Kind::Components, parent) {}
};

}  // namespace ganu::product
