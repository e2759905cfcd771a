#pragma once
#include <QDialog>
#include <array>
#include <optional>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::queries {

// What the quick pick hands back: the code, the name and the column the user was on (1 = the code column).
struct QuickPick {
  QString code, name;
  int column = 1;
};

// The quick pick pop-up: one customer, supplier, product or bank account from a list that narrows as the user
// types a code part and a name part, or one date from a calendar. The caller sets SQKg (0 customers, 1
// suppliers, 2 products, 3 bank accounts, 4 a date) and EdMd (0 a plain pick, otherwise the source of a copied
// record), shows it modally and reads SQPrtNu ("" = nothing chosen), SQPrtNa and SQCol. Choosing from an empty
// list does nothing. Place, size and font size are remembered per user, and the product list's widths.
class frmPrtSQ : public QDialog {
  Q_OBJECT
  Q_PROPERTY(quint8 SQKg MEMBER SQKg)
  Q_PROPERTY(quint8 EdMd MEMBER EdMd)
  Q_PROPERTY(QString SQPrtNu MEMBER SQPrtNu)
  Q_PROPERTY(QString SQPrtNa MEMBER SQPrtNa)
  Q_PROPERTY(qint16 SQCol MEMBER SQCol)

 public:
  explicit frmPrtSQ(QWidget* parent = nullptr);
  // Shows the pop-up on list `list` and gives the pick; nothing when cancelled.
  static std::optional<QuickPick> pick(QWidget* parent, int list);

  quint8 SQKg = 0;
  quint8 EdMd = 0;
  QString SQPrtNu;
  QString SQPrtNa;
  qint16 SQCol = 1;

  // The list shown (0 to 4), as the option buttons switch it.
  void showList(int list);
  int shownList() const { return list_; }
  void Cmd_Sel_Click();
  void Cmd_Cancel_Click();

  QLabel* Label1;
  std::array<QLineEdit*, 2> Txt;  // the filters, by Filter
  enum Filter { kCodeFilter, kNameFilter };
  QGroupBox* Frame1;
  std::array<QRadioButton*, 5> Op;
  grid::FlexGrid* fa;
  // The list's columns: the row header, the code and the name, then what the list shows of them.
  enum Col { ColNo, ColCode, ColName };
  QCalendarWidget* MonthView1;
  QLabel* Text1;
  QLabel* Label5;
  QComboBox* Combo1;
  QLabel* Label3;
  QComboBox* Combo2;
  QPushButton* Cmd_Sel;
  QPushButton* Cmd_Cancel;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  void loadList();
  void keepProductWidths();
  void showYear();
  void layoutControls();

  int list_ = -1;
  bool loaded_ = false;
};

}  // namespace ganu::queries
