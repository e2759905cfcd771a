#pragma once
// The printouts of the cheque register: the card of one cheque (RptFBill), the uncashed-cheque reminder's two
// lists side by side (RptMainNRck) and the sign-back slips of issued cheques (RptFBillPr). Each is built afresh
// for every print from the current settings.
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

class QWidget;

namespace ganu::finance::cheques {

// The card's one row: the eighteen headings and values of the stored cheque; nothing when it is not stored.
std::optional<report::Table> chequeCardRow(const QString& number);
// RptFBill over the card row; `received` is the window's direction option.
report::Report RptFBill(const report::Table& row, bool received);
// The card of the stored cheque in the session's print mode; false (nothing shown, no message) when the cheque is
// not stored. The print options have been asked by then.
bool printChequeCard(const QString& number, bool received, QWidget* parent);

// A print feed row: SNu and the texts P01 .. Pnn as shown.
struct FeedRow {
  int SNu = 0;
  QStringList P;
};
report::Table feedTable(const std::vector<FeedRow>& rows, int fields);

// RptMainNRck over the reminder's feed (P01 .. P10); `converted` prints the note "(外幣自動換算)".
report::Report RptMainNRck(const std::vector<FeedRow>& rows, bool converted);

// RptFBillPr over the slip feed (P01 .. P08), with the settings FBillPrSetm1 to FBillPrSetm4 as they stand now and
// the reason text `reason`.
report::Report RptFBillPr(const std::vector<FeedRow>& slips, const QString& reason);

}  // namespace ganu::finance::cheques
