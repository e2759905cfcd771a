#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "ganu/finance/statements/StatementInvoicing.h"
#include "ganu/finance/statements/StatementKinds.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::statements {

// The statement invoicing "應收對帳發票作業": one uniform invoice for the ticked lines of one receivable statement,
// the one it is opened with. A payable statement's invoice is its supplier's, typed on its lines: OK refuses to
// issue one (SupplierInvoiceNotIssued) and writes nothing. The lines show the invoice numbers stored when it opens and at OK, but for
// the lines whose number the register changed in its edit, which show the register's; a ticked line that carries a
// stored invoice is invoiced again only after a question naming it. OK writes the invoice header, its
// lines and the invoice number on the statement's invoiced lines in one run, which checks the lines' numbers
// again; the register shows the number on those lines (invoicedRows).
class frmFCkRacDNu : public QDialog {
  Q_OBJECT

 public:
  // The stored lines of the statement; setLines replaces them with the register's lines as they stand.
  frmFCkRacDNu(StatementKind kind, const QString& statementNumber, QWidget* parent = nullptr);

  // The grid's columns: the tick, then the statement line's, as the register shows them.
  enum Column {
    ColTick = 0, ColDate, ColDocNo, ColItemText, ColQuantity, ColUnit, ColPrice, ColSubtotal, ColTax, ColSettled,
    ColInvoice, ColNote, ColCount
  };

  QLineEdit* Text1 = nullptr;        // invoice number
  QPushButton* Command5 = nullptr;   // "...": the number stock
  QLineEdit* MBox_Imp0 = nullptr;    // invoice date
  QPushButton* Cmd_Date0 = nullptr;
  QLabel* Label1 = nullptr;          // the buyer
  grid::FlexGrid* fa = nullptr;      // the lines, ColTick ticked to invoice
  QPushButton* Command2_0 = nullptr;  // "全  選"
  QPushButton* Command3_0 = nullptr;  // "全 不 選"
  std::array<QLabel*, 3> Lab{};      // 發票金額, 稅額, 合計金額
  QLabel*& salesLabel{Lab[0]};
  QLabel*& taxLabel{Lab[1]};
  QLabel*& totalLabel{Lab[2]};
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // The number stock's pick ("" for none); tests replace it.
  std::function<QString(QWidget* parent)> pickNumber;

  // The lines to list (the register's grid as it stands, numbers typed since its last save included);
  // `changedNumbers` holds the positions of the lines whose invoice number the register changed since it read them
  // (a number the user emptied): those keep the number the register shows.
  void setLines(std::vector<StatementInvoiceLine> lines, std::set<int> changedNumbers = {});
  const std::vector<StatementInvoiceLine>& lines() const { return lines_; }
  // Ticks every line or none; either recomputes the figures.
  void tickAll(bool on);
  void recomputeTotals();
  // OK: the checks, the overwrite question, the invoice in one run; the window closes when it is written.
  bool issue();

  // After OK: the invoice number and the positions (in lines()) of the lines it covers.
  QString issuedNumber() const { return issued_; }
  const std::vector<int>& invoicedRows() const { return invoicedRows_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<int> tickedRows() const;
  void takeStoredInvoices();
  // The invoice a line carries for the question before it is invoiced again: the stored one, else the one shown.
  QString carriedInvoice(const StatementInvoiceLine& line) const;
  void showInvoice(int row);

  StatementKind kind_;
  QString statementNumber_;
  std::vector<StatementInvoiceLine> lines_;
  std::set<int> changedNumbers_;
  std::map<int, QString> stored_;  // the lines' stored invoice numbers as last read, by 項次
  QString issued_;
  std::vector<int> invoicedRows_;
};

// What an invoicing from a register gave: the invoice number, the positions of the invoiced lines, and the invoice
// number of every line as it stands now (lines another workstation invoiced meanwhile included).
struct StatementInvoiced {
  QString invoiceNumber;
  std::vector<int> rows;
  std::vector<QString> lineInvoices;
};

// The invoicing of statement `number` of the kind over the register's `lines` (`changedNumbers` as setLines takes
// it), modally over `parent`; nothing when no invoice was written.
std::optional<StatementInvoiced> InvoiceStatementLines(StatementKind kind, const QString& number,
                                                       const std::vector<StatementInvoiceLine>& lines,
                                                       std::set<int> changedNumbers, QWidget* parent = nullptr);

}  // namespace ganu::finance::statements
