#pragma once
#include <QString>
#include <vector>

// A requisition (請採單) as its three stages keep it: the request, the purchase and the acceptance, each with its
// people, dates and notes, its amounts and its lines (請採單明細).

namespace ganu::purchase::requisitions {

struct RequisitionLine {
  int lineNo = 0;        // 項次
  QString code{};        // 品號
  QString name{};        // 品名
  QString spec{};        // 規格
  QString use{};         // 用途
  double quantity = 0;   // 數量
  QString unit{};        // 單位
  double price = 0;      // 單價
  double amount = 0;     // 小計
  double delivered = 0;  // 已交量
  QString supplier{};    // 廠商
  QString note{};        // 明細備註
  QString marks{};       // 單號
};

struct Requisition {
  QString number{};            // 編號
  QString maker{};             // 製單員
  qint32 date = 0;             // 日期 (date numbers: yyyymmdd, 0 = none)
  QString currency{};          // 幣別
  double rate = 0;             // 匯率
  QString statement{};         // 對帳單號
  // The request.
  QString requester{};         // 請購人
  QString requestDepartment{}; // 請購部門
  QString requestApproval{};   // 請購核准
  qint32 requestDate = 0;      // 請購日期
  qint32 neededDate = 0;       // 預計需求日
  qint32 requestApprovalDate = 0;  // 請核日期
  QString budget{};            // 預算
  QString requestNote{};       // 請購備註
  // The purchase. 預計進貨日 holds the purchase's approval date and 採核日期 the expected receipt date.
  QString buyer{};             // 採購人
  QString purchaseDepartment{};  // 採購部門
  QString purchaseApproval{};  // 採購核准
  qint32 purchaseDate = 0;     // 採購日期
  qint32 expectedDate = 0;     // 預計進貨日
  qint32 purchaseCheckDate = 0;  // 採核日期
  bool quoteComparison = false;  // 比議價表
  QString payment{};           // 付款方式
  QString purchaseNote{};      // 採購備註
  double subtotal = 0;         // 合計
  double tax = 0;              // 稅金
  double total = 0;            // 總計
  int taxMode = 0;             // 稅金種類
  // The acceptance.
  QString inspector{};         // 驗收人
  QString acceptanceDepartment{};  // 驗收部門
  qint32 acceptanceDate = 0;   // 驗收日期
  bool wholeAcceptance = false;  // 整批驗收
  bool passed = false;         // 檢驗合格
  QString inspection{};        // 檢驗說明
  QString acceptanceNote{};    // 驗收備註
  bool reconciled = false;     // 對帳

  std::vector<RequisitionLine> lines;
};

}  // namespace ganu::purchase::requisitions
