#pragma once
// Header only: the product list as a document's lines address it, recorded: to whom it was addressed and the
// filter texts it was shown with.
#include <QString>
#include <QStringList>

#include "ganu/core/Pickers.h"

namespace ganu::test {

class RecordingProductPicker : public ProductPicker {
 public:
  QString startMe() const override { return kind; }
  void setCaller(const QString& startMe, const QString& partnerName) override {
    kind = startMe;
    partner = partnerName;
  }
  void showFiltered(const ProductTextFilter& filter) override { shown << filter.text; }
  QString kind, partner;
  QStringList shown;
};

}  // namespace ganu::test
