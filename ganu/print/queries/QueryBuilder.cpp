/*
 * Turns what a query dialog collects into one SQL statement plus a readable version of its
 * criteria. QueryContext::read loads a ColumnCatalog for the tables of the variant, and from then
 * on names out of settings and condition rows enter the SQL as expressions produced by resolve.
 * BuildQuery checks dates first, then has CondToSql translate each usable row, swaps in the custom
 * condition if one was typed, adds the period and finally assembles SELECT, FROM and WHERE. Text
 * and parameters grow together through append, because the "?" marks are matched to values purely
 * by position. Problems come back in the result or as a message box, not as exceptions raised
 * here.
 */
#include "ganu/print/queries/QueryBuilder.h"

#include "ganu/core/Dates.h"
#include "ganu/print/queries/ColumnKinds.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::queries {

namespace {

// Appended to a header table's name to get its lines table, so a document kind works only if its
// two tables follow this naming.
const QString kLinesSuffix = QStringLiteral("明細");
// A computed field, not a stored column: resolve, selectList and CondToSql each treat this name
// specially in the document variant.
const QString kUndelivered = QStringLiteral("未交量");

// The comparison operators a number, date, yes/no or byte condition may use.
bool isComparison(const QString& op) {
  static const QStringList ops = {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral("<"),
                                  QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>")};
  return ops.contains(op);
}

// A text made literal for LIKE with "\" as the escape character.
QString likeLiteral(const QString& value) {
  QString escaped;
  escaped.reserve(value.size() + 4);
  for (const QChar c : value) {
    // The escape character itself has to be escaped too, otherwise a typed "\" would swallow the
    // character after it. Example: 50%_a becomes 50\%\_a and matches just that text.
    if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) escaped += QLatin1Char('\\');
    escaped += c;
  }
  return escaped;
}

// The yes/no word of a typed value: upper case, then Y, N, 是, 否, 已, 未, 1, 0 rewritten in this order.
QString yesNoWord(const QString& value) {
  QString word = value.toUpper();
  const std::pair<const char*, const char*> rewrites[] = {{"Y", "True"},  {"N", "False"}, {"是", "True"},
                                                          {"否", "False"}, {"已", "True"},  {"未", "False"},
                                                          {"1", "True"},  {"0", "False"}};
  // Each rewrite works on the result of the ones before. The replacement is case-sensitive and
  // "True" and "False" contain none of the later keys, so a rewritten word is not rewritten again.
  // "y" gives "True", while "YES" gives "TrueES" and "10" gives "TrueFalse", which CondToSql then
  // refuses.
  for (const auto& [from, to] : rewrites) word.replace(QString::fromUtf8(from), QString::fromUtf8(to));
  return word;
}

void showUnknownField(const QString& field) {
  // The number and description run together, as the dialogs have always shown a missing field.
  platform::inform(QString::number(db::ErrUnknownColumn) +
                       QStringLiteral("在對應所要求名稱或序數的集合中，找不到項目。(") + field + QLatin1Char(')'),
                   QStringLiteral(" 錯誤"));
}

// Carries the error alone. The SQL stays empty, so isEmpty() is true as well, and a caller has to
// test error before it treats the condition as a row that adds nothing.
Condition failed(const QString& description) {
  Condition c;
  c.error = description;
  return c;
}

// Text and parameters must be added in the same call: a fragment whose values arrive later would
// shift each following "?" to the wrong value.
void append(Sql& into, const QString& text, const db::Params& params = {}) {
  into.text += text;
  into.params.insert(into.params.end(), params.begin(), params.end());
}

// For these two tables the period is a month, compared with the start of the document number
// instead of with a date column.
bool isStatementKind(const QString& table) {
  return table == QStringLiteral("應付對帳單") || table == QStringLiteral("應收對帳單");
}

// The period boxes hold full dates for these tables, but the filter compares the month part of the
// document number; cashBookKey makes the conversion.
bool isCashBookKind(const QString& table) {
  return table == QStringLiteral("日常帳付款") || table == QStringLiteral("日常帳收款");
}

// The five-character month key of a period date of the daily cash book: its digits padded to seven.
QString cashBookKey(const QString& periodText) {
  QString digits = periodText;
  digits.remove(QLatin1Char('/'));
  // The padding gives two-digit and three-digit years the same width, so keys compare correctly as
  // text: 113/05/01 becomes 1130501 and then 11305, and 99/05/01 becomes 0990501 and then 09905.
  return digits.rightJustified(7, QLatin1Char('0')).left(5);
}

}  // namespace

QStringList storedEntries(const QString& stored) {
  QStringList list;
  for (const QString& part : stored.split(QLatin1Char(','))) {
    const QString name = part.trimmed();
    if (!name.isEmpty()) list.append(name);
  }
  return list;
}

// The declared type must match a listed name exactly after trimming and upper-casing. A type with
// a length, such as INT(4), therefore falls through to text.
TypeClass typeClassOf(const QString& declaredType) {
  const QString t = declaredType.trimmed().toUpper();
  if (t == QStringLiteral("BOOLEAN") || t == QStringLiteral("BOOL") || t == QStringLiteral("BIT") ||
      t == QStringLiteral("YESNO"))
    return TypeClass::YesNo;
  if (t == QStringLiteral("TINYINT") || t == QStringLiteral("BYTE")) return TypeClass::Byte;
  static const QStringList numbers = {QStringLiteral("INTEGER"), QStringLiteral("INT"),    QStringLiteral("SMALLINT"),
                                      QStringLiteral("BIGINT"),  QStringLiteral("REAL"),   QStringLiteral("DOUBLE"),
                                      QStringLiteral("FLOAT"),   QStringLiteral("SINGLE"), QStringLiteral("LONG")};
  return numbers.contains(t) ? TypeClass::Number : TypeClass::Text;
}

ColumnCatalog ColumnCatalog::read(db::Connection& connection, const QStringList& tables) {
  ColumnCatalog catalog;
  for (const QString& table : tables) {
    QList<QPair<QString, QString>> columns;
    const db::Recordset rs = connection.query(QStringLiteral("PRAGMA table_info(") + db::quoteId(table) + ')');
    const int name = rs.columnIndex(QStringLiteral("name"));
    const int type = rs.columnIndex(QStringLiteral("type"));
    for (int r = 0; r < rs.rowCount(); ++r) {
      const QString column = rs.value(r, name).toString();
      // Yes/no and byte columns are declared INTEGER in the files: their kind comes from their table's definition.
      const QString defined = definedColumnType(table, column);
      // The type from the table definition wins; the type reported by the database is the fallback
      // for columns the definition does not cover.
      columns.append({column, defined.isEmpty() ? rs.value(r, type).toString() : defined});
    }
    catalog.addTable(table, columns);
  }
  return catalog;
}

void ColumnCatalog::addTable(const QString& table, const QList<QPair<QString, QString>>& columnsAndTypes) {
  tables_.append(table);
  // tables_ keeps the spelling and order for SQL and lookups, while the map key is normalised by
  // codeKey. Each lookup in columns_ has to go through the same codeKey.
  columns_.insert(text::codeKey(table), columnsAndTypes);
}

void ColumnCatalog::requireTables(db::Connection& connection) const {
  // Selecting from a table known to be missing provokes the database's own error message. Tables
  // that exist cost no statement.
  for (const QString& table : tables_)
    if (!exists(table))
      connection.query(QStringLiteral("SELECT * FROM ") + db::quoteId(table) + QStringLiteral(" LIMIT 1"));
}

// The order of tables_ settles duplicates. statementTables lists the header first, so a bare 編號,
// which the join needs in both tables, resolves to the header's column.
QString ColumnCatalog::tableOf(const QString& column) const {
  for (const QString& table : tables_)
    if (has(table, column)) return table;
  return {};
}

bool ColumnCatalog::has(const QString& table, const QString& column) const {
  for (const auto& [name, type] : columns_.value(text::codeKey(table)))
    if (text::codesEqual(name, column)) return true;
  return false;
}

QString ColumnCatalog::declaredType(const QString& table, const QString& column) const {
  for (const auto& [name, type] : columns_.value(text::codeKey(table)))
    if (text::codesEqual(name, column)) return type;
  return {};
}

QString ColumnCatalog::realTable(const QString& table) const {
  for (const QString& t : tables_)
    if (text::codesEqual(t, table)) return t;
  return {};
}

// The product variant ignores the table argument and works on its one fixed table.
QueryContext::QueryContext(Variant variant, const QString& table, ColumnCatalog catalog)
    : variant_(variant),
      table_(variant == Variant::Product ? QStringLiteral("產品") : table),
      catalog_(std::move(catalog)) {}

QueryContext QueryContext::read(db::Connection& connection, Variant variant, const QString& table) {
  // The context starts with an empty catalog because statementTables needs the variant and the
  // table name before it can say which tables to read.
  QueryContext context(variant, table, {});
  context.catalog_ = ColumnCatalog::read(connection, context.statementTables());
  return context;
}

QString QueryContext::linesTable() const { return variant_ == Variant::Document ? table_ + kLinesSuffix : QString(); }

QStringList QueryContext::statementTables() const {
  if (variant_ == Variant::Document) return {table_, linesTable()};
  return {table_};
}

// A result with found false is how unknown names are reported: selectList and orderClause drop
// them silently, CondToSql shows a message.
ResolvedField QueryContext::resolve(const QString& name) const {
  ResolvedField field;
  const bool document = variant_ == Variant::Document;
  if (document && name == kUndelivered) {
    const QString lines = linesTable();
    // Both source columns must exist in the lines table, otherwise the difference counts as an
    // unknown field and does not reach the database.
    if (!catalog_.has(lines, QStringLiteral("數量")) || !catalog_.has(lines, QStringLiteral("已交量"))) return field;
    const QString q = db::quoteId(lines) + QLatin1Char('.');
    field.found = true;
    field.expression = QLatin1Char('(') + q + db::quoteId(QStringLiteral("數量")) + QLatin1Char('-') + q +
                       db::quoteId(QStringLiteral("已交量")) + QLatin1Char(')');
    field.typeClass = TypeClass::Number;
    return field;
  }
  QString table;
  QString column = name;
  const int dot = name.indexOf(QLatin1Char('.'));
  // A name is split at its first dot, and the table part must be one of this context's tables. A
  // name that starts with a dot is looked up whole as a column.
  if (dot > 0) {
    table = catalog_.realTable(name.left(dot));
    column = name.mid(dot + 1);
    if (table.isEmpty() || !catalog_.has(table, column)) return field;
  } else {
    table = catalog_.tableOf(column);
    if (table.isEmpty()) return field;
  }
  field.found = true;
  // The document statement joins two tables, so a bare column present in both would be ambiguous
  // there; the other variants read a single table.
  field.expression = document ? db::quoteId(table) + QLatin1Char('.') + db::quoteId(column) : db::quoteId(column);
  field.typeClass = typeClassOf(catalog_.declaredType(table, column));
  // The document number is compared as text whatever its declared type.
  if (document && table == table_ && text::codesEqual(column, QStringLiteral("編號")))
    field.typeClass = TypeClass::Text;
  return field;
}

// This decides which row values BuildQuery checks as dates and, for number columns, which ones
// CondToSql converts with DateStrToLong.
bool QueryContext::isDateField(const QString& name) const {
  switch (variant_) {
    case Variant::Master:
      return name == QStringLiteral("建檔日") || name == QStringLiteral("發票日") || name == QStringLiteral("兌現日") ||
             name == QStringLiteral("日期");
    case Variant::Product:
      return name == QStringLiteral("建檔日期");
    case Variant::Document:
      // Matching a part of the name also covers qualified fields such as 出貨單.日期; the other
      // variants need the exact name.
      return name.contains(QStringLiteral("日期"));
  }
  return false;
}

// The stored names serve for lookup alone; the SQL is put together from the resolved expressions.
QString QueryContext::selectList(const QString& storedColumns) const {
  QStringList list;
  for (const QString& name : storedEntries(storedColumns)) {
    const ResolvedField field = resolve(name);
    if (!field.found) continue;
    // Without the alias the result column would be headed by the bracketed difference instead of
    // the field's name.
    list.append(name == kUndelivered && variant_ == Variant::Document
                    ? field.expression + QStringLiteral(" AS ") + db::quoteId(kUndelivered)
                    : field.expression);
  }
  return list.isEmpty() ? QStringLiteral("*") : list.join(QLatin1Char(','));
}

QString QueryContext::orderClause(const QString& storedSort) const {
  static const QString kDesc = QStringLiteral(" DESC");
  QStringList list;
  for (const QString& entry : storedEntries(storedSort)) {
    const bool descending = entry.endsWith(kDesc, Qt::CaseInsensitive);
    // "編號 desc" loses its last five characters and resolves as 編號. Any other trailing word, " ASC"
    // included, stays part of the name and normally makes the entry unknown.
    const ResolvedField field = resolve(descending ? entry.chopped(kDesc.size()).trimmed() : entry);
    if (field.found) list.append(descending ? field.expression + kDesc : field.expression);
  }
  return list.isEmpty() ? QString() : QStringLiteral(" Order By ") + list.join(QLatin1Char(','));
}

Condition CondToSql(const QueryContext& context, const QString& field, const QString& op, const QString& value) {
  Condition c;
  // An unfinished row is no error: it yields an empty condition, which the joining step leaves
  // out.
  if (field.isEmpty() || value.isEmpty()) return c;
  const ResolvedField resolved = context.resolve(field);
  if (!resolved.found) {
    showUnknownField(field);
    return c;
  }
  const bool document = context.variant() == Variant::Document;
  // Used for the printed criteria, which show the computed field as its formula without table
  // names.
  const QString shownField =
      document && field == kUndelivered ? QStringLiteral("(數量 - 已交量)") : field;
  const QString expr = resolved.expression;

  // Text columns know three forms: equal, not equal and contains. Any other operator, an empty one
  // too, gives the LIKE search.
  if (resolved.typeClass == TypeClass::Text) {
    if (op == QStringLiteral("=") || op == QStringLiteral("<>")) {
      c.sql = {expr + QLatin1Char(' ') + op + QStringLiteral(" ?"), {value}};
      c.readable = shownField + QLatin1Char(' ') + op + QStringLiteral(" '") + value + QLatin1Char('\'');
    } else {
      c.sql = {expr + QStringLiteral(" LIKE ? ESCAPE '\\'"), {QString(QLatin1Char('%') + likeLiteral(value) + QLatin1Char('%'))}};
      // The readable form shows the value as typed, without the escapes that the bound pattern
      // carries.
      c.readable = shownField + QStringLiteral(" Like '%") + value + QStringLiteral("%'");
    }
    return c;
  }

  // From here on the column is a number, yes/no or byte, where an empty operator means "=". The
  // check matters because the operator is written into the SQL text and cannot be bound.
  const QString comparison = op.isEmpty() ? QStringLiteral("=") : op;
  if (!isComparison(comparison)) return failed(QStringLiteral("無法使用的比較方式：") + op);
  const QString head = expr + QLatin1Char(' ') + comparison + QStringLiteral(" ?");
  const QString shownHead = shownField + QLatin1Char(' ') + comparison + QLatin1Char(' ');
  switch (resolved.typeClass) {
    case TypeClass::Number:
      if (context.isDateField(field)) {
        // Date columns of this class hold dates as numbers, so the typed date is converted before
        // it is bound, and the criteria show that number.
        const qint32 date = DateStrToLong(value);
        c.sql = {head, {date}};
        c.readable = shownHead + QString::number(date);
      } else {
        const double number = text::readNumber(value);
        c.sql = {head, {number}};
        c.readable = shownHead + text::numberText(number);
      }
      return c;
    case TypeClass::YesNo: {
      const QString word = yesNoWord(value);
      // "true" and "false" typed in full also pass: upper-cased they contain none of the rewritten
      // characters, and this comparison ignores case.
      const bool yes = word.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
      if (!yes && word.compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0)
        return failed(QStringLiteral("是/否欄位只能輸入 Y、N、是、否、已、未、1 或 0：") + value);
      // Any stored value but 0 reads as yes (older rows hold -1) and a missing value as no, as the check boxes
      // show them.
      c.sql = {QStringLiteral("(IFNULL(") + expr + QStringLiteral(", FALSE) <> FALSE) ") + comparison + QStringLiteral(" ?"),
               {yes ? 1 : 0}};
      // Shows the rewritten word, so "Y", "是" and "1" all print as True.
      c.readable = shownHead + word;
      return c;
    }
    case TypeClass::Byte: {
      // A byte column refuses what does not read as a whole number, whereas a plain number column
      // takes whatever readNumber makes of the text.
      const std::optional<double> number = text::readWholeNumber(value);
      if (!number) return failed(QStringLiteral("欄位 ") + field + QStringLiteral(" 只能輸入數字：") + value);
      c.sql = {head, {*number}};
      c.readable = shownHead + value;
      return c;
    }
    case TypeClass::Text:
      break;
  }
  return c;
}

// Scans once from left to right and jumps over quoted parts and comments, so a ";" counts only
// where it would really end the statement. Only this outer form is checked; wrong names or syntax
// are left to the database.
QString customConditionFault(const QString& condition) {
  const QString unclosed = QStringLiteral("自訂查詢語法有未結束的引號或註解。");
  const int n = condition.size();
  for (int i = 0; i < n; ++i) {
    const QChar c = condition[i];
    if (c == QLatin1Char(';'))
      return QStringLiteral("自訂查詢語法只能是一個查詢條件，不可有「;」及其後的敘述。");
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      // A quoted text or name; a doubled quote stands for itself inside it.
      const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      // Example 'it''s': the quotes at positions 3 and 4 are a pair and are skipped, the one at 6
      // closes the text, and the outer loop goes on behind it. A "]" has no doubled form, so the
      // first one closes.
      for (;; ++j) {
        if (j >= n) return unclosed;
        if (condition[j] != close) continue;
        if (close != QLatin1Char(']') && j + 1 < n && condition[j + 1] == close) {
          ++j;
          continue;
        }
        break;
      }
      i = j;
    } else if (c == QLatin1Char('-') && i + 1 < n && condition[i + 1] == QLatin1Char('-')) {
      const int end = condition.indexOf(QLatin1Char('\n'), i);
      if (end < 0) break;  // the comment runs to the end; the builder closes it with a line break
      i = end;
    } else if (c == QLatin1Char('/') && i + 1 < n && condition[i + 1] == QLatin1Char('*')) {
      const int end = condition.indexOf(QStringLiteral("*/"), i + 2);
      if (end < 0) return unclosed;
      i = end + 1;
    }
  }
  return {};
}

namespace {

// The row conditions joined by their connectors, left to right without brackets; rows that add nothing are
// left out. Sets `error` when a row's value cannot be compared.
Condition rowConditions(const QueryContext& context, QueryInput& input) {
  Condition all;
  // The first row is the gate: with its value empty, the other rows are ignored even if they are
  // filled in.
  if (input.rows[0].value.isEmpty()) return all;
  auto add = [&](const Condition& c, const QString& word) {
    if (c.isEmpty()) return;
    // The connector is written only when something stands before it. If the first row added
    // nothing, the second starts the condition without a leading AND or OR.
    if (!all.isEmpty()) {
      all.sql.text += QLatin1Char(' ') + word + QLatin1Char(' ');
      all.readable += QLatin1Char(' ') + word + QLatin1Char(' ');
    }
    append(all.sql, c.sql.text, c.sql.params);
    all.readable += c.readable;
  };
  const ConditionRow& first = input.rows[0];
  Condition c = CondToSql(context, first.field, first.op, first.value);
  if (!c.error.isEmpty()) return c;
  add(c, QString());
  for (int j = 0; j < 4; ++j) {
    ConditionRow& row = input.rows[j + 1];
    const QString word = input.connectors[j].trimmed().toUpper();
    // A row below the first needs a field, a value and a connector of AND or OR; with one of them
    // missing it is passed over silently.
    if (row.field.isEmpty() || row.value.isEmpty() || (word != QStringLiteral("AND") && word != QStringLiteral("OR")))
      continue;
    // Set before the call, so a text field in these rows means an exact match when the operator is
    // empty. The first row has no such default and falls to the LIKE search.
    if (row.op.isEmpty()) row.op = QStringLiteral("=");
    c = CondToSql(context, row.field, row.op, row.value);
    if (!c.error.isEmpty()) return c;
    add(c, word);
  }
  return all;
}

// The period filter of a document kind.
Sql documentPeriod(const QueryContext& context, const QueryInput& input) {
  const QString header = db::quoteId(context.table()) + QLatin1Char('.');
  const QString number = QStringLiteral("substr(") + header + db::quoteId(QStringLiteral("編號")) +
                         QStringLiteral(",1,5) BETWEEN ? AND ?");
  if (isStatementKind(context.table())) {
    // QString::remove changes the text in place, hence the copies. A month text of 113/05 becomes
    // 11305, the width of the compared start of the number.
    QString from = input.periodFrom, to = input.periodTo;
    return {number, {from.remove(QLatin1Char('/')), to.remove(QLatin1Char('/'))}};
  }
  if (isCashBookKind(context.table())) return {number, {cashBookKey(input.periodFrom), cashBookKey(input.periodTo)}};
  return {header + db::quoteId(QStringLiteral("日期")) + QStringLiteral(" BETWEEN ? AND ?"),
          {DateStrToLong(input.periodFrom), DateStrToLong(input.periodTo)}};
}

Sql datePeriod(const QueryContext& context, const QueryInput& input) {
  // A table without 日期 still names the column, so that the database refuses the statement by its missing
  // column (and the run reports it) instead of a condition without a left side.
  const ResolvedField date = context.resolve(QStringLiteral("日期"));
  const QString expression = date.found ? date.expression
                                        : db::quoteId(context.table()) + QLatin1Char('.') + db::quoteId(QStringLiteral("日期"));
  return {expression + QStringLiteral(" BETWEEN ? AND ?"),
          {DateStrToLong(input.periodFrom), DateStrToLong(input.periodTo)}};
}

// The inner join repeats the header for each of its lines: a document with three lines gives three
// rows, one without lines gives none.
QString fromClause(const QueryContext& context) {
  const QString header = db::quoteId(context.table());
  if (context.variant() != Variant::Document) return header;
  const QString lines = db::quoteId(context.linesTable());
  const QString number = db::quoteId(QStringLiteral("編號"));
  return header + QStringLiteral(" INNER JOIN ") + lines + QStringLiteral(" ON ") + header + QLatin1Char('.') + number +
         QStringLiteral(" = ") + lines + QLatin1Char('.') + number;
}

}  // namespace

// Takes the input by value, because rowConditions fills in missing operators. Check refused and
// error before using the statement, which is empty in both cases.
BuiltQuery BuildQuery(const QueryContext& context, QueryInput input) {
  BuiltQuery built;
  // All five rows are checked before any SQL is built, and the first bad date stops the search
  // with its row number for the focus.
  for (int i = 0; i < 5; ++i) {
    if (!context.isDateField(input.rows[i].field) || IsValidDispDate(input.rows[i].value)) continue;
    platform::inform(kDateRefusedText + QStringLiteral("\n請輸入例如：") + FormatDispDate(platform::clock().today()),
                     kDateRefusedTitle);
    built.refused = true;
    built.refusedRow = i;
    return built;
  }

  // Runs even when a custom condition will replace the rows, so a faulty row value still stops the
  // search and an unknown field still shows its message.
  const Condition rows = rowConditions(context, input);
  if (!rows.error.isEmpty()) {
    built.error = rows.error;
    return built;
  }

  // The custom condition stands as typed, closed by a line break so that a trailing comment cannot swallow what
  // the run appends (the sort clause).
  Sql condition = rows.sql;
  built.condStr = rows.readable;
  if (!input.customCondition.trimmed().isEmpty()) {
    if (const QString fault = customConditionFault(input.customCondition); !fault.isEmpty()) {
      built.error = fault;
      return built;
    }
    built.hasCustomCondition = true;
    condition = {input.customCondition + QLatin1Char('\n'), {}};
    built.condStr = input.customCondition;
  }

  Sql where;
  switch (context.variant()) {
    case Variant::Master:
      // In the master variant a custom condition replaces the period as well as the rows; the
      // document variant keeps its period in front of either.
      if (!built.hasCustomCondition && input.hasPeriod) {
        where = datePeriod(context, input);
        if (!condition.isEmpty()) append(where, QStringLiteral(" AND "));
      }
      append(where, condition.text, condition.params);
      break;
    case Variant::Product:
      where = condition;
      break;
    case Variant::Document:
      where = documentPeriod(context, input);
      if (!condition.isEmpty()) append(where, QStringLiteral(" AND ") + condition.text, condition.params);
      break;
  }
  // Added last, once it is known that there is a condition at all; without one the statement reads
  // the whole table.
  if (!where.isEmpty()) where.text.prepend(QStringLiteral("WHERE "));
  // Kept with its own parameters, separate from the statement, so that it can be used in another
  // one. The document variant leaves it empty.
  if (context.variant() != Variant::Document) built.where = where;

  built.statement.text = QStringLiteral("SELECT ") + context.selectList(input.shownColumns) + QStringLiteral(" FROM ") +
                         fromClause(context);
  // The select list and FROM clause hold no "?", so the parameters of the condition stay in step
  // with the finished statement.
  if (!where.isEmpty()) append(built.statement, QLatin1Char(' ') + where.text, where.params);
  return built;
}

}  // namespace ganu::queries
