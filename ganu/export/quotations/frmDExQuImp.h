#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::exporting::quotations {

// "報價歷史資料匯入": finds earlier export quotations by fragments of their lines' names (品名, 品名2 or both), lists
// them, shows the lines of the one chosen with a tick box each, and copies the ticked lines into the target grid
// (the export quotation's or the export order's lines) from its current row on: columns 0 to 9 written, 備註 kept,
// a row appended whenever the last row is written. Nothing is written to a database.
class frmDExQuImp : public QDialog {
  Q_OBJECT

 public:
  frmDExQuImp(grid::FlexGrid& target, QWidget* parent = nullptr);
  ~frmDExQuImp() override;

  QLineEdit* Txt = nullptr;   // 品名
  QLineEdit* Txt2 = nullptr;  // 品名2
  QToolButton* Cmd_RestView = nullptr;
  grid::FlexGrid* fa = nullptr;   // the quotations found
  grid::FlexGrid* fa2 = nullptr;  // the lines of the one shown
  QPushButton* Command1 = nullptr;  // 匯入選取資料
  QPushButton* Command2 = nullptr;  // 全選
  QPushButton* Command3 = nullptr;  // 全不選
  QPushButton* Cmd_Quit = nullptr;

  void search();
  void showLinesOf(const QString& number);
  void tickAll(bool on);
  // Copies the ticked lines; "未選取要匯入之報價資料！" when none is ticked. True when the dialog closed.
  bool importTicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutLines();
  grid::FlexGrid& target_;
};

}  // namespace ganu::exporting::quotations
