#include "ganu/sales/conversions/LineImportDialog.h"

#include "ganu/sales/conversions/PickGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::conversions {

LineImportDialog::LineImportDialog(const QString& countCaption, QWidget* parent)
    : ConversionDialog(parent), countCaption_(countCaption) {
  setModal(true);
}

LineImportDialog::~LineImportDialog() = default;

QObject* LineImportDialog::targetGrid() const { return target_; }
void LineImportDialog::setTargetGrid(QObject* grid) { target_ = qobject_cast<grid::FlexGrid*>(grid); }

void LineImportDialog::setCustomer(const QString& code) {
  customer_ = code;
  listLines();
}

void LineImportDialog::showCount(int count) {
  setWindowTitle(countCaption_ + QStringLiteral(" (共") + QString::number(count) + QStringLiteral("項)"));
}

void LineImportDialog::toggleRow(int row) {
  if (listedCount() == 0 || !toggleMark(*fa, row)) return;
  showCount(markedRows(*fa));
}

std::vector<int> LineImportDialog::markedPicks() const {
  std::vector<int> picks;
  for (int r = 1; r < fa->Rows() && r <= listedCount(); ++r)
    if (fa->TextMatrix(r, 0) == kMark) picks.push_back(r);
  if (picks.empty()) platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
  return picks;
}

int LineImportDialog::firstTargetRow() {
  if (target_->Row() < 1) target_->setRow(1);
  return std::max(1, target_->Row());
}

void LineImportDialog::writeAndClose(int first, const std::vector<int>& picks, const std::function<void(int, int)>& write) {
  int row = first;
  for (int pick : picks) {
    write(row, pick);
    if (target_->Rows() == row + 1) target_->setRows(row + 2);
    ++row;
  }
  ALShakeDod = 1;
  accept();
}

}  // namespace ganu::conversions
