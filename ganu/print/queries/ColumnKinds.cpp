/*
 * Answers which declared type, BOOLEAN or TINYINT, a table's column has, from a fixed list of
 * tables and columns. The list is flattened once into a hash keyed by table and column together,
 * and each lookup builds its key through the same function as the fill, so the two can't drift
 * apart.
 */
#include "ganu/print/queries/ColumnKinds.h"

#include <QHash>
#include <QStringList>

#include "platform/text/CodeKey.h"

namespace ganu::queries {

namespace {

// Must stay an aggregate: brace initialization is what keeps the arrays behind the
// initializer_list members alive as long as kTables; a constructor copying the lists would leave
// them dangling.
struct TableKinds {
  const char16_t* table;
  std::initializer_list<const char16_t*> yesNo;
  std::initializer_list<const char16_t*> bytes;
};

// The yes/no and byte columns of the tables the master, product and document queries read.
const TableKinds kTables[] = {
    {u"客戶", {u"暫停往來", u"同廠商"}, {}},
    {u"廠商", {u"暫停往來", u"同廠商"}, {}},
    {u"員工", {u"稅計配偶", u"全勤獎金", u"班別1", u"班別2", u"班別3", u"班別4"}, {}},
    {u"往來銀行", {u"內部用", u"停用"}, {}},
    {u"票據登錄", {u"作廢", u"傳票", u"兌現"}, {}},
    {u"銀行收支", {u"傳票", u"入帳"}, {}},
    {u"轉帳交易", {u"傳票", u"入帳"}, {}},
    {u"產品", {u"外購", u"自製", u"委外加工", u"暫停使用", u"固定組成", u"規格品"}, {}},
    {u"出貨單", {u"狀況", u"委外", u"拋轉傳票"}, {u"稅金種類", u"Ts"}},
    {u"訂貨單", {u"分批交"}, {u"稅金種類", u"Ts"}},
    {u"報價單", {}, {u"稅金種類"}},
    {u"銷退單", {u"狀況", u"委外", u"拋轉傳票"}, {u"稅金種類"}},
    {u"堪退單", {u"狀況", u"委外", u"拋轉傳票"}, {u"稅金種類"}},
    {u"採購單", {}, {u"稅金種類"}},
    {u"進貨單", {u"狀況", u"委外", u"拋轉傳票"}, {u"稅金種類", u"Ts"}},
    {u"進退單", {u"狀況", u"委外", u"拋轉傳票"}, {u"稅金種類"}},
    {u"請採單", {u"比議價表", u"整批驗收", u"檢驗合格", u"對帳"}, {u"稅金種類"}},
    {u"委出單", {u"帶料"}, {u"稅金種類", u"Ts"}},
    {u"委入單", {u"狀況", u"帶料"}, {u"稅金種類"}},
    {u"託工單", {u"狀況", u"帶料"}, {u"稅金種類"}},
    {u"製令單明細", {u"確認"}, {}},
    {u"組拆單", {u"狀況"}, {}},
    {u"領料單", {u"狀況"}, {}},
    {u"入庫單", {u"狀況"}, {}},
    {u"盤點單", {u"入帳"}, {}},
    {u"應收對帳單", {u"傳票", u"入帳"}, {u"稅金計算"}},
    {u"應收對帳單明細", {u"結帳"}, {}},
    {u"應付對帳單", {u"傳票", u"入帳"}, {u"稅金計算"}},
    {u"應付對帳單明細", {u"結帳"}, {}},
    {u"日常帳收款明細", {}, {u"日期"}},
    {u"日常帳付款明細", {}, {u"日期"}},
    {u"發票單", {u"作廢"}, {}},
};

// The table is part of the key because a column name alone doesn't settle the type: 日期 is a byte
// in 日常帳收款明細 but has no entry under 客戶.
QString key(const QString& table, const QString& column) { return text::codeKey(table) + QLatin1Char('.') + text::codeKey(column); }

QHash<QString, QString> buildKinds() {
  QHash<QString, QString> kinds;
  for (const TableKinds& t : kTables) {
    const QString table = QString::fromUtf16(t.table);
    for (const char16_t* c : t.yesNo) kinds.insert(key(table, QString::fromUtf16(c)), QStringLiteral("BOOLEAN"));
    // Runs after the yes/no loop and insert replaces, so a column named in both lists of a table
    // would end as TINYINT.
    for (const char16_t* c : t.bytes) kinds.insert(key(table, QString::fromUtf16(c)), QStringLiteral("TINYINT"));
  }
  return kinds;
}

}  // namespace

// A pair that isn't listed gives a null string, so callers must handle "no type defined"; 發票單 with
// 作廢 gives BOOLEAN.
QString definedColumnType(const QString& table, const QString& column) {
  static const QHash<QString, QString> kinds = buildKinds();
  return kinds.value(key(table, column));
}

}  // namespace ganu::queries
