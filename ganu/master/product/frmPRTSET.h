#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace ganu::product {

// The product settings "產品參數設定": code numbering, the picture shown, the routing of a new product, the
// component-price switch, the analysis tree and its levels, the specification mark, the drawing program, and the
// four phrase lists (units, categories, currencies, specification phrases). CmdKs stores, CmdOK stores and
// closes, CmdCan and the close box close without storing. Storing also sets gSpecMark, gUnitList and gPrtLevel.
class frmPRTSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmPRTSET(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 2> Text1{};  // serial width, prefix
  std::array<QLabel*, 2> Label1{};
  std::array<QToolButton*, 2> UpDown1{};  // up, down
  std::array<QRadioButton*, 3> Op_Pic2{};
  std::array<QRadioButton*, 4> Op1{};
  QCheckBox* Check3;
  QCheckBox* Check4;
  QLineEdit* Txt2;  // analysis levels
  std::array<QToolButton*, 2> UpDown2{};
  QLineEdit* Text6;  // specification mark
  QLineEdit* Txt;    // drawing program
  QPushButton* Cmd_OpenFile;
  std::array<QListWidget*, 4> List{};      // List1 .. List4
  std::array<QLineEdit*, 4> ListEntry{};   // Text2 .. Text5
  std::array<QPushButton*, 4> ListAdd{};   // Command1, 4, 6, 7 "+"
  std::array<QPushButton*, 4> ListDrop{};  // Command2, 3, 5, 8 "-"
  QPushButton* CmdOK;
  QPushButton* CmdKs;
  QPushButton* CmdCan;

  bool store();
  void stepWidth(bool up);
  void stepLevels(bool up);
  // The drawing program's file dialog with its answer (empty: cancelled).
  void takeProgram(const QString& chosen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  void numberingChosen();
};

}  // namespace ganu::product
