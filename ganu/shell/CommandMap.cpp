#include "ganu/shell/CommandMap.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <stdexcept>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Compaction.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "ganu/shell/ShellHooks.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu::shell {

namespace {

struct Row {
  const char16_t* menu;
  const char16_t* name;
  const char16_t* caption;
  int item;
  const char16_t* displayName;
  const char16_t* window;
  int panel;
  int button;
  bool separatorBefore;
};

// Menu order; a separator line stands before the rows marked so.
constexpr Row kRows[] = {
    {u"mMain", u"mCus", u"&1. 客戶管理", 2, u"客戶", u"frmCus", 1, 1, false},
    {u"mMain", u"mFactory", u"&2. 廠商管理", 3, u"廠商", u"frmCuFac", 1, 2, false},
    {u"mMain", u"mStuf", u"&3. 員工資料管理", 4, u"員工", u"frmStuf", 1, 3, true},
    {u"mMain", u"mPart", u"&4. 部門資料管理", 5, u"部門", u"frmPark", 1, 4, false},
    {u"mMain", u"mPassWord", u"&5. 密碼資料管理", 8, u"密碼", u"frmPassWord", 1, 7, true},
    {u"mMain", u"mCmp", u"&6. 公司資料管理", 9, u"公司", u"frmComp", 1, 8, false},
    {u"mMain", u"mBankTr", u"&7. 往來銀行管理", 10, u"往來銀行", u"frmBankTr", 1, 9, true},
    {u"mMain", u"mBankName", u"&8. 銀行名稱編輯", 11, u"銀行名稱", u"frmBankName", 1, 10, false},
    {u"mMain", u"mRLogIn", u"&8. 重新登入", 12, u"重新登入", u"", 1, 11, true},
    {u"mMain", u"mStufGm", u"&B. 員工績效管理", 6, u"員工績效", u"frmStufGm", 1, 5, true},
    {u"mMain", u"mPartGm", u"&C. 部門績效管理", 7, u"部門績效", u"frmParkGm", 1, 6, false},
    {u"mMain", u"mExit2", u"&X. 離開", 0, u"", u"", 1, 12, true},
    {u"mPRTma", u"mPrt", u"&1. 產品基本資料", 17, u"產品管理", u"frmPRT", 2, 1, false},
    {u"mPRTma", u"mNoQsp", u"&2. 不足量分析", 18, u"不足量分析", u"frmPRTNoQsp", 2, 2, true},
    {u"mPRTma", u"mPrt_Ms", u"&3. 產品組成分析", 19, u"產品組成分析", u"frmPrt_Ms", 0, 0, false},
    {u"mPRTma", u"mCusTrad", u"&4. 客戶交易頻率分析 ", 20, u"交易頻率分析", u"frmCusTrad", 2, 3, false},
    {u"mBtock", u"mDCusOrder", u"&1. 客戶訂單", 22, u"訂貨單", u"frmDCusOrder", 3, 1, false},
    {u"mBtock", u"mDQuote", u"&2. 報價單", 23, u"報價單", u"frmDQuote", 3, 2, false},
    {u"mBtock", u"mDBuy", u"&3. 採購(訂)單", 24, u"採購單", u"frmDBuy", 3, 3, true},
    {u"mBtock", u"mDGPrt", u"&4. 領料單", 25, u"領料單", u"frmDGPrt", 3, 4, true},
    {u"mBtock", u"mDInStock", u"&5. 入庫單", 26, u"入庫單", u"frmDInStock", 3, 5, false},
    {u"mBtock", u"mDFmPrt", u"&6. 驗貨單", 27, u"驗貨單", u"frmDFmPrt", 3, 6, false},
    {u"mBtock", u"mDEwk", u"&7. 託工單", 28, u"託工單", u"frmDEwk", 3, 7, true},
    {u"mBtock", u"mDEntDvr", u"&8. 委外出貨單", 29, u"委出單", u"frmDEntDvr", 3, 8, true},
    {u"mBtock", u"mDEntImp", u"&9. 委外入庫單", 30, u"委入單", u"frmDEntImp", 3, 9, false},
    {u"mBtock", u"mDCmp", u"&A. 內部請採驗", 31, u"請採單", u"frmDCmp", 0, 0, true},
    {u"mStock", u"mDDvr", u"&1. 出貨作業", 34, u"出貨單", u"frmDDvr", 4, 1, false},
    {u"mStock", u"mDDRtn", u"&2. 出貨退回", 35, u"出貨單", u"frmDDRtn", 4, 2, false},
    {u"mStock", u"mDImp", u"&3. 進貨管理", 36, u"進貨單", u"frmDIMP", 4, 3, true},
    {u"mStock", u"mDIRtn", u"&4. 進貨退出", 37, u"進退單", u"frmDIRtn", 4, 4, false},
    {u"mStock", u"mStockRc", u"&5. 庫存盤點/調整管理", 40, u"庫存盤點", u"frmStkv", 4, 7, true},
    {u"mStock", u"mTradHs", u"&6. 歷史資料查詢", 41, u"歷史查詢", u"frmTradHs", 4, 8, false},
    {u"mStock", u"mDateStock", u"&7. 庫存日報表", 42, u"庫存日報表", u"frmDateStock", 4, 9, false},
    {u"mStock", u"mImDvSm", u"&8. 進銷貨毛利統計", 44, u"進銷貨毛利統計", u"frmImDvSm", 4, 11, true},
    {u"mStock", u"mTradDI", u"&9. 進銷貨明細查詢", 45, u"進銷貨明細查詢", u"frmTradDI", 0, 0, false},
    {u"mStock", u"mTradDF", u"&A. 產品物料異動", 46, u"產品物料異動", u"frmTradDF", 0, 0, false},
    {u"mStock", u"mDBRtn", u"&B. 不堪品退貨", 38, u"堪退單", u"frmDBRtn", 4, 5, true},
    {u"mStock", u"mDBad", u"&C. 不堪品調整/廢棄", 39, u"堪盤單", u"frmDBad", 4, 6, false},
    {u"mStock", u"mMks", u"&D.組立/拆解管理", 43, u"組立/拆解管理", u"frmMks", 4, 10, true},
    {u"mMRP", u"mProItem", u"&1. 加工流程項目", 51, u"加工項目", u"frmProItem", 5, 1, false},
    {u"mMRP", u"mMarkg", u"&2. 製令單管理", 52, u"製令單管理", u"frmMarkg", 5, 2, false},
    {u"mMRP", u"mDEwkSc", u"&3. 工令表作業", 53, u"工令表作業", u"frmDEwkSc", 5, 3, false},
    {u"mMRP", u"mPolt", u"POLT", 0, u"", u"", 5, 4, true},
    {u"mFCkacs", u"mFCkNew", u"&1. 對帳單新增作業", 71, u"新增對帳單作業", u"frmFCkNew", 6, 1, false},
    {u"mFCkacs", u"mFRCkac", u"&2. 應收對帳單管理", 72, u"應收對帳單", u"frmFCkRac", 6, 2, true},
    {u"mFCkacs", u"mFPCkac", u"&3. 應付對帳單管理", 73, u"應付對帳單", u"frmFCkPac", 6, 3, false},
    {u"mFCkacs", u"mFPRSQ", u"&4. 應收付款統計作業", 74, u"應收付款統計", u"frmFPRSQ", 6, 4, true},
    {u"mFCkacs", u"mFCkMb", u"&5. 收付款沖帳作業", 75, u"收付款沖帳作業", u"frmFCkMb", 6, 5, false},
    {u"mAcc", u"mAcPyN", u"&2. 發票開立管理", 85, u"發票開立管理", u"frmAcPyN", 6, 6, true},
    {u"mAcc", u"mAcDayRm", u"&3. 日常帳收款管理", 82, u"日常帳收款管理", u"frmAcDayRm", 6, 13, true},
    {u"mAcc", u"mAcDayPm", u"&4. 日常帳付款管理", 83, u"日常帳付款管理", u"frmAcDayPm", 6, 14, false},
    {u"mAcc", u"mAcDayPR", u"&5. 日常帳收付統計", 84, u"日常帳收付統計", u"frmAcDayPR", 6, 7, false},
    {u"mAcc", u"mFBill", u"&6. 票據管理", 76, u"票據管理", u"frmFBill", 6, 8, true},
    {u"mAcc", u"mFBkPR", u"&7. 銀行收支管理", 77, u"銀行收支", u"frmFBkPR", 6, 9, false},
    {u"mAcc", u"mFBEx", u"&8. 轉帳交易管理", 78, u"轉帳交易", u"frmFBEx", 6, 10, false},
    {u"mAcc", u"mNRck", u"&9. 未收付票據提示", 79, u"未收付票提示", u"frmMainNRck", 6, 11, true},
    {u"mAcc", u"mAccSQ", u"&A. 整合性財務查詢", 80, u"整合性財務查詢", u"frmAccSQ", 6, 12, false},
    {u"mSalaryAttend", u"mAttendance", u"&1. 出勤紀錄管理", 101, u"出勤紀錄", u"frmAttendance", 7, 1, false},
    {u"mSalaryAttend", u"mLeave", u"&2. 請假紀錄管理", 0, u"", u"", 7, 2, false},
    {u"mSalaryAttend", u"mSalary", u"&3. 薪資結算管理", 103, u"薪資結算管理", u"frmSalary", 7, 3, false},
    {u"mSalaryAttend", u"mSalaryClass", u"薪資科目設定", 107, u"薪資科目設定", u"frmSalaryClass", 7, 4, true},
    {u"mSalaryAttend", u"mSaSET", u"相關參數設定", 108, u"薪資參數設定", u"frmAttHDaySet", 7, 5, false},
    {u"mSalaryAttend", u"mAttDate", u"出勤日曆編輯", 109, u"出勤日曆編輯", u"frmAttDate", 7, 6, false},
    {u"mSalaryAttend", u"mSaFList", u"健保對照表", 112, u"健保對照表", u"frmSaFList", 7, 7, true},
    {u"mSalaryAttend", u"mSaFwist", u"勞保(就)對照表", 113, u"勞保對照表", u"frmSaFWist", 7, 8, false},
    {u"mFg", u"mCkKey", u"傳票登錄", 121, u"傳票", u"frmAccCkKey", 8, 1, false},
    {u"mFg", u"mFgClassSet", u"會計科目設定", 122, u"會計科目設定", u"frmAccFgClassSet", 8, 2, false},
    {u"mFg", u"mAccDateWk", u"日記簿作業", 124, u"日記簿", u"frmAccDateWk", 8, 3, true},
    {u"mFg", u"mAccCash", u"現金簿作業", 125, u"現金簿", u"frmAccCash", 8, 4, false},
    {u"mFg", u"mAccTm", u"試算表作業", 126, u"試算表", u"frmAccTm", 8, 5, false},
    {u"mFg", u"mAccALK", u"總分類帳", 127, u"總分類帳", u"frmAccALK", 8, 6, false},
    {u"mFg", u"mAccALKm", u"明細分類帳", 128, u"明細分類帳", u"frmAccALKm", 8, 7, false},
    {u"mFg", u"mAccFs", u"損益表", 130, u"損益表", u"frmAccFs", 8, 8, true},
    {u"mFg", u"mAccFsg", u"資產負債表", 131, u"資產負債表", u"frmAccFsg", 8, 9, false},
    {u"mFg", u"mAccFAss", u"固定資產管理", 132, u"固定資產管理", u"frmAccFAss", 8, 10, true},
    {u"mFg", u"mAccFAsMr", u"資產折舊作業", 133, u"資產折舊作業", u"frmAccFAsMr", 8, 11, false},
    {u"mFg", u"mAccFACa", u"財產目錄作業", 134, u"財產目錄作業", u"frmAccFACa", 8, 12, false},
    {u"mExTard", u"mDExQu", u"&1. 出口報價管理", 161, u"出口報價單", u"frmDExQu", 0, 0, false},
    {u"mExTard", u"mDExOrder", u"&2. 客戶訂單管理", 162, u"出口訂單", u"frmDExOrder", 0, 0, false},
    {u"mExTard", u"mDExMk", u"&3. 製造單管理", 163, u"製造單", u"frmDExMk", 0, 0, false},
    {u"mSysSET", u"mSysDataSET", u"&1. 系統資料設定", 141, u"系統資料設定", u"frmSET", 9, 1, false},
    {u"mSysSET", u"mSet2", u"&2. 表尾條文", 142, u"表尾條文", u"frmSet2", 9, 2, true},
    {u"mSysSET", u"mSet3", u"&3. 片語編輯", 143, u"片語編輯", u"frmPhrase", 9, 3, false},
    {u"mSysSET", u"mSet4", u"&4. 公佈欄", 144, u"公佈欄", u"frmPromulgate", 9, 4, false},
    {u"mSysSET", u"mSet5", u"&5. 行事曆", 145, u"行事曆", u"frmDateNote", 9, 5, false},
    {u"mSysSET", u"mUserRec", u"&6. 使用紀錄追蹤", 146, u"使用紀錄追蹤", u"frmUserRec", 9, 6, true},
    {u"mSysSET", u"mBackUpMdb", u"&7. 備份資料庫", 147, u"備份資料庫", u"frmBackUpMdb", 9, 7, true},
    {u"mSysSET", u"mGetBMdb", u"&8. 變更資料庫位置", 148, u"變更資料庫位置", u"frmGetBMdb", 9, 8, false},
    {u"mSysSET", u"mRMdb", u"&9. 資料庫壓縮重整", 149, u"重整壓縮資料", u"", 9, 9, false},
    {u"mSysSET", u"mExchangeRate", u"&A. 匯率設定表", 150, u"匯率設定表", u"frmExchangeRate", 9, 10, true},
    {u"mSysSET", u"mSetIo", u"&B. 設定檔匯出/匯入", 151, u"設定檔匯出/匯入", u"frmSetIO", 9, 11, false},
    {u"mSysSET", u"mHelp2", u"&D. 說明主題(&H)", 0, u"", u"", 0, 0, true},
    {u"mSysSET", u"mHelp3", u"&E. 關於Orlune", 0, u"", u"frmReg", 0, 0, false},
    {u"mSysSET", u"mMailFile", u"&F. 自動Email資料庫", 0, u"", u"frmMailFile", 0, 0, true},
    {u"mSysSET", u"mDelAllMdb", u"刪除資料庫", 0, u"", u"frmDelAllMdb", 0, 0, false},
    {u"mSysSET", u"mCMdb", u"轉換程式", 0, u"", u"frmCMdb", 0, 0, false},
    {u"", u"mExit", u"離開(&X)", 0, u"", u"", 0, 0, false},
};

std::vector<Command> makeCommands() {
  std::vector<Command> commands;
  for (const Row& row : kRows) {
    Command c;
    c.menu = QString::fromUtf16(row.menu);
    c.name = QString::fromUtf16(row.name);
    c.caption = QString::fromUtf16(row.caption);
    c.item = row.item;
    c.displayName = QString::fromUtf16(row.displayName);
    c.window = QString::fromUtf16(row.window);
    c.panel = row.panel;
    c.button = row.button;
    c.separatorBefore = row.separatorBefore;
    commands.push_back(std::move(c));
  }
  auto at = [&](const char* name) -> Command& {
    for (Command& c : commands)
      if (c.name == QLatin1String(name)) return c;
    throw std::logic_error(name);
  };
  at("mNoQsp").flags = Hourglass;
  at("mNoQsp").inputs = {{QStringLiteral("StartKg"), 0}};
  at("mPrt_Ms").flags = Hourglass;
  at("mPrt_Ms").inputs = {{QStringLiteral("StartKg"), 0}};
  at("mTradHs").flags = InputsBeforeCheck;
  at("mTradHs").inputs = {{QStringLiteral("InPrtNu"), QString()}, {QStringLiteral("InPrtNa"), QString()}};
  at("mFBill").inputs = {{QStringLiteral("InEditMode"), QString()}};
  at("mSaSET").flags = Modal;
  at("mSaSET").inputs = {{QStringLiteral("StartPage"), 0}};
  at("mSaFList").inputs = {{QStringLiteral("pMode"), 0}};
  at("mSaFwist").inputs = {{QStringLiteral("pMode"), 0}};
  at("mCkKey").flags = NoRestore;
  at("mFgClassSet").flags = NoRestore;
  at("mSysDataSET").flags = Modal;
  at("mGetBMdb").flags = Modal;
  at("mHelp3").flags = Modal | NoRestore;
  at("mMailFile").flags = Modal | NoRestore;
  at("mDelAllMdb").flags = Modal | NoRestore;
  at("mCMdb").flags = NoRestore;
  return commands;
}

struct Registry {
  struct Handler {
    CommandHandler run;
    std::function<bool()> available;
    std::function<bool()> alreadyRunning;
  };
  std::map<QString, Handler> handlers;
};

using platform::inform;

// The production program beside this one.
QString poltProgram() { return platform::services().programFolder + QStringLiteral("/polt"); }

// The help's table of contents, delivered beside the program.
QString helpFile() { return platform::services().programFolder + QStringLiteral("/help/index.html"); }

void runHelp() {
  const QString path = helpFile();
  if (!QFileInfo(path).isFile()) {
    inform(QStringLiteral("53 找不到說明檔：") + path, QStringLiteral("錯誤"));
    return;
  }
  if (!shellHooks().openDocument(path)) inform(QStringLiteral("5 無法開啟說明檔：") + path, QStringLiteral("錯誤"));
}

// The command is always offered; a program that is missing or cannot start gives the command's error box.
void startPolt() {
  const QString program = poltProgram();
  if (!QFileInfo(program).isFile()) {
    inform(QStringLiteral("53 找不到檔案：") + program, QStringLiteral("錯誤"));
    return;
  }
  if (!shellHooks().startProgram(program, {}))
    inform(QStringLiteral("5 無法啟動程式：") + program, QStringLiteral("錯誤"));
}

// Product composition analysis: the explosion for no product, which shows the analysis window with empty boxes.
// A window already open is restored from minimized first and opened anew (StartKg 0).
void analyseComposition() {
  if (QWidget* w = loadedWindow(QStringLiteral("frmPrt_Ms"))) {
    w->setProperty("StartKg", 0);
    if (w->isMinimized()) w->showNormal();
  }
  ExplodeBom(QString(), QString(), 0);
}

Registry makeRegistry() {
  Registry r;
  r.handlers[QStringLiteral("mHelp2")] = {runHelp, {}, {}};
  r.handlers[QStringLiteral("mLeave")] = {
      [] {
        inform(QStringLiteral("本功能依個別公司規則獨立開發，如有需要請洽本系統開發公司。"), QStringLiteral("訊息"));
      },
      {},
      {}};
  r.handlers[QStringLiteral("mRMdb")] = {[] { CompactAllDatabases(); }, {}, {}};
  r.handlers[QStringLiteral("mPolt")] = {startPolt, {}, {}};
  r.handlers[QStringLiteral("mPrt_Ms")] = {analyseComposition, [] { return compositionWindow() != nullptr; }, {}};
  return r;
}

Registry& registry() {
  static Registry r = makeRegistry();
  return r;
}

void setBusy(bool on) {
  if (hasSession()) session().services.setBusyCursor(on);
}

}  // namespace

const std::vector<Menu>& mainMenus() {
  static const std::vector<Menu> menus = {
      {QStringLiteral("mMain"), QStringLiteral("基本資料(&A)"), {}},
      {QStringLiteral("mPRTma"), QStringLiteral("產品管理(&P)"), {}},
      {QStringLiteral("mBtock"), QStringLiteral("附屬交易(&B)"), {}},
      {QStringLiteral("mStock"), QStringLiteral("庫存管理(&S)"), {}},
      {QStringLiteral("mMRP"), QStringLiteral("生產管理(&C)"), {}},
      {QStringLiteral("mAcc"), QStringLiteral("財務管理(&M)"), {}},
      {QStringLiteral("mFCkacs"), QStringLiteral("&1. 對帳單管理"), QStringLiteral("mAcc")},
      {QStringLiteral("mSalaryAttend"), QStringLiteral("薪資出勤(&N)"), {}},
      {QStringLiteral("mFg"), QStringLiteral("會計管理(&F)"), {}},
      {QStringLiteral("mExTard"), QStringLiteral("出口貿易(&E)"), {}},
      {QStringLiteral("mSysSET"), QStringLiteral("設定(&T)"), {}},
  };
  return menus;
}

const std::vector<Command>& commandMap() {
  static const std::vector<Command> commands = makeCommands();
  return commands;
}

const Command* findCommand(const QString& name) {
  for (const Command& c : commandMap())
    if (c.name == name) return &c;
  return nullptr;
}

QString panelTitle(int panel) {
  static const QStringList titles = {
      QStringLiteral("基本資料管理模組"), QStringLiteral("產品管理模組"),     QStringLiteral("附屬交易管理模組"),
      QStringLiteral("庫 存 管 理 模 組"), QStringLiteral("生產管理模組"),     QStringLiteral("財 務 管 理 模 組"),
      QStringLiteral("薪資出勤管理模組"), QStringLiteral("會 計 管 理 模 組"), QStringLiteral("系 統 設 定 模 組")};
  return panel >= 1 && panel <= kPanelCount ? titles.at(panel - 1) : QString();
}

int panelButtonCount(int panel) {
  static constexpr int counts[kPanelCount] = {12, 4, 10, 12, 5, 15, 9, 13, 12};
  return panel >= 1 && panel <= kPanelCount ? counts[panel - 1] : 0;
}

QString panelButtonCommand(int panel, int button) {
  const int count = panelButtonCount(panel);
  if (button < 1 || button > count) return {};
  if (button == count) return QStringLiteral("mExit");
  for (const Command& c : commandMap())
    if (c.panel == panel && c.button == button) return c.name;
  return {};
}

QString plainCaption(const QString& caption) {
  static const QRegularExpression numbering(QStringLiteral("^&[0-9A-Z]\\.\\s*"));
  QString text = caption;
  text.remove(numbering);
  text.remove(QLatin1Char('&'));
  return text.trimmed();
}

void registerCommandHandler(const QString& commandName, CommandHandler handler, std::function<bool()> available,
                            std::function<bool()> alreadyRunning) {
  registry().handlers[commandName] = {std::move(handler), std::move(available), std::move(alreadyRunning)};
}

void unregisterCommandHandler(const QString& commandName) { registry().handlers.erase(commandName); }

bool isCommandAvailable(const QString& commandName) {
  const Command* c = findCommand(commandName);
  if (!c) return false;
  auto h = registry().handlers.find(commandName);
  if (h != registry().handlers.end()) return !h->second.available || h->second.available();
  return !c->window.isEmpty() && isWindowRegistered(c->window);
}

void showWindow(QWidget* window, bool modal, bool restore) {
  if (restore && window->isMinimized()) window->showNormal();
  if (modal) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
      dialog->exec();
      return;
    }
    QPointer<QWidget> guard(window);
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->show();
    window->raise();
    window->activateWindow();
    if (guard) loop.exec();
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

void runCommand(const QString& commandName) {
  const Command* c = findCommand(commandName);
  if (!c || !isCommandAvailable(commandName)) return;
  const bool hourglass = c->flags & Hourglass;
  try {
    auto setInputs = [&](QWidget* w) {
      for (const auto& [name, value] : c->inputs) w->setProperty(name.toUtf8().constData(), value);
    };
    if ((c->flags & InputsBeforeCheck) && !c->window.isEmpty())
      if (QWidget* w = loadedWindow(c->window)) setInputs(w);
    auto handler = registry().handlers.find(commandName);
    if (handler != registry().handlers.end() && handler->second.alreadyRunning && handler->second.alreadyRunning())
      return;
    if (c->item != 0) {
      const Session& s = session();
      if (!CheckFunctionRight(1, s.gUserId, s.gUserPwdHash, c->item, c->displayName)) return;
    }
    if (hourglass) setBusy(true);
    handler = registry().handlers.find(commandName);
    if (handler != registry().handlers.end()) {
      const CommandHandler run = handler->second.run;  // the handler may replace the registration
      run();
    } else {
      QWidget* w = loadWindow(c->window);
      setInputs(w);
      showWindow(w, c->flags & Modal, !(c->flags & NoRestore));
    }
    if (hourglass) setBusy(false);
  } catch (const std::exception& e) {
    setBusy(false);
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
  }
}

}  // namespace ganu::shell
