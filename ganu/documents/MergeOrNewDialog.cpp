/*
 * Asks for each marked line of a conversion grid whether it joins an earlier document or a new
 * one. askMergeOrNew opens the dialog by its window name, load copies the marked lines in with a
 * proposed target, and accept checks them and writes the answers to the session's exchange buffer,
 * where mergeAnswerOf reads them. Only position ties an answer to its line: the k-th marked line,
 * from 0, is dialog row k + 1 and buffer slot k, so the caller must go through its marked lines in
 * the same order.
 */
#include "ganu/documents/MergeOrNewDialog.h"

#include <QPushButton>

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::documents {

namespace {

const QString kMerge = QStringLiteral("併單");
const QString kNew = QStringLiteral("新單");
constexpr int kColumns = 9;

// Used for both reading and saving, so the two agree on the key. The seven default widths belong
// to columns 1 to 7.
ColumnWidthSetting widthSetting(const MergeOrNewKind& kind) {
  return {QStringLiteral("Trade"), kind.widthKey, QStringLiteral("900,1500,2600,1300,1000,1800,1200,"), 7};
}

// A negative column reads as empty text, so load need not test each caption lookup before using
// it.
QString cellOf(const grid::FlexGrid& g, int row, int col) { return col < 0 ? QString() : g.TextMatrix(row, col); }

}  // namespace

// The dialog keeps a reference to its kind, so a kind must outlive it; these function-local
// statics do.
const MergeOrNewKind& MergeOrNewKind::receipts() {
  static const MergeOrNewKind kind{QStringLiteral("frmDEwkToEIAsk"), QStringLiteral("DcEwkakLWs"), QStringLiteral("委入"),
                                   QStringLiteral("委入單")};
  return kind;
}

const MergeOrNewKind& MergeOrNewKind::deliveries() {
  static const MergeOrNewKind kind{QStringLiteral("frmDEntImpToDvrAsk"), QStringLiteral("DcEiDvrakLWs"),
                                   QStringLiteral("出貨"), QStringLiteral("出貨單")};
  return kind;
}

QString earlierTargetOf(const QString& marks, const QString& mark) {
  const QStringList parts = marks.split(QLatin1Char(','));
  // Goes from the newest mark back. For "委入A1,分委入A2" and the mark "委入" the last entry becomes
  // "分A2", then "A2". Taking the mark out before the "分" lets "委入分A2" give "A2" as well. An entry
  // with nothing left is passed over for the one before it.
  for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
    QString number = it->trimmed();
    number.remove(mark);
    if (number.startsWith(QStringLiteral("分"))) number.remove(0, 1);
    if (!number.trimmed().isEmpty()) return number.trimmed();
  }
  return {};
}

MergeAnswer mergeAnswerOf(const PickBuffer& answers, int k) {
  if (k < 0 || k >= PickBuffer::kRows) return {};
  MergeAnswer a;
  a.merge = answers.at(k, 0) == kMerge;
  // The target counts only for a merge. Any choice text other than "併單", an emptied one included,
  // means a new document.
  a.target = a.merge ? answers.at(k, 2) : QString();
  a.proposed = answers.at(k, 3);
  return a;
}

bool askMergeOrNew(const MergeOrNewKind& kind, QObject* sourceGrid) {
  PickBuffer& buf = session().gPickBuf;
  for (int slot = 0; slot < MergeOrNewDialog::kMaxLines; ++slot) buf.at(slot, 0).clear();
  // The dialog is held after its run so that `sYn` can still be read, by property name because
  // only a QWidget is known here. No dialog counts as cancelled.
  const std::unique_ptr<QWidget> ask =
      runDialogByName(kind.windowName, {{"sourceGrid", QVariant::fromValue<QObject*>(sourceGrid)}});
  return ask && ask->property("sYn").toInt() == 1;
}

MergeOrNewDialog::MergeOrNewDialog(const MergeOrNewKind& kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  setObjectName(kind.windowName);
  setWindowTitle(QStringLiteral("轉單方式"));
  setModal(true);
  resize(platform::twipsRect(this, 0, 0, 10400, 4200).size());
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 100, 100, 10200, 3300));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, 7700, 3600, 1200, 400),
                                   QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), platform::twipsRect(this, 9000, 3600, 1200, 400),
                                       QStringLiteral("取消"));
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });
  layoutGrid();
}

void MergeOrNewDialog::layoutGrid() {
  const Session& s = session();
  fa->Clear();
  fa->setCols(kColumns);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(9);
  fa->setRowHeight(0, 300);
  const QString captions[kColumns] = {QString(),       QStringLiteral("轉單方式"), s.gPrtNoLabel,
                                      s.gPrtNaLabel,   QStringLiteral("規格"),     QStringLiteral("加工種類"),
                                      QStringLiteral("單號"), QStringLiteral("備註"), QString()};
  const QList<int> widths = readColumnWidths(widthSetting(kind_));
  for (int col = 0; col < kColumns; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    fa->setColAlignment(col, col == 0 ? grid::Align::Center : grid::Align::Left);
    // `widths` starts at column 1, hence col - 1. The mark column and the hidden proposal column
    // have fixed widths and are not remembered.
    fa->setColWidth(col, col == 0 ? 280 : col == kProposed ? 10 : widths[col - 1]);
  }
  fa->setColHidden(kProposed, true);
  fa->setColComboList(kChoice, kMerge + QLatin1Char('|') + kNew);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onBeforeEdit = [](int row, int col) { return row >= 1 && col >= kChoice && col <= kNote; };
}

void MergeOrNewDialog::showEvent(QShowEvent* event) {
  // A dialog can be shown more than once; loading again would append the lines a second time.
  if (!loaded_) load();
  QDialog::showEvent(event);
}

void MergeOrNewDialog::load() {
  loaded_ = true;
  sYn = 0;
  proposals_.clear();
  const auto* source = qobject_cast<const grid::FlexGrid*>(sourceGrid);
  if (!source) return;
  const Session& s = session();
  const int code = source->CaptionedCol(s.gPrtNoLabel);
  const int name = source->CaptionedCol(s.gPrtNaLabel);
  const int spec = source->CaptionedCol(QStringLiteral("規格"));
  const int process = source->CaptionedCol(QStringLiteral("加工種類"));
  const int marks = source->CaptionedCol(QStringLiteral("單號"));
  const int note = source->CaptionedCol(QStringLiteral("備註"));
  for (int row = 1; row < source->Rows(); ++row) {
    if (source->TextMatrix(row, 0) != kMark) continue;
    // Rows are appended without gaps: marked source rows 2 and 5 become dialog rows 1 and 2.
    const int r = fa->Rows();
    fa->setRows(r + 1);
    const QString earlier = earlierTargetOf(cellOf(*source, row, marks), kind_.mark);
    fa->setTextMatrix(r, kChoice, earlier.isEmpty() ? kNew : kMerge);
    fa->setTextMatrix(r, kCode, cellOf(*source, row, code));
    fa->setTextMatrix(r, kName, cellOf(*source, row, name));
    fa->setTextMatrix(r, kSpec, cellOf(*source, row, spec));
    fa->setTextMatrix(r, kProcess, cellOf(*source, row, process));
    fa->setTextMatrix(r, kTarget, earlier);
    fa->setTextMatrix(r, kNote, cellOf(*source, row, note));
    // The target cell can be edited, so the hidden column keeps the number first proposed, to be
    // handed back beside the user's target.
    fa->setTextMatrix(r, kProposed, earlier);
    proposals_ << earlier;
  }
}

// Checks the rows from the top and reports only the first refusal. Since `proposals_` covers the
// whole list, a line may also be merged into the number proposed for another line. A line switched
// to "新單" passes only once its target has been cleared.
int MergeOrNewDialog::refusedRow() const {
  for (int row = 1; row < fa->Rows(); ++row) {
    const QString target = fa->TextMatrix(row, kTarget);
    QString message, title = QStringLiteral("併單號錯誤");
    if (fa->TextMatrix(row, kChoice) == kMerge) {
      if (target.isEmpty())
        message = QStringLiteral(" 併單的單號未輸入！");
      // A target must be one of the earlier documents shown, and still stored.
      else if (!proposals_.contains(target) || !DocNoExists(kind_.targetTable, target))
        message = QStringLiteral(" 併單的單號錯誤！");
    } else if (!target.isEmpty()) {
      message = QStringLiteral(" 以新單方式產生則單號請保留空白！");
      title = QStringLiteral("新單號錯誤");
    }
    if (message.isEmpty()) continue;
    platform::inform(fa->TextMatrix(row, kCode) + QLatin1Char(' ') + fa->TextMatrix(row, kName) + message, title);
    return row;
  }
  return 0;
}

void MergeOrNewDialog::accept() {
  // Text still in an open cell editor has to reach the grid first, or the checks and the answers
  // would use the cell's old value.
  if (fa->isEditing()) fa->commitEditor();
  // Row 0 is the heading, so 0 is free to mean that no row was refused.
  if (const int row = refusedRow()) {
    fa->select(row, kTarget);
    fa->setFocus();
    return;
  }
  // The limit equals the number of slots askMergeOrNew empties: 20 lines pass, 21 are refused.
  if (fa->Rows() - 1 > kMaxLines) {
    platform::inform(QStringLiteral("分批拋轉委入單，請勿一次超過20個！"), QStringLiteral("拋轉委入單"));
    return;
  }
  PickBuffer& buf = session().gPickBuf;
  for (int row = 1; row < fa->Rows(); ++row) {
    // The order of this array fixes the buffer's blocks, and mergeAnswerOf relies on it: 0 choice,
    // 2 target, 3 proposal.
    const int columns[] = {kChoice, kCode, kTarget, kProposed};
    for (int block = 0; block < 4; ++block) buf.at(row - 1, block) = fa->TextMatrix(row, columns[block]);
  }
  // Set only after all answers are in the buffer; the returns above leave it at 0.
  sYn = 1;
  QDialog::accept();
}

// Accepting and rejecting both end here, so column widths are remembered even when the answers are
// dropped.
void MergeOrNewDialog::done(int result) {
  QList<int> widths;
  for (int col = kChoice; col <= kNote; ++col) widths << fa->ColWidth(col);
  saveColumnWidths(widthSetting(kind_), widths);
  QDialog::done(result);
}

}  // namespace ganu::documents
