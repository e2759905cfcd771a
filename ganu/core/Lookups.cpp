/*
 * Fetches single values and small records from the master, trade, accounting and other databases
 * for the windows. Most functions are one query with LIMIT 1 whose result passes through NzStr or
 * NzNum, which is why a missing row and a null column usually look the same to the caller. Places
 * where that difference counts test for null or an empty recordset first. LoadPartnerInfo is the
 * one that also leaves something behind, in the session.
 */
#include "ganu/core/Lookups.h"
#include "platform/errors/ErrorText.h"

#include <algorithm>

#include "ganu/core/Databases.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

using db::quoteId;

db::Connection& master() { return openConnection(&Session::gConnMaster); }

// The first column of the first row as text; "" without a row.
QString textOf(db::Connection& db, const QString& sql, const db::Params& params) {
  return NzStr(db.scalar(sql, params));
}

// A column of one table looked up by another column: the first row's value as text, "" without a row.
QString textBy(db::Connection& db, const QString& table, const char16_t* wanted, const char16_t* key,
               const QString& value) {
  // A column name cannot be a bound parameter, so both names are spliced in unquoted and must stay
  // literals of this file; only the table name is quoted. There is no ORDER BY, so if several rows
  // share the value, the database decides which one answers.
  return textOf(db,
                QStringLiteral("SELECT ") + QStringView(wanted) + QStringLiteral(" FROM ") + quoteId(table) +
                    QStringLiteral(" WHERE ") + QStringView(key) + QStringLiteral(" = ? LIMIT 1"),
                {value});
}

// The real name of a column of 產品 named by a caller (names compare without regard to case). A name that is
// not a column is refused: a quoted unknown name would otherwise be read as a text constant.
QString productColumn(db::Connection& db, const QString& name) {
  for (const QString& column : db.columns(QStringLiteral("產品"))) {
    // Hands back the column's stored spelling, not the caller's, so that the quoted name is one
    // the table really has.
    if (text::codesEqual(column, name)) return column;
  }
  throw db::Error(db::ErrUnknownColumn, QStringLiteral("No column named %1 in 產品.").arg(name));
}

// Rounds before testing the range: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768 and
// raises the overflow. NaN fails the negated test and raises it too.
qint16 toInt16(double value) {
  const double whole = text::roundHalfAway(value);
  if (!(whole >= -32768 && whole <= 32767)) throw ConversionError::overflow();
  return qint16(whole);
}

// The amount must equal a bracket exactly; one that lies between two brackets finds no row and
// reads as 0.
double insuranceShare(const QString& table, double insuredAmount) {
  return NzNum(openConnection(&Session::gConnOther)
                   .scalar(QStringLiteral("SELECT 本人負擔 FROM ") + quoteId(table) +
                               QStringLiteral(" WHERE 月投保金額 = ? LIMIT 1"),
                           {insuredAmount}));
}

}  // namespace

// ---- Products ----

QString GetProductUnitList(const QString& code, const QString& priceColumn) {
  db::Connection& db = master();
  // Checked before the product is read, so a wrong column name raises its error even for an
  // unknown product.
  const QString column = productColumn(db, priceColumn);
  const db::Recordset product = db.query(
      QStringLiteral("SELECT 單位, ") + quoteId(column) + QStringLiteral(" FROM 產品 WHERE 編號 = ? LIMIT 1"), {code});
  if (product.isEmpty()) return {};
  const QString base = NzStr(product.value(0, 0));
  if (base.isEmpty()) return {};
  const db::Recordset units = db.query(
      QStringLiteral("SELECT 單位一, 單位二, 單位三, 數量一, 數量二, 數量三, 訂價一, 訂價二, 訂價三 "
                     "FROM 產品單位 WHERE 編號 = ? LIMIT 1"),
      {code});
  if (units.isEmpty()) return {};

  const Session& s = session();
  // The punctuation is a format that other functions take apart: from "箱 =12個 $110.00"
  // CodeFromComboText cuts "箱" at the first blank and PriceFromUnitItem reads 110 after the "$".
  // Changing the blank or the "$" here means changing both of them.
  QString list = QLatin1Char('|') + base + QStringLiteral(" $") +
                 grid::formatNumber(NzNum(product.value(0, 1)), s.gPriceFmt);
  for (int i = 0; i < 3; ++i) {
    // The query lists three names, three quantities and three prices in that order, so the unit at
    // i = 1 is read from columns 1, 4 and 7. Reordering the SELECT would mix them up.
    list += QLatin1Char('|') + NzStr(units.value(0, i)) + QStringLiteral(" =") +
            grid::formatNumber(NzNum(units.value(0, 3 + i)), s.gQtyFmt) + base + QStringLiteral(" $") +
            grid::formatNumber(NzNum(units.value(0, 6 + i)), s.gPriceFmt);
  }
  return list;
}

double PriceFromUnitItem(const QString& item) {
  if (item.size() < 2) return 0;
  const qsizetype dollar = item.indexOf(QLatin1Char('$'));
  return text::readNumber(dollar < 0 ? item : item.mid(dollar + 1));
}

QString CodeFromComboText(const QString& text) {
  if (text.size() < 2) return {};
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  // A text that begins with a blank gives an empty code, since nothing stands before it.
  return blank < 0 ? QString() : text.left(blank);
}

double GetUnitFactor(const QString& code, const QString& unit) {
  const db::Recordset row = master().query(
      QStringLiteral("SELECT 單位一, 單位二, 單位三, 數量一, 數量二, 數量三 FROM 產品單位 WHERE 編號 = ? LIMIT 1"),
      {code});
  // Without a row the three unit names are empty and their quantities 0.
  if (row.isEmpty()) return unit.isEmpty() ? 0 : 1;
  for (int i = 0; i < 3; ++i) {
    // The first match ends the search, even when its quantity is null or 0. The base unit itself
    // is not looked up: unless it is also one of the three names, it falls through to the 1 at the
    // end.
    if (NzStr(row.value(0, i)) != unit) continue;
    const QVariant& quantity = row.value(0, 3 + i);
    // Null and 0 differ here: a null quantity counts as 1, while a stored 0 is returned as 0.
    return quantity.isNull() ? 1 : NzNum(quantity);
  }
  return 1;
}

double GetProductStock(const QString& code) {
  // An unknown product and one without stock both read as 0; a caller that must tell them apart
  // needs another lookup.
  return NzNum(master().scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ? LIMIT 1"), {code}));
}

QString GetProductName(const QString& code) {
  return textBy(master(), QStringLiteral("產品"), u"名稱", u"編號", code);
}

QString GetProductNo(const QString& name) { return textBy(master(), QStringLiteral("產品"), u"編號", u"名稱", name); }

QString GetProductForeignName(const QString& code) {
  return textBy(master(), QStringLiteral("產品"), u"外語名稱", u"編號", code);
}

// ---- Partners and other master tables ----

QString GetShortNameByCode(const QString& code, const QString& table) {
  return textBy(master(), table, u"簡稱", u"編號", code);
}

QString GetNameByShortName(const QString& shortName, const QString& table) {
  return textBy(master(), table, u"名稱", u"簡稱", shortName);
}

QString GetCodeByName(const QString& name, const QString& table) { return textBy(master(), table, u"編號", u"名稱", name); }

QString GetPartnerNameContact(const QString& code, const QString& table) {
  const db::Recordset row = master().query(QStringLiteral("SELECT 名稱, 連絡人, 連絡電話 FROM ") + quoteId(table) +
                                               QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
                                           {code});
  if (row.isEmpty()) return {};
  return NzStr(row.value(0, 0)) + QLatin1Char(' ') + NzStr(row.value(0, 1)) + QLatin1Char(' ') +
         NzStr(row.value(0, 2));
}

QString InvoiceTitle(const PartnerInfo& info) { return info.invoiceTitle.isEmpty() ? info.name : info.invoiceTitle; }

PartnerInfo LoadPartnerInfo(const QString& code, const QString& table) {
  Session& s = session();
  const db::Recordset row = master().query(
      QStringLiteral("SELECT 名稱, 連絡人, 連絡電話, 公司郵號, 公司地址, 電話, 傳真, 統一編號, 發票郵號, 發票地址, "
                     "折扣率, 送貨郵號, 送貨地址, Email, 發票抬頭 FROM ") +
          quoteId(table) + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
      {code});
  PartnerInfo info;
  if (!row.isEmpty()) {
    // Columns are fetched by name, so the order of the SELECT list does not matter, but each name
    // used below has to appear in it.
    const auto col = [&](const char16_t* name) -> QString { return NzStr(row.value(0, QString::fromUtf16(name))); };
    const auto joined = [&](const char16_t* postcode, const char16_t* address) -> QString {
      // The blank is added even when both parts are empty, so a missing address comes out as " "
      // and an isEmpty test on it fails.
      return col(postcode) + QLatin1Char(' ') + col(address);
    };
    info.found = true;
    info.name = col(u"名稱");
    info.invoiceTitle = col(u"發票抬頭");
    const double discount = NzNum(row.value(0, QStringLiteral("折扣率")));  // null reads 0: no discount either
    info.discount = discount == 0 ? 100 : discount;
    info.contact = col(u"連絡人");
    info.companyAddress = joined(u"公司郵號", u"公司地址");
    info.invoiceAddress = joined(u"發票郵號", u"發票地址");
    info.telephone = col(u"電話");
    info.fax = col(u"傳真");
    info.taxId = col(u"統一編號");
    info.deliveryAddress = joined(u"送貨郵號", u"送貨地址");
    info.email = col(u"Email");
    info.summary = col(u"連絡人") + QLatin1Char(' ') + col(u"連絡電話") + QLatin1Char(' ') + col(u"公司地址");
  }
  // Set outside the branch on purpose of the rule that the session follows the last lookup: an
  // unknown partner resets it to an empty name and 100, so the previous partner's discount does
  // not linger.
  s.gPartnerName = info.name;
  s.gPartnerDisc = info.discount;
  return info;
}

double GetBankBalance(const QString& accountNo) {
  return NzNum(master().scalar(
      QStringLiteral("SELECT 餘額 FROM 往來銀行 WHERE 帳號 = ? AND 內部用 <> 0 ORDER BY 編號 LIMIT 1"), {accountNo}));
}

// ---- Trade documents ----

double GetLastUnitPrice(const QString& code, const QString& table, const QString& partner) {
  try {
    db::Connection& db = openConnection(&Session::gConnTrade);
    // Partner and date stand in the document table and product and price in its line table, so the
    // two are joined on the document number. For 進貨單 that is 進貨單明細 as d and 進貨單 as h.
    const QString lines = QStringLiteral("SELECT d.單價 FROM ") + quoteId(table + QStringLiteral("明細")) +
                          QStringLiteral(" AS d JOIN ") + quoteId(table) +
                          QStringLiteral(" AS h ON h.編號 = d.編號 WHERE d.品號 = ?");
    // Newest first; lines of one day in a fixed order, so that the same data always give the same price.
    const QString newest = QStringLiteral(" ORDER BY h.日期 DESC, h.編號 DESC, d.項次 DESC LIMIT 1");
    double price = NzNum(db.scalar(lines + QStringLiteral(" AND h.廠商編號 = ?") + newest, {code, partner}));
    // Only the partner's newest line counts: if its price is 0, the partner's older lines are not
    // tried on their own, and the search widens to all documents at once. The price may then come
    // from another partner, or be 0 again if the newest line of all has none.
    if (price == 0) price = NzNum(db.scalar(lines + newest, {code}));
    return price;
  } catch (const db::Error& e) {
    platform::showError(e);
    return 0;
  }
}

QString GetLastTradeDate(const QString& table, const QString& partner) {
  const QVariant date = openConnection(&Session::gConnTrade)
                            .scalar(QStringLiteral("SELECT 日期 FROM ") + quoteId(table) +
                                        QStringLiteral(" WHERE 廠商編號 = ? ORDER BY 日期 DESC LIMIT 1"),
                                    {partner});
  // Covers both a partner without documents and a latest date that is null; otherwise NzNum would
  // turn either into the date number 0.
  if (date.isNull()) return {};
  return LongToDateStr(text::clampToInt<qint32>(NzNum(date)));
}

// ---- Rates, insurance, accounts ----

double GetLatestExchangeRate(const QString& currency) {
  if (currency.isEmpty()) return 1;
  const QVariant rate = openConnection(&Session::gConnOther)
                            .scalar(QStringLiteral("SELECT 匯率 FROM 匯率表 WHERE 幣別 = ? ORDER BY 日期 DESC LIMIT 1"),
                                    {currency});
  // Only a missing row or a null becomes 1; a stored rate of 0 is returned as 0.
  return rate.isNull() ? 1 : NzNum(rate);
}

QString PhoneAreaCodeFromPostcode(int postcode) {
  struct Range {
    int from, to;
    const char* areaCode;
  };
  // Tested in this order; the first range that holds the postcode wins.
  static const Range kRanges[] = {
      {100, 117, "(02)"}, {200, 208, "(02)"}, {220, 253, "(02)"}, {300, 338, "(03)"},  {350, 369, "(037)"},
      {400, 530, "(04)"}, {540, 558, "(049)"}, {600, 655, "(05)"}, {700, 745, "(06)"}, {880, 885, "(06)"},
      {800, 815, "(07)"}, {820, 852, "(07)"}, {900, 947, "(08)"}, {950, 966, "(089)"}, {970, 983, "(03)"},
      {890, 896, "(082)"}, {209, 212, "(0836)"}, {817, 817, "(082)"}, {819, 819, "(082)"},
  };
  // Both ends of a range belong to it. 209 misses 200 to 208 and is found further down in 209 to
  // 212, giving "(0836)"; 816 and 818 lie in no range and give an empty text. No two ranges
  // overlap at present, so the order would matter only once a new one cuts into another.
  for (const Range& r : kRanges) {
    if (postcode >= r.from && postcode <= r.to) return QString::fromLatin1(r.areaCode);
  }
  return {};
}

qint16 LabourInsuranceShare(double insuredAmount) {
  return toInt16(insuranceShare(QStringLiteral("勞保對照表"), insuredAmount));
}

qint16 HealthInsuranceShare(double insuredAmount, int dependants) {
  // The share is multiplied first and rounded once at the end: 100.4 with 2 dependants is 301.2
  // and gives 301, where rounding first would give 300. With 5 dependants the factor is 1 + 3 = 4.
  return toInt16(insuranceShare(QStringLiteral("健保對照表"), insuredAmount) * (1 + std::min(dependants, 3)));
}

// Written out with textOf because textBy has no place for a second condition. The comparison with
// '' drops null codes as well, since in SQL a comparison with null is not true.
QString AccountCodeByName(const QString& name) {
  // A row without a code (an earlier build stored them) would hand its empty code on in place of the account's.
  return textOf(openConnection(&Session::gConnAcct),
                QStringLiteral("SELECT 科目編號 FROM 科目清單 WHERE 科目名稱 = ? AND 科目編號 <> '' LIMIT 1"), {name});
}

QString AccountNameByCode(const QString& code) {
  return textBy(openConnection(&Session::gConnAcct), QStringLiteral("科目清單"), u"科目名稱", u"科目編號", code);
}

}  // namespace ganu
