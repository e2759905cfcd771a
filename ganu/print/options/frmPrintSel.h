#pragma once
#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

#include "ganu/print/options/PrintOptions.h"
#include "ganu/records/RecordPrint.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::print {

// The print options dialog "列印選項": every printing window asks it, modally, on which printer, with which margins,
// in which output mode and with which options of its kind to print.
//
// Protocol: set DfPrPage (the mode when none is remembered for the title), PrKg (the kind: it picks the option
// frame) and PrHand (the title), and for the flow cards of outsourced receipts and the requisition documents
// callerLines (the caller's line grid); show the dialog modally; print when PrtYn is 1, with the session's print
// values (gPrintMode, the margins, gSPr, gSKMode, gXSKMode1), the exchange-buffer entries 0, 1, 100 and 119 and
// the PrintSet keys of the kind. The members keep their values from one use to the next.
//
// Unlike the system default printer, which the program never changes, the printer chosen here becomes the
// program's current printer only on OK; picking one in the list and cancelling changes nothing.
class frmPrintSel : public QDialog {
  Q_OBJECT

 public:
  explicit frmPrintSel(QWidget* parent = nullptr);

  quint8 DfPrPage = 0;
  QString PrKg;
  QString PrHand;
  quint8 PrtYn = 0;
  // The caller's line grid (heading row, lines, one empty entry row): column 2 the product name, column 13 the
  // remark; the outsourced-receipt flow card marks column 14, the requisition column 13 with "+".
  grid::FlexGrid* callerLines = nullptr;
  // The number of the invoice or payslip the caller shows: both ends of the number range start with it.
  QString shownNumber;

  // Runs the preparation of a kind (statements, invoices, vouchers, payslips, trade details) on OK, after the
  // checks and before the options are stored. A staging throws on failure: the dialog shows the error box and
  // closes with PrtYn 0, so that nothing prints from partial or stale rows.
  using Staging = std::function<void(frmPrintSel&)>;
  static void setStaging(const QString& kind, Staging staging);

  void LoadPrintOptions();
  void SavePrintOptions();

  // A spinner's click: "UpDown1_0".."UpDown1_2" (margins), "UpDown2_0"/"UpDown2_1" (statement year and month),
  // "UpDown6_0"/"UpDown6_1" (payslip year and month), "UpDown7" (voucher rows).
  void spin(const QString& spinner, bool up);

  // Controls (the names the window gives them).
  QComboBox* Combo1;
  QPushButton* Command1;
  QGroupBox* Frame1;
  std::array<QLineEdit*, 3> Txt{};  // the margins, by Margin
  enum Margin { kTopMargin, kLeftMargin, kBottomMargin };
  QGroupBox* Frame8;
  std::array<QRadioButton*, 4> Opt{};
  QCheckBox* Check4;
  QComboBox* Combo5;
  QComboBox* Combo2;
  QComboBox* Combo3;
  QComboBox* Combo4;
  QPushButton* Cmd_PrSetPrt2;
  QPushButton* Command4;
  QPushButton* Cmd_PrSetPrt;
  QCheckBox* Check3;
  grid::FlexGrid* fa;   // the flow card's items
  grid::FlexGrid* fa2;  // the requisition's items
  // The columns of both item grids: the tick, the item and (the flow card's) the customer's name.
  enum ItemCol { ItemTick, ItemText, ItemSecond };
  QPushButton* Command2;
  QPushButton* Command3;
  QLineEdit* Txt7;
  QLineEdit* Txt8;
  QLineEdit* Text1;
  QLineEdit* Text2;
  std::array<QLineEdit*, 2> Txt2{}, Txt3{}, Txt4{}, Txt5{}, Txt6{};
  std::array<QLineEdit*, 3> MBox_Imp{};
  std::array<QPushButton*, 3> Cmd_Date{};
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  QGroupBox* frame(const QString& name) const { return frames_.value(name); }
  QCheckBox* checkBox(const QString& name) const { return checks_.value(name); }
  QButtonGroup* optionGroup(const QString& name) const { return groups_.value(name); }
  QRadioButton* optionButton(const QString& group, int index) const;
  // The index of the chosen output mode; 0 when none is chosen.
  int selectedMode() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildWindow();
  QGroupBox* buildFrame(const OptionFrame& def);
  void load();
  void applyKindPresets();
  void fillItemGrids();
  void chooseMode(int mode);
  void modeChanged();
  void printerPicked();
  // The printer change: the printer becomes the program's printer at once, the dialog says so in a box and in its
  // caption, and shows that printer's margins.
  void changePrinter(const QString& name);
  void loadMarginsOf(const QString& printer, const QString& fallback);
  void rememberPrinter();
  void applyFrames();
  void applyEnabling();
  void openEditor(const QString& windowName);
  void pickDate(int box);
  void tickAll(bool ticked);
  void confirm();
  // Every number box shows the figure the save stores for it (optionNumber): "0300" shows 300, "12a" 12, "abc" 0.
  void showTypedNumbersAsStored();
  void cancel();
  QString keyOf(const OptionKey& option) const;
  QString defaultOf(const OptionKey& option) const;
  QString controlValue(const OptionKey& option) const;
  void setControlValue(const OptionKey& option, const QString& stored);
  int groupIndex(const QString& name) const;

  QHash<QString, QGroupBox*> frames_;
  QHash<QString, QCheckBox*> checks_;
  QHash<QString, QButtonGroup*> groups_;
  QString printerHalfPage_;
  QString printerA4_;
  bool loading_ = false;
};

// The one print options dialog of the program; its members outlive each use.
frmPrintSel& printSel();
// A record window's request shown through the one dialog: the members are set from the request (a request
// without a title remembers its mode under its kind), the dialog runs modally, true when PrtYn is 1.
bool askPrintOptions(const records::PrintRequest& request);

}  // namespace ganu::print
