/*
 * Answers for any row number what the row is called, what kind it is and which rows a heading
 * covers. Everything is derived from one table of names: the kind is read out of the text and
 * stored nowhere else, so a changed name can change a row's kind and the extent of the group
 * before it. Row numbers start at 1 and the table at 0; functionItemName alone makes that shift,
 * and the other functions go through it.
 */
#include "ganu/core/FunctionItems.h"

#include <array>

namespace ganu {

namespace {

// An entry's position is its row number, so inserting or removing one would move every later row
// onto another row's stored rights. The number at the start of a line is that of its first entry.
// Names repeat ("系統備用1" stands in several groups), so a name cannot serve as a key. A list that is
// too short still compiles and leaves null pointers at its end.
constexpr std::array<const char16_t*, kFunctionItemCount> kNames = {
    /*   1 */ u"◎基本資料", u"客戶管理", u"廠商管理", u"員工資料管理", u"部門資料管理", u"員工績效管理", u"部門績效管理", u"密碼資料管理", u"公司資料管理", u"往來銀行管理",
    /*  11 */ u"銀行名稱編輯", u"重新登入", u"系統備用", u"系統備用1", u"系統備用2", u"◎產品管理", u"產品基本資料", u"不足量分析", u"產品組成分析", u"客戶交易頻率分析",
    /*  21 */ u"◎附屬交易單", u"客戶訂單", u"報價單", u"採購(訂)單", u"領料單", u"入庫單", u"驗貨單", u"託工單", u"委外出貨單", u"委外入庫單",
    /*  31 */ u"內部請採驗", u"系統備用1", u"◎庫存管理", u"出貨管理", u"出貨退回管理", u"進貨管理", u"進貨退出管理", u"不堪品退貨", u"不堪品調整/廢棄", u"庫存盤點/調整",
    /*  41 */ u"歷史資料查詢", u"庫存日報表", u"組立/拆解管理", u"進銷貨毛利統計", u"進銷貨明細查詢", u"產品物料異動", u"系統備用1", u"系統備用2", u"系統備用3", u"◎生產管理",
    /*  51 */ u"加工流程項目", u"製令單管理", u"工令表作業", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"系統備用7", u"系統備用8",
    /*  61 */ u"系統備用9", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"系統備用7", u"系統備用9", u"系統備用10", u"◎財務管理",
    /*  71 */ u"新增對帳單作業", u"應收對帳單", u"應付對帳單", u"應收付款統計作業", u"收付款沖帳作業", u"票據管理", u"銀行收支管理", u"轉帳交易管理", u"未收付票提示", u"整合性財務查詢",
    /*  81 */ u"系統備用1", u"日常帳收款管理", u"日常帳付款管理", u"日常帳收付統計", u"發票開立管理", u"系統備用6", u"系統備用7", u"系統備用9", u"系統備用10", u"系統備用10",
    /*  91 */ u"系統備用1", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"系統備用7", u"系統備用9", u"系統備用10", u"◎薪資出勤管理",
    /* 101 */ u"出勤紀錄管理", u"請假紀錄管理", u"薪資結算管理", u"系統備用1", u"系統備用2", u"系統備用3", u"薪資科目設定", u"薪資參數設定", u"出勤日曆編輯", u"系統備用4",
    /* 111 */ u"系統備用5", u"健保對照表", u"勞保對照表", u"系統備用6", u"系統備用7", u"系統備用8", u"系統備用9", u"系統備用1", u"系統備用2", u"◎會計管理",
    /* 121 */ u"傳票登錄", u"會計科目管理", u"覆核權限", u"日記簿作業", u"現金簿", u"試算表", u"總分類帳", u"明細分類帳", u"系統備用1", u"損益表",
    /* 131 */ u"資產負債表", u"固定資產管理", u"資產折舊作業", u"財產目錄作業", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"◎系統設定",
    /* 141 */ u"系統資料設定", u"表尾條文", u"片語編輯", u"公佈欄", u"行事曆", u"使用紀錄追蹤", u"備份資料庫", u"變更資料庫位置", u"重整壓縮資料", u"匯率設定表",
    /* 151 */ u"設定檔匯出/匯入", u"系統備用1", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"系統備用7", u"系統備用8", u"◎出口貿易",
    /* 161 */ u"出口報價管理", u"出口訂單管理", u"製造單管理", u"系統備用2", u"系統備用3", u"系統備用4", u"系統備用5", u"系統備用6", u"系統備用7", u"系統備用8",
    /* 171 */ u"系統備用9", u"系統備用10", u"系統備用11", u"系統備用12", u"系統備用13", u"系統備用14", u"系統備用15", u"系統備用16", u"系統備用17",
};

const QString kIndent = QString(QChar(0x3000));

bool inRange(int itemNumber) { return itemNumber >= 1 && itemNumber <= kFunctionItemCount; }

}  // namespace

// The range test comes first because 0 or 180 would index outside the table.
QString functionItemName(int itemNumber) {
  return inRange(itemNumber) ? QString::fromUtf16(kNames[itemNumber - 1]) : QString();
}

// An empty name is passed through, so that a number outside the catalogue does not turn into a
// lone indent.
QString functionItemGridText(int itemNumber) {
  const QString name = functionItemName(itemNumber);
  return isGroupHeadingText(name) || name.isEmpty() ? name : kIndent + name;
}

// A number outside the catalogue has an empty name, matches neither test and comes out as
// Function; the kind alone does not prove that a row exists.
FunctionItemKind functionItemKind(int itemNumber) {
  const QString name = functionItemName(itemNumber);
  if (isGroupHeadingText(name)) return FunctionItemKind::GroupHeading;
  if (isReserveText(name)) return FunctionItemKind::Reserve;
  return FunctionItemKind::Function;
}

bool isGroupHeadingText(const QString& text) { return text.startsWith(QStringLiteral("◎")); }

bool isReserveText(const QString& text) { return text.contains(QStringLiteral("系統備用")); }

ItemRange groupRows(int itemNumber) {
  if (functionItemKind(itemNumber) != FunctionItemKind::GroupHeading || !inRange(itemNumber))
    return {itemNumber, itemNumber};
  // Row 1 climbs to 15, because 16 is the next heading, and gives 2 to 15; row 160 meets no
  // further heading and gives 161 to 179.
  int last = itemNumber;
  while (last < kFunctionItemCount && functionItemKind(last + 1) != FunctionItemKind::GroupHeading) ++last;
  return {itemNumber + 1, last};
}

}  // namespace ganu
