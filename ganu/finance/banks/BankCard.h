#pragma once
#include <QString>
#include <optional>

#include "platform/report/Report.h"

class QWidget;

namespace ganu::finance::banks {

// The account card: the 18 printed values of one account under their captions, or nothing for an unknown number.
std::optional<report::Table> bankCardRow(const QString& number);
// The card on A4 (RptBankTr, print modes 2 and 3) or on the half page (RptBankTr2, modes 0 and 1).
report::Report buildBankCard(const report::Table& row, int printMode);
// Prints the card of `number` as the print mode says; false when no account has that number.
bool printBankCard(const QString& number, QWidget* parent);

}  // namespace ganu::finance::banks
