/*
 * Runs the dialog that lists a processor's open source lines and copies the marked ones into a
 * receipt window. Nothing is listed until setTargetWindow receives the receipt; it fills the
 * processor boxes, lays out the grid and gets the rows from the derived class through listRows.
 * Clicks change the marks, and confirm has receiptRow turn each marked line into a receipt row and
 * writes them into the receipt's grid. The opener reads the outcome from sOpenEntimp.
 */
#include "ganu/purchase/outsourcing/ReceiptImportDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/documents/PickGrid.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::purchase::outsourcing {

namespace {


// The title counts the listed lines at first; once a mark changes, markedCaption takes its place
// and counts the marked ones.
QString listedCaption(int n) { return QStringLiteral("拋轉委外入庫單 (共") + QString::number(n) + QStringLiteral("個)"); }
QString markedCaption(int n) { return QStringLiteral("匯入託工單 (共") + QString::number(n) + QStringLiteral("項)"); }

// Enter in the processor's code box.
class EnterFilter : public QObject {
 public:
  EnterFilter(QObject* parent, std::function<void()> entered) : QObject(parent), entered_(std::move(entered)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        entered_();
        // The key ends here. Passed on, it could reach the QDialog, where Enter presses the
        // default button and might close the dialog while a code is being typed.
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> entered_;
};

}  // namespace

ReceiptImportDialog::ReceiptImportDialog(const QString& name, const QString& title,
                                         const documents::ColumnWidthSetting& widths, QStringList captions,
                                         QWidget* parent)
    : LineImportDialog(widths, parent), captions_(std::move(captions)) {
  setObjectName(name);
  setWindowTitle(title);
  // Positions and sizes below are given in twips and converted for this dialog.
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(120, 150, 1000, 300), QStringLiteral("委外廠商："));
  Txt[1] = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), at(1120, 120, 1500, 330));
  Cmd_FacData = placeChild<QToolButton>(this, QStringLiteral("Cmd_FacData"), at(2630, 90, 390, 390));
  Cmd_FacData->setText(QStringLiteral("..."));
  Txt[2] = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), at(3100, 120, 2800, 330));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(90, 600, 12800, 4620));
  // The two command buttons show pictures only.
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(10400, 5195, 1200, 420), QStyle::SP_DialogOkButton,
                              QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(11700, 5195, 1200, 420),
                                  QStyle::SP_DialogCancelButton, QStringLiteral("取消"));
  followWindowSize({}, {{Cmd_Ok, 0}, {Cmd_Cancel, 0}});
  resize(platform::twipsToPx(this, 12980), platform::twipsToPx(this, 5700));

  fa->onClick = [this] { toggleLine(fa->Row()); };
  // Only the received quantity and the unit can be typed over; the other columns show the source
  // line as it was read.
  fa->onBeforeEdit = [](int, int col) { return col == kReceive || col == kUnit; };
  readTypedNumbersIn({{kReceive, ::text::NonNumberRule::keptAs(0)}});  // taken as typed, 0 when it is no number
  // The filter has the dialog as its parent and is deleted with it, so no pointer to it is kept.
  processorCode()->installEventFilter(new EnterFilter(this, [this] { processorEntered(); }));
  connect(Cmd_FacData, &QToolButton::clicked, this, [this] { pickProcessor(); });
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] {
    // Cleared because a dialog that was confirmed before may still hold 1.
    sOpenEntimp = 0;
    reject();
  });
}

ReceiptImportDialog::~ReceiptImportDialog() = default;

// Covers columns 8, 9 and 11 to 15. Column 10, the unit, lies between them and is text, which is
// why the test is not one plain range.
bool ReceiptImportDialog::numberColumn(int col) const {
  return col == kQuantity || col == kReceive || (col >= kPrice && col <= kDue);
}

QObject* ReceiptImportDialog::targetWindow() const { return receipt_; }

void ReceiptImportDialog::setTargetWindow(QObject* window) {
  // A null pointer or a window of another class leaves receipt_ null. The dialog then lists
  // nothing, and confirm returns without writing.
  receipt_ = qobject_cast<frmDEntImp*>(window);
  if (!receipt_) return;
  const OutsourcedReceipt shown = receipt_->receipt();
  // The code has to be in its box before the list is read, because listRows is given the box's
  // text.
  processorCode()->setText(shown.supplierCode);
  processorName()->setText(shown.supplierName);
  sOpenEntimp = 0;
  layoutList();
  std::vector<QStringList> rows;
  // The processor's lines are the dialog's opening read: unread, it does not open.
  if (platform::openingRead(*this, [&] { rows = listRows(processorCode()->text()); })) showRows(rows);
}

void ReceiptImportDialog::layoutList() {
  // Column 0 carries the mark and has no caption of its own, so caption c - 1 belongs to column c,
  // and 18 captions make 19 columns.
  const int columns = int(captions_.size()) + 1;
  fa->setRows(2);
  fa->setCols(columns);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setFontSize(9);
  fa->setRowHeight(0, 300);
  const QList<int> widths = listWidths();
  for (int c = 0; c < columns; ++c) {
    fa->setTextMatrix(0, c, c == 0 ? QString() : captions_[c - 1]);
    // A width missing from the stored list falls back to 700, so a short list still gives each
    // column a width.
    fa->setColWidth(c, c == 0 ? 280 : widths.value(c - 1, 700));
    fa->setColAlignment(c, c == 0 ? grid::Align::Center : numberColumn(c) ? grid::Align::Right : grid::Align::Left);
    // kOpen and kDue are aligned like numbers but typed as text.
    fa->setColDataType(c, numberColumn(c) && c != kOpen && c != kDue ? grid::ColType::Number : grid::ColType::Text);
  }
  documents::paintMarks(*fa);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void ReceiptImportDialog::showRows(const std::vector<QStringList>& rows) {
  // One row more than the lines, for the headings; an empty result leaves the heading row alone.
  fa->setRows(int(rows.size()) + 1);
  for (int i = 0; i < int(rows.size()); ++i) {
    const int r = i + 1;
    // Cells shift one column to the right, which leaves column 0 free for the mark.
    for (int c = 0; c < rows[size_t(i)].size(); ++c) fa->setTextMatrix(r, c + 1, rows[size_t(i)][c]);
  }
  documents::paintEditable(*fa, kReceive, kUnit);
  // One party name over its lines; one number and one date over the lines of a document.
  fa->setMergeCol(kParty, true);
  fa->setMergeFirst(kParty, true);
  fa->setMergeCol(kDocument, true);
  fa->setMergeCol(kDate, true);
  setWindowTitle(listedCaption(int(rows.size())));
}

void ReceiptImportDialog::toggleLine(int row) {
  // When no mark changed, the title keeps its present count.
  if (!toggleMark(row)) return;
  setWindowTitle(markedCaption(markedCount()));
}

void ReceiptImportDialog::processorEntered() {
  processorName()->setText(LoadPartnerInfo(processorCode()->text(), QStringLiteral("廠商")).name);
}

void ReceiptImportDialog::pickProcessor() {
  // The picker is a hook that may not be set, and the button then does nothing. Cancelling, or
  // choosing an entry without a code, leaves both boxes as they were.
  const auto& picker = documents::documentDialogs().pickPartner;
  if (!picker) return;
  const auto chosen = picker(this, QStringLiteral("廠商"));
  if (!chosen || chosen->first.isEmpty()) return;
  processorCode()->setText(chosen->first);
  processorName()->setText(chosen->second);
}

void ReceiptImportDialog::confirm() {
  // With nothing marked the user is told so and the dialog stays open, with sOpenEntimp unchanged.
  if (markedCount() == 0) {
    informNothingChosen();
    return;
  }
  if (!receipt_) return;
  std::vector<ReceiptRow> rows;
  // Lines are collected from the top of the list down, so they reach the receipt in list order,
  // not in the order they were clicked.
  for (int r = 1; r < fa->Rows(); ++r)
    if (marked(r)) rows.push_back(receiptRow(r));
  grid::FlexGrid& target = *receipt_->fa;
  // Row 0 holds the headings. Moving the receipt to row 1 keeps its current row the same as the
  // first row written.
  if (target.Row() < 1) target.setRow(1);
  WriteReceiptRows(target, target.Row(), rows);
  // The code alone decides: while it equals the receipt's, the receipt's partner is left
  // untouched, whatever the name box shows.
  if (receipt_->partnerCode() != processorCode()->text())
    receipt_->showPartner(processorCode()->text(), processorName()->text());
  // Set before accept, so that whatever reacts to the dialog closing already finds 1.
  sOpenEntimp = 1;
  accept();
}

}  // namespace ganu::purchase::outsourcing
