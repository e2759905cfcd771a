/*
 * Makes the product windows known to the rest of the program by name and supplies the
 * specification picker that other windows share. It has to run before one of these windows is
 * opened by name or the picker is used.
 */
#include "ganu/master/product/Windows.h"

#include "ganu/core/Pickers.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/product/frmPRTInSize.h"
#include "ganu/master/product/frmPRTInSize2.h"
#include "ganu/master/product/frmPRTSET.h"
#include "ganu/master/product/frmPRT_Add.h"
#include "ganu/master/product/frmPRT_CostAm.h"
#include "ganu/master/product/frmProList.h"
#include "ganu/master/product/frmPrtInMkAsk.h"

namespace ganu::product {

// Registers factories, not windows: nothing is built here, and each call of a factory creates a
// new window. The name is the lookup key, so it must match the text callers use.
void registerWindows() {
  registerWindow(QStringLiteral("frmPRT"), [] { return new frmPRT; });
  registerWindow(QStringLiteral("frmPRTInSize"), [] { return new frmPRTInSize; });
  registerWindow(QStringLiteral("frmPRTInSize2"), [] { return new frmPRTInSize2; });
  registerWindow(QStringLiteral("frmPRTSET"), [] { return new frmPRTSET; });
  registerWindow(QStringLiteral("frmPRT_Add"), [] { return new frmPRT_Add; });
  registerWindow(QStringLiteral("frmPRT_Add2"), [] { return new frmPRT_Add2; });
  registerWindow(QStringLiteral("frmProList"), [] { return new frmProList; });
  registerWindow(QStringLiteral("frmPrtInMkAsk"), [] { return new frmPrtInMkAsk; });
  registerWindow(QStringLiteral("frmPRT_CostAm"), [] { return new frmPRT_CostAm; });
  // The line lookups of the document windows open the specification picker through the common services.
  Pickers p = pickers();
  // Works on a copy of the current services and replaces one entry, so pickers set earlier stay in
  // place when the copy is handed back.
  p.specPicker = std::make_shared<SpecPickerWindow>();
  setPickers(std::move(p));
}

}  // namespace ganu::product
