/*
 * Prints chosen columns of a query as labels of up to six lines. LabelFields holds the chooser's
 * list and turns it into texts to store and print; labelColumns checks the printed names against
 * the table, labelStatement selects them, and labelFeed places the values on lines that
 * createRptLabPr binds as P1 to P6. The columns given to labelFeed must be those of the statement,
 * in the same order, because values are read by position.
 */
#include "ganu/print/queries/LabelPrint.h"

#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::queries {

namespace {

constexpr int kLineLength = 100;

// `name` in the spelling of `columns`, or empty when it is none of them.
QString realName(const QStringList& columns, const QString& name) {
  // Returning the table's own spelling lets callers find duplicates by plain comparison, even when
  // the stored names differ in case.
  for (const QString& column : columns)
    if (text::codesEqual(column, name)) return column;
  return {};
}

}  // namespace

LabelKeys labelKeys(const QString& base) {
  // The values follow the member order of LabelKeys, so Set22 is the order and Set21 the ticks.
  return {base + QStringLiteral("Set22"), base + QStringLiteral("Set21"), base + QStringLiteral("Set23"),
          base + QStringLiteral("Set24")};
}

void LabelFields::load(const QStringList& columns, const QString& storedOrder, const QString& storedTicks) {
  const QStringList order = storedOrder.isEmpty() ? columns : storedEntries(storedOrder);
  // Ticks refer to places in the stored order, so they are resolved before any name is dropped.
  // With order "A,X,B,", ticks "3," and no column X, B stays ticked although it becomes row 2.
  // Numbers outside the list are ignored.
  std::vector<bool> ticked(size_t(order.size()), false);
  for (const QString& number : storedEntries(storedTicks.isEmpty() ? QStringLiteral("1,2,") : storedTicks)) {
    const int row = int(text::readNumber(number));
    if (row >= 1 && row <= order.size()) ticked[size_t(row - 1)] = true;
  }
  rows.clear();
  for (int i = 0; i < order.size(); ++i) {
    const QString name = realName(columns, order.at(i));
    if (name.isEmpty()) continue;  // a stored name that is no column of the table
    const bool already = std::any_of(rows.begin(), rows.end(), [&](const LabelRow& r) { return r.name == name; });
    if (!already) rows.push_back({name, ticked[size_t(i)]});
  }
  // With no stored name left, the table's own order is used and its first two columns are ticked,
  // like the default ticks.
  if (rows.empty())
    for (int i = 0; i < columns.size(); ++i) rows.push_back({columns.at(i), i < 2});
}

std::optional<int> LabelFields::move(int row, bool up) {
  // Rows count from 1 here, so the last row number equals the size, and each access to the vector
  // subtracts 1.
  const int last = int(rows.size());
  if (up && row <= 1) {
    platform::inform(QStringLiteral("無法再上移!"), QStringLiteral("無法上移"));
    return std::nullopt;
  }
  if (!up && row >= last) {
    platform::inform(QStringLiteral("無法再下移!"), QStringLiteral("無法下移"));
    return std::nullopt;
  }
  const int other = up ? row - 1 : row + 1;
  std::swap(rows[size_t(row - 1)], rows[size_t(other - 1)]);
  return other;
}

std::optional<LabelFields::Chosen> LabelFields::choose() const {
  const auto ticked = std::count_if(rows.begin(), rows.end(), [](const LabelRow& r) { return r.ticked; });
  if (ticked > kLabelLines) {
    platform::inform(QStringLiteral("標籤列印項目不得超過6項，請重新設定！"), QStringLiteral("標籤列印"));
    return std::nullopt;
  }
  Chosen chosen;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].ticked) {
      // Row numbers are meaningful only together with the order built in the same pass. Rows A, B
      // and C with A and C ticked give ticks "1,3,", names "A,C," and order "A,B,C,".
      chosen.ticks += QString::number(i + 1) + QLatin1Char(',');
      chosen.prLabStr += rows[i].name + QLatin1Char(',');
    }
    chosen.order += rows[i].name + QLatin1Char(',');
  }
  if (chosen.ticks.isEmpty()) {
    platform::inform(QStringLiteral("未選擇要列印項目！"), QStringLiteral("列印項目"));
    return std::nullopt;
  }
  return chosen;
}

QStringList labelColumns(const ColumnCatalog& catalog, const QString& table, const QString& prLabStr,
                         const QStringList& keptOut) {
  QStringList names;
  for (const auto& [name, type] : catalog.columns(table)) names << name;
  QStringList columns;
  for (const QString& stored : storedEntries(prLabStr)) {
    const QString name = realName(names, stored);
    if (name.isEmpty() || !realName(keptOut, name).isEmpty() || columns.contains(name)) continue;
    columns << name;
    // The limit counts accepted names only, so dropped ones take no line. labelLines has no places
    // for more than six.
    if (columns.size() == kLabelLines) break;
  }
  return columns;
}

Sql labelStatement(const QString& table, const QStringList& columns, const Sql& where) {
  QStringList quoted;
  for (const QString& c : columns) quoted << db::quoteId(c);
  Sql sql;
  sql.text = QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + db::quoteId(table);
  // The where part is appended as it stands and brings the statement's only bound values, so its
  // parameters can be taken over unchanged.
  if (!where.isEmpty()) sql.text += QLatin1Char(' ') + where.text;
  sql.params = where.params;
  return sql;
}

std::vector<int> labelLines(int columnCount) {
  switch (columnCount) {
    case 1: return {3};
    case 2: return {3, 4};
    case 3: return {2, 3, 4};
    case 4: return {2, 3, 4, 5};
    case 5: return {1, 2, 3, 4, 5};
    case 6: return {1, 2, 3, 4, 5, 6};
    default: return {};
  }
}

report::Table labelFeed(const QStringList& columns, const db::Recordset& rows, bool titles) {
  const std::vector<int> lines = labelLines(int(columns.size()));
  QStringList fields{QStringLiteral("SNu")};
  for (int k = 1; k <= kLabelLines; ++k) fields << QStringLiteral("P%1").arg(k);
  std::vector<std::vector<QVariant>> feed;
  for (int r = 0; r < rows.rowCount(); ++r) {
    std::vector<QVariant> label(size_t(kLabelLines + 1), QString());
    label[0] = r + 1;
    for (size_t k = 0; k < lines.size(); ++k) {
      const QString prefix = titles ? columns.at(int(k)) + QStringLiteral("：") : QString();
      const QVariant& value = rows.value(r, int(k));
      const QString shown = value.isNull() ? QString()
                            : (value.metaType().id() == QMetaType::Double ? text::numberText(value.toDouble())
                                                                          : value.toString());
      // Cell 0 is SNu, so a line number is directly the index of its P field. The cut to 100
      // characters includes the title prefix.
      label[size_t(lines[k])] = QString(prefix + shown).left(kLineLength);
    }
    feed.push_back(std::move(label));
  }
  return report::Table(fields, std::move(feed));
}

report::Report createRptLabPr() {
  report::Report r;
  r.Name = QStringLiteral("RptLabPr");
  r.ReportWidth = 6165;
  r.LeftMargin = 30;
  r.pageHeader().Height = 0;
  r.pageFooter().Height = 0;
  report::Section& label = r.detail();
  label.Height = 2145;
  label.KeepTogether = true;
  report::FontSpec face;
  // The option is read when the report is created, so the chooser's answer must be stored under
  // this key beforehand.
  face.Name = platform::GetSetting(kLabelSection, kLabelFontKey, QStringLiteral("0")) == QStringLiteral("0")
                  ? kUprightFace
                  : kSidewaysFace;
  face.Size = 11.25;
  for (int k = 1; k <= kLabelLines; ++k) {
    // Lines are 300 apart: the sixth starts at 240 + 5 * 300 = 1740 and ends at 1980, within the
    // label height of 2145.
    report::Control& line = label.addTextBox(QStringLiteral("Text%1").arg(k), QStringLiteral("P%1").arg(k), 105,
                                             240 + (k - 1) * 300, 5985, 240, face);
    line.WordWrap = false;
  }
  return r;
}

}  // namespace ganu::queries
