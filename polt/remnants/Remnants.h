#pragma once
#include <QDate>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/db/Connection.h"

// The stock of leftover sheet material: materials with their weight factors (材質), thicknesses (板厚), remnant
// sheets (餘料) and material receipts (進貨). Rows refer to materials and thicknesses by name. One weight rule
// serves the remnant list, the receipts and the statistics, so that one sheet weighs the same everywhere.
// Every write runs in one transaction on the caller's connection and decides on what is stored at that moment.

namespace polt::remnants {

// A known condition that stops a command with its own message (text and title, information icon).
class Refusal : public std::runtime_error {
 public:
  Refusal(const QString& text, const QString& title)
      : std::runtime_error(text.toStdString()), text_(text), title_(title) {}
  const QString& text() const { return text_; }
  const QString& title() const { return title_; }

 private:
  QString text_;
  QString title_;
};

// The refusal of a negative number of sheets ("數量「-5」不可為負數"): what is in stock is never below 0, so no
// remnant, receipt, use or return takes one.
Refusal negativeQuantityRefusal(double quantity);

// --- Weight -------------------------------------------------------------------------------------------------

// The thickness a thickness name stands for: the number value of the name once every "T" (either case, as names
// compare) is taken out of it, so that the unit letter may stand after the number or before it: "1.5T" is 1.5,
// "2T", "T2" and "t2" are 2, "12" is 12; a name without a number is 0.
double thicknessValue(const QString& thicknessName);
// The weight factor of a material name: its stored 係數; 1 when no material has that name or its factor is empty.
double weightFactor(db::Connection& connection, const QString& materialName);
// The weight of `quantity` sheets: thickness x factor x width x length x quantity / 1000.
double sheetWeight(const QString& thicknessName, double factor, double width, double length, double quantity);
// A weight as the lists show it: two decimals ("15700.00").
QString weightText(double weight);
// A weight rounded as it is shown, so that totals add up what the user sees.
double shownWeight(double weight);

// --- Codes and numbers --------------------------------------------------------------------------------------

// The width class of a remnant number: 1 for widths 1 to 200, 2 for 201 to 400 ... 8 for 1401 to 1600, 9 from
// 1601 on; 0 for widths below 1 and for those strictly between two classes (200.5).
int WidthClass(double width);
// The next free remnant number for a material, thickness and width: material code, thickness code ("$" for a
// name without a row), width class and a two-digit serial one above the greatest stored number of that prefix.
// The empty text when that serial would reach 100.
QString NewRemnantNo(db::Connection& connection, const QString& material, const QString& thickness, double width);
// The first free material code among A to Z, then 0 to 9; none when all 36 are in use.
std::optional<QString> nextMaterialCode(db::Connection& connection);
// The first free thickness code among A to Z; none when all 26 are in use.
std::optional<QString> nextThicknessCode(db::Connection& connection);
// The next receipt number of the month of `today`: ROC year (three digits), month (two digits) and a serial of at
// least three digits, one above the month's highest serial compared as a number.
QString nextReceiptNo(db::Connection& connection, const QDate& today);

// --- Lists --------------------------------------------------------------------------------------------------

struct RemnantRow {
  QString no;
  QString material;
  QString thickness;
  double width = 0;
  double length = 0;
  double quantity = 0;
  qint32 created = 0;  // ROC date number
  QString note;
  double weight = 0;
};

// Every remnant in number order, each with its weight.
std::vector<RemnantRow> loadRemnants(db::Connection& connection);

// What a search asks for; sizes of 0 ask nothing of the size.
struct Wanted {
  QString material;
  QString thickness;
  double width = 0;
  double length = 0;
  bool hasCondition() const { return !material.isEmpty() || !thickness.isEmpty() || width != 0 || length != 0; }
};
// The remnants at least as large as the wanted size (area, width and length), of the wanted material and
// thickness when given, smallest area first (equal areas by number).
std::vector<RemnantRow> searchRemnants(db::Connection& connection, const Wanted& wanted);
// The sum of the shown weights.
double totalWeight(const std::vector<RemnantRow>& rows);

struct Material {
  QString code;
  QString name;
  std::optional<double> factor;  // empty in rows older than the column
};
std::vector<Material> loadMaterials(db::Connection& connection);
struct Thickness {
  QString code;
  QString name;
};
std::vector<Thickness> loadThicknesses(db::Connection& connection);

// --- Writes -------------------------------------------------------------------------------------------------

// A remnant as the edit area holds it.
struct RemnantEntry {
  QString material;
  QString thickness;
  double width = 0;
  double length = 0;
  double quantity = 0;
};
// Stores a new remnant under `proposedNo`, or, when another workstation stored that number meanwhile, under the
// next free number of its prefix; returns the number used. Refused when the prefix has no number left, and for a
// negative quantity (as are an edit, a receipt, a use and a return).
QString addRemnant(db::Connection& connection, const QString& proposedNo, const RemnantEntry& entry,
                   const QDate& today);
// Saves an edit of the remnant `read` (as the window read it): writes the columns the user changed and dates it
// today. db::Error ErrRowChanged when the remnant is gone or one of those columns no longer holds what was read
// (another workstation used sheets of it meanwhile); a change of the other columns meanwhile is kept.
void updateRemnant(db::Connection& connection, const RemnantRow& read, const RemnantEntry& entry, const QDate& today);
void deleteRemnant(db::Connection& connection, const QString& no);

// New material or thickness under the proposed code, or the next free one when it was taken meanwhile; returns
// the code used. Refused when no code is left.
QString addMaterial(db::Connection& connection, const QString& proposedCode, const QString& name, double factor);
// Saves an edit of a material or thickness as read, under the same rule as a remnant's edit.
void updateMaterial(db::Connection& connection, const Material& read, const QString& name, double factor);
QString addThickness(db::Connection& connection, const QString& proposedCode, const QString& name);
void updateThickness(db::Connection& connection, const Thickness& read, const QString& name);
// Deletes a material or thickness; refused while a remnant uses its name.
void deleteMaterial(db::Connection& connection, const QString& code);
void deleteThickness(db::Connection& connection, const QString& code);

// A material receipt as typed.
struct Receipt {
  QString no;
  QString material;
  QString thickness;
  double width = 0;
  double length = 0;
  double quantity = 0;
  QDate date;
};
struct ReceiptResult {
  QString receiptNo;  // the number stored: the proposed one, or the next free one when it was taken meanwhile
  QString remnantNo;
  bool addedToExisting = false;
  double weight = 0;
};
// Stores the receipt with its weight and puts its sheets into stock (added to the remnant of the same material,
// thickness, width and length, or a new remnant dated `today`), all or nothing. Refused when a new remnant would
// need a number and its prefix has none left.
ReceiptResult saveReceipt(db::Connection& connection, const Receipt& receipt, const QDate& today);

// The outcome of a use: the remnant kept the rest, or was used up and deleted with `stillNeeded` pieces wanted.
struct UseResult {
  bool usedUp = false;
  double stillNeeded = 0;
};
// Takes `wanted` sheets of remnant `no`, whose quantity the user saw as `seenQuantity`: fewer than in stock are
// subtracted; as many or more delete the remnant. Decided on the stored quantity inside the write: db::Error
// ErrRowChanged when the remnant is gone or its quantity is no longer the one seen (another workstation used or
// returned sheets), so that one remnant is never used twice.
UseResult useRemnant(db::Connection& connection, const QString& no, double wanted, double seenQuantity);
// Adds `quantity` sheets to remnant `no`. db::Error ErrRowChanged when it is gone.
void returnRemnant(db::Connection& connection, const QString& no, double quantity);
// Stores a remnant's note (the empty text clears it). db::Error ErrRowChanged when the remnant is gone.
void setRemnantNote(db::Connection& connection, const QString& no, const QString& note);

// The text of ErrRowChanged for a remnant another workstation changed or removed.
QString remnantChangedText(const QString& no);

// --- Statistics ---------------------------------------------------------------------------------------------

// One material and thickness: the weight received in the period, the weight of its remnants in stock, and the
// difference (the material used). Each received weight is counted once, however many remnants the kind has.
struct KindStatistic {
  QString kind;     // material name, one blank, thickness name
  QString numbers;  // the remnant numbers of the kind in stock, joined by ","
  double received = 0;
  double stock = 0;
  double used() const { return received - stock; }
};
// Every kind that has remnants in stock or receipts between `from` and `to` (both days included), in kind order.
std::vector<KindStatistic> leftoverStatistics(db::Connection& connection, const QDate& from, const QDate& to);
// The statistics window's first period: the whole month before `today`.
std::pair<QDate, QDate> previousMonth(const QDate& today);

}  // namespace polt::remnants
