// The record windows' own handlers while another workstation holds a file in the middle of its commit: every button
// of every record window outside its toolbar, a box's Enter and a list's click. None lets the failure of the files
// out of the window: it is reported as the toolbar keys report theirs, and the window goes on, browsing the record it
// showed, or adding with what was typed.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <memory>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/processes/frmProItem.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/ganu/shell/TwoRecords.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalDialogs.h"

namespace ganu::shell {
namespace {

// The window's own buttons outside its toolbar (those of a dialog it owns are the dialog's).
std::vector<QPointer<QAbstractButton>> buttonsOf(records::RecordWindow& w) {
  std::vector<QPointer<QAbstractButton>> buttons;
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
    if (b->window() == &w && !w.Toolbar1->isAncestorOf(b)) buttons.emplace_back(b);
  return buttons;
}

QString nameOf(const QAbstractButton& b) {
  return b.objectName().isEmpty() ? QString::fromUtf8(b.metaObject()->className()) + QLatin1Char(' ') + b.text()
                                  : b.objectName();
}

// Closes what a click opened besides its modal dialogs (a window of its own), so that the next click starts alone.
void closeWindowsOpenedSince(const QSet<QWidget*>& before, const QWidget* kept) {
  QList<QPointer<QWidget>> opened;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != kept && !before.contains(w)) opened.append(w);
  for (const QPointer<QWidget>& w : opened)
    if (w && w->isVisible()) w->close();
}

class HandlersWhileAFileIsHeldTest : public test::RecordTest {
 protected:
  HandlersWhileAFileIsHeldTest() { test::useDeliveredProductLabels(session); }
};

TEST_F(HandlersWhileAFileIsHeldTest, NoButtonOfARecordWindowLetsAFailureOfTheFilesOutAndTheWindowGoesOnBrowsing) {
  const test::EveryWindowRegistered everyWindow;
  QStringList reached, problems;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& window) {
    const QPointer<records::RecordWindow> w = &window;
    test::storeTwoRecords(*w, QStringLiteral("B%1-").arg(++serial));
    w->show();
    const QString shown = w->controller().currentKey();
    const std::vector<QPointer<QAbstractButton>> buttons = buttonsOf(*w);
    {
      test::HeldFile held(w->parameters().database, 20);
      if (!held.held()) {
        problems << name + QStringLiteral(": the file could not be held");
        return;
      }
      for (const QPointer<QAbstractButton>& b : buttons) {
        if (!w) break;
        if (!b || !b->isEnabled()) continue;
        const QString button = nameOf(*b);
        const QList<QWidget*> open = QApplication::topLevelWidgets();
        // A dialog the click opens is closed as its close button would close it; a question gets its first button.
        try {
          const ganu::test::ClosingModals closing;
          b->click();
        } catch (const std::exception& e) {
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the failure left the window: ") +
                          QString::fromUtf8(e.what());
        }
        closeWindowsOpenedSince(QSet<QWidget*>(open.begin(), open.end()), w);
        if (!w)
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the window is gone");
        else if (w->mode() != records::RecordMode::Browse)
          problems << name + QLatin1Char(' ') + button + QStringLiteral(": the window left browsing");
      }
    }
    if (!w) return;  // the window deleted itself: reported above
    if (w->controller().currentKey() != shown)
      problems << name + QStringLiteral(": shows ") + w->controller().currentKey() + QStringLiteral(" for ") + shown;
    reached << name;
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every record window of the program: the masters, the trade, export, production and stock documents, the
  // cash-book journals, invoices, vouchers, fixed assets, banks, cheques, transfers, statements, attendance, pay
  // and users.
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAttendance frmBankTr frmComp frmCuFac frmCus "
            "frmDBRtn frmDBad frmDBuy frmDCmp frmDCusOrder frmDDRtn frmDDvr frmDEntDvr frmDEntImp frmDEwk frmDExMk "
            "frmDExOrder frmDExQu frmDFmPrt frmDGPrt frmDIMP frmDIRtn frmDInStock frmDQuote frmFBEx frmFBill frmFBkPR "
            "frmFCkPac frmFCkRac frmMarkg frmMks frmPRT frmPassWord frmProItem frmSalary frmStkv frmStuf");
}

// A handler of a window that is adding: the failure is the busy box, and the window goes on adding with what was
// typed.
TEST_F(HandlersWhileAFileIsHeldTest, AFailureOfTheFilesInABoxsEnterOrAListsClickIsShownAndTheWindowGoesOnAdding) {
  sales::delivery::frmDDvr note;
  note.show();
  note.RunToolbarKey(records::keys::New);
  auto* partner = note.findChild<QLineEdit*>(QStringLiteral("Txt1"));
  ASSERT_TRUE(partner);
  partner->setText(QStringLiteral("C001"));
  processes::frmProItem items;
  test::storeTwoRecords(items, QStringLiteral("P"));
  items.show();
  items.RunToolbarKey(records::keys::New);
  items.Pro_txt[1]->setText(QStringLiteral("車床"));
  items.fa->select(1, processes::frmProItem::ColNumber);

  struct Handler {
    const char* name;
    records::RecordWindow& window;
    ConnectionMember file;  // the file the handler reads
    std::function<void()> run;
    std::function<QString()> typed;
  };
  const Handler handlers[] = {
      {"Enter in the delivery note's customer box", note, &Session::gConnMaster,
       [&] { QTest::keyClick(partner, Qt::Key_Return); }, [&] { return partner->text(); }},
      {"a click in the process list", items, items.parameters().database, [&] { items.fa->onClick(); },
       [&] { return items.Pro_txt[1]->text(); }},
  };
  for (const Handler& h : handlers) {
    SCOPED_TRACE(h.name);
    const QString typed = h.typed();
    prompter->clear();
    {
      test::HeldFile held(h.file, 20);
      ASSERT_TRUE(held.held());
      try {
        h.run();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the window: " << e.what();
      }
    }
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.front().title.toStdString(), "資料庫使用中");
    EXPECT_EQ(h.window.mode(), records::RecordMode::Adding);
    EXPECT_EQ(h.typed(), typed);
  }
}

}  // namespace
}  // namespace ganu::shell
