// After New every master record window puts the typing in its first box to fill: the code while codes are typed,
// the name when automatic codes lock the code box (the product editor keeps its proposed code open to typing).
// Every record window's 修改 and 新增 put the typing in the form wherever the keyboard was before, also after a
// delete; a document window's F4 then reaches its lines.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "ganu/core/DocTables.h"
#include "ganu/documents/DocumentWindow.h"
#include "ganu/documents/NoteWindow.h"
#include "ganu/master/companies/frmComp.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/staff/frmStuf.h"
#include "ganu/records/LineMap.h"
#include "ganu/shell/frmPassWord.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ModalDialogs.h"

namespace ganu::shell {
namespace {

using NewRecordFocusTest = test::RecordTest;

TEST_F(NewRecordFocusTest, EveryMasterWindowStartsAtItsFirstOpenBox) {
  struct Case {
    const char* name;
    const char* automaticKey;  // the setting that switches automatic codes on; none: always automatic
    std::function<records::RecordWindow*()> open;
    std::function<QWidget*(QWidget*, bool automatic)> firstBox;
  } cases[] = {
      {"frmStuf", "StufSet1", [] { return new staff::frmStuf; },
       [](QWidget* w, bool automatic) { return static_cast<staff::frmStuf*>(w)->box(automatic ? QStringLiteral("姓名") : QStringLiteral("編號")); }},
      {"frmComp", "CompSet1", [] { return new companies::frmComp; },
       [](QWidget* w, bool automatic) { return static_cast<companies::frmComp*>(w)->box(automatic ? QStringLiteral("名稱") : QStringLiteral("編號")); }},
      {"frmPRT", "PRTSet1", [] { return new product::frmPRT; },
       [](QWidget* w, bool) { return static_cast<product::frmPRT*>(w)->Txt_PRT[0]; }},
      {"frmPassWord", nullptr, [] { return new frmPassWord; },
       [](QWidget* w, bool) { return static_cast<frmPassWord*>(w)->box(frmPassWord::kLoginId); }},
  };
  for (const Case& c : cases) {
    for (bool automatic : {false, true}) {
      if (!c.automaticKey && !automatic) continue;
      if (c.automaticKey)
        platform::SaveSetting(QStringLiteral("Settings"), QLatin1String(c.automaticKey),
                              automatic ? QStringLiteral("1") : QStringLiteral("0"));
      std::unique_ptr<records::RecordWindow> w(c.open());
      w->show();
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w.get())) << c.name;
      w->RunToolbarKey(records::keys::New);
      EXPECT_EQ(QApplication::focusWidget(), c.firstBox(w.get(), automatic)) << c.name << " automatic " << automatic;
      w->RunToolbarKey(records::keys::Cancel);
    }
  }
}

// Where the typing goes in `w`: "" when into an open box of its form (`named`, when given), else where it goes.
QString typingPlace(records::RecordWindow& w, const QWidget* named) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || !w.isAncestorOf(focus)) return QStringLiteral("outside the window");
  const QString box = focus->objectName().isEmpty() ? QString::fromUtf8(focus->metaObject()->className())
                                                   : focus->objectName();
  if (focus == w.findChild<QLineEdit*>(QStringLiteral("TxtFind"))) return QStringLiteral("the find box");
  const auto* line = qobject_cast<QLineEdit*>(focus);
  const auto* text = qobject_cast<QPlainTextEdit*>(focus);
  if (!focus->isEnabled() || (line && line->isReadOnly()) || (text && text->isReadOnly()))
    return box + QStringLiteral(", locked");
  if (named && focus != named) return box + QStringLiteral(" for ") + named->objectName();
  return {};
}

// The box a window names for the typing of an edit, where it names one.
QWidget* namedEditBox(const QString& name, records::RecordWindow& w) {
  if (name == QStringLiteral("frmSalary")) return w.fieldMap()->box(QStringLiteral("姓名"));
  if (name == QStringLiteral("frmPassWord")) return static_cast<frmPassWord&>(w).box(frmPassWord::kLoginId);
  return nullptr;
}

// The window's lines when F4 takes the keyboard to them: the document windows'.
const grid::FlexGrid* linesReachedByF4(records::RecordWindow& w) {
  const bool document = qobject_cast<documents::DocumentWindow*>(&w) || qobject_cast<documents::NoteWindow*>(&w);
  return document && w.lineMap() ? &w.lineMap()->grid() : nullptr;
}

// With the keyboard in the find box, where a cancel leaves it, a delete answered 是, and a delete of a record another
// workstation deleted answered 否 at the reload question, each leave it there; 修改 and 新增 then take it to the form,
// and F4 from where 修改 put it reaches a document's lines.
TEST_F(NewRecordFocusTest, EditAndNewAfterADeleteStartInTheForm) {
  test::useDeliveredProductLabels(session);
  const test::EveryWindowRegistered everyWindow;
  const QString reloadTitle = QStringLiteral("資料刪除");
  QStringList problems, edited;
  int serial = 0;
  test::forEachRecordWindow([&](const QString& name, records::RecordWindow& w) {
    for (int i = 0; i < 3; ++i) test::storeBareRecord(w, QStringLiteral("W%1").arg(++serial, 3, 10, QLatin1Char('0')));
    w.show();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) {
      problems << name + QStringLiteral(": never active");
      return;
    }
    const auto run = [&](const QString& key) {
      {
        const ganu::test::ClosingModals closing;
        w.RunToolbarKey(key);
      }
      // A dialog the key opened has closed: the window system makes the window active again.
      if (!w.isActiveWindow()) {
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w)) problems << name + QStringLiteral(": never active again");
      }
    };
    bool editedBoth = true;
    for (const bool elsewhere : {false, true}) {
      const QString when = name + (elsewhere ? QStringLiteral(", 否 to the reload question") : QStringLiteral(", 刪除 + 是"));
      run(records::keys::Edit);
      run(records::keys::Cancel);
      prompter->clear();
      if (elsewhere) {
        const records::RecordParameters& p = w.parameters();
        openConnection(p.database)
            .execute(QStringLiteral("DELETE FROM ") + db::quoteId(p.headerTable) + QStringLiteral(" WHERE ") +
                         db::quoteId(p.keyColumn) + QStringLiteral(" = ?"),
                     {w.controller().currentKey()});
        prompter->queue(platform::Answer::No);
      }
      run(records::keys::Delete);
      if (elsewhere && (prompter->shown.empty() || prompter->shown.front().title != reloadTitle))
        problems << when + QStringLiteral(": no reload question");
      prompter->answers.clear();

      run(records::keys::Edit);
      if (w.mode() != records::RecordMode::Editing) {
        editedBoth = false;
        problems << when + QStringLiteral(", 修改: not editing");
        continue;
      }
      if (const QString place = typingPlace(w, namedEditBox(name, w)); !place.isEmpty())
        problems << when + QStringLiteral(", 修改: the typing goes into ") + place;
      if (const grid::FlexGrid* lines = linesReachedByF4(w)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
        QWidget* focus = QApplication::focusWidget();
        if (focus != lines && !lines->isAncestorOf(focus))
          problems << when + QStringLiteral(", 修改 + F4: the lines never get the keyboard");
      }
      run(records::keys::Cancel);

      run(records::keys::New);
      // A window whose New runs a dialog of its own (closed here) stays browsing.
      if (w.mode() != records::RecordMode::Browse) {
        if (const QString place = typingPlace(w, nullptr); !place.isEmpty())
          problems << when + QStringLiteral(", 新增: the typing goes into ") + place;
        run(records::keys::Cancel);
      }
    }
    if (editedBoth) edited << name;
    w.close();
  });
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // The windows of the report among them: the delivery note, the customer order and the purchase order.
  for (const char* name : {"frmDDvr", "frmDCusOrder", "frmDBuy"})
    EXPECT_TRUE(edited.contains(QLatin1String(name))) << name;
}

}  // namespace
}  // namespace ganu::shell
