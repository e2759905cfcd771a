#pragma once
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "ganu/core/Databases.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/ShellHooks.h"
#include "ganu/shell/ShellUi.h"
#include "ganu/shell/frmMain.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/RecordFixture.h"

namespace ganu::shell::test {

// The shell's hooks replaced by recording ones (ending the program, display modes, started programs and opened
// documents are only noted) and the shell's windows installed, over the fixture `Base`. Every window the test
// leaves open is destroyed afterwards.
template <class Base>
class ShellTestOn : public Base {
 protected:
  ShellTestOn() {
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
    h.databasePassword = [] { return ganu::test::DataFolderTest::kDbPassword; };
    h.supportContactText = [] { return QStringLiteral("連絡電話：\n02-2345-6789"); };
    h.hashCost = crypto::HashCost::Minimal;
    hooks_ = std::make_unique<ShellHooksScope>(std::move(h));
    loginState() = LoginState{};
    installShellUi(this->session);
    registerShellWindows();
  }
  ~ShellTestOn() override {
    delete frmMain::instance();
    // Guarded: deleting one window deletes the windows it owns, which the list also names.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) {
      if (w && !w->parentWidget()) delete w.data();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetConnections();
    loginState() = LoginState{};
  }

  int ended = 0;
  std::vector<QSize> displayModes;
  QStringList started;
  QStringList openedDocuments;
  bool startSucceeds = true;

 private:
  std::unique_ptr<ShellHooksScope> hooks_;
};

// A prepared data folder under the shell.
using ShellTest = ShellTestOn<ganu::test::DataFolderTest>;
// The company's files open and 王小明 signed in (ganu::test::RecordTest) under the shell.
using RecordTest = ShellTestOn<ganu::test::RecordTest>;

}  // namespace ganu::shell::test
