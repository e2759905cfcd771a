#pragma once
#include <QDate>
#include <QString>
#include <functional>

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "polt/reports/Abnormality.h"

class QWidget;

// The printed reports of the production reports: the list reports bound to the rows staged in the print buffer,
// and the abnormality form bound to its stored report.

namespace polt::reports {

// Shows a report modally in the preview, from which the user prints; tests put a recorder in its place.
extern std::function<void(const report::Report&, QWidget*)> showReport;

// "員工業績統計報表" with the period caption.
report::Report RptSales(const db::Recordset& rows, const QString& periodCaption);
// "員工業績統計" + the year text + "度報表", landscape.
report::Report RptSalesYear(const db::Recordset& rows, const QString& yearText);
// "交期準確率查詢報表" with the period and the three result captions.
report::Report RptSalesDv(const db::Recordset& rows, const QString& periodCaption, const QString& total,
                          const QString& hits, const QString& rate);
// "現場工作日報表" with the period and the date of printing; pages numbered "頁次：" %p "/" %P.
report::Report RptWorkDateR(const db::Recordset& rows, const QDate& first, const QDate& last, const QDate& today);
// "製品異常處理單": one A4 page of the stored report.
report::Report Rpt_AbNoWk(const AbnormalityReport& stored, const QDate& today, const QString& company);

// The composed captions of the abnormality form, from the stored report.
QString abnormalityTitle(const AbnormalityReport& r);
QString attachmentsCaption(const AbnormalityReport& r);
QString unitsCaption(const AbnormalityReport& r, bool management);
QString confirmationLine(const AbnormalityReport& r, int which);

}  // namespace polt::reports
