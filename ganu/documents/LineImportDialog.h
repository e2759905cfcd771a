#pragma once
#include <QDialog>
#include <QList>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "platform/text/Numbers.h"

namespace grid {
class FlexGrid;
}

namespace ganu::documents {

// A dialog that lists source lines for a document to take: a line is taken when column 0 of the list `fa` holds
// the mark "●", which a click on the line sets or clears. The widths of list columns 1 to n, and the dialog's own
// remembered settings (storeSettings), are kept when the dialog closes, however it closes (OK, Cancel or the close
// box), once.
class LineImportDialog : public QDialog {
  Q_OBJECT

 public:
  LineImportDialog(ColumnWidthSetting widths, QWidget* parent);
  ~LineImportDialog() override;

  grid::FlexGrid* fa = nullptr;  // placed by the dialog

  // Sets or clears the mark of a listed line; false, and nothing changes, outside the lines.
  bool toggleMark(int row);
  bool marked(int row) const;
  int markedCount() const;

 protected:
  // The refusal of OK while no line is chosen: "未選取要拋轉之項目！".
  static void informNothingChosen();
  // The stored widths of columns 1 to n (the defaults for a list too short or not numeric).
  QList<int> storedWidths() const;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  // The dialog's own remembered settings (check boxes, options), stored beside the widths when it closes.
  virtual void storeSettings() {}
  // The list's number columns that take typing, once `fa` has its columns: their rule (grid::FlexGrid::
  // setColNumberRule). A text typed into one is read as every number cell reads it ("1,200" is 1200), and one that
  // is no number ("abc", "1e400") is taken by the dialog's rule (0 in the lists that take lines over); what the
  // list shows, adds and carries into the document is the cell read by that rule, never a figure the text
  // overflowed to or the number it merely starts with.
  void readTypedNumbersIn(std::vector<std::pair<int, text::NonNumberRule>> columns);

  // How the list follows the window's size: it keeps `widthMargin` and `heightMargin` twips free beside and below
  // it, and each foot control keeps its place `footRise` twips (plus its own offset) above the bottom. A window
  // smaller than `minHeight` by `minWidth` twips leaves everything where it is.
  struct SizeRule {
    int widthMargin = 200, heightMargin = 1400, minHeight = 3000, minWidth = 0, footRise = 505;
  };
  void followWindowSize(SizeRule rule, std::vector<std::pair<QWidget*, int>> foot);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void storeOnce();
  ColumnWidthSetting widths_;
  bool stored_ = false;
  std::optional<SizeRule> sizeRule_;
  std::vector<std::pair<QWidget*, int>> foot_;
};

}  // namespace ganu::documents
