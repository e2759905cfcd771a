#pragma once
#include "ganu/export/common/ExportDocumentWindow.h"

// The two configurations of the export document window that the export orders own: the export order over
// 出訂單 / 出訂單明細 (function 162, keys Trade / ExOrder...) and the manufacturing order over 製造單 / 製造單明細
// (function 163, keys Trade / ExMk..., one language, no line tools).

namespace ganu::exporting {

ExportWindowKind exportOrderKind();
ExportWindowKind exportMkKind();

}  // namespace ganu::exporting
