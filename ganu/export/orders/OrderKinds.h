#pragma once
#include "ganu/export/common/ExportDocumentWindow.h"
#include "ganu/export/common/ExportSettingsDialog.h"

// The two configurations of the export document window that the export orders own: the export order over
// 出訂單 / 出訂單明細 (function 162, keys Trade / ExOrder...) and the manufacturing order over 製造單 / 製造單明細
// (function 163, keys Trade / ExMk..., one language, no line tools).

namespace ganu::exporting::orders {

common::ExportWindowKind exportOrderKind();
common::ExportWindowKind exportMkKind();

// The settings dialogs "出口訂單設定" (frmDExOrder_SET) and "製造單設定" (frmDExMk_SET): the shared frames over
// each kind's keys and 設定 rows.
common::ExportSettingsDialog* newExportOrderSettings(QWidget* parent = nullptr);
common::ExportSettingsDialog* newExportMkSettings(QWidget* parent = nullptr);

}  // namespace ganu::exporting::orders
