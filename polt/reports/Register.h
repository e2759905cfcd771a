#pragma once

namespace polt::reports {

// Registers the report windows under the panel's buttons ("業績統計暨報表" Command8, "產值計畫設定" Command10,
// "異常處理" Command11, "管理項目報表" Command12, "單位現況" Command13, "現場日報表" Command14), the settings window's
// phrase library, the abnormality form with the scheduling window and the shop terminal, and the switches between
// the staff-performance windows.
void registerWindows();

}  // namespace polt::reports
