/*
 * Builds the two constant descriptions, customer and supplier, that let shared routines work on
 * either partner table. The supplier description starts as a copy of the customer one and replaces
 * what differs. Each is built once, on the first call of its accessor, and handed out by const
 * reference, so callers may keep the reference for the life of the program. The column lists and
 * the conflict message are put together on each call from the fields of the side they are called
 * on.
 */
#include "ganu/master/partners/PartnerSide.h"

#include "ganu/core/Session.h"

namespace ganu::partners {

namespace {

PartnerSide makeCustomer() {
  PartnerSide s;
  s.customer = true;
  s.table = QStringLiteral("客戶");
  s.otherTable = QStringLiteral("廠商");
  s.windowName = QStringLiteral("frmCus");
  s.title = QStringLiteral("客戶管理");
  s.functionNo = 2;
  s.personColumn = QStringLiteral("業務員");
  s.mirrorFlag = QStringLiteral("同廠商");
  s.otherMirrorFlag = QStringLiteral("同客戶");
  s.hasCycle = true;
  s.settingsPrefix = QStringLiteral("CusSet");
  s.defaultPrefix = QStringLiteral("C");
  s.renameKey = QStringLiteral("CusAEdit");
  s.lastTradeTable = QStringLiteral("出貨單");
  s.mirrorCaption = QStringLiteral("同為往來廠商");
  s.personCaption = QStringLiteral("業  務  員：");
  s.codeCaption = QStringLiteral("客戶編號：");
  s.nameCaption = QStringLiteral("客戶名稱：");
  s.emptyDeleteText = QStringLiteral("客戶資料庫尚內無資料!");
  s.deleteQuestion = QStringLiteral("確定要刪除客戶嗎?");
  s.findSetting = QStringLiteral("CusFind2");
  s.settingsWindow = QStringLiteral("frmCusSET");
  s.settingsTip = QStringLiteral("客戶相關參數設定");
  // Each file is named by a pointer to a Session member, so a side can be built before any
  // connection is open; the connection is looked up when the documents are used.
  s.renamedDocuments = {
      {&Session::gConnTrade, {QStringLiteral("出貨單"), QStringLiteral("銷退單"), QStringLiteral("堪退單")}},
      {&Session::gConnSubTrade, {QStringLiteral("訂貨單"), QStringLiteral("報價單")}},
  };
  // Sales and purchase returns raise a customer's balance, purchases and sales returns lower it: a
  // sale of 100 and a sales return of 30 leave 70. The order counts too, because the history reads
  // the kinds in this sequence and its stable sort keeps that sequence among lines of one date.
  s.historyKinds = {{QStringLiteral("出貨單"), QStringLiteral("銷"), +1},
                    {QStringLiteral("進貨單"), QStringLiteral("進"), -1},
                    {QStringLiteral("銷退單"), QStringLiteral("銷退"), -1},
                    {QStringLiteral("進退單"), QStringLiteral("進退"), +1}};
  return s;
}

PartnerSide makeSupplier() {
  // Whatever is not assigned below keeps the customer's value, so a field newly set in
  // makeCustomer() also reaches suppliers unless it is replaced here.
  PartnerSide s = makeCustomer();
  s.customer = false;
  s.table = QStringLiteral("廠商");
  s.otherTable = QStringLiteral("客戶");
  s.windowName = QStringLiteral("frmCuFac");
  s.title = QStringLiteral("廠商管理");
  s.functionNo = 3;
  s.personColumn = QStringLiteral("採購員");
  s.mirrorFlag = QStringLiteral("同客戶");
  s.otherMirrorFlag = QStringLiteral("同廠商");
  s.hasCycle = false;
  s.settingsPrefix = QStringLiteral("CusFcSet");
  s.defaultPrefix = QStringLiteral("F");
  s.renameKey = QStringLiteral("FacAEdit");
  s.lastTradeTable = QStringLiteral("進貨單");
  s.mirrorCaption = QStringLiteral("同為往來客戶");
  s.personCaption = QStringLiteral("採  購  員：");
  s.codeCaption = QStringLiteral("廠商編號：");
  s.nameCaption = QStringLiteral("廠商名稱：");
  s.emptyDeleteText = QStringLiteral("廠商資料庫尚內無資料!");
  s.deleteQuestion = QStringLiteral("確定要刪除廠商嗎?");
  s.deleteTitle = QStringLiteral("確認刪除廠商");
  s.findSetting = QStringLiteral("FacFind2");
  s.settingsWindow = QStringLiteral("frmCuFacSET");
  s.settingsTip = QStringLiteral("客戶/廠商相關參數設定");
  s.nameLimit = 30;
  s.phoneLimit = 30;
  s.contactLimit = 40;
  s.addressLimits = false;
  s.renamedDocuments = {
      {&Session::gConnTrade, {QStringLiteral("進貨單"), QStringLiteral("進退單")}},
      {&Session::gConnSubTrade, {QStringLiteral("委入單"), QStringLiteral("委出單"), QStringLiteral("採購單")}},
  };
  // The kinds and their order stay as copied and only the signs turn round, so a purchase of 100
  // and a purchase return of 30 leave 70 on the supplier's balance.
  for (HistoryKind& k : s.historyKinds) k.sign = -k.sign;
  return s;
}

}  // namespace

// The side's own table is named first, as the place where the code has to change; for customers
// the text says that 廠商 already holds the code.
QString PartnerSide::mirrorConflictText(const QString& code) const {
  return QStringLiteral("本") + table + QStringLiteral("編號：") + code + QStringLiteral(" 設為同為往來") + otherTable +
         QStringLiteral("，\r\n但") + otherTable + QStringLiteral("已有此編號存在，請修正") + table +
         QStringLiteral("編號！");
}

// personColumn stands twentieth and is the one name here that differs between the sides. The
// mirror flag is in none of the three column lists, so code that walks them has to handle it
// separately.
QStringList PartnerSide::textColumns() const {
  QStringList c = {QStringLiteral("編號"),     QStringLiteral("名稱"),     QStringLiteral("簡稱"),
                   QStringLiteral("發票抬頭"), QStringLiteral("公司郵號"), QStringLiteral("公司地址"),
                   QStringLiteral("電話"),     QStringLiteral("傳真"),     QStringLiteral("統一編號"),
                   QStringLiteral("送貨郵號"), QStringLiteral("送貨地址"), QStringLiteral("發票郵號"),
                   QStringLiteral("發票地址"), QStringLiteral("Email"),    QStringLiteral("網址"),
                   QStringLiteral("備註一"),   QStringLiteral("負責人"),   QStringLiteral("連絡人"),
                   QStringLiteral("連絡電話"), personColumn,               QStringLiteral("銀行名稱"),
                   QStringLiteral("戶名"),     QStringLiteral("銀行帳號"), QStringLiteral("帳款科目"),
                   QStringLiteral("票據科目"), QStringLiteral("交貨方式"), QStringLiteral("備註二")};
  return c;
}

QStringList PartnerSide::numberColumns() const {
  QStringList c = {QStringLiteral("結帳日"), QStringLiteral("折扣率"), QStringLiteral("月結天數"),
                   QStringLiteral("信用額度"), QStringLiteral("帳款額度")};
  // The supplier table has no such column, so a statement built from this list must not name it
  // there.
  if (hasCycle) c << QStringLiteral("交易週期");
  return c;
}

QStringList PartnerSide::choiceColumns() const {
  return {QStringLiteral("行業別"), QStringLiteral("職稱"),     QStringLiteral("等級"),
          QStringLiteral("信用度"), QStringLiteral("發票模式"), QStringLiteral("請款方式")};
}

const PartnerSide& customerSide() {
  static const PartnerSide side = makeCustomer();
  return side;
}

const PartnerSide& supplierSide() {
  static const PartnerSide side = makeSupplier();
  return side;
}

// Any name other than 廠商, an empty one included, gives the customer side.
const PartnerSide& sideOf(const QString& table) {
  return table == QStringLiteral("廠商") ? supplierSide() : customerSide();
}

}  // namespace ganu::partners
