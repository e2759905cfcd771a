#pragma once
#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "ganu/finance/statements/StatementDigest.h"
#include "ganu/finance/statements/StatementRegister.h"
#include "ganu/records/RecordWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::statements {

using records::RecordMode;

// The statement register on the record-window base, in one of two configurations: the receivable register
// "應收對帳單" (frmFCkRac, function item 72) and the payable register "應付對帳單" (frmFCkPac, item 73). One
// statement at a time: its header, its lines, the figures recalculated from them and from the typed receipts.
// The save writes the header, the lines, the money booked on the change to 入帳, the carry-forward to the
// partner's later statements and the voucher in one run. The registers add no statements: new is never offered.
class frmFCkRac : public records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmFCkRac(StatementKind kind = StatementKind::Receivable, QWidget* parent = nullptr);

  StatementKind kind() const { return kind_; }

  // Grid columns.
  enum Column { ColItem = 0, ColDate, ColDocNo, ColItemText, ColQuantity, ColUnit, ColPrice, ColSubtotal, ColTax,
                ColSettled, ColInvoice, ColNote, ColCount };

  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QLineEdit*, 15> Txt{};
  std::array<QLineEdit*, 2> MBox_Imp{};
  QComboBox* Comb0 = nullptr;
  QCheckBox* Chk = nullptr;   // 拋轉傳票
  QCheckBox* Chk2 = nullptr;  // 入帳
  QLabel* Lab_Imp = nullptr;
  grid::FlexGrid* fa = nullptr;
  QLineEdit* TxtFind = nullptr;

  // The lines as the grid shows them.
  std::vector<StatementLine> linesOnForm() const;
  // The figures from the lines and the receipt boxes (after a line or the tax rule changed).
  void recalcTotals();
  // 票據 from the lines ticked settled.
  void recalcSettled();
  // Enter in the find box.
  void quickFind();

 protected:
  void buildForm() override;
  void prepareWindow() override;
  void windowClosing() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(RecordMode mode) override;
  bool validateSave() override;
  std::optional<records::RecordPostings> planSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  records::RecordPostings planDelete(const QString& key) override;
  void checkStoredBeforeDelete(SaveRun& run, const QString& key) override;
  bool canDelete() override;
  void deleteDetails(SaveRun& run, const QString& key) override;
  bool confirmEdit() override;
  void editStarted() override;
  void recordSaved() override;
  bool reportOwnFailure(const std::exception& failure) override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void runSettings() override;
  void invoiceLines();
  void focusAfterCancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setUpLineGrid();
  void fitDatesAndDocuments();
  void afterEdit(int row, int col);
  // The receipt rule: 本期收款 and the outstanding amount follow the typed receipt boxes.
  void receiptsChanged(const QString& column);
  // The figure the statement stores for a box of the field map, by its column ("1 200" is 1200): the receipts, the
  // bank and cheque rows, the voucher and the carry-forward move by what the statement keeps.
  double amount(const QString& column) const;
  // Editing a statement whose money is booked: whether a receipt box no longer shows the booked amount.
  bool bookedAmountsChanged() const;
  QString amountText(double value) const;
  QString settingKey(const char* receivableKey) const;
  void showLines(const std::vector<StatementLine>& lines);

  StatementKind kind_;
  const StatementTables& tables_;
  std::array<QLabel*, 25> LabPRT{};
  std::array<int, 11> colWidths_{1000, 1550, 3100, 900, 600, 1100, 1200, 900, 600, 1600, 1800};
  int lineRowHeight_ = 300;
  int lineFontSize_ = 12;
  bool saveWidths_ = false;
  bool wholeAmounts_ = false;
  bool navKeyEnded_ = false;
  bool recomputing_ = false;
  double openAtEdit_ = 0;
  // The save in progress: what it books, whether it carries, and the boxes as they were before it.
  std::optional<StatementMoney> money_;
  bool carry_ = false;
  bool carried_ = false;
  std::optional<std::pair<bool, bool>> boxesBefore_;
  // The document line each loaded line came from, by its stored row (the grid rows keep theirs as they move).
  QHash<qint64, LineOrigin> lineOrigins_;
};

}  // namespace ganu::finance::statements
