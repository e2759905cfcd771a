#pragma once
#include "ganu/documents/LineImportDialog.h"

namespace ganu::conversions {

// A conversion or import dialog: a line list of the document layer (marks, remembered widths) whose other
// remembered settings (check boxes, options) are stored once when it closes, whether by OK, Cancel or the close box.
class ConversionDialog : public documents::LineImportDialog {
  Q_OBJECT

 public:
  using documents::LineImportDialog::LineImportDialog;

 protected:
  virtual void storeSettings() {}
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void storeOnce();
  bool stored_ = false;
};

}  // namespace ganu::conversions
