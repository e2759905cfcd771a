#pragma once
#include <QString>

// Read-only lookups that windows use to fill their fields: a code into a name and back, one number (stock,
// balance, rate, insurance share, last price) or one date, the unit drop-down of a detail line, and a partner's
// details. Each reads the first row of one query on one open connection and writes nothing to a database. Every
// compared value travels as a bound parameter; table names come from the calling window's fixed choices and are
// quoted. A column that holds null reads as "" or 0.
//
// Not-found values are given in each comment. A failing query (a released connection, an unknown table) raises
// db::Error to the calling command, except in GetLastUnitPrice.

namespace ganu {

// ---- Products (master data) ----

// The unit drop-down of a detail line, items each beginning with "|": the base unit and its price, then each of
// the three large units of 產品單位 with its quantity in base units and its list price, also an unused one:
// "|個 $10.00|箱 =12個 $110.00|打 =12個 $115.00|件 =1個 $10.00" (quantities in gQtyFmt, prices in gPriceFmt).
// `priceColumn` names the column of 產品 that holds the base unit's price; a name that is not a column of 產品
// raises db::Error(ErrUnknownColumn). "" for an unknown product, a product without a base unit or without a
// row of 產品單位.
QString GetProductUnitList(const QString& code, const QString& priceColumn);
// The price of a picked item: the number after the first "$"; an item without "$" gives the number of the whole
// item; a text shorter than two characters gives 0.
double PriceFromUnitItem(const QString& item);
// The unit (or code) of a combo text "code name": the text before the first blank; "" for a text shorter than two
// characters or without a blank.
QString CodeFromComboText(const QString& text);
// The base units in one `unit` of the product: the quantity of the first of 單位一, 單位二, 單位三 that equals the
// unit name exactly; 1 when none does (or the matching quantity is null). A product without a row of 產品單位 has
// three empty unit names, so an empty unit then gives 0; callers convert only with a factor other than 0.
double GetUnitFactor(const QString& code, const QString& unit);

double GetProductStock(const QString& code);          // 庫存; 0
QString GetProductName(const QString& code);          // 名稱; ""
QString GetProductNo(const QString& name);            // 編號 of the product of that name; ""
QString GetProductForeignName(const QString& code);   // 外語名稱; ""

// ---- Partners and other master tables (table named by the caller: 客戶, 廠商) ----

QString GetShortNameByCode(const QString& code, const QString& table);        // 簡稱; ""
QString GetNameByShortName(const QString& shortName, const QString& table);   // 名稱; ""
QString GetCodeByName(const QString& name, const QString& table);             // 編號; ""
// 名稱, 連絡人 and 連絡電話 joined by single blanks; "".
QString GetPartnerNameContact(const QString& code, const QString& table);

// A partner's details for the document windows and printouts.
struct PartnerInfo {
  bool found = false;
  QString name;             // 名稱
  QString invoiceTitle;     // 發票抬頭: the name an invoice to the partner bears
  double discount = 100;    // 折扣率; 100 (no discount) when it is 0 or null
  QString contact;          // 連絡人
  QString companyAddress;   // 公司郵號 + " " + 公司地址
  QString invoiceAddress;   // 發票郵號 + " " + 發票地址
  QString telephone;        // 電話
  QString fax;              // 傳真
  QString taxId;            // 統一編號
  QString deliveryAddress;  // 送貨郵號 + " " + 送貨地址
  QString email;            // Email
  QString summary;          // 連絡人 + " " + 連絡電話 + " " + 公司地址, the windows' information label
};
// The name an invoice to the partner bears, for every invoice of a buyer (the invoice window, the delivery note,
// the statement invoicing): its 發票抬頭, or its 名稱 when it has none.
QString InvoiceTitle(const PartnerInfo& info);
// Reads the partner `code` of `table` (客戶 or 廠商); not found gives the empty details with discount 100. The
// session's gPartnerName and gPartnerDisc follow the details read.
PartnerInfo LoadPartnerInfo(const QString& code, const QString& table);

// The balance of the company's own bank account (往來銀行, 內部用 set) with that account number; 0. Where several
// own accounts share the number, the first by 編號, the one the bank postings move.
double GetBankBalance(const QString& accountNo);

// ---- Trade documents (table 進貨單 or 出貨單 and its line table of the same name + 明細) ----

// The unit price of the newest line of the product in documents of the partner; when that gives 0 (no line, or a
// price of 0), the newest line of the product in any document. 0 when there is none. A database error is shown
// ("number description", titled "錯誤") and gives 0.
double GetLastUnitPrice(const QString& code, const QString& table, const QString& partner);
// The display date (LongToDateStr) of the partner's latest document in the table; "".
QString GetLastTradeDate(const QString& table, const QString& partner);

// ---- Rates, insurance, accounts ----

// The rate of the currency's latest day in 匯率表; 1 for an unknown currency or a null rate, and for an empty
// currency without a query.
double GetLatestExchangeRate(const QString& currency);

// The telephone area code of a postcode's first three digits, such as "(02)" for 100; "" outside the known ranges
// (a five-digit number too).
QString PhoneAreaCodeFromPostcode(int postcode);

// The insured person's monthly share of the bracket whose 月投保金額 equals the amount; 0 without such a row. The
// health share covers the dependants too: share x (1 + dependants), more than 3 dependants counted as 3. A result
// outside the 16-bit range raises ConversionError (overflow).
qint16 LabourInsuranceShare(double insuredAmount);
qint16 HealthInsuranceShare(double insuredAmount, int dependants);

QString AccountCodeByName(const QString& name);  // 科目編號 of 科目清單, a row without a code passed by; ""
QString AccountNameByCode(const QString& code);  // 科目名稱; ""

}  // namespace ganu
