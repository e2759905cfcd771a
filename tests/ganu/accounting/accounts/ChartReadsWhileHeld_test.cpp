// The chart window while another workstation holds the accounting file past the busy wait: choosing a class or a
// group, and the window's own opening as the voucher lines' picker. A read that fails changes neither what the
// window holds as read nor what it shows, so the save that follows once the file is free writes only what was typed.
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/widgets/WindowOpening.h"
#include "tests/ganu/accounting/accounts/AccountsFixture.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"

namespace ganu::accounts::test {
namespace {

using ganu::shell::test::HeldFile;

// A click that reaches the window through the event loop, as the user's does.
void clickOption(QRadioButton* option) {
  QMetaObject::invokeMethod(option, &QAbstractButton::click, Qt::QueuedConnection);
  QApplication::processEvents();
}
void clickCell(grid::FlexGrid* g, int row, int col) {
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(g->columnViewportPosition(col - 1) + 5, g->rowViewportPosition(row - 1) + 5));
}

class ChartReadsWhileHeldTest : public AccountsTest {
 protected:
  static QStringList column(const grid::FlexGrid* g, int col) {
    QStringList texts;
    for (int r = 1; r < g->Rows() - 1; ++r) texts << g->TextMatrix(r, col);
    return texts;
  }
  // What the window shows: the class ticked, the groups, the group chosen and its accounts.
  static std::string shown(const frmAccFgClassSet& w) {
    QString ticked;
    for (size_t i = 0; i < w.Opt.size(); ++i)
      if (w.Opt[i]->isChecked()) ticked += QChar(u'A' + int(i));
    return QString(ticked + QLatin1Char('|') + column(w.fa, frmAccFgClassSet::kGroupNumber).join(QLatin1Char(' ')) +
                   QLatin1Char('|') + w.fa->TextMatrix(w.fa->Row(), frmAccFgClassSet::kGroupNumber) + QLatin1Char('|') +
                   column(w.fa1, frmAccFgClassSet::kName).join(QLatin1Char(' ')))
        .toStdString();
  }
  // The groups of the cells the group grid shows highlighted: the grid's row and its highlight may part.
  static std::string highlightedGroups(const grid::FlexGrid* g) {
    QStringList groups;
    for (const QModelIndex& cell : g->selectionModel()->selectedIndexes())
      groups << g->TextMatrix(cell.row() + g->FixedRows(), frmAccFgClassSet::kGroupNumber);
    return groups.join(QLatin1Char(' ')).toStdString();
  }
  // Runs `choose` with the accounting file held: its failure is said in one box, and the window shows what it
  // showed before.
  void chooseWhileHeld(frmAccFgClassSet& w, const std::function<void()>& choose) {
    const std::string before = shown(w);
    const std::string highlighted = highlightedGroups(w.fa);
    prompter->clear();
    {
      HeldFile held(&Session::gConnAcct, 20);
      ASSERT_TRUE(held.held());
      choose();
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.front().text.contains(QStringLiteral("使用中"))) << prompter->shown.front().text.toStdString();
    EXPECT_EQ(shown(w), before);
    EXPECT_EQ(highlightedGroups(w.fa), highlighted);
  }
};

TEST_F(ChartReadsWhileHeldTest, AClassOrGroupThatCannotBeReadLeavesTheWindowAsItWasAndTheSaveWritesOnlyWhatWasTyped) {
  frmAccFgClassSet w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_EQ(shown(w), "A|11 14|11|現金 銀行存款 台銀存款");
  ASSERT_EQ(highlightedGroups(w.fa), "11");
  w.fa1->select(1, frmAccFgClassSet::kName);
  ganu::test::typeCell(w.fa1, QStringLiteral("庫存現金"));
  const std::string typed = shown(w);

  // Class D, then group 14, each chosen while the file is held.
  chooseWhileHeld(w, [&] { clickOption(w.Opt[3]); });
  EXPECT_EQ(w.currentClass(), QLatin1Char('A'));
  // Group 14's row, by the mouse and by the keyboard: the row of group 11, whose accounts are still shown, is the
  // one chosen and highlighted again.
  chooseWhileHeld(w, [&] { clickCell(w.fa, 2, frmAccFgClassSet::kGroupName); });
  EXPECT_EQ(w.currentGroup(), "11");
  EXPECT_EQ(w.fa->Row(), 1);
  w.fa->setFocus();
  chooseWhileHeld(w, [&] { ganu::test::pressKey(w.fa, Qt::Key_Down); });
  EXPECT_EQ(w.currentGroup(), "11");
  EXPECT_EQ(w.fa->Row(), 1);
  EXPECT_EQ(shown(w), typed);

  // The file free again: the save stores the one name typed, every group and account else as it was (class A's
  // groups written again after D's).
  prompter->clear();
  w.Cmd_Save->click();
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  EXPECT_EQ(chartState(),
            "D 41 營業收入|A 11 流動資產|A 14 固定資產#1101 庫存現金 借 0 0|1102 銀行存款 借 0 0|110201 台銀存款  0 0|"
            "1401 機器設備 借 0 0|4101 銷貨收入 貸 0 0|9901 雜項 借 0 0");
  // And the choices read now.
  clickOption(w.Opt[3]);
  EXPECT_EQ(shown(w), "D|41|41|銷貨收入");
}

// As the voucher lines' F3 picker: a class that could not be read asks nothing about a change, and Enter picks the
// account shown.
TEST_F(ChartReadsWhileHeldTest, ThePickerAfterAClassThatCouldNotBeReadAsksNothingAndPicksTheAccountShown) {
  const std::string before = chartState();
  ganu::test::onModal<frmAccFgClassSet>([&](frmAccFgClassSet* picker) {
    chooseWhileHeld(*picker, [&] { clickOption(picker->Opt[1]); });
    EXPECT_FALSE(picker->hasUnsavedEdits());
    picker->fa1->setFocus();
    picker->fa1->select(2, frmAccFgClassSet::kCode);
    ganu::test::pressKey(picker->fa1, Qt::Key_Return);
  });
  const AccountPick pick = pickFromChart(nullptr);
  EXPECT_EQ(pick.code, "1102");
  for (const auto& box : prompter->shown) EXPECT_NE(box.text, "會計科目已變更，請問是否存檔？");
  EXPECT_EQ(chartState(), before);
}

// Opened while a file it reads is held, as the picker or as a window of its own: the failure is said once, and the
// window does not open; it leaves nothing to fail when it is let go. The picker reads the chart's file, and the
// company file for the user's rights to edit the chart.
TEST_F(ChartReadsWhileHeldTest, AnOpeningThatCannotReadTheChartReportsOnceAndDoesNotOpen) {
  for (const ConnectionMember file : {&Session::gConnAcct, &Session::gConnCompany}) {
    SCOPED_TRACE(file == &Session::gConnAcct ? "the chart's file" : "the company file");
    HeldFile held(file, 20);
    ASSERT_TRUE(held.held());
    prompter->clear();
    frmAccFgClassSet picker;
    picker.sUserMode = 1;
    {
      const ganu::test::ClosingModals closing;  // a picker that did open would otherwise wait here for good
      EXPECT_EQ(picker.exec(), QDialog::Rejected);
    }
    EXPECT_TRUE(platform::openingFailed(picker));
    EXPECT_FALSE(picker.picked().chosen());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown.front().title, "資料庫使用中");
    EXPECT_EQ(prompter->shown.front().text, db::busyText());
  }

  HeldFile held(&Session::gConnAcct, 20);
  ASSERT_TRUE(held.held());
  prompter->clear();
  QPointer<frmAccFgClassSet> w = new frmAccFgClassSet;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  EXPECT_TRUE(w->testAttribute(Qt::WA_DontShowOnScreen));
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(prompter->shown.size(), 1u);
}

}  // namespace
}  // namespace ganu::accounts::test
