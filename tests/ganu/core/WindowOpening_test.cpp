// The one rule of a window's or a dialog's opening: a read that fails at the opening (another workstation holding the
// file) is said once in the busy box, without the file's path, and the window or dialog does not open, whoever opens
// it: the registry's openers, a dialog's exec() after a setter read its rows, a window shown by its caller.
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowOpening.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QShowEvent>
#include <QTest>

#include "ganu/core/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DataFolderFixture.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

using test::DataFolderTest;
using test::SessionTest;

// A failure of the files as a held file's opening gives it: named by the file's path.
[[noreturn]] void failAsAHeldFile() {
  throw db::Error(db::ErrFileInUse, QStringLiteral("/data/A0001/GanuDv.db: ") + db::busyText(), db::ErrorKind::Busy)
      .withPath(QStringLiteral("/data/A0001/GanuDv.db"));
}

// A window that reads what it shows in its showEvent, a dialog that reads in a setter before it is run.
class ReadingWindow : public QWidget {
 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    platform::openingRead(*this, [] { failAsAHeldFile(); });
  }
};
class SetterDialog : public QDialog {
 public:
  bool read() {
    return platform::openingRead(*this, [] { failAsAHeldFile(); });
  }
};

void expectSaidOnceInTheBusyBox(platform::ScriptedPrompter& prompter) {
  ASSERT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(prompter.last().title, QStringLiteral("資料庫使用中"));
  EXPECT_EQ(prompter.last().text, db::busyText());  // no path
}

TEST_F(SessionTest, AWindowOrDialogWhoseOpeningReadFailsSaysItOnceAndDoesNotOpen) {
  // A window opened by name: shown by its opener, it never comes on screen and goes; the next opening makes a new one.
  registerWindow(QStringLiteral("frmReading"), [] { return new ReadingWindow; });
  const QPointer<QWidget> window = loadWindow(QStringLiteral("frmReading"));
  window->show();
  expectSaidOnceInTheBusyBox(*prompter);
  EXPECT_TRUE(platform::openingFailed(*window));
  EXPECT_TRUE(window->testAttribute(Qt::WA_DontShowOnScreen));
  EXPECT_EQ(loadedWindow(QStringLiteral("frmReading")), nullptr);
  QTest::qWait(20);
  EXPECT_TRUE(window.isNull());
  unregisterWindow(QStringLiteral("frmReading"));

  // A dialog whose setter read fails: its exec() returns at once, unanswered.
  prompter->clear();
  SetterDialog dialog;
  EXPECT_FALSE(dialog.read());
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  expectSaidOnceInTheBusyBox(*prompter);
  EXPECT_FALSE(dialog.isVisible());

  // A read that succeeds opens the window as before.
  prompter->clear();
  QWidget plain;
  EXPECT_TRUE(platform::openingRead(plain, [] {}));
  EXPECT_FALSE(platform::openingFailed(plain));
  EXPECT_TRUE(prompter->shown.empty());
}

// A file held at its opening names its path in the error, which the box leaves out.
TEST_F(DataFolderTest, AFileHeldAtItsOpeningIsSaidInTheBusyBoxWithoutItsPath) {
  openDatabases();
  const QString path = openConnection(&Session::gConnTrade).path();
  test::LockHolder other(path, test::LockHolder::Committer);
  ASSERT_TRUE(other.held());
  db::Connection::Options options;
  options.busyTimeoutMs = 20;
  try {
    db::Connection::open(path, options);
    FAIL() << "the held file opened";
  } catch (const db::Error& e) {
    EXPECT_TRUE(e.description().contains(path));
    prompter->clear();
    platform::showError(e);
    expectSaidOnceInTheBusyBox(*prompter);
  }
}

}  // namespace
}  // namespace ganu
