#pragma once
#include <QString>
#include <optional>

#include "ganu/core/Pickers.h"

namespace ganu::picker {

// The product picker's public members, which the calling windows set before they show it and which keep their
// values while it is closed. Apart from the picker window, so that its price history window reads them too.
struct PickerMembers {
  static inline QString StartMe;    // the kind of the window that loaded or opened the picker last
  static inline QString InCuaName;  // the calling document's partner ("僅顯示委工廠商", the price history)
  // The caller's extra list condition (a line-entry lookup's text), a filter with a bound value; emptied when
  // the picker closes.
  static inline std::optional<ProductTextFilter> OtherSQL;
  static inline qint32 PrtLiR = 0;  // the list row whose price history window is open
};

}  // namespace ganu::picker
