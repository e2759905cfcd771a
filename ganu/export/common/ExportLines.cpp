/*
 * Holds the rules that export documents share for reading their grid lines, indenting them,
 * translating unit words and working out amounts. Grid rows are turned into OutlineLine records
 * for the outputs, while totals and repricing work directly on the cells. Indents and unit lists
 * are read from the settings at each call, and number formats come from the session, so changes
 * there take effect on the next call.
 */
#include "ganu/export/common/ExportLines.h"

#include <cmath>

#include "ganu/core/Session.h"
#include "ganu/documents/DocumentLines.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::common {

namespace {

// Default unit list, split at commas; the words are compared exactly, so blanks around a comma
// would become part of a word.
const QString kUnits = QStringLiteral("支,個,組,只,打,箱,盒,pcs,台");

// Counts the characters after the point in the session's price format: "0.00" gives 4 - 1 - 1 = 2,
// and a format without a point gives 0.
int priceDecimals() {
  const QString f = session().gPriceFmt;
  const qsizetype dot = f.indexOf(QLatin1Char('.'));
  return dot < 0 ? 0 : int(f.size() - dot - 1);
}

}  // namespace

// The last row is the entry row, so without it reading ends at Rows() - 2. A grid with only
// captions and an entry row then gives an empty list.
std::vector<OutlineLine> gridLines(const grid::FlexGrid& g, bool withEntryRow) {
  std::vector<OutlineLine> lines;
  const int last = withEntryRow ? g.Rows() - 1 : g.Rows() - 2;
  for (int r = 1; r <= last; ++r) {
    OutlineLine l;
    l.item = g.TextMatrix(r, kItem);
    l.type = g.TextMatrix(r, kType);
    l.code = g.TextMatrix(r, kCode);
    l.name = g.TextMatrix(r, kName);
    l.name2 = g.TextMatrix(r, kName2);
    l.quantity = g.TextMatrix(r, kQuantity);
    l.unit = g.TextMatrix(r, kUnit);
    l.note = g.TextMatrix(r, kNote);
    l.price = text::readNumber(g.TextMatrix(r, kPrice));
    l.amount = text::readNumber(g.TextMatrix(r, kAmount));
    lines.push_back(std::move(l));
  }
  return lines;
}

// `type` must be 0 to 5, as it indexes the letters unchecked; 2 appends "C" to the prefix.
QString indentKey(const QString& keyPrefix, size_t type) {
  static const char* kLetters[] = {"A", "B", "C", "D", "E", "F"};
  return keyPrefix + QLatin1String(kLetters[type]);
}

std::array<QString, 6> storedIndentTexts(const QString& keyPrefix) {
  const Indents defaults;
  std::array<QString, 6> texts;
  for (size_t i = 0; i < 6; ++i)
    texts[i] = platform::GetSetting(QStringLiteral("Trade"), indentKey(keyPrefix, i), QString::number(defaults.spaces[i]));
  return texts;
}

Indents readIndents(const QString& keyPrefix) {
  Indents in;
  const std::array<QString, 6> stored = storedIndentTexts(keyPrefix);
  // A stored "4.6" becomes 5 and "-2" becomes 0. The lower bound matters because
  // QuotationIndentForType uses the count as a string length.
  for (size_t i = 0; i < 6; ++i) in.spaces[i] = std::max(0, int(std::lround(text::readNumber(stored[i]))));
  return in;
}

// The save object is not used in the body; requiring it means a caller must have a settings save
// at hand.
void saveIndents(platform::SettingsSave&, const QString& keyPrefix, const std::array<QString, 6>& typed) {
  for (size_t i = 0; i < 6; ++i)
    platform::SaveSetting(QStringLiteral("Trade"), indentKey(keyPrefix, i), text::numberText(text::readNumber(typed[i])));
}

// With the default indents a "C" line gets four blanks, and an "H" line after it keeps those four
// when the caller passes them on as `previousIndent`.
QString QuotationIndentForType(const QString& itemType, const Indents& indents, const QString& previousIndent) {
  static const QString kTypes = QStringLiteral("ABCDEF");
  if (itemType.size() != 1) return previousIndent;
  const qsizetype i = kTypes.indexOf(itemType.at(0));
  if (i < 0) return previousIndent;
  return QString(indents.spaces[size_t(i)], QLatin1Char(' '));
}

QStringList nativeUnitWords() {
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"), kUnits).split(QLatin1Char(','));
}

// Without a second list of its own, the native list stands in, so a known unit translates to
// itself.
QStringList secondUnitWords() {
  const QString native = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"), kUnits);
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet61"), native).split(QLatin1Char(','));
}

QString TranslateUnitWord(const QString& unit) {
  const QStringList native = nativeUnitWords();
  const QStringList second = secondUnitWords();
  QString result;
  // The loop runs on after a match, so a later duplicate wins: with "個,支,個" against "ea,pc,unit",
  // 個 gives "unit".
  for (qsizetype i = 0; i < native.size(); ++i)
    if (native[i] == unit) result = i < second.size() ? second[i] : QString();
  return result;
}

void setLineFigureRules(grid::FlexGrid& g) {
  for (int col : {kQuantity, kPrice, kAmount}) g.setColNumberRule(col, documents::kLineFigure);
}

double sumLineTotals(const grid::FlexGrid& g) {
  double sum = 0;
  for (int r = 1; r < g.Rows(); ++r) sum += g.ValueMatrix(r, kAmount);
  return sum;
}

// Halves round away from zero: 2.5 × 0.25 = 0.625 gives 0.63 with two price decimals.
double lineAmount(double quantity, double price) { return text::roundHalfAway(quantity * price, priceDecimals()); }

// A price of 100 going from rate 30 to 40 becomes 100 × 30 / 40 = 75, and a quantity of 2 gives
// 150. The amount is taken from the formatted new price, so it matches what the row shows. Rows
// with price 0 keep their amount, and a grid of two rows or fewer has no lines to convert.
bool repriceLines(grid::FlexGrid& g, double oldRate, double newRate) {
  if (newRate == 0 || g.Rows() <= 2) return false;
  const QString fmt = session().gPriceFmt;
  bool changed = false;
  for (int r = 1; r < g.Rows(); ++r) {
    const double price = text::readNumber(g.TextMatrix(r, kPrice));
    if (price == 0) continue;
    const QString newPrice = grid::formatNumber(price * oldRate / newRate, fmt);
    g.setTextMatrix(r, kPrice, newPrice);
    g.setTextMatrix(r, kAmount,
                    grid::formatNumber(text::readNumber(g.TextMatrix(r, kQuantity)) * text::readNumber(newPrice), fmt));
    changed = true;
  }
  return changed;
}

}  // namespace ganu::exporting::common
