#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/accounting/assets/Assets.h"

// The monthly straight-line depreciation: the list of depreciated assets with each one's proposal for the month,
// and the run that books, per chosen asset, one history line and one transfer voucher (debit the expense account,
// credit the accumulated-depreciation account) together in one run, once per month.

namespace ganu::assets {

// One asset of the list.
struct DepreciationItem {
  FixedAsset asset;
  std::optional<AssetLine> latest;  // the line with the highest 項次
  int lineCount = 0;
  double monthly = 0;   // (cost − residual) / life / 12, unrounded; 0 for a life of 0 or less
  double proposal = 0;  // the month's amount as the run books it (see ProposedAmount)
};

struct DepreciationList {
  std::vector<DepreciationItem> items;  // by 類型, then number
  double proposalTotal = 0;             // the sum of the unrounded monthly amounts
  double costTotal = 0;
  double residualTotal = 0;
};

// The straight-line month amount, unrounded.
double MonthlyAmount(double cost, double residual, double life);
// What is left to depreciate: cost less residual less the accumulated depreciation, rounded to the accounting
// decimals; never below 0.
double RemainingAmount(double cost, double residual, double accumulated);
// The month's proposal: the month amount rounded to the accounting decimals; in the last month of the life
// (lineCount + 1 >= life × 12) what is left; never more than what is left.
double ProposedAmount(double cost, double residual, double life, double accumulated, int lineCount);

// The assets whose 現況 is "提列折舊" or "改良", with their latest line and proposal.
DepreciationList ListDepreciation();

// One chosen asset of a run.
struct DepreciationOrder {
  QString number;
  QString name;
  double amount = 0;           // as shown or typed
  QString note;
  QString expenseAccount;      // 費用科目 (debit)
  QString depreciationAccount; // 折舊科目 (credit)
  int listedItem = 0;          // 項次 of the latest line when listed (0: none)
};

struct DepreciationOutcome {
  enum class Kind {
    Booked,           // line and voucher written
    MonthDone,        // a line of the month was stored already: nothing more
    ResidualReached,  // nothing left above the residual value
    NothingToBook,    // an amount of 0 or less
    Changed,          // the history changed since the list was read: re-list first
    Declined,         // the user kept the existing voucher of the source: nothing written
  };
  QString number;
  Kind kind = Kind::Booked;
  double amount = 0;  // booked
  int item = 0;       // 項次 written
  QString voucher;    // voucher number written
  bool capped = false;  // the amount was lowered to what was left
};

struct DepreciationResult {
  int year = 0;   // ROC
  int month = 0;
  std::vector<DepreciationOutcome> outcomes;
  int count() const;  // booked assets
  // "113/1月份提列折舊完成，共 3 筆！" and, below it, the assets left out and why; when every chosen asset had its
  // line of the month already, only "113/1月份已提列過折舊，未再提列！".
  QString message() const;
};

// The voucher source of an asset's line: "資產折舊作業" + number + "-" + 項次 in at least three digits.
QString DepreciationSource(const QString& number, int item);

// The run for `dateText` (the date box's text). An invalid date writes nothing: "折舊日期錯誤，請重新輸入！" (title
// "提列折舊") and no result. An asset whose stored history has changed since the list (its line of the month
// booked, on this computer or another) is skipped without a question. Before each other asset's run, an existing voucher of its source asks whether to post again
// (No: nothing written for it), and an account the chart lacks is told, once in the run, before the first voucher
// that names it (CodesNotInChartText, title "拋轉傳票"). Each asset then runs alone: inside its run the stored history is read again; a
// line of the same year and month, an amount of 0 or less after capping at what is left, or a history changed
// since the list skip it; otherwise its line and its voucher are written together. A failure ends the run with
// the error raised (the assets before it stay booked; the failing one has written nothing).
std::optional<DepreciationResult> RunDepreciation(const QString& dateText, const std::vector<DepreciationOrder>& orders,
                                                  DepreciationResult* partial = nullptr);

}  // namespace ganu::assets
