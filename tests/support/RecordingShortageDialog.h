#pragma once
// Header only: the shortage dialog as an analysis shows it, recorded and answered with 0 (closed).
#include <QString>

#include "ganu/core/ShortageAnalysis.h"

namespace ganu::test {

class RecordingShortageDialog : public ShortageDialog {
 public:
  void setKind(const QString& k) override { kind = k; }
  void setStockModeText(const QString& t) override { modeText = t; }
  int showModal(int ks, int rows) override {
    ++shown;
    ksMode = ks;
    rowCount = rows;
    return 0;
  }
  QString kind = QStringLiteral("?"), modeText;
  int shown = 0, ksMode = -1, rowCount = -1;
};

}  // namespace ganu::test
