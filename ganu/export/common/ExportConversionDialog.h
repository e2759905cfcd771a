#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "ganu/documents/DocumentWindow.h"
#include "ganu/export/common/ExportLines.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

// The review dialog of an export conversion: the source's lines as stored in a grid (with or without the
// second-language column), 確定拋轉 and 取消 under it, the grid's column widths remembered at every close, and the
// grid and buttons following the dialog's size. Each conversion adds its options and runs its own conversion.

namespace ganu::exporting::common {

class ExportConversionDialog : public QDialog {
  Q_OBJECT

 public:
  ~ExportConversionDialog() override;

  grid::FlexGrid* fa = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // The conversion of the grid as it stands; closes the dialog when it is done.
  virtual void convert() = 0;

 protected:
  // `widths`: the remembered widths of columns 1 .. count; `secondLanguage`: the 品名2 column shown.
  ExportConversionDialog(const QString& name, const documents::ColumnWidthSetting& widths, bool secondLanguage,
                         const std::vector<OutlineLine>& lines, QWidget* parent);
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;
  // A rectangle in twips as pixels of this dialog.
  QRect at(int left, int top, int width, int height) const;

 private:
  documents::ColumnWidthSetting widths_;
  bool secondLanguage_;
};

}  // namespace ganu::exporting::common
