#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/DocTables.h"

// The two sides of the partner records: customers (客戶) and suppliers (廠商) share one design and differ only in
// the names, texts and settings keys listed here, so that every routine and window is written once for both.

namespace ganu::partners {

// A document file and the header tables in it that carry a partner's code (廠商編號) and name (廠商名稱).
struct DocumentFile {
  ConnectionMember file;
  QStringList tables;
};

// One kind of trade document of the trading history: header table (its line table is the name + "明細"), the mark
// that heads the document number in the list, and the sign of its amounts on this side's running balance.
struct HistoryKind {
  QString table;
  QString mark;
  int sign;
};

struct PartnerSide {
  bool customer = true;
  QString table;           // 客戶 / 廠商: the table, the function name and the word in composed texts
  QString otherTable;      // the table of the mirror row
  QString windowName;      // frmCus / frmCuFac
  QString title;           // 客戶管理 / 廠商管理
  int functionNo = 2;      // function item, and function number of the edit lock
  QString personColumn;    // 業務員 / 採購員 (column 20)
  QString mirrorFlag;      // 同廠商 / 同客戶: this row is kept in the other table too
  QString otherMirrorFlag; // the flag the mirror row carries
  bool hasCycle = true;    // 交易週期, column 33, customers only
  QString settingsPrefix;  // CusSet / CusFcSet
  QString defaultPrefix;   // C / F
  QString renameKey;       // Sys / CusAEdit, Sys / FacAEdit
  QString lastTradeTable;  // 出貨單 / 進貨單
  QString mirrorCaption;   // 同為往來廠商 / 同為往來客戶
  QString personCaption;   // "業  務  員：" / "採  購  員："
  QString codeCaption;     // 客戶編號： / 廠商編號：
  QString nameCaption;     // 客戶名稱： / 廠商名稱：
  QString emptyDeleteText;
  QString deleteQuestion;
  QString deleteTitle = QStringLiteral("確認刪除");
  QString findSetting;     // CusFind2 / FacFind2
  QString settingsWindow;  // frmCusSET / frmCuFacSET
  QString settingsTip;
  int nameLimit = 40, phoneLimit = 32, contactLimit = 50;
  bool addressLimits = true;  // the delivery and invoice address boxes hold at most 80 characters
  std::vector<DocumentFile> renamedDocuments;
  std::vector<HistoryKind> historyKinds;

  // The mirror conflict message for a code already used in the other table.
  QString mirrorConflictText(const QString& code) const;
  // The settings key of this side: "CusSet" + n or "CusFcSet" + n.
  QString key(int n) const { return settingsPrefix + QString::number(n); }
  // The text columns, number columns and choice columns of this side's table, by name.
  QStringList textColumns() const;
  QStringList numberColumns() const;
  QStringList choiceColumns() const;
};

const PartnerSide& customerSide();
const PartnerSide& supplierSide();
// The side of a table name (客戶 or 廠商).
const PartnerSide& sideOf(const QString& table);

}  // namespace ganu::partners
