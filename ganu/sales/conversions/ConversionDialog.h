#pragma once
#include <QDialog>

namespace ganu::conversions {

// A conversion or import dialog: its remembered settings (column widths, check boxes) are stored once when it
// closes, whether by OK, Cancel or the close box.
class ConversionDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 protected:
  virtual void storeSettings() = 0;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void storeOnce();
  bool stored_ = false;
};

}  // namespace ganu::conversions
