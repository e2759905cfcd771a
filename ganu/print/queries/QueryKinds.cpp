/*
 * Supplies the entries that tell a query which database file it reads, which settings keys it
 * uses, whether it has a period and which window shows one of its records. The lists are built
 * once, on the first call, by two helpers that fill in what master or document entries have in
 * common, and stay constant afterwards. The find functions look an entry up by its table name, and
 * otherKind makes one from general defaults for a name that is not listed. Settings keys are not
 * stored in an entry but worked out from its variant and prefix at each call.
 */
#include "ganu/print/queries/QueryKinds.h"

#include "ganu/core/Session.h"
#include "platform/text/Literal.h"

namespace ganu::queries {

namespace {

using text::u;

// The flag chooses between a Date period and none; a master entry cannot get the Month style here.
// The 30 days are filled in either way, so test the period style before using periodDays.
QueryKind master(const char16_t* table, const char16_t* setTy, ConnectionMember db, bool period,
                 const char16_t* window) {
  QueryKind k;
  k.variant = Variant::Master;
  k.table = u(table);
  k.setTy = u(setTy);
  k.database = db;
  k.period = period ? PeriodStyle::Date : PeriodStyle::None;
  k.periodDays = 30;
  k.recordWindow = u(window);
  return k;
}

// An entry has a Date period unless the caller names another style. The span is 60 days against 30
// for masters: on 1 March 2023 it reaches back to 31 December 2022. Month entries carry the 60 as
// well, though it is meant for date periods.
QueryKind document(const char16_t* table, const char16_t* setTy, ConnectionMember db, const char16_t* window,
                   PeriodStyle period = PeriodStyle::Date) {
  QueryKind k;
  k.variant = Variant::Document;
  k.table = u(table);
  k.setTy = u(setTy);
  k.database = db;
  k.period = period;
  k.periodDays = 60;
  k.recordWindow = u(window);
  return k;
}

}  // namespace

// The braces fill QueryKeys by position, so reordering its members would silently swap settings.
// Products use fixed names, as their setTy is empty; the others add a digit to setTy: 出貨單 with
// DDvrFind keeps its field list under DDvrFind1 and its use-widths flag under DDvrFind5.
QueryKeys QueryKind::keys() const {
  if (variant == Variant::Product)
    return {QStringLiteral("Settings"), QStringLiteral("PrtSet22"), QStringLiteral("PrtSet23"),
            QStringLiteral("PrtSet24"), QStringLiteral("PrtSetW4"), QStringLiteral("PrtSetW41")};
  return {QStringLiteral("SQLStr"), setTy + QLatin1Char('1'), setTy + QLatin1Char('2'), setTy + QLatin1Char('3'),
          setTy + QLatin1Char('4'), setTy + QLatin1Char('5')};
}

QString QueryKind::captionHead() const { return table + QStringLiteral("查詢"); }

int QueryKind::quickPickList() const {
  switch (variant) {
    case Variant::Master: return 0;
    case Variant::Product: return 2;
    case Variant::Document: return 1;
  }
  // Reached only by a value outside the three variants, which then gets the customer list.
  return 0;
}

const std::vector<QueryKind>& masterKinds() {
  // findMasterKind returns pointers into this vector, so it has to stay static and unchanged: a
  // local or growing vector would leave them dangling.
  static const std::vector<QueryKind> kinds = {
      master(u"客戶", u"CusFind2", &Session::gConnMaster, false, u"frmCus"),
      master(u"廠商", u"FacFind2", &Session::gConnMaster, false, u"frmCuFac"),
      master(u"員工", u"StufFind2", &Session::gConnMaster, false, u"frmStuf"),
      master(u"公司", u"CompFind2", &Session::gConnCompany, false, u"frmComp"),
      master(u"往來銀行", u"BkTrFind2", &Session::gConnMaster, false, u"frmBankTr"),
      master(u"票據登錄", u"BillFind2", &Session::gConnStmt, true, u"frmFBill"),
      master(u"銀行收支", u"FBkPR2", &Session::gConnStmt, true, u"frmFBkPR"),
      master(u"轉帳交易", u"FBExFind2", &Session::gConnStmt, true, u"frmFBEx"),
  };
  return kinds;
}

const QueryKind& productKind() {
  // The lambda runs once. The prefix stays empty and the period None, which keys() allows for with
  // its product branch.
  static const QueryKind kind = [] {
    QueryKind k;
    k.variant = Variant::Product;
    k.table = QStringLiteral("產品");
    k.database = &Session::gConnMaster;
    k.recordWindow = QStringLiteral("frmPRT");
    return k;
  }();
  return kind;
}

const std::vector<QueryKind>& documentKinds() {
  using S = Session;
  // The table name identifies an entry, the prefix does not: 日常帳收款, 日常帳付款 and 固定資產 all have
  // AccFAssFind, and 發票單 and 傳票 both have DAccCk. Entries with the same prefix get the same keys
  // from keys(), so they share their stored settings.
  static const std::vector<QueryKind> kinds = {
      document(u"出貨單", u"DDvrFind", &S::gConnTrade, u"frmDDvr"),
      document(u"訂貨單", u"DOrdFind", &S::gConnSubTrade, u"frmDCusOrder"),
      document(u"報價單", u"DQutFind", &S::gConnSubTrade, u"frmDQuote"),
      document(u"銷退單", u"DDRtnFind", &S::gConnTrade, u"frmDDRtn"),
      document(u"堪退單", u"DBRtnFind", &S::gConnTrade, u"frmDBRtn"),
      document(u"採購單", u"DBuyFind", &S::gConnSubTrade, u"frmDBuy"),
      document(u"進貨單", u"DIMPFind", &S::gConnTrade, u"frmDIMP"),
      document(u"進退單", u"DIRtnFind", &S::gConnTrade, u"frmDIRtn"),
      document(u"請採單", u"DCmpFind", &S::gConnAddDoc, u"frmDCmp"),
      document(u"委出單", u"DEntDvrFind", &S::gConnSubTrade, u"frmDEntDvr"),
      document(u"委入單", u"DEntImpFind", &S::gConnSubTrade, u"frmDEntImp"),
      document(u"託工單", u"DEwkFind", &S::gConnAddDoc, u"frmDEwk"),
      document(u"製令單", u"DMkgFind", &S::gConnProd, u"frmMarkg"),
      document(u"組拆單", u"DMksFind", &S::gConnTrade, u"frmMks"),
      document(u"領料單", u"DGPrtFind", &S::gConnAddDoc, u"frmDGPrt"),
      document(u"驗貨單", u"DFmPrtFind", &S::gConnAddDoc, u"frmDFmPrt"),
      document(u"入庫單", u"DInStockFind", &S::gConnAddDoc, u"frmDInStock"),
      document(u"盤點單", u"DStkvFind", &S::gConnSubTrade, u"frmStkv"),
      document(u"堪盤單", u"DDBadFind", &S::gConnSubTrade, u"frmDBad"),
      document(u"出報單", u"DExQutFind", &S::gConnExport, u"frmDExQu"),
      document(u"出訂單", u"DExOrderFind", &S::gConnExport, u"frmDExOrder"),
      document(u"製造單", u"DExMkFind", &S::gConnExport, u"frmDExMk"),
      document(u"應收對帳單", u"DFRckFind", &S::gConnStmt, u"frmFCkRac", PeriodStyle::Month),
      document(u"應付對帳單", u"DFPckFind", &S::gConnStmt, u"frmFCkPac", PeriodStyle::Month),
      document(u"日常帳收款", u"AccFAssFind", &S::gConnAcct, u"frmAcDayRm"),
      document(u"日常帳付款", u"AccFAssFind", &S::gConnAcct, u"frmAcDayPm"),
      document(u"發票單", u"DAccCk", &S::gConnStmt, u"frmAcPyN"),
      document(u"傳票", u"DAccCk", &S::gConnAcct, u"frmAccCkKey"),
      document(u"固定資產", u"AccFAssFind", &S::gConnAcct, u"frmAccFAss"),
      document(u"薪資單", u"SalaryFind", &S::gConnPayroll, u"frmSalary"),
  };
  return kinds;
}

const QueryKind* findMasterKind(const QString& table) {
  for (const QueryKind& k : masterKinds())
    if (k.table == table) return &k;
  return nullptr;
}

// The match is exact and covers documents only; a master name such as 客戶 gives null here.
const QueryKind* findDocumentKind(const QString& table) {
  for (const QueryKind& k : documentKinds())
    if (k.table == table) return &k;
  return nullptr;
}

// Returned by value, unlike the listed entries. A document gets the trade file and a Date period,
// any other variant the master file and no period. The record window stays empty, so the entry
// names none for a go-to.
QueryKind otherKind(Variant variant, const QString& table, const QString& setTy) {
  QueryKind k;
  k.variant = variant;
  k.table = table;
  k.setTy = setTy;
  k.database = variant == Variant::Document ? &Session::gConnTrade : &Session::gConnMaster;
  k.period = variant == Variant::Document ? PeriodStyle::Date : PeriodStyle::None;
  k.periodDays = 60;
  return k;
}

}  // namespace ganu::queries
