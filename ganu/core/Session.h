#pragma once
#include <QString>
#include <array>
#include <memory>
#include <set>
#include <utility>

#include "ganu/core/PickBuffer.h"
#include "ganu/core/UiHooks.h"
#include "platform/db/Connection.h"
#include "platform/services/Services.h"

namespace ganu {

class SaveRun;

// The program-wide state of one running main program: workstation, user, company, connections, system
// parameters and print options. Members keep the names the rest of the program knows them by. Code reaches the
// current session through session(); tests build their own and install it with SessionScope.
struct Session {
  platform::Services services;
  UiHooks ui;

  // Workstation and installation (login window).
  QString gComputerName;
  int gScreenW = 0;
  int gScreenH = 0;
  double gDpiFactor = 1.0;
  QString gDbPwd;  // database password of the installation; never shown, logged or printed
  // The edit locks this program's windows hold now (function, record): a lock row of this computer that none of
  // them holds is a leftover of a run that could not give it back, and stops no run of this computer.
  std::set<std::pair<int, QString>> heldDocLocks;

  // User (password check at login).
  QString gUserId;
  // The stored password hash read at login; a later rights check compares it to notice a changed password.
  // The typed password itself is not kept.
  QString gUserPwdHash;
  QString gUserName;
  bool gTrackUse = false;
  bool gTrackTrade = false;  // 交易追蹤: the user's trade changes are traced
  int gPriceRight = 0;
  int gConfNoteRight = 0;
  int gStockPriceRight = 0;
  QString gLoginRule;

  // Company (chosen row of 公司).
  QString gCompanyNo;
  QString gCompanyName;
  QString gCompanyFName;
  QString gCompanyZip;
  QString gCompanyAddr;
  QString gCompanyEAddr;
  QString gCompanyTaxId;
  QString gCompanyTel;
  QString gCompanyFax;
  QString gCompanyContact;
  int gCompanyCloseDay = 0;
  QString gCompanyWeb;
  QString gCompanyEmail;
  QString gCompanyAreaCode;

  // Connections, one per database file; null while released.
  std::unique_ptr<db::Connection> gConnSys;       // Ganu2
  std::unique_ptr<db::Connection> gConnCompany;   // GanuA
  std::unique_ptr<db::Connection> gConnMaster;    // Ganu
  std::unique_ptr<db::Connection> gConnTrade;     // GanuDv
  std::unique_ptr<db::Connection> gConnSubTrade;  // GanuOd
  std::unique_ptr<db::Connection> gConnAddDoc;    // GanuP
  std::unique_ptr<db::Connection> gConnProd;      // GanuMr
  std::unique_ptr<db::Connection> gConnOther;     // GanuOt
  std::unique_ptr<db::Connection> gConnLog;       // GanuRc
  std::unique_ptr<db::Connection> gConnPayroll;   // GanuSa
  std::unique_ptr<db::Connection> gConnAcct;      // GanuAc
  std::unique_ptr<db::Connection> gConnStmt;      // GanuCk
  std::unique_ptr<db::Connection> gConnTemp;      // GanuTmp
  std::unique_ptr<db::Connection> gConnExport;    // GanuEp
  // Paths of the statement and scratch files, kept for the reports that open their own connection.
  QString gConnStrStmt;
  QString gConnStrTemp;

  // System parameters (LoadSystemParameters).
  int gYMDate = 0;
  QString gDateMask;
  QString gDateBlank;
  QString gROCYearFmt;
  QString gQtyFmt, gPriceFmt, gAmtFmt, gAcctFmt;
  double gTaxRateOut = 0;
  double gTaxRateIn = 0;
  QString gPrtNoLabel, gPrtNaLabel;
  QString gSpecMark;
  int gPrtLevel = 0;
  int gADStock = 0;
  int gCTmA = 0;
  int gCUnit = 0;
  QString gUnitList;
  QString gTradNoteList, gTradNoteList2;
  QString gLocalCurrency;
  int gTLockCol = 0;
  int gTNewStock = 0;
  int gP2mSCnt = 0;
  QString gDocNoPrefix;
  QString gDocNoDigits;
  int gDefTax = 0;
  QString gPicSufA, gPicSufB;
  QString gPicDir;
  int gWks = 0;
  QString gCmpLogo;
  int gAutoCm = 0;
  int gTradStSpe = 0;

  // Print options (print options dialog).
  int gPrintMode = 0;
  int gTopMargin = 0, gLeftMargin = 0, gBottomMargin = 0;
  int gSKMode = 0;
  QString gXSKMode1;
  bool gSPr = false;

  // Working fields, each set and read around one operation.
  PickBuffer gPickBuf;
  qint16 gPickCnt = 0;
  QString gFuncRights;
  QString gPartnerName;
  double gPartnerDisc = 0;
  QString gAddPriceCol;
  double gImpUnitCs = 0;
  int gPickRowHeight = 0;
  bool gPrtEntGrid = false;
  int gQuSmLines = 0;

  // The save run open on this session's connections, if any: a run begun meanwhile joins it (SaveRun).
  SaveRun* openSaveRun = nullptr;
};

// The current session.
Session& session();
bool hasSession();

// Makes `s` the current session (and its services the current services) for the lifetime of the scope.
class SessionScope {
 public:
  explicit SessionScope(Session& s);
  ~SessionScope();
  SessionScope(const SessionScope&) = delete;
  SessionScope& operator=(const SessionScope&) = delete;

 private:
  Session* previous_;
  platform::ServicesScope services_;
};

// The busy pointer of the session's windows from construction to the end of the scope, on every way out.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// The computer name as the session keeps it: at most 16 characters; a longer name becomes its first 14
// characters followed by "..".
QString cutComputerName(const QString& name);

// The services of the running program on the real system (clock, settings file, workstation name, program and
// user folders, event processing) with the given prompter, and the computer name taken from the workstation.
void installProgramServices(Session& s, std::shared_ptr<platform::Prompter> prompter);

}  // namespace ganu
