/*
 * Shows the cheque data stored with one statement in a read-only modal dialog. The free function
 * ShowStatementCheque turns the statement kind into the 0 or 1 the dialog keeps and runs it; the
 * dialog's show event then queries the statement's header row and fills the six boxes. Labels,
 * boxes and selected columns are tied together only by their index, so the three lists must keep
 * the same order and length.
 */
#include "ganu/finance/statements/frmFCkRacSk.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "platform/services/Twips.h"

namespace ganu::finance::statements {

namespace {

// The statement columns the boxes show, in the boxes' order: the kind's own date (收款日 or 付款日) and the due
// date, then the cheque's texts.
QStringList shownColumns(bool payable) {
  return {payable ? QStringLiteral("付款日") : QStringLiteral("收款日"), QStringLiteral("到期日"), QStringLiteral("支票號碼"),
          QStringLiteral("帳號"), QStringLiteral("付款行庫"), QStringLiteral("票據備註")};
}
// The first kDates boxes, 0 and 1, hold dates stored as numbers and go through LongToDateStr; the
// rest are shown as text. A further date column has to stand before the texts and raise this
// count.
constexpr int kDates = 2;

}  // namespace

frmFCkRacSk::frmFCkRacSk(int skKg, const QString& skNum, QWidget* parent) : QDialog(parent), SkKg(skKg), SkNum(skNum) {
  setObjectName(QStringLiteral("frmFCkRacSk"));
  setWindowTitle(QStringLiteral("簡易票據收付狀況"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(3500, dpi));
  const char* captions[] = {"收款日：", "到期日：", "支票號碼：", "帳號：", "付款行庫：", "票據備註："};
  for (int i = 0; i < 6; ++i) {
    const int y = 180 + i * 420;
    LabPRT[size_t(i)] = placeChild<QLabel>(this, QStringLiteral("LabPRT%1").arg(i), at(180, y + 30, 1200, 300),
                                           QString::fromUtf8(captions[i]));
    Txt[size_t(i)] = placeChild<QLineEdit>(this, QStringLiteral("Txt%1").arg(i), at(1440, y, 3720, 330));
    Txt[size_t(i)]->setReadOnly(true);
  }
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(3960, 2760, 1200, 420), QStringLiteral("離開(&X)"));
  Cmd_Quit->setDefault(true);
  connect(Cmd_Quit, &QPushButton::clicked, this, &QDialog::close);
}

void frmFCkRacSk::showEvent(QShowEvent* event) {
  // Read before the base handler, so the boxes are filled when the dialog appears, and read again
  // at each showing.
  ShowStatementCheque();
  QDialog::showEvent(event);
}

void frmFCkRacSk::ShowStatementCheque() {
  const bool payable = SkKg != 0;
  LabPRT[0]->setText(payable ? QStringLiteral("付款日：") : QStringLiteral("收款日："));
  for (QLineEdit* box : Txt) box->clear();
  const StatementTables& t = tablesOf(payable ? StatementKind::Payable : StatementKind::Receivable);
  const QStringList columns = shownColumns(payable);
  const db::Recordset row = openConnection(&Session::gConnStmt)
                                .query(QStringLiteral("SELECT %1 FROM %2 WHERE 編號 = ?")
                                           .arg(columns.join(QStringLiteral(", ")), db::quoteId(t.header)),
                                       {SkNum});
  // A number without a statement is no error: the boxes stay as cleared above, so nothing from an
  // earlier showing remains.
  if (row.rowCount() == 0) return;
  for (size_t i = 0; i < Txt.size(); ++i) {
    const QVariant& value = row.value(0, columns[qsizetype(i)]);
    Txt[i]->setText(int(i) < kDates ? LongToDateStr(qint32(NzNum(value))) : NzStr(value));
  }
}

void ShowStatementCheque(StatementKind kind, const QString& number, QWidget* parent) {
  frmFCkRacSk view(kind == StatementKind::Receivable ? 0 : 1, number, parent);
  view.exec();
}

}  // namespace ganu::finance::statements
