#include "ganu/sales/conversions/GridImportDialog.h"


#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::sales::conversions {

GridImportDialog::GridImportDialog(const QString& countCaption, documents::ColumnWidthSetting widths, QWidget* parent)
    : LineImportDialog(std::move(widths), parent), countCaption_(countCaption) {}

GridImportDialog::~GridImportDialog() = default;

QObject* GridImportDialog::targetGrid() const { return target_; }
void GridImportDialog::setTargetGrid(QObject* grid) { target_ = qobject_cast<grid::FlexGrid*>(grid); }

void GridImportDialog::setCustomer(const QString& code) {
  customer_ = code;
  // Once on screen, another customer's list is a list read again: its failure is said, and the dialog stays.
  if (isVisible()) {
    listLines();
    return;
  }
  // The customer's lines are the dialog's opening read: unread, it does not open.
  platform::openingRead(*this, [this] { listLines(); });
}

bool GridImportDialog::readLines(const std::function<void()>& read) {
  if (!platform::inOpeningRead(*this)) return runShowingErrors(read);
  read();
  return true;
}

void GridImportDialog::showCount(int count) {
  setWindowTitle(countCaption_ + QStringLiteral(" (共") + QString::number(count) + QStringLiteral("項)"));
}

void GridImportDialog::toggleRow(int row) {
  if (listedCount() == 0 || !toggleMark(row)) return;
  showCount(markedCount());
}

void GridImportDialog::wireList(int editFrom, int editTo, int quantityCol, int priceCol, int amountCol) {
  fa->onClick = [this] { toggleRow(fa->Row()); };
  fa->onBeforeEdit = [editFrom, editTo](int, int col) { return col >= editFrom && col <= editTo; };
  // A quantity that is no number becomes 0; a price keeps its text as typed, counted 0 when it is none.
  readTypedNumbersIn({{quantityCol, ::text::NonNumberRule::stored(0)}, {priceCol, ::text::NonNumberRule::keptAs(0)}});
  fa->onAfterEdit = [this, quantityCol, priceCol, amountCol](int row, int) {
    documents::rewriteQuantityAndAmount(*fa, row, quantityCol, priceCol, amountCol);
  };
}

void GridImportDialog::finishLayout(int stockCol) {
  fa->setMergeCol(1, true);
  fa->setMergeCol(2, true);
  fa->setColHidden(stockCol, session().gTNewStock == 1);
  fa->setEditable(grid::EditMode::KeyboardMouse);
}

void GridImportDialog::finishListing(int count, int editFrom, int editTo) {
  showCount(count);
  documents::paintMarks(*fa);
  if (count > 0) documents::paintEditable(*fa, editFrom, editTo);
}

std::vector<int> GridImportDialog::markedPicks() const {
  std::vector<int> picks;
  for (int r = 1; r < fa->Rows() && r <= listedCount(); ++r)
    if (marked(r)) picks.push_back(r);
  if (picks.empty()) informNothingChosen();
  return picks;
}

int GridImportDialog::firstTargetRow() {
  if (target_->Row() < 1) target_->setRow(1);
  return std::max(1, target_->Row());
}

void GridImportDialog::writeAndClose(int first, const std::vector<int>& picks, const std::function<void(int, int)>& write) {
  int row = first;
  for (int pick : picks) {
    write(row, pick);
    if (target_->Rows() == row + 1) target_->setRows(row + 2);
    ++row;
  }
  ALShakeDod = 1;
  linesWritten();
  accept();
}

}  // namespace ganu::sales::conversions
