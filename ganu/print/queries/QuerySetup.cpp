#include "ganu/print/queries/QuerySetup.h"

#include <QRegularExpression>

#include "ganu/core/Dates.h"
#include "ganu/core/RuntimeError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::queries {

namespace {

const QString kDelivered = QStringLiteral("已交量");
const QString kOutstanding = QStringLiteral("未交量");
const QString kNumber = QStringLiteral("編號");

QStringList columnNames(const ColumnCatalog& catalog, const QString& table) {
  QStringList names;
  const QString real = catalog.realTable(table);
  if (real.isEmpty()) return names;
  for (const auto& [name, type] : catalog.columns(real)) names.append(name);
  return names;
}

// The sum of every column named `header`, the rightmost such column counting; nothing when there is none.
std::optional<double> columnSum(const db::Recordset& rows, const QString& header,
                                const std::vector<bool>& counted = {}) {
  int col = -1;
  for (int c = 0; c < rows.columnCount(); ++c)
    if (rows.columnNames().at(c) == header) col = c;
  if (col < 0) return std::nullopt;
  double sum = 0;
  for (int r = 0; r < rows.rowCount(); ++r)
    if (counted.empty() || counted[size_t(r)]) sum += text::readNumber(rows.value(r, col));
  return sum;
}

QString grouped(double value, const QString& tail) { return grid::formatNumber(value, QStringLiteral("#,##") + tail); }

}  // namespace

QString kindColumnName(const QueryContext& context, const QString& name) {
  const int dot = name.indexOf(QLatin1Char('.'));
  if (context.variant() != Variant::Document || dot <= 0 || name.mid(dot + 1) != kNumber) return name;
  return context.table() + QLatin1Char('.') + kNumber;
}

QStringList defaultColumns(const QueryKind& kind, const ColumnCatalog& catalog) {
  QStringList names = columnNames(catalog, kind.table);
  if (kind.variant != Variant::Document) return names;
  QStringList lines = columnNames(catalog, kind.table + QStringLiteral("明細"));
  if (!lines.isEmpty()) lines.removeFirst();
  names += lines;
  for (int i = names.size() - 1; i >= 0; --i)
    if (names.at(i) == kDelivered) names.insert(i + 1, kOutstanding);
  if (!names.isEmpty()) names.first() = kind.table + QLatin1Char('.') + names.first();
  return names;
}

QStringList columnsKeptOut(const QueryKind& kind, int priceRight, int confNoteRight, int stockPriceRight) {
  QStringList out;
  if (kind.variant == Variant::Product) {
    if (priceRight == 1)
      out << QStringLiteral("成本量") << QStringLiteral("成本價") << QStringLiteral("成本") << QStringLiteral("加工成本")
          << QStringLiteral("委外成本") << QStringLiteral("合計成本") << QStringLiteral("建議售價")
          << QStringLiteral("售價");
    if (confNoteRight == 1) out << QStringLiteral("機密備註");
  } else if (kind.variant == Variant::Document && stockPriceRight == 1) {
    out << QStringLiteral("單價") << QStringLiteral("小計") << QStringLiteral("合計") << QStringLiteral("稅金")
        << QStringLiteral("總計");
  }
  return out;
}

QStringList shownColumns(const QueryContext& context, const QStringList& fldAll, const QString& storedFields,
                         const QString& storedShown, const QStringList& keptOut) {
  const QStringList fields = storedFields.isEmpty() ? fldAll : storedFields.split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QStringList shown = storedShown.isEmpty() ? fldAll : storedShown.split(QLatin1Char(','), Qt::SkipEmptyParts);
  auto allowed = [&](const QString& name) {
    const int dot = name.indexOf(QLatin1Char('.'));
    return !keptOut.contains(dot > 0 ? name.mid(dot + 1) : name) && context.resolve(name).found;
  };
  QStringList result;
  bool common = false;
  for (const QString& stored : fields) {
    if (!shown.contains(stored)) continue;
    common = true;
    const QString name = kindColumnName(context, stored);
    if (allowed(name) && !result.contains(name)) result.append(name);
  }
  // Lists that share no name are not lists the settings dialogs write: the loading stops on them.
  if (!common) throw RuntimeError(380, QStringLiteral("無效的屬性值：查詢欄位與顯示欄位沒有相同的名稱"));
  if (result.isEmpty())
    for (const QString& name : fldAll)
      if (allowed(name)) result.append(name);
  return result;
}

QStringList operatorsFor(const QueryContext& context, const QString& field) {
  static const QStringList numbers = {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral("<"),
                                      QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>")};
  switch (context.resolve(field).typeClass) {
    case TypeClass::Number: return numbers;
    case TypeClass::YesNo: return {QStringLiteral("=")};
    case TypeClass::Byte: return context.variant() == Variant::Document ? numbers : QStringList{QStringLiteral("=")};
    case TypeClass::Text: break;
  }
  return {QStringLiteral("*"), QStringLiteral("="), QStringLiteral("<>")};
}

QStringList firstRowOperators(Variant variant) {
  if (variant == Variant::Product) return {QStringLiteral("*"), QStringLiteral("=")};
  return {QStringLiteral("*"), QStringLiteral("="), QStringLiteral("<>")};
}

std::pair<QString, QString> defaultPeriod(const QueryKind& kind, const QDate& today) {
  if (kind.period == PeriodStyle::Month) {
    const QString month = text::rocYearMonthText(today, 3);
    return {month, month};
  }
  return {FormatDispDate(today.addDays(-kind.periodDays)), FormatDispDate(today)};
}

QString stepMonth(const QString& rocMonth, int months) {
  static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,4})/(\\d{1,2})\\s*$"));
  const QRegularExpressionMatch m = form.match(rocMonth);
  if (!m.hasMatch()) return rocMonth;
  const int month = m.captured(2).toInt();
  if (month < 1 || month > 12) return rocMonth;
  const QDate first = text::rocDate(m.captured(1).toInt(), month, 1).addMonths(months);
  return text::rocYearMonthText(first, 3);
}

Totals masterTotals(const db::Recordset& rows, const QString& priceFormat) {
  Totals t;
  if (const auto sum = columnSum(rows, QStringLiteral("金額"))) t.amount = grouped(*sum, priceFormat);
  if (const auto sum = columnSum(rows, QStringLiteral("餘額"))) t.balance = grouped(*sum, priceFormat);
  return t;
}

Totals productTotals(const db::Recordset& rows, const QString& quantityFormat, const QString& priceFormat) {
  const int stockCol = rows.columnIndex(QStringLiteral("庫存"));
  const int costCol = rows.columnIndex(QStringLiteral("合計成本"));
  const int priceCol = rows.columnIndex(QStringLiteral("售價"));
  double stock = 0, cost = 0, price = 0;
  for (int r = 0; r < rows.rowCount(); ++r) {
    const double s = stockCol < 0 ? 0 : text::readNumber(rows.value(r, stockCol));
    stock += s;
    if (costCol >= 0) cost += s * text::readNumber(rows.value(r, costCol));
    if (priceCol >= 0) price += s * text::readNumber(rows.value(r, priceCol));
  }
  Totals t;
  t.stock = QStringLiteral("庫存合計：") + grouped(stock, quantityFormat);
  t.cost = QStringLiteral("總成本：") + grouped(cost, priceFormat);
  t.price = QStringLiteral("總售價：") + grouped(price, priceFormat);
  return t;
}

Totals documentTotals(const db::Recordset& rows, bool leaveOutTax, const QString& priceFormat) {
  std::vector<bool> counted(size_t(rows.rowCount()), true);
  const int productCol = rows.columnIndex(QStringLiteral("品號"));
  if (leaveOutTax && productCol >= 0)
    for (int r = 0; r < rows.rowCount(); ++r)
      counted[size_t(r)] = rows.value(r, productCol).toString() != QStringLiteral("SalesTax");
  Totals t;
  const auto quantity = columnSum(rows, QStringLiteral("數量"), counted);
  const auto unitPrice = columnSum(rows, QStringLiteral("單價"), counted);
  const auto subtotal = columnSum(rows, QStringLiteral("小計"), counted);
  if (quantity) t.quantity = text::numberText(*quantity);
  if (unitPrice) t.unitPrice = text::numberText(*unitPrice);
  if (subtotal) t.subtotal = text::numberText(*subtotal);
  if (subtotal && quantity && *quantity != 0) t.average = grouped(*subtotal / *quantity, priceFormat);
  return t;
}

std::vector<int> storedWidths(const QString& stored) {
  std::vector<int> widths;
  for (const QString& part : stored.split(QLatin1Char(','))) {
    if (part.trimmed().isEmpty()) continue;
    widths.push_back(text::clampToInt<int>(text::readNumber(part)));
  }
  if (widths.empty() || widths.front() <= 0) return {};
  return widths;
}

QString widthsText(const std::vector<int>& widths) {
  QString text;
  for (const int w : widths) text += QString::number(w) + QLatin1Char(',');
  return text;
}

void showRows(grid::FlexGrid& grid, const db::Recordset& rows) {
  const auto cellText = [](const QVariant& value) -> QString {
    if (value.isNull()) return {};
    const auto type = value.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) return text::numberText(value.toDouble());
    return value.toString();
  };
  grid.setRedraw(false);
  grid.setRows(rows.rowCount() + 1);
  grid.setCols(rows.columnCount() + 1);
  grid.Clear();
  for (int c = 0; c < rows.columnCount(); ++c) grid.setTextMatrix(0, c + 1, rows.columnNames().at(c));
  for (int r = 0; r < rows.rowCount(); ++r)
    for (int c = 0; c < rows.columnCount(); ++c) grid.setTextMatrix(r + 1, c + 1, cellText(rows.value(r, c)));
  grid.setRedraw(true);
}

}  // namespace ganu::queries
