#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/grid/FlexGrid.h"

class QCheckBox;
class QPushButton;

namespace ganu::picker {

// The price history window "歷史價格": beside the product picker and on top, the newest lines of one product in
// the documents of the picker's kind (PickerMembers::StartMe), by default of the calling document's partner only.
// Applying a line writes its unit and price into the product's row of the picker's list, which hands them over
// with the pick. A fresh window loads for every product; its place, size and the all-partners box are kept.
class frmPRTListHs : public QWidget {
  Q_OBJECT

 public:
  static inline QString InPRTNum;  // the product whose history is shown (set by the picker)

  // The open window, or null.
  static frmPRTListHs* instance();
  // Closes the open window, if any.
  static void closeOpen();
  // The picker's opening: closes any open window, then loads one for `product` that applies into row `row` of
  // `pickerList`, and shows it on top without blocking.
  static frmPRTListHs* showFor(const QString& product, grid::FlexGrid* pickerList, int row);

  explicit frmPRTListHs(grid::FlexGrid* pickerList = nullptr, QWidget* parent = nullptr);

  QPushButton* Command1;  // apply
  QPushButton* Command2;  // ten lines more
  QPushButton* Command3;  // leave
  QCheckBox* Check1;      // every partner
  grid::FlexGrid* fa;

  void Command1_Click();
  void Command2_Click();
  void Check1_Click();
  int rowLimit() const { return rowLimit_; }
  double curPrice() const { return curPrice_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void load();
  void loadHistory();
  void takePrice();

  QPointer<grid::FlexGrid> pickerList_;
  QString partnerNo_;
  int rowLimit_ = 10;
  double curPrice_ = 0;
  bool loadDone_ = false;
};

}  // namespace ganu::picker
