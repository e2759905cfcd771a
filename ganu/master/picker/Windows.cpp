#include "ganu/master/picker/Windows.h"

#include <memory>

#include "ganu/core/Pickers.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/picker/frmPRTList.h"
#include "ganu/master/picker/frmPRTListHs.h"

namespace ganu::picker {

namespace {

// The product picker as the lookups of the document lines see it.
class PickerWindow : public ProductPicker {
 public:
  QString startMe() const override { return PickerMembers::StartMe; }
  void setCaller(const QString& startMe, const QString& partnerName) override {
    PickerMembers::StartMe = startMe;
    PickerMembers::InCuaName = partnerName;
  }
  // A closed picker loads with the filter and lists only its products at once; an open one comes to the front
  // with its list as it is, and the filter applies from its next fill on.
  void showFiltered(const ProductTextFilter& filter) override {
    PickerMembers::OtherSQL = filter;
    frmPRTList::showPicker();
  }
};

}  // namespace

std::shared_ptr<ProductPicker> productPickerWindow() { return std::make_shared<PickerWindow>(); }

void registerWindows() {
  Pickers p = pickers();
  p.productPicker = productPickerWindow();
  setPickers(std::move(p));
  registerWindow(QStringLiteral("frmPRTList"), []() -> QWidget* {
    if (frmPRTList* open = frmPRTList::instance()) return open;
    return new frmPRTList;
  });
  registerWindow(QStringLiteral("frmPRTListHs"), []() -> QWidget* {
    if (frmPRTListHs* open = frmPRTListHs::instance()) return open;
    return new frmPRTListHs;
  });
}

}  // namespace ganu::picker
