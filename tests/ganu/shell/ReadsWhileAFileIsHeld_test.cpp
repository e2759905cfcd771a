// Every registered window that saves what it shows, each of its controls that reads (an option, a list, a tab, a
// grid's row change, and the window's own opening) pressed while another workstation holds the files past the busy
// wait, then the files let go and the window's save pressed: the save writes what the user typed, and nothing was
// typed, so every table of every file is as it was before. A read that failed changed neither what the window holds
// as read nor what it shows; a window whose opening read failed did not open.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <map>
#include <memory>

#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/records/RecordWindow.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/ganu/shell/TwoRecords.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RowTexts.h"
#include "tests/support/SeededData.h"

namespace ganu::shell {
namespace {

// Every table of every file but the usage log, each as the sorted texts of its rows.
using FileState = std::map<QString, QStringList>;

FileState everyTable(Session& s) {
  FileState state;
  for (const DatabaseFile& file : databaseFiles()) {
    if (!(s.*file.connection)) continue;
    db::Connection& c = *(s.*file.connection);
    for (const QString& table :
         ganu::test::rowTexts(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                                "'sqlite%' ORDER BY name"))) {
      if (table == QStringLiteral("ALRec")) continue;
      QStringList rows = ganu::test::rowTexts(c, QStringLiteral("SELECT * FROM \"") + table + QLatin1Char('"'));
      rows.sort();
      state[file.fileName + QLatin1Char('/') + table] = rows;
    }
  }
  return state;
}

QStringList tablesChanged(const FileState& before, const FileState& after) {
  QStringList changed;
  for (const auto& [table, rows] : before) {
    const auto now = after.find(table);
    if (now == after.end() || now->second != rows)
      changed << table + QStringLiteral(" (%1 rows, now %2)").arg(rows.size()).arg(now == after.end() ? 0 : now->second.size());
  }
  return changed;
}

// Every file of the company held by another workstation in its commit, each connection waiting 20 ms for it.
class EveryFileHeld {
 public:
  explicit EveryFileHeld(Session& s) {
    for (const DatabaseFile& file : databaseFiles())
      if (s.*file.connection) held_.push_back(std::make_unique<test::HeldFile>(file.connection, 20));
  }
  // Let go last first: each holder's process keeps a copy of the release pipes of those started before it.
  ~EveryFileHeld() {
    while (!held_.empty()) held_.pop_back();
  }
  EveryFileHeld(const EveryFileHeld&) = delete;
  EveryFileHeld& operator=(const EveryFileHeld&) = delete;
  bool held() const {
    for (const auto& h : held_)
      if (!h->held()) return false;
    return !held_.empty();
  }

 private:
  std::vector<std::unique_ptr<test::HeldFile>> held_;
};

QString captionOf(const QAbstractButton& b) {
  QString caption = b.text().isEmpty() ? b.toolTip() : b.text();
  caption.remove(QRegularExpression(QStringLiteral("\\(&?.\\)|&|\\s")));
  return caption;
}

// The window's save: 修改 and 存檔 of a record window, else its button that stores what the window shows (存檔, then
// 套用, which keeps the window open, then 確定).
bool pressSave(QWidget& w) {
  if (auto* record = qobject_cast<records::RecordWindow*>(&w)) {
    record->RunToolbarKey(records::keys::Edit);
    if (record->mode() != records::RecordMode::Editing) return false;
    record->RunToolbarKey(records::keys::Save);
    if (record->mode() != records::RecordMode::Browse) record->RunToolbarKey(records::keys::Cancel);
    return true;
  }
  static const std::vector<QStringList> kSaves = {
      {QStringLiteral("存檔"), QStringLiteral("儲存"), QStringLiteral("回存機台排程"), QStringLiteral("回存預定交期"),
       QStringLiteral("Cmd_Save")},
      {QStringLiteral("套用"), QStringLiteral("CmdKs")},
      {QStringLiteral("確定"), QStringLiteral("CmdOK"), QStringLiteral("Cmd_Ok")}};
  for (const QStringList& saves : kSaves)
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
      if (b->window() == &w && b->isVisible() && b->isEnabled() &&
          (saves.contains(captionOf(*b)) || (captionOf(*b).isEmpty() && saves.contains(b->objectName())))) {
        b->click();
        return true;
      }
  return false;
}

// A control that reads, found again in a fresh instance of its window by its kind and its place among its kind.
struct Control {
  QString name;
  std::function<bool(QWidget& w)> press;  // false when the instance has no such control to press
};

template <class W>
std::vector<W*> ownOf(QWidget& w) {
  std::vector<W*> found;
  for (W* c : w.findChildren<W*>())
    if (c->window() == &w && c->isVisible()) found.push_back(c);
  return found;
}

QString labelOf(const QObject& o, const char* kind, size_t i) {
  return QString::fromUtf8(kind) + QLatin1Char(' ') + (o.objectName().isEmpty() ? QString::number(i) : o.objectName());
}

std::vector<Control> readingControls(QWidget& w) {
  std::vector<Control> controls;
  const auto radios = ownOf<QRadioButton>(w);
  for (size_t i = 0; i < radios.size(); ++i)
    if (radios[i]->isEnabled() && !radios[i]->isChecked())
      controls.push_back({labelOf(*radios[i], "option", i) + QLatin1Char(' ') + radios[i]->text(), [i](QWidget& x) {
                            const auto r = ownOf<QRadioButton>(x);
                            if (i >= r.size() || !r[i]->isEnabled()) return false;
                            r[i]->click();
                            return true;
                          }});
  const auto combos = ownOf<QComboBox>(w);
  for (size_t i = 0; i < combos.size(); ++i)
    if (combos[i]->isEnabled() && combos[i]->count() > 1)
      controls.push_back({labelOf(*combos[i], "list", i), [i](QWidget& x) {
                            const auto c = ownOf<QComboBox>(x);
                            if (i >= c.size() || c[i]->count() < 2) return false;
                            const int to = c[i]->currentIndex() == 1 ? 0 : 1;
                            c[i]->setCurrentIndex(to);
                            Q_EMIT c[i]->activated(to);
                            Q_EMIT c[i]->textActivated(c[i]->itemText(to));
                            return true;
                          }});
  const auto lists = ownOf<QListView>(w);
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i]->isEnabled() && lists[i]->model() && lists[i]->model()->rowCount() > 1)
      controls.push_back({labelOf(*lists[i], "list", i), [i](QWidget& x) {
                            const auto l = ownOf<QListView>(x);
                            if (i >= l.size() || !l[i]->model() || l[i]->model()->rowCount() < 2) return false;
                            const QModelIndex to = l[i]->model()->index(l[i]->currentIndex().row() == 1 ? 0 : 1, 0);
                            l[i]->setCurrentIndex(to);
                            Q_EMIT l[i]->clicked(to);
                            return true;
                          }});
  const auto tabs = ownOf<QTabWidget>(w);
  for (size_t i = 0; i < tabs.size(); ++i)
    for (int t = 0; t < tabs[i]->count(); ++t)
      if (t != tabs[i]->currentIndex() && tabs[i]->isTabEnabled(t))
        controls.push_back({labelOf(*tabs[i], "tab", i) + QLatin1Char(' ') + tabs[i]->tabText(t), [i, t](QWidget& x) {
                              const auto tw = ownOf<QTabWidget>(x);
                              if (i >= tw.size() || t >= tw[i]->count()) return false;
                              tw[i]->setCurrentIndex(t);
                              return true;
                            }});
  const auto grids = ownOf<grid::FlexGrid>(w);
  for (size_t i = 0; i < grids.size(); ++i)
    if (grids[i]->Rows() - grids[i]->FixedRows() > 1)
      controls.push_back({labelOf(*grids[i], "grid row of", i), [i](QWidget& x) {
                            const auto g = ownOf<grid::FlexGrid>(x);
                            if (i >= g.size() || g[i]->Rows() - g[i]->FixedRows() < 2) return false;
                            const int first = g[i]->FixedRows();
                            const int to = g[i]->Row() == first + 1 ? first : first + 1;
                            g[i]->select(to, std::max(g[i]->Col(), g[i]->FixedCols()));
                            if (g[i]->onClick) g[i]->onClick();
                            return true;
                          }});
  return controls;
}

class ReadsWhileAFileIsHeldTest : public test::RecordTest {
 protected:
  ReadsWhileAFileIsHeldTest() {
    test::useDeliveredProductLabels(session);
    ganu::test::seedEveryList(session);
    // A chart of two classes, one group with accounts each.
    for (const auto& [letter, number, name] : {std::tuple{"A", "11", "流動資產"}, {"A", "12", "短期投資"}, {"B", "21", "流動負債"}})
      session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目中類 (大類編號, 中類編號, 中類名稱) VALUES (?, ?, ?)"),
                                 {QString::fromUtf8(letter), QString::fromUtf8(number), QString::fromUtf8(name)});
    for (const auto& [code, name] : {std::pair{"1101", "現金"}, {"1102", "銀行存款"}, {"1201", "短期投資"}, {"2101", "短期借款"}})
      session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱, 借貸別) VALUES (?, ?, '借')"),
                                 {QString::fromUtf8(code), QString::fromUtf8(name)});
  }

  // Copies of the company's files, to start the next window again from them after a step changed them.
  void backUpFiles() {
    backups_.clear();
    for (const DatabaseFile& file : databaseFiles())
      if (file.location != DbLocation::Workstation && session.*file.connection) {
        const QString path = (session.*file.connection)->path();
        QFile::remove(path + QStringLiteral(".sweep"));
        ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".sweep")));
        backups_ << path;
      }
  }
  void restoreFiles() {
    ResetConnections();
    for (const QString& path : backups_) {
      QFile::remove(path);
      ASSERT_TRUE(QFile::copy(path + QStringLiteral(".sweep"), path));
    }
    openDatabases();
  }
  QStringList backups_;

  // A fresh instance of the window, shown with its files free; null when it needs what only its caller hands it.
  static QWidget* instanceOf(const QString& name) {
    QWidget* w = nullptr;
    try {
      w = windowFactory(name)();
    } catch (const std::exception&) {
      return nullptr;
    }
    return w;
  }

  // Runs `step` with the files held, then lets them go and presses the window's save. For the window's opening
  // (`opening`) the window is made and shown while the files are held; one whose making fails does not open, as the
  // command that opens it reports. A problem is noted when a failure escaped a handler, or when a table differs
  // from before.
  void sweepStep(const QString& name, const QString& what, bool opening, const std::function<bool(QWidget&)>& step,
                 QStringList& problems, QStringList& readers, int& steps) {
    QPointer<QWidget> w = opening ? nullptr : instanceOf(name);
    if (!opening && !w) return;
    const QList<QWidget*> open = QApplication::topLevelWidgets();
    const QSet<QWidget*> before(open.begin(), open.end());
    bool escaped = false, restore = false;
    const auto guarded = [&](const QString& phase, const std::function<void()>& act) {
      try {
        const ganu::test::ClosingModals closing(w);
        act();
        QApplication::processEvents();
      } catch (const std::exception& e) {
        escaped = true;
        problems << name + QLatin1Char(' ') + what + QLatin1Char(' ') + phase + QStringLiteral(": ") + QString::fromUtf8(e.what());
      }
    };
    if (!opening) guarded(QStringLiteral("opening"), [&] { w->show(); });
    const FileState stored = everyTable(session);
    bool pressed = false;
    prompter->clear();
    {
      EveryFileHeld held(session);
      if (!held.held()) {
        problems << name + QLatin1Char(' ') + what + QStringLiteral(": the files could not be held");
        if (w) delete w.data();
        return;
      }
      if (opening) {
        try {
          w = windowFactory(name)();
        } catch (const std::exception&) {
          if (!readers.contains(name)) readers << name;  // it read, and did not open
          return;
        }
      }
      guarded(QStringLiteral("pressed"), [&] {
        if (w) pressed = step(*w);
      });
    }
    // Only a control that read the files meets their failure; one that read nothing (a choice the save takes) saves
    // what was chosen.
    bool failed = escaped;
    for (const auto& shown : prompter->shown)
      if (shown.title == QStringLiteral("資料庫使用中") || shown.title == QStringLiteral("錯誤") ||
          shown.text.contains(QStringLiteral("使用中")))
        failed = true;
    if (failed && !readers.contains(name)) readers << name;
    if (w && (pressed || escaped) && failed && w->isVisible()) {
      ++steps;
      guarded(QStringLiteral("saved"), [&] { pressSave(*w); });
      const QStringList changed = tablesChanged(stored, everyTable(session));
      if (!changed.isEmpty())
        problems << name + QLatin1Char(' ') + what + QStringLiteral(", then saved, changed ") + changed.join(QStringLiteral(", "));
      restore = !changed.isEmpty();
    }
    test::closeWindowsOpenedSince(before, w);
    if (w) delete w.data();
    QApplication::processEvents();
    if (restore) restoreFiles();
  }
};

TEST_F(ReadsWhileAFileIsHeldTest, AReadThatFailsLeavesWhatTheWindowSavesAsItWas) {
  const test::EveryWindowRegistered everyWindow;
  QStringList problems, reached, passedOver, readers;
  int steps = 0, serial = 0;
  // The window as it opens with its files free, saved with nothing typed: its reading controls, and whether the
  // save, pressed again in a new instance, leaves every file as the first left it. One whose save writes anew each
  // time (a conversion, a run) is no window that saves what it shows, and is passed over.
  const auto probe = [&](const QString& name, std::vector<Control>* controls) {
    QPointer<QWidget> w = instanceOf(name);
    if (!w) return false;
    bool saved = false;
    const QList<QWidget*> open = QApplication::topLevelWidgets();
    try {
      const ganu::test::ClosingModals closing(w);
      w->show();
      QApplication::processEvents();
      if (controls && w && w->isVisible()) *controls = readingControls(*w);
      if (w && w->isVisible()) saved = pressSave(*w);
      QApplication::processEvents();
    } catch (const std::exception&) {
      saved = false;
    }
    test::closeWindowsOpenedSince(QSet<QWidget*>(open.begin(), open.end()), w);
    if (w) delete w.data();
    QApplication::processEvents();
    return saved;
  };
  for (const QString& name : registeredWindowNames()) {
    if (name == QStringLiteral("frmMain") || name == QStringLiteral("frmLogIn")) continue;
    // A record window shows a record of its own to save.
    if (const std::unique_ptr<QWidget> w{instanceOf(name)}) {
      if (auto* record = qobject_cast<records::RecordWindow*>(w.get())) {
        record->ensureFormBuilt();
        test::storeTwoRecords(*record, QStringLiteral("R%1-").arg(++serial));
      }
    } else {
      continue;
    }
    std::vector<Control> controls;
    if (!probe(name, &controls)) continue;
    const FileState once = everyTable(session);
    if (!probe(name, nullptr) || !tablesChanged(once, everyTable(session)).isEmpty()) {
      passedOver << name;
      continue;
    }
    reached << name;
    backUpFiles();
    sweepStep(name, QStringLiteral("opened"), true,
              [](QWidget& w) {
                w.show();
                return true;
              },
              problems, readers, steps);
    for (const Control& c : controls) sweepStep(name, c.name, false, c.press, problems, readers, steps);
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
  // Every window that saves what it shows: the record windows, the settings dialogs of the documents, the
  // lists kept in tables (asset types, payroll brackets, calendars, exchange rates, targets, the bulletin), the
  // chart, and the pickers and import dialogs whose 確定 writes nothing when nothing is chosen.
  EXPECT_EQ(reached.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccCkKeySET frmAccFAss frmAccFAssSET frmAccFgClassSet "
            "frmAttHDaySet frmAttendance frmBackUpMdb frmBankTr frmComp frmCompSET frmCuCusSel frmCuFac "
            "frmCuFacSET frmCuFacSel frmCus frmCusFindSet frmCusMail frmCusSET frmDBRtn_SET frmDBad frmDBuy "
            "frmDBuy_SET frmDCmp frmDCmp_SET frmDCusOrder frmDCusOrder_SET frmDDRtnDv frmDDRtn_SET frmDDvrDelOd "
            "frmDDvrFromEI frmDDvrFromEw frmDDvrOd frmDDvr_SET frmDEntDvr frmDEntDvr_SET frmDEntIFromED "
            "frmDEntIFromWk frmDEntImpDelEd frmDEntImpToDvrAsk frmDEntImp_SET frmDEwk frmDEwkEFc frmDEwkSc "
            "frmDEwkScAsk frmDEwkToEIAsk frmDEwk_SET frmDExMk frmDExMk_SET frmDExOrder frmDExOrder_SET frmDExQu "
            "frmDExQu_SET frmDFmPrt frmDFmPrt_SET frmDGPrt frmDGPrt_SET frmDIMPFindSet frmDIMP_SET frmDIRtnIm "
            "frmDIRtn_SET frmDImpFromDc frmDInStock frmDInStock_SET frmDQuote frmDQuoteCD frmDQuote_SET "
            "frmDateNote frmDcDvr frmDvrDelEw frmExchangeRate frmFBEx frmFBill frmFBillPrSet frmFBkPR frmFCkPac "
            "frmFCkRac frmFPrSetPrt frmFPrSetPrt2 frmFPrSetPrt3 frmGetBMdb frmMailFile frmMarkg frmMks frmMksSET "
            "frmPRT frmPRTInSize frmPRTList frmPRTSET frmPRT_Add frmPRT_Add2 frmPRT_CostAm frmPark frmParkGm "
            "frmPassWord frmPrintSel frmPrintSelQ2 frmProItem frmPromulgate frmPrtFindSet frmPrtInMkAsk frmReg "
            "frmSET frmSET_DelMdb frmSaFList frmSaFWist frmSalary frmSalaryClass frmSalaryHset frmSalaryNew "
            "frmStkv frmStkvSET frmStuf frmStufGm")
      << steps << " steps; passed over: " << passedOver.join(QLatin1Char(' ')).toStdString();
  // Those whose opening, or one of whose controls, read a file held and met its failure.
  EXPECT_EQ(readers.join(QLatin1Char(' ')).toStdString(),
            "frmAcDayPm frmAcDayRm frmAcPyN frmAccCkKey frmAccFAss frmAccFAssSET frmAccFgClassSet frmAttHDaySet "
            "frmAttendance frmBankTr frmComp frmCuCusSel frmCuFac frmCuFacSel frmCus frmCusFindSet frmCusMail "
            "frmDBad frmDBuy frmDCmp frmDCusOrder frmDEntDvr frmDEwk frmDEwkSc frmDExMk frmDExMk_SET frmDExOrder "
            "frmDExOrder_SET frmDExQu frmDExQu_SET frmDFmPrt frmDGPrt frmDIMPFindSet frmDIRtnIm frmDInStock "
            "frmDQuote frmDateNote frmExchangeRate frmFBEx frmFBill frmFBkPR frmFCkPac frmFCkRac frmMarkg frmMks "
            "frmPRT frmPRTList frmPark frmParkGm frmPassWord frmProItem frmPromulgate frmPrtFindSet frmSET "
            "frmSaFList frmSaFWist frmSalary frmSalaryClass frmSalaryHset frmStkv frmStuf frmStufGm");
}

}  // namespace
}  // namespace ganu::shell
