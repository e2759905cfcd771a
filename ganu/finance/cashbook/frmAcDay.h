#pragma once
#include <QString>
#include <array>

#include "ganu/documents/NoteWindow.h"
#include "ganu/finance/cashbook/CashJournal.h"

class QLabel;

namespace ganu::finance::cashbook {

// The cash-book journal: a page of one month (number, note and three totals) over its lines (day, item,
// quantity, price, tax, total, invoice, note, debit and credit account), on the note window. One class, two
// configurations: the receipt journal frmAcDayRm and the payment journal frmAcDayPm.
//
// A new page is numbered by the month of the day it is started; a number another workstation saved meanwhile is
// drawn again at save. A line's tax and total follow its quantity and price at the system's tax rate; the header
// totals follow the lines. The save checks that every line holding anything has its day, then writes the header
// and the lines in one run; figures are shown and kept as stored.
class frmAcDay : public documents::NoteWindow {
  Q_OBJECT

 public:
  // Grid columns by what they hold.
  enum Column {
    kLineNo = 0, kDay = 1, kItem = 2, kQuantity = 3, kPrice = 4, kTax = 5, kTotal = 6, kInvoice = 7, kNote = 8,
    kDebit = 9, kCredit = 10,
  };

  const JournalKind& kind() const { return kind_; }

  // Txt(0) 編號, Txt(1) 備註, Txt(2) 小計合, Txt(3) 稅金合, Txt(4) 總計合.
  std::array<QLineEdit*, 5> Txt{};
  std::array<QLabel*, 8> LabPRT{};

  // SetupJournalGrid: the grid laid out empty.
  void SetupJournalGrid();
  // RecalcJournalTotals: the three header totals from the lines.
  void RecalcJournalTotals();
  // The figures of grid row `row` as its cells read.
  LineFigures lineFigures(int row) const;
  // The page as the window shows it: header and every line that a save stores.
  JournalPage shownPage() const;
  // The printout of the page shown.
  void PrintJournal();

 protected:
  explicit frmAcDay(const JournalKind& kind, QWidget* parent = nullptr);

  void buildForm() override;
  QLineEdit* numberBox() const override { return Txt[0]; }
  QString proposeNumber() override;
  void prepareNewRecord() override;
  bool validateSave() override;
  void writeDetails(SaveRun& run) override;
  void printRecord() override { PrintJournal(); }
  bool storeWidthsOnClose() const override { return false; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void afterLineEdit(int row, int col);
  bool gridKey(QKeyEvent* key);
  bool editingKey(int row, int col, QKeyEvent* key);
  void pickPhraseInto(int row, int col);
  void deleteLine(int row);
  // The trailing entry row, once edited, becomes line `row`: numbered, with a new entry row below it.
  void completeEntryRow(int row);
  bool editing() const { return mode() != records::RecordMode::Browse; }

  const JournalKind& kind_;
  int trailingBeforeSort_ = 0;
};

class frmAcDayRm : public frmAcDay {
  Q_OBJECT

 public:
  explicit frmAcDayRm(QWidget* parent = nullptr);
};

class frmAcDayPm : public frmAcDay {
  Q_OBJECT

 public:
  explicit frmAcDayPm(QWidget* parent = nullptr);
};

}  // namespace ganu::finance::cashbook
