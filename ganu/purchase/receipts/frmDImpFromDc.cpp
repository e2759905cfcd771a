/*
 * Lists open requisition lines in a grid, lets the user tick some, and writes the ticked ones into
 * the goods receipt that was set as the target window. Setting the target copies its supplier and
 * lists that supplier's lines; typing, picking or clearing the supplier lists again. The rows on
 * display and the vector listed_ run in parallel, grid row r showing element r - 1, and confirming
 * relies on this to find the line behind each tick. The outcome is left in sOpenEntimp for the
 * opener.
 */
#include "ganu/purchase/receipts/frmDImpFromDc.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "platform/errors/NumberedError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::purchase::receipts {

namespace {

// The mark column plus sixteen data columns. The captions, the cells of a listed row and the
// sixteen default widths below must change together with this number.
constexpr int kColumns = 17;
// The widths cover columns 1 to 16 only; the mark column has a fixed width and is not in the list.
const documents::ColumnWidthSetting& widthSetting() {
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("DImpFromDcLWs"),
      QStringLiteral("1200,1000,700,1000,1800,1500,1000,700,700,900,900,900,900,900,1000,1000,"), 16};
  return setting;
}

}  // namespace

frmDImpFromDc::frmDImpFromDc(QWidget* parent) : LineImportDialog(widthSetting(), parent) {
  setObjectName(QStringLiteral("frmDImpFromDc"));
  setWindowTitle(QStringLiteral("驗收進貨"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(120, 150, 1000, 300), QStringLiteral("進貨廠商："));
  Txt[1] = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), at(1120, 120, 1500, 330));
  Cmd_FacData = placeChild<QToolButton>(this, QStringLiteral("Cmd_FacData"), at(2630, 90, 390, 390));
  Cmd_FacData->setText(QStringLiteral("..."));
  Txt[2] = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), at(3100, 120, 2000, 330));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(5300, 100, 1600, 370),
                                     QStringLiteral("列出全部客戶"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 600, 11000, 4600));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), at(8400, 5350, 1300, 400), QStringLiteral("確定"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"), at(9800, 5350, 1300, 400),
                                       QStringLiteral("取消"));
  resize(platform::twipsToPx(this, 11300), platform::twipsToPx(this, 5900));
  // Gives the empty dialog its headings before any target is set; each listing lays the grid out
  // again.
  layoutGrid();

  fa->onClick = [this] { toggleRow(fa->Row()); };
  // Returning false refuses the edit, so the other cells keep what was listed.
  fa->onBeforeEdit = [](int, int col) { return col == kReceive || col == kUnit; };
  readTypedNumbersIn({{kReceive, ::text::NonNumberRule::keptAs(0)}});  // taken as typed, 0 when it is no number
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    sOpenEntimp = 0;
    reject();
  });
  connect(Command1, &QPushButton::clicked, this, [this] { listAll(); });
  // textEdited fires for the user's typing only, not for setText. That keeps setTargetWindow from
  // listing twice, and it is why the supplier picker has to call supplierCodeTyped itself.
  connect(supplierCode(), &QLineEdit::textEdited, this, [this] { supplierCodeTyped(); });
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] {
    if (!documents::documentDialogs().pickPartner) return;
    const auto chosen = documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"));
    if (!chosen || chosen->first.isEmpty()) return;
    supplierCode()->setText(chosen->first);
    supplierCodeTyped();
  });
}

frmDImpFromDc::~frmDImpFromDc() = default;

QObject* frmDImpFromDc::targetWindow() const { return receipt_; }

// The cast gives null for an object that is not a frmDIMP; the dialog then lists nothing, and
// confirm has no receipt to write to.
void frmDImpFromDc::setTargetWindow(QObject* window) {
  receipt_ = qobject_cast<frmDIMP*>(window);
  if (!receipt_) return;
  const GoodsReceipt shown = receipt_->receipt();
  supplierCode()->setText(shown.supplierCode);
  supplierName()->setText(shown.supplierName);
  // The supplier's short name and open lines are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [this] {
    // With no supplier code the name shown on the receipt stays as the filter, and if that is
    // empty too, the lines of all suppliers are listed.
    if (!supplierCode()->text().isEmpty())
      supplierName()->setText(GetShortNameByCode(supplierCode()->text(), QStringLiteral("廠商")));
    ListOpenReqLines(supplierName()->text());
  });
}

// Resets the grid to the heading and one blank row; ListOpenReqLines sets the real row count
// afterwards.
void frmDImpFromDc::layoutGrid() {
  const Session& s = session();
  fa->setRows(2);
  fa->setCols(kColumns);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setFrozenCols(5);  // the mark, supplier, receipt number, date and product stay in view
  fa->setFontSize(9);
  const QStringList captions = {QString(), QStringLiteral("廠商簡稱"), QStringLiteral("驗收單號"), QStringLiteral("日期"),
                                s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("規格"), QStringLiteral("用途"),
                                QStringLiteral("數量"), QStringLiteral("進貨(驗)量"), QStringLiteral("單位"),
                                QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("已交量"),
                                QStringLiteral("未交量"), QStringLiteral("單號"), QStringLiteral("備註")};
  const QList<int> widths = storedWidths();
  for (int c = 0; c < kColumns; ++c) {
    fa->setTextMatrix(0, c, captions[c]);
    // A remembered width never hides the column's caption.
    const int captionTwips =
        fa->pixelsToTwips(QFontMetrics(fa->horizontalHeader()->font()).horizontalAdvance(captions[c]) + 12);
    // Stored widths start at column 1, hence c - 1: column 4 takes the fourth entry, 1000 by
    // default. An entry missing from the list counts as 900, and a caption needing more room than
    // the entry wins.
    fa->setColWidth(c, c == 0 ? 280 : std::max(widths.value(c - 1, 900), captionTwips));
    // Quantities, prices and amounts align right; column 10, the unit, is text and breaks the run.
    const bool number = (c >= 8 && c <= 9) || (c >= 11 && c <= 14);
    fa->setColAlignment(c, c == 0 ? grid::Align::Center : number ? grid::Align::Right : grid::Align::Left);
  }
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void frmDImpFromDc::ListOpenReqLines(const QString& shortName) {
  layoutGrid();
  // A list that cannot be read shows its error and lists nothing.
  std::vector<OpenReqLine> lines;
  // The qualified name is needed: inside the class, the plain one would find this method instead
  // of the function that reads the lines.
  const auto read = [&] { lines = purchase::receipts::ListOpenReqLines(shortName); };
  runShowingErrors(*this, read);
  // Replaced even after a failed read, when lines is still empty, so no earlier list stays behind
  // an emptied grid.
  listed_ = std::move(lines);
  fa->setRows(int(listed_.size()) + 1);
  for (int i = 0; i < int(listed_.size()); ++i) {
    const OpenReqLine& l = listed_[size_t(i)];
    const int r = i + 1;
    // The order follows the captions in layoutGrid. The undelivered quantity is worked out here:
    // 10 ordered and 4 delivered shows 6.
    const QStringList cells = {QString(), l.supplier, l.requisition, LongToDateStr(l.date), l.code, l.name,
                               l.specification, l.use, text::numberText(l.ordered), text::numberText(l.receive),
                               l.unit, text::numberText(l.price), text::numberText(l.amount),
                               text::numberText(l.delivered), text::numberText(l.ordered - l.delivered), l.marks,
                               l.note};
    for (int c = 0; c < kColumns; ++c) fa->setTextMatrix(r, c, cells[c]);
  }
  documents::paintMarks(*fa);
  documents::paintEditable(*fa, kReceive, kReceive);
  setWindowTitle(QStringLiteral("拋轉請採購單 (共") + QString::number(listed_.size()) + QStringLiteral("個)"));
}

// When toggleMark reports no change the title keeps its count; otherwise the number of ticked rows
// replaces the number listed.
void frmDImpFromDc::toggleRow(int row) {
  if (!toggleMark(row)) return;
  setWindowTitle(QStringLiteral("拋轉請採購單 (已選 ") + QString::number(markedCount()) + QStringLiteral(" 個)"));
}

// Clearing the boxes by code does not fire textEdited, so the listing is called here; the empty
// name selects all suppliers.
void frmDImpFromDc::listAll() {
  supplierCode()->clear();
  supplierName()->clear();
  ListOpenReqLines(QString());
}

void frmDImpFromDc::supplierCodeTyped() {
  supplierName()->setText(GetShortNameByCode(supplierCode()->text(), QStringLiteral("廠商")));
  ListOpenReqLines(supplierName()->text());
}

void frmDImpFromDc::confirm() {
  if (markedCount() == 0) {
    informNothingChosen();
    return;
  }
  if (!receipt_) return;
  std::vector<OpenReqLine> chosen;
  // Row 0 is the heading. The second bound keeps r - 1 inside listed_ should the grid have more
  // rows than lines.
  for (int r = 1; r < fa->Rows() && r <= int(listed_.size()); ++r) {
    if (!marked(r)) continue;
    // A copy, so listed_ keeps the values as read and a second attempt after a failure starts from
    // them. Only the quantity and the unit are taken back from the grid.
    OpenReqLine l = listed_[size_t(r - 1)];
    l.receive = fa->ValueMatrix(r, kReceive);
    l.unit = fa->TextMatrix(r, kUnit);
    chosen.push_back(std::move(l));
  }
  // A failing read shows its error; the dialog stays open.
  const bool written = runShowingErrors([&] {
    grid::FlexGrid& target = *receipt_->fa;
    // Without a current line, row 0 or less, writing starts at the first line rather than over the
    // heading.
    if (target.Row() < 1) target.setRow(1);
    WriteReqLinesToReceipt(target, target.Row(), chosen, receipt_->settings().specInName, sLhw);
    // The supplier is handed over only when its code differs, so an import for the same supplier
    // leaves the receipt's supplier fields alone.
    if (!text::codesEqual(supplierCode()->text(), receipt_->partnerCode()))
      receipt_->takeSupplier(supplierCode()->text(),
                             GetNameByShortName(supplierName()->text(), QStringLiteral("廠商")));
  });
  if (!written) return;
  // Set before accept, so that code resuming when the dialog closes already reads 1.
  sOpenEntimp = 1;
  accept();
}

}  // namespace ganu::purchase::receipts
