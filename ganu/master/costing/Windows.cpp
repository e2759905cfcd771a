/*
 * Registers the analysis window's factory and a CompositionWindow that loads it by name and passes
 * the product to showProduct.
 */
#include "ganu/master/costing/Windows.h"

#include "ganu/core/BomExplosion.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/costing/frmPrt_Ms.h"

namespace ganu::costing {

namespace {

// The explosion hands its product to the one analysis window.
class AnalysisWindow : public CompositionWindow {
 public:
  void show(int startKind, const QString& productCode, const QString& productName) override {
    // The cast holds because registerWindows ties this name to a factory that makes a frmPrt_Ms.
    auto* w = static_cast<frmPrt_Ms*>(loadWindow(QStringLiteral("frmPrt_Ms")));
    w->showProduct(startKind, productCode, productName);
  }
};

}  // namespace

void registerWindows() {
  registerWindow(QStringLiteral("frmPrt_Ms"), [] { return new frmPrt_Ms; });
  setCompositionWindow(std::make_shared<AnalysisWindow>());
}

}  // namespace ganu::costing
