#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/db/Recordset.h"

// The query of the usage log (ALRec), apart from its window.

namespace ganu::shell {

// A period of whole days, both included, and the optional filters: the user exactly, the function name
// containing the text, the action exactly. Empty filters do not filter.
struct UsageLogFilter {
  QDate from;
  QDate to;
  QString user;
  QString function;
  QString action;
};

// The rows of the period, newest first: from the start of the first day to the start of the day after the last,
// both limits included. Columns 日期時間 (the stored 日期), 使用者, 使用功能, 使用項目, 備註. Every value is bound.
db::Recordset queryUsageLog(const UsageLogFilter& filter);

// The actions the action filter offers: 執行, 新增, 修改, 刪除, 查詢, 列印, 設定, 存檔.
const QStringList& usageLogActions();

}  // namespace ganu::shell
