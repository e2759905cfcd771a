#include "ganu/sales/conversions/ConversionDialog.h"

#include <QCloseEvent>

namespace ganu::conversions {

void ConversionDialog::storeOnce() {
  if (stored_) return;
  stored_ = true;
  storeSettings();
}

void ConversionDialog::done(int result) {
  storeOnce();
  QDialog::done(result);
}

void ConversionDialog::closeEvent(QCloseEvent* event) {
  storeOnce();
  QDialog::closeEvent(event);
}

}  // namespace ganu::conversions
