/*
 * Shared behaviour of dialogs in which the user marks lines to take over. A derived dialog places
 * `fa`; the marks live only as text in its column 0, so counting them means reading the grid.
 * Every way of closing leads to storeOnce, whose flag lets the first call store and turns later
 * ones into no-ops.
 */
#include "ganu/documents/LineImportDialog.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/services/Twips.h"
#include "ganu/documents/PickGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::documents {

LineImportDialog::LineImportDialog(ColumnWidthSetting widths, QWidget* parent)
    : QDialog(parent), widths_(std::move(widths)) {
  setModal(true);
}

LineImportDialog::~LineImportDialog() = default;

bool LineImportDialog::toggleMark(int row) {
  if (!fa || row < fa->FixedRows() || row >= fa->Rows()) return false;
  fa->setTextMatrix(row, 0, marked(row) ? QString() : kMark);
  return true;
}

bool LineImportDialog::marked(int row) const { return fa->TextMatrix(row, 0) == kMark; }

int LineImportDialog::markedCount() const {
  int n = 0;
  for (int r = fa->FixedRows(); r < fa->Rows(); ++r) n += marked(r) ? 1 : 0;
  return n;
}

void LineImportDialog::informNothingChosen() {
  platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
}

QList<int> LineImportDialog::storedWidths() const { return readColumnWidths(widths_); }

void LineImportDialog::storeOnce() {
  // A dialog that never came on screen (its opening read failed) keeps what was remembered before it.
  if (stored_ || platform::openingFailed(*this)) return;
  // Set before the virtual storeSettings runs. The close box needs the flag too:
  // QDialog::closeEvent rejects a visible dialog, which comes back here through done.
  stored_ = true;
  storeSettings();
  if (!fa) return;
  QList<int> widths;
  // Column 0 holds the mark and is left out, so the first stored width belongs to column 1.
  for (int c = 1; c <= widths_.count; ++c) widths << fa->ColWidth(c);
  saveColumnWidths(widths_, widths);
}

void LineImportDialog::done(int result) {
  storeOnce();
  QDialog::done(result);
}

void LineImportDialog::readTypedNumbersIn(std::vector<std::pair<int, text::NonNumberRule>> columns) {
  for (const auto& [column, rule] : columns) fa->setColNumberRule(column, rule);
}

void LineImportDialog::followWindowSize(SizeRule rule, std::vector<std::pair<QWidget*, int>> foot) {
  sizeRule_ = rule;
  foot_ = std::move(foot);
}

void LineImportDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!sizeRule_ || !fa) return;
  const SizeRule& r = *sizeRule_;
  const int height = platform::pxToTwips(this, event->size().height());
  const int width = platform::pxToTwips(this, event->size().width());
  // With the default rule a window 5000 twips high gives a list of 3600 (5000 - 1400) and puts a
  // foot control of offset 0 at 4495 (5000 - 505).
  if (height < r.minHeight || width < r.minWidth) return;
  fa->resize(platform::twipsToPx(this, width - r.widthMargin), platform::twipsToPx(this, height - r.heightMargin));
  for (const auto& [widget, offset] : foot_) widget->move(widget->x(), platform::twipsToPx(this, height - r.footRise - offset));
}

void LineImportDialog::closeEvent(QCloseEvent* event) {
  storeOnce();
  QDialog::closeEvent(event);
}

}  // namespace ganu::documents
