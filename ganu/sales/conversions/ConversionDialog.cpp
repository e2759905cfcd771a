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
  documents::LineImportDialog::done(result);
}

void ConversionDialog::closeEvent(QCloseEvent* event) {
  storeOnce();
  documents::LineImportDialog::closeEvent(event);
}

}  // namespace ganu::conversions
