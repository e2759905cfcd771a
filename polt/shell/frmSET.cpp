/*
 * Shows the stored settings and the state of the database, and writes the editable ones back. The
 * constructor builds and connects the controls and ends with load(), which fills them from the
 * settings and reads one option from the database. OK and apply both go through checkAndSave,
 * which checks the paths and then calls SaveSettings; that writes the settings file first and the
 * database option second. Compaction, upgrade and customer import act at once, without waiting for
 * a save.
 */
#include "polt/shell/frmSET.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Compaction.h"
#include "polt/core/Helpers.h"
#include "polt/core/KeyOptions.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/SchemaUpgrade.h"
#include "polt/core/Session.h"
#include "polt/shell/Named.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/ShellHooks.h"

namespace polt::shell {

namespace {

QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// The button knows nothing of the box it belongs to; box and direction are given where its click
// is connected to step().
QToolButton* arrow(QWidget* parent, const QString& name, Qt::ArrowType type) {
  auto* b = named(new QToolButton(parent), name);
  b->setArrowType(type);
  b->setAutoRaise(true);
  return b;
}

// load() reads these texts back by comparing with "1", so any other stored text shows as
// unchecked.
QString checkText(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

// Only the path is lowered, so the extension must be passed in lower case with its dot:
// "ORDERS.CSV" matches ".csv". A path shorter than the extension is compared whole and does not
// match, and neither does an empty one.
bool hasExtension(const QString& path, const QString& extension) {
  return path.right(extension.size()).toLower() == extension;
}

}  // namespace

frmSET::frmSET(QWidget* parent) : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmSET"));
  setWindowTitle(QStringLiteral("參數設定"));
  // Closing deletes the window, so it has to be created with new, and a pointer kept to it must
  // notice that it is gone, as the QPointer in frmMain does.
  setAttribute(Qt::WA_DeleteOnClose);

  FrameCsv = named(new QGroupBox(QStringLiteral("製令單及金額 CSV 來源檔"), this), QStringLiteral("FrameCsv"));
  // The order of creation is the Tab order: the three path boxes come first, then the three
  // buttons that choose their files.
  Text1 = named(new QLineEdit(FrameCsv), QStringLiteral("Text1"));
  Text8 = named(new QLineEdit(FrameCsv), QStringLiteral("Text8"));
  Text9 = named(new QLineEdit(FrameCsv), QStringLiteral("Text9"));
  cmdChoose = named(new QPushButton(QStringLiteral("…"), FrameCsv), QStringLiteral("cmdChoose"));
  Command6 = named(new QPushButton(QStringLiteral("…"), FrameCsv), QStringLiteral("Command6"));
  Command7 = named(new QPushButton(QStringLiteral("…"), FrameCsv), QStringLiteral("Command7"));
  Text3 = named(new QLineEdit(FrameCsv), QStringLiteral("Text3"));
  UpDown1Up = arrow(FrameCsv, QStringLiteral("UpDown1Up"), Qt::UpArrow);
  UpDown1Down = arrow(FrameCsv, QStringLiteral("UpDown1Down"), Qt::DownArrow);
  Text4 = named(new QLineEdit(FrameCsv), QStringLiteral("Text4"));
  Command8 = named(new QPushButton(QStringLiteral("匯入客戶簡稱"), FrameCsv), QStringLiteral("Command8"));
  {
    auto* g = new QGridLayout(FrameCsv);
    g->addWidget(caption(FrameCsv, QStringLiteral("製令單：")), 0, 0);
    // The path boxes span columns 1 to 4 and their buttons stand in column 5, which is why the row
    // for the import options below spans six columns.
    g->addWidget(Text1, 0, 1, 1, 4);
    g->addWidget(cmdChoose, 0, 5);
    g->addWidget(caption(FrameCsv, QStringLiteral("金    額：")), 1, 0);
    g->addWidget(Text8, 1, 1, 1, 4);
    g->addWidget(Command6, 1, 5);
    g->addWidget(caption(FrameCsv, QStringLiteral("客戶名：")), 2, 0);
    g->addWidget(Text9, 2, 1, 1, 4);
    g->addWidget(Command7, 2, 5);
    auto* skip = new QHBoxLayout;
    skip->addWidget(caption(FrameCsv, QStringLiteral("匯入時略過檔案前面")));
    skip->addWidget(Text3);
    skip->addWidget(UpDown1Up);
    skip->addWidget(UpDown1Down);
    skip->addWidget(caption(FrameCsv, QStringLiteral("行")));
    skip->addSpacing(12);
    skip->addWidget(caption(FrameCsv, QStringLiteral("忽略字串")));
    skip->addWidget(Text4);
    skip->addStretch();
    skip->addWidget(Command8);
    g->addLayout(skip, 3, 0, 1, 6);
  }
  Text3->setMaximumWidth(60);
  Text4->setMaximumWidth(60);

  FrameDb = named(new QGroupBox(QStringLiteral("生管資料庫位置"), this), QStringLiteral("FrameDb"));
  Text2 = named(new QLineEdit(FrameDb), QStringLiteral("Text2"));
  Command4 = named(new QPushButton(QStringLiteral("…"), FrameDb), QStringLiteral("Command4"));
  {
    auto* h = new QHBoxLayout(FrameDb);
    h->addWidget(Text2);
    h->addWidget(Command4);
  }

  FrameMaint = named(new QGroupBox(QStringLiteral("資料庫維護"), this), QStringLiteral("FrameMaint"));
  Text5 = named(new QLineEdit(FrameMaint), QStringLiteral("Text5"));
  Text6 = named(new QLineEdit(FrameMaint), QStringLiteral("Text6"));
  Check1 = named(new QCheckBox(QStringLiteral("正常維護完畢"), FrameMaint), QStringLiteral("Check1"));
  Check3 = named(new QCheckBox(QStringLiteral("每使用"), FrameMaint), QStringLiteral("Check3"));
  Text7 = named(new QLineEdit(FrameMaint), QStringLiteral("Text7"));
  UpDown2Up = arrow(FrameMaint, QStringLiteral("UpDown2Up"), Qt::UpArrow);
  UpDown2Down = arrow(FrameMaint, QStringLiteral("UpDown2Down"), Qt::DownArrow);
  Command5 = named(new QPushButton(QStringLiteral("重整壓縮資料庫"), FrameMaint), QStringLiteral("Command5"));
  // Text5, Text6 and Check1 only report on past compactions, and SaveSettings does not write them.
  // Text7 is saved, but it is changed through its arrows, because step() can set the text of a
  // read-only box.
  Text5->setReadOnly(true);
  Text6->setReadOnly(true);
  Text7->setReadOnly(true);
  Check1->setEnabled(false);
  Text5->setMaximumWidth(60);
  Text7->setMaximumWidth(60);
  {
    auto* g = new QGridLayout(FrameMaint);
    g->addWidget(caption(FrameMaint, QStringLiteral("已使用,尚未重整次數：")), 0, 0);
    g->addWidget(Text5, 0, 1);
    g->addWidget(caption(FrameMaint, QStringLiteral("最後維護日：")), 1, 0);
    g->addWidget(Text6, 1, 1, 1, 3);
    g->addWidget(Check1, 1, 4);
    auto* automatic = new QHBoxLayout;
    automatic->addWidget(Check3);
    automatic->addWidget(Text7);
    automatic->addWidget(UpDown2Up);
    automatic->addWidget(UpDown2Down);
    automatic->addWidget(caption(FrameMaint, QStringLiteral("次，自動進行重整")));
    automatic->addStretch();
    automatic->addWidget(Command5);
    g->addLayout(automatic, 2, 0, 1, 5);
  }

  FrameOther = named(new QGroupBox(QStringLiteral("其他設定"), this), QStringLiteral("FrameOther"));
  Check4 = named(new QCheckBox(QStringLiteral("允許現場工作選取多暫停排程"), FrameOther), QStringLiteral("Check4"));
  // The two radio buttons exclude each other because they share FrameOther as parent. Another
  // radio button placed in that frame would join the same choice unless it got a button group of
  // its own.
  Option1_0 = named(new QRadioButton(QStringLiteral("在上方"), FrameOther), QStringLiteral("Option1_0"));
  Option1_1 = named(new QRadioButton(QStringLiteral("在下方"), FrameOther), QStringLiteral("Option1_1"));
  Check5 = named(new QCheckBox(QStringLiteral("進入生管製令編輯先刪除已出貨資料"), FrameOther), QStringLiteral("Check5"));
  {
    auto* v = new QVBoxLayout(FrameOther);
    v->addWidget(Check4);
    auto* bar = new QHBoxLayout;
    bar->addWidget(caption(FrameOther, QStringLiteral("現場作業訊息列：")));
    bar->addWidget(Option1_0);
    bar->addWidget(Option1_1);
    bar->addStretch();
    v->addLayout(bar);
    v->addWidget(Check5);
  }

  Command9 = named(new QPushButton(QStringLiteral("辭庫編輯"), this), QStringLiteral("Command9"));
  Command10 = named(new QPushButton(QStringLiteral("修正版本4.51 -> 4.6 的資料庫"), this), QStringLiteral("Command10"));
  cmdClosingCode = named(new QPushButton(QStringLiteral("主管結案密碼"), this), QStringLiteral("cmdClosingCode"));
  Command1 = named(new QPushButton(QStringLiteral("確  定 (&Y)"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("取 消 (&C)"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("套 用 (&K)"), this), QStringLiteral("Command3"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Command9);
  bottom->addWidget(Command10);
  bottom->addWidget(cmdClosingCode);
  bottom->addStretch();
  bottom->addWidget(Command1);
  bottom->addWidget(Command2);
  bottom->addWidget(Command3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FrameCsv);
  layout->addWidget(FrameDb);
  layout->addWidget(FrameMaint);
  layout->addWidget(FrameOther);
  layout->addLayout(bottom);
  // The window takes the size its contents ask for and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The phrase library belongs to a window of its own, registered by its folder. Commands that change the
  // database need the database the program found and verified.
  const bool ready = session().databaseReady;
  // ready is read once, while the window is being built, so these buttons do not follow a later
  // change of databaseReady until the window is opened anew.
  Command8->setEnabled(ready);
  Command9->setEnabled(ready && hasOpener(QStringLiteral("frmSET.Command9")));
  Command5->setEnabled(ready);
  Command10->setEnabled(ready);
  // This button depends on its opener alone, unlike Command9, which needs the database as well.
  cmdClosingCode->setEnabled(hasOpener(QStringLiteral("frmSET.ClosingCode")));

  // The filter sees a key before the box does, which lets eventFilter drop it.
  Text3->installEventFilter(this);
  Text7->installEventFilter(this);
  const QString csvFilter = QStringLiteral("CSV檔案(*.csv)");
  // csvFilter is a local of this constructor, so the lambdas copy it; a reference would no longer
  // be valid when the button is clicked. All three CSV choosers start in the folder of the file
  // stored under kExcelFile.
  connect(cmdChoose, &QPushButton::clicked, this,
          [=, this] { pick(Text1, QStringLiteral("開啟CSV製令單來源檔"), csvFilter, key::kExcelFile); });
  connect(Command6, &QPushButton::clicked, this,
          [=, this] { pick(Text8, QStringLiteral("開啟CSV金額來源檔"), csvFilter, key::kExcelFile); });
  connect(Command7, &QPushButton::clicked, this,
          [=, this] { pick(Text9, QStringLiteral("開啟CSV客戶簡稱來源檔"), csvFilter, key::kExcelFile); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    pick(Text2, QStringLiteral("開啟設定生管資料庫"), QStringLiteral("生管資料庫(*.db)"), key::kPoltMDB);
  });
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { step(Text3, 1); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { step(Text3, -1); });
  connect(UpDown2Up, &QToolButton::clicked, this, [this] { step(Text7, 1); });
  connect(UpDown2Down, &QToolButton::clicked, this, [this] { step(Text7, -1); });
  connect(Check3, &QCheckBox::toggled, this, &frmSET::autoCompactionChosen);
  connect(Command5, &QPushButton::clicked, this, [] { CompactDatabase(); });
  connect(Command10, &QPushButton::clicked, this, [] { UpgradeDatabase(); });
  // The file, skip count and markers the window shows, saved or not: what the user sees is what is imported.
  connect(Command8, &QPushButton::clicked, this,
          [this] { ImportCustomers(Text9->text(), Text3->text(), Text4->text()); });
  connect(Command9, &QPushButton::clicked, this, [] { openRegistered(QStringLiteral("frmSET.Command9")); });
  connect(cmdClosingCode, &QPushButton::clicked, this, [] { openRegistered(QStringLiteral("frmSET.ClosingCode")); });
  // OK closes the window only after checkAndSave has returned true, so a refused path leaves
  // everything typed in place. Apply runs the same save and keeps the window open in either case.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (checkAndSave()) close();
  });
  connect(Command2, &QPushButton::clicked, this, &frmSET::close);
  connect(Command3, &QPushButton::clicked, this, &frmSET::checkAndSave);
  // Comes last because load() needs every control in place. It also makes the opening read, whose
  // failure showOnce asks about after construction and before showing the window.
  load();
}

void frmSET::load() {
  platform::showValue(Text1, poltSetting(key::kExcelFile));
  platform::showValue(Text8, poltSetting(key::kAmountFile));
  platform::showValue(Text9, poltSetting(key::kCusNaFile));
  platform::showValue(Text3, poltSetting(key::kExcelInS));
  platform::showValue(Text4, poltSetting(key::kExcelInK));
  platform::showValue(Text2, poltSetting(key::kPoltMDB));
  platform::showValue(Text5, poltSetting(key::kCompactCount));
  platform::showValue(Text6, poltSetting(key::kCompactDate));
  Check1->setChecked(poltSetting(key::kCompactOk) == QLatin1String("1"));
  Check3->setChecked(poltSetting(key::kCompactAuto) == QLatin1String("1"));
  platform::showValue(Text7, poltSetting(key::kCompactLimit));
  (settingNumber(poltSetting(key::kWksmrg)) != 0 ? Option1_1 : Option1_0)->setChecked(true);
  Check5->setChecked(poltSetting(key::kDelDvrData) == QLatin1String("1"));
  // toggled is sent only when the state changes. Check3 starts unchecked, so a stored "0" sends no
  // signal, and without this call Text7 and its arrows would stay enabled.
  autoCompactionChosen();
  // Without a usable database Check4 stays unchecked and unread. SaveSettings makes the same test
  // before it writes the option.
  if (!session().databaseReady) return;
  // The stored option is the window's opening read. A file held or damaged is said once, and the window does not
  // open (its OK would store the box it could not fill); any other failure (a file gone, a KeyPro without its row)
  // is said as "number description", and the window opens with the values read so far.
  platform::openingRead(*this, [this] { Check4->setChecked(readMultiPause(*openDatabase())); },
                    [](const std::exception& e) { platform::showError(e, QStringLiteral(" "), QString()); });
}

void frmSET::autoCompactionChosen() {
  Text7->setEnabled(Check3->isChecked());
  UpDown2Up->setEnabled(Check3->isChecked());
  UpDown2Down->setEnabled(Check3->isChecked());
}

// Fills the box only; nothing is stored until the user saves. The dialog starts from the setting
// under startKey, not from the text now in the box, so a path chosen but not yet saved does not
// move the starting folder.
void frmSET::pick(QLineEdit* box, const QString& title, const QString& filter, const QString& startKey) {
  // The folder of the stored file; the home folder while none is stored.
  const QString stored = platform::GetSetting(key::kSection, startKey, QString());
  // A stored "D:/data/orders.csv" starts the dialog in "D:/data".
  const QString start = stored.isEmpty() ? QDir::homePath() : QFileInfo(stored).absolutePath();
  const QString chosen = shellHooks().chooseFile(title, filter, start);
  // Cancelling gives an empty text, and the box then keeps its path.
  if (!chosen.isEmpty()) box->setText(chosen);
}

void frmSET::step(QLineEdit* box, int by) {
  const int value = settingNumber(box->text());
  // Steps down stop at 0: from 1 a step of -1 gives 0, and the next one changes nothing. Steps up
  // have no limit here.
  if (by < 0 && value <= 0) return;
  box->setText(QString::number(value + by));
}

// Returning true swallows the key and returning false lets the box handle it. Only key presses in
// the two number boxes are looked at; all else goes to the base class.
bool frmSET::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Text3 || watched == Text7) && event->type() == QEvent::KeyPress) {
    // The cast holds because the event's type has just been found to be KeyPress.
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Arrow keys and the like bring no text. Backspace, Enter and Delete can bring a control
    // character as their text, so they are named here; otherwise they would be tested as if they
    // were typed characters.
    if (typed.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return ||
        key->key() == Qt::Key_Enter || key->key() == Qt::Key_Delete)
      return false;
    const int code = typed.at(0).unicode();
    if (code >= 256) return true;  // outside the single-byte range: dropped without a word
    // A result of 0 lets the key through. Any other result refuses it, with a message worded for
    // the box it was typed in.
    if (NotDigitKey(code) == 0) return false;
    platform::prompter().message(
        watched == Text3 ? QStringLiteral("行數只允許輸入數字!") : QStringLiteral("使用次數只允許輸入數字!"),
        QStringLiteral("只允許輸入數字"), platform::Icon::Critical, platform::Buttons::Ok);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The first check that fails gives one message and ends the save before anything is written. Text1
// is judged by its ending alone, so the file need not exist, but an empty box is refused. Text8
// and Text9 are stored as they stand.
bool frmSET::checkAndSave() {
  if (!hasExtension(Text1->text(), QStringLiteral(".csv"))) {
    platform::inform(Text1->text() + QStringLiteral("副檔名錯誤,應為csv!"), QStringLiteral("副檔名錯誤"));
    return false;
  }
  // isFile() is false for a folder as well as for a path that does not exist. This test comes
  // before the one on the ending, so a missing file is reported as missing whatever its extension.
  if (!QFileInfo(Text2->text()).isFile()) {
    platform::inform(QStringLiteral("生管資料庫不存在,請重新輸入!"), QStringLiteral("檔案不存在"));
    Text2->setFocus();
    return false;
  }
  if (!hasExtension(Text2->text(), QStringLiteral(".db"))) {
    platform::inform(Text2->text() + QStringLiteral("副檔名錯誤,應為db!"), QString());
    return false;
  }
  return SaveSettings();
}

bool frmSET::SaveSettings() {
  platform::SettingsSave held;
  savePoltSetting(held, key::kExcelFile, Text1->text());
  savePoltSetting(held, key::kAmountFile, Text8->text());
  savePoltSetting(held, key::kCusNaFile, Text9->text());
  savePoltSetting(held, key::kPoltMDB, Text2->text());
  savePoltSetting(held, key::kCompactLimit, Text7->text());
  savePoltSetting(held, key::kExcelInS, Text3->text());
  savePoltSetting(held, key::kExcelInK, Text4->text());
  savePoltSetting(held, key::kCompactAuto, checkText(Check3));
  savePoltSetting(held, key::kDelDvrData, checkText(Check5));
  // "0" stands for the first option and "1" for the second; load() reads the number back and picks
  // the second for anything but 0.
  savePoltSetting(held, key::kWksmrg, Option1_0->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  // All the values above go through the one held save, and this call decides whether it succeeded.
  // On false the database option is not touched, and OK leaves the window open.
  if (!held.writeFile()) return false;
  // Without a usable database the settings alone make a complete save, which is what allows a
  // wrong database path to be corrected from this window.
  if (!session().databaseReady) return true;
  try {
    auto connection = openDatabase();
    // Check4 is the one control here whose value is kept in the database and not in the settings.
    writeMultiPause(*connection, Check4->isChecked());
  } catch (const std::exception& e) {
    // The settings file is already written at this point, so a failure in the database is shown
    // but the save still returns true, and OK closes the window.
    platform::showError(e, QStringLiteral(" "), QString());
  }
  return true;
}

}  // namespace polt::shell
