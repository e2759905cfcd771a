/*
 * Runs the shell with its outside effects recorded instead of carried out, and seeds the company
 * database with users and companies. The constructor installs the recording hooks before it
 * installs the shell's UI and windows, and the destructor removes the windows before it resets the
 * connections. The seeding methods write through connections of their own, so a test can call them
 * before the session's databases are opened.
 */
#include "tests/ganu/shell/ShellFixture.h"

#include <QApplication>
#include <QWidget>

#include "ganu/core/Databases.h"
#include "ganu/core/FunctionItems.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/ShellUi.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/shell/frmMain.h"

namespace ganu::shell::test {

ShellTest::ShellTest() {
  ShellHooks h = defaultShellHooks();
  h.endProgram = [this] { ++ended; };
  h.setDisplayResolution = [this](int w, int hgt) { displayModes.emplace_back(w, hgt); };
  h.screenSize = [] { return QSize(1024, 768); };
  h.logicalDpi = [] { return 96.0; };
  h.startProgram = [this](const QString& program, const QStringList&) {
    started << program;
    return startSucceeds;
  };
  h.openDocument = [this](const QString& path) {
    openedDocuments << path;
    return true;
  };
  h.databasePassword = [] { return kDbPassword; };
  h.supportContactText = [] { return QStringLiteral("連絡電話：\n02-2345-6789"); };
  // Passwords are hashed at the minimal cost to keep the tests quick; addUser hashes with the same
  // cost.
  h.hashCost = crypto::HashCost::Minimal;
  hooks_ = std::make_unique<ShellHooksScope>(std::move(h));
  loginState() = LoginState{};
  installShellUi(session);
  registerShellWindows();
}

ShellTest::~ShellTest() {
  delete frmMain::instance();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->parentWidget()) delete w;
  }
  // Objects released with deleteLater are still waiting for an event loop, so their deletion is
  // forced here, before the connections are reset.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ResetConnections();
  loginState() = LoginState{};
}

void ShellTest::onCompanyDb(const QString& sql, const db::Params& params) {
  auto a = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
  a->execute(sql, params);
}

// Stores the user and one rights row for each function item, 1 to kFunctionItemCount. Group
// headings get kHeadingRights, the other items all seven flags set.
void ShellTest::addUser(const QString& recordNo, const QString& userId, const QString& userName,
                        const QString& password, const QString& rule, const QVariant& custom) {
  auto a = db::Connection::open(dataPath(QStringLiteral("DBS/A0001/GanuA.db")));
  a->execute(QStringLiteral("INSERT INTO 密碼表 (編號, 使用者編號, 使用者名稱, 密碼, 登入, 自訂) VALUES (?, ?, ?, ?, ?, ?)"),
             {recordNo, userId, userName, crypto::hashPassword(password, crypto::HashCost::Minimal), rule, custom});
  // One transaction for the whole loop spares a commit for each item.
  a->begin();
  for (int item = 1; item <= kFunctionItemCount; ++item) {
    const bool heading = functionItemKind(item) == FunctionItemKind::GroupHeading;
    a->execute(QStringLiteral("INSERT INTO 密碼表明細 (編號, 項次, 權限) VALUES (?, ?, ?)"),
               {recordNo, item, heading ? kHeadingRights : QStringLiteral("1111111")});
  }
  a->commit();
}

// A company needs both its row in the database and its folder on disk.
void ShellTest::addCompany(const QString& code, const QString& name) {
  onCompanyDb(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES (?, ?)"), {code, name});
  addCompanyFolder(code);
}

QStringList ShellTest::shownTexts() const {
  QStringList texts;
  for (const auto& s : prompter->shown) texts << s.text;
  return texts;
}

}  // namespace ganu::shell::test
