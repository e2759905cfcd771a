#pragma once
#include <QWidget>
#include <array>
#include <optional>

#include "ganu/core/Pickers.h"
#include "ganu/master/picker/PickerMembers.h"
#include "ganu/master/picker/ProductList.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ganu::picker {

// The product picker "產品列表": the product list from which the document windows take their lines. It stays
// beside the calling window, on top, without blocking it (only the trade-history query shows it modally): the user
// finds products by category and two searches, marks one or up to twenty, cycles a row through its variants with
// F12, and OK writes the chosen rows into the calling window's lines (HandOverPicks by the kind StartMe). One
// picker serves the program; a new one loads for every opening after the last one closed.
// The members StartMe, InCuaName, OtherSQL and PrtLiR are those of PickerMembers.
class frmPRTList : public QWidget, public PickerMembers {
  Q_OBJECT

 public:
  // The open picker, or null.
  static frmPRTList* instance();
  // The last steps of the callers' opening: an open picker only comes to the front (its list and marks stay; the
  // members' new values apply from the next fill and hand-over); otherwise a new one loads with the members as
  // set and shows, on top, modeless or (the trade-history query) application-modal.
  static frmPRTList* showPicker(bool modal = false);

  explicit frmPRTList(QWidget* parent = nullptr);
  ~frmPRTList() override;

  QLabel* Label4;
  QLineEdit* Text1;  // code search
  QLabel* Label6;
  QLineEdit* Text2;  // name search
  QLabel* Image1;    // the picture bar: a click opens nPop
  QLabel* Label1;    // the sort text; a click opens nPop
  QLabel* Label5;    // the selection counter
  grid::FlexGrid* fa;
  QLabel* Label3;
  QComboBox* Combo1;  // "全部" and the categories
  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* CmdOK;
  QPushButton* CmdCan;

  QMenu* nPop;
  std::array<QAction*, 2> mOrder{};
  std::array<QAction*, 5> mFontSize{};
  QAction* mSelVHs = nullptr;
  std::array<QAction*, 2> mSelMode{};
  QAction* mOnlyListFac = nullptr;

  // The buttons and list actions as the user runs them.
  void CmdOK_Click();
  void CmdCan_Click();
  void Command1_Click();  // mark all
  void Command2_Click();  // clear all marks
  void fa_Click();        // marking the current row
  void cycleVariant();    // F12 on the current row

  bool multipleSelection() const { return selMode_ == 1; }
  int markedCount() const { return marked_; }
  int productCount() const { return products_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildMenu();
  void load();
  void refill();
  void searchChanged();
  void pickOrder(int index);
  void pickFontSize(int index);
  void pickSelMode(int index);
  void showCounter();
  void setMark(int row, bool on);
  void showHistoryFor(int row);
  bool listKeyDown(int key);
  bool searchKeyDown(QLineEdit* box, int key);

  ProductListQuery query_;
  VariantCycle variants_;
  int selMode_ = 1;
  int marked_ = 0;
  int products_ = 0;
};

}  // namespace ganu::picker
