#include "ganu/shell/frmLogIn.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/shell/Artwork.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/shell/LoginLogic.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/PasswordBox.h"
#include "ganu/shell/ShellHooks.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::shell {

namespace {
std::function<void()>& startMain() {
  static std::function<void()> start;
  return start;
}
}  // namespace

void frmLogIn::setStartMain(std::function<void()> start) { startMain() = std::move(start); }


namespace {

QPointer<frmLogIn> g_current;

const QString kCaption = QStringLiteral("系統登入 - 資料庫位置");

using platform::inform;

void setBusy(bool on) { session().services.setBusyCursor(on); }

QLabel* fieldLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

}  // namespace

frmLogIn::frmLogIn() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("frmLogIn"));
  setWindowTitle(QStringLiteral("系統登入"));
  setAttribute(Qt::WA_DeleteOnClose);
  const double dpi = logicalDpiX();
  const QSize picture(platform::twipsToPixels(1200, dpi), platform::twipsToPixels(1200, dpi));

  Image1_0 = new QLabel(this);
  Image1_0->setObjectName(QStringLiteral("Image1_0"));
  Image1_0->setPixmap(loginPicture(0, picture));
  Image1_1 = new QLabel(this);
  Image1_1->setObjectName(QStringLiteral("Image1_1"));
  // The hand-over picture is drawn when the hand-over shows it, not on the way to the window's first paint.
  Image1_1->setFixedSize(picture);
  Image1_1->hide();

  Cmb = new QComboBox(this);
  Cmb->setObjectName(QStringLiteral("Cmb"));
  Cmb->setMinimumWidth(platform::twipsToPixels(3000, dpi));
  Txt0 = new QLineEdit(this);
  Txt0->setObjectName(QStringLiteral("Txt0"));
  TxtName = new QLineEdit(this);
  TxtName->setObjectName(QStringLiteral("TxtName"));
  Txt1 = new QLineEdit(this);
  Txt1->setObjectName(QStringLiteral("Txt1"));
  makePasswordBox(Txt1);
  TxtConfirm = new QLineEdit(this);
  TxtConfirm->setObjectName(QStringLiteral("TxtConfirm"));
  makePasswordBox(TxtConfirm);
  for (QLineEdit* box : {Txt0, Txt1, TxtName, TxtConfirm}) box->installEventFilter(this);

  LabNotice = new QLabel(this);
  LabNotice->setObjectName(QStringLiteral("LabNotice"));
  LabNotice->setWordWrap(true);
  LabNotice->setStyleSheet(QStringLiteral("color: #8a2a1a;"));
  LabNotice->hide();

  Command1 = new QPushButton(QStringLiteral("還原資料庫路徑"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  const QSize icon(platform::twipsToPixels(300, dpi), platform::twipsToPixels(300, dpi));
  CmdOK = new QPushButton(QIcon(loginButtonPicture(true, icon * 2)), QStringLiteral("確定"), this);
  CmdOK->setObjectName(QStringLiteral("CmdOK"));
  CmdOK->setIconSize(icon);
  CmdCan = new QPushButton(QIcon(loginButtonPicture(false, icon * 2)), QStringLiteral("取消"), this);
  CmdCan->setObjectName(QStringLiteral("CmdCan"));
  CmdCan->setIconSize(icon);

  auto* grid = new QGridLayout;
  grid->addWidget(Image1_0, 0, 0, 5, 1, Qt::AlignTop);
  grid->addWidget(Image1_1, 0, 0, 5, 1, Qt::AlignTop);
  grid->addWidget(fieldLabel(QStringLiteral("登入公司："), this), 0, 1);
  grid->addWidget(Cmb, 0, 2);
  grid->addWidget(fieldLabel(QStringLiteral("使用者編號："), this), 1, 1);
  grid->addWidget(Txt0, 1, 2);
  labName_ = fieldLabel(QStringLiteral("使用者名稱："), this);
  grid->addWidget(labName_, 2, 1);
  grid->addWidget(TxtName, 2, 2);
  grid->addWidget(fieldLabel(QStringLiteral("使用者密碼："), this), 3, 1);
  grid->addWidget(Txt1, 3, 2);
  labConfirm_ = fieldLabel(QStringLiteral("確認密碼："), this);
  grid->addWidget(labConfirm_, 4, 1);
  grid->addWidget(TxtConfirm, 4, 2);
  grid->addWidget(LabNotice, 5, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(CmdOK);
  buttons->addWidget(CmdCan);
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addLayout(buttons);
  outer->setSizeConstraint(QLayout::SetFixedSize);

  // The hand-over frame lies over the boxes once the login has succeeded.
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  Frame1->setAutoFillBackground(true);
  Label4 = new QLabel(QStringLiteral("Orlune執行中，請稍後") + QChar(0x2027), Frame1);
  Label4->setObjectName(QStringLiteral("Label4"));
  QFont bold = Label4->font();
  bold.setPointSizeF(14.25);
  bold.setBold(true);
  Label4->setFont(bold);
  Label4->setAlignment(Qt::AlignCenter);
  auto* frameLayout = new QVBoxLayout(Frame1);
  frameLayout->addWidget(Label4);
  Frame1->hide();

  setFirstAdministratorMode(false);
  setTabOrder(Txt1, TxtConfirm);
  setTabOrder(TxtConfirm, CmdOK);
  setTabOrder(CmdOK, CmdCan);
  setTabOrder(CmdCan, Cmb);
  setTabOrder(Cmb, Txt0);
  setTabOrder(Txt0, TxtName);
  setTabOrder(TxtName, Command1);

  connect(CmdOK, &QPushButton::clicked, this, &frmLogIn::queueOk);
  connect(CmdCan, &QPushButton::clicked, this, &frmLogIn::CmdCan_Click);
  connect(Command1, &QPushButton::clicked, this, &frmLogIn::Command1_Click);
  connect(Txt0, &QLineEdit::returnPressed, this, [this] { (firstAdministrator_ ? TxtName : Txt1)->setFocus(); });
  connect(TxtName, &QLineEdit::returnPressed, this, [this] { Txt1->setFocus(); });
  connect(Txt1, &QLineEdit::returnPressed, this, [this] {
    if (firstAdministrator_) {
      TxtConfirm->setFocus();
    } else {
      queueOk();
    }
  });
  connect(TxtConfirm, &QLineEdit::returnPressed, this, &frmLogIn::queueOk);
}

frmLogIn* frmLogIn::open(int startLg, QWidget* owner) {
  if (g_current) {
    // A second login window is never opened; the one there comes to the front.
    g_current->raise();
    g_current->activateWindow();
    return g_current;
  }
  loginState().StartLg = startLg;
  auto* window = new frmLogIn;
  if (owner) {
    // A re-login is shown non-modally in front of the window that asked for it: owned by it, so that it stays
    // above it, while that window stays usable behind it.
    window->setParent(owner, window->windowFlags());
  }
  g_current = window;
  if (!window->load()) {
    window->ending_ = true;
    window->close();
    return nullptr;
  }
  if (window->isMinimized()) window->showNormal();
  // Centred by its frame on its screen at the size its mode needs, whatever the window manager would choose.
  window->adjustSize();
  platform::CenterForm(window);
  window->show();
  window->raise();
  window->activateWindow();
  // The password box, first in the tab order, takes the remembered user's password; the first administrator's
  // entries begin with his id.
  (window->firstAdministrator_ ? window->Txt0 : window->Txt1)->setFocus();
  return window;
}

frmLogIn* frmLogIn::current() { return g_current; }

bool frmLogIn::load() {
  Session& s = session();
  LoginState& state = loginState();
  try {
    s.gComputerName = cutComputerName(s.services.workstationName);
    if (!state.firstLoadDone) {
      const QSize screen = shellHooks().screenSize();
      s.gScreenW = screen.width();
      s.gScreenH = screen.height();
      state.firstLoadDone = true;
      if (text::readNumber(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("AutoScreen"),
                                                QStringLiteral("0"))) == 1 &&
          s.gScreenW != 800) {
        shellHooks().setDisplayResolution(800, 600);
        state.displaySwitched = true;
      }
    }
    s.gDpiFactor = dpiFactorOf(shellHooks().logicalDpi());
    Image1_1->hide();
    Image1_0->show();
    state.dataFolder = loginDataFolder();
    s.gDbPwd = shellHooks().databasePassword();
    setCaptionFolder(state.dataFolder);
    if (!checkDatabase()) return false;
    loadCompanyList();
    Txt0->setText(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn2"), QString()));
    Txt1->clear();
    // The remembered selection is a position in the list; one past its end selects nothing.
    const int index = int(text::readNumber(
        platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1"), QStringLiteral("0"))));
    Cmb->setCurrentIndex(index >= 0 && index < Cmb->count() ? index : -1);
    const bool empty = Cmb->count() == 0;
    Command1->setVisible(empty);
    // Without a company there is no one to administer yet; OK then reports that no company is chosen.
    setFirstAdministratorMode(!empty && !hasUsers(state.dataFolder));
    state.failureCount = 0;
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("錯誤"));
  }
  return true;
}

bool frmLogIn::checkDatabase() {
  LoginState& state = loginState();
  std::optional<MissingCompanyDatabase> missing;
  try {
    missing = checkCompanyDatabase(state.dataFolder);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("檔案錯誤"));
    return true;
  }
  if (!missing) return true;
  const platform::Answer answer = platform::prompter().message(
      missing->messageText(), QStringLiteral("資料庫遺失"), platform::Icon::Information, platform::Buttons::YesNo);
  if (answer != platform::Answer::Yes) {
    endProgram();
    return false;
  }
  const QString folder = defaultDataFolder();
  // This session goes on with the default folder even when the settings file cannot remember it (told).
  platform::saveSettingsTold([&] { platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), folder); });
  state.dataFolder = withTrailingSlash(folder);
  setCaptionFolder(state.dataFolder);
  // The default folder is made from the delivered databases when it lacks them, so that it can be used.
  try {
    if (!QFileInfo(companyDatabasePath(state.dataFolder)).isFile()) {
      const Session& s = session();
      prepareDataFolder(s.services.programFolder, folder, s.services.userFolder, s.gDbPwd, shellHooks().hashCost);
    }
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QStringLiteral("檔案錯誤"));
  }
  return true;
}

void frmLogIn::loadCompanyList() {
  Cmb->clear();
  std::vector<QString> entries;
  try {
    readCompanyList(loginState().dataFolder, entries);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(","), QString());
  }
  for (const QString& entry : entries) Cmb->addItem(entry);
}

void frmLogIn::setFirstAdministratorMode(bool on) {
  firstAdministrator_ = on;
  labName_->setVisible(on);
  TxtName->setVisible(on);
  labConfirm_->setVisible(on);
  TxtConfirm->setVisible(on);
  if (on) {
    LabNotice->setText(QStringLiteral("系統尚無任何使用者，請建立第一位系統管理者：輸入使用者編號、名稱及密碼（密碼須輸入兩次）。"));
    LabNotice->show();
  } else {
    LabNotice->hide();
  }
}

void frmLogIn::setCaptionFolder(const QString& folder) { setWindowTitle(kCaption + folder); }

void frmLogIn::setProgressText(const QString& text) {
  Label4->setText(text);
  Label4->repaint();
}

void frmLogIn::closeByProgram() {
  closingByProgram_ = true;
  close();
}

void frmLogIn::endProgram() {
  ending_ = true;
  const Session& s = session();
  if (loginState().displaySwitched) shellHooks().setDisplayResolution(s.gScreenW, s.gScreenH);
  shellHooks().endProgram();
}

void frmLogIn::queueOk() {
  if (okQueued_) return;  // a second Enter before the first has run logs in once
  okQueued_ = true;
  // The login may hand over to the main window, whose start-up closes (and so destroys) this window. It runs
  // from the event loop, after the key or click that asked for it has been handled, never inside a handler of
  // one of this window's own controls. The call belongs to the application, not to this window, for the same
  // reason.
  QPointer<frmLogIn> self(this);
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [self] {
        if (!self) return;
        self->okQueued_ = false;
        self->CmdOK_Click();
      },
      Qt::QueuedConnection);
}

QLineEdit* frmLogIn::firstAdministratorFieldToFix() const {
  if (Txt0->text().trimmed().isEmpty()) return Txt0;
  if (TxtName->text().trimmed().isEmpty()) return TxtName;
  if (Txt1->text().isEmpty() || Txt1->text() != TxtConfirm->text()) return Txt1;
  return nullptr;
}

bool frmLogIn::userChecked() {
  LoginState& state = loginState();
  if (!checkUser(state.dataFolder, Txt0->text(), Txt1->text())) {
    ++state.failureCount;
    const QString count = QString::number(state.failureCount);
    if (state.failureCount < 3) {
      inform(QStringLiteral("您所輸入的使用者名稱或密碼錯誤!") + QLatin1Char('\n') + QStringLiteral("(錯誤 ") + count +
                 QStringLiteral(" 次)"),
             QStringLiteral("登入錯誤"));
      Txt1->setFocus();
      Txt1->selectAll();
      return false;
    }
    inform(QStringLiteral("您所輸入的使用者名稱或密碼錯誤！") + QLatin1Char('\n') + QStringLiteral("(錯誤 ") + count +
               QStringLiteral(" 次，系統自動關閉！)") + QStringLiteral("\n\n") + shellHooks().supportContactText(),
           QStringLiteral("登入錯誤"));
    endProgram();
    close();
    return false;
  }
  return true;
}

bool frmLogIn::companyAllowed(const QString& entry, const QString& code) {
  switch (applyCompanyRule(session().gLoginRule, code)) {
    case CompanyRule::NoCompanyAllowed:
      inform(QStringLiteral("本使用者無登入公司權限！"), QStringLiteral("無權限"));
      return false;
    case CompanyRule::NotListed:
      inform(QStringLiteral("無登入") + entry + QStringLiteral("的權限！"), QStringLiteral("權限不足"));
      return false;
    case CompanyRule::Allowed: break;
  }
  return true;
}

void frmLogIn::CmdOK_Click() {
  Session& s = session();
  LoginState& state = loginState();
  if (firstAdministrator_) {
    try {
      if (!createFirstAdministrator(state.dataFolder, Txt0->text(), TxtName->text(), Txt1->text(),
                                    TxtConfirm->text(), shellHooks().hashCost)) {
        // The refusal has said what is wrong; the focus goes to the box to put right.
        if (QLineEdit* box = firstAdministratorFieldToFix()) {
          box->setFocus();
          box->selectAll();
        }
        return;
      }
    } catch (const std::exception& e) {
      platform::showError(e, QStringLiteral(","), QString());
      return;
    }
    TxtName->clear();
    TxtConfirm->clear();
    setFirstAdministratorMode(false);
  }

  if (!userChecked()) return;

  try {
    if (Cmb->currentIndex() < 0) throw db::Error(5, QStringLiteral("未選擇登入公司。"));
    const QString entry = Cmb->currentText();
    const QString code = companyCodeOfEntry(entry);
    if (!companyAllowed(entry, code)) return;

    releaseCompanyDatabase();
    ResetConnections();
    if (!OpenCompanyDatabases(code)) {
      ResetConnections();
      if (platform::prompter().message(QStringLiteral("資料庫無法正常啟動，請問是否將路徑還原為預設值？"),
                                       QStringLiteral("資料庫錯誤"), platform::Icon::Information,
                                       platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
      const QString folder = defaultDataFolder();
      platform::saveSettingsTold([&] { platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), folder); });
      setWindowTitle(kCaption + folder);
      // The user items came from the first folder's users; every later rights check compares them with the
      // restored folder's rows, so the user is checked there as at any login.
      state.dataFolder = withTrailingSlash(folder);
      const bool allowed = userChecked() && companyAllowed(entry, code);
      releaseCompanyDatabase();
      if (!allowed || !OpenCompanyDatabases(code)) {
        ResetConnections();
        return;
      }
    }

    setBusy(true);
    if (!loadCompanyRecord(code)) {
      // The list and the opened databases come from different folders: no company of this code to work in.
      ResetConnections();
      setBusy(false);
      inform(QStringLiteral("找不到公司資料：") + entry, QStringLiteral("資料庫錯誤"));
      return;
    }
    s.services.processEvents();
    setBusy(true);

    if (state.StartLg != 0) {
      state.StartLg = 0;
      closeByProgram();
      Q_EMIT reLoggedIn();
      setBusy(false);
      return;
    }

    if (Image1_1->pixmap().isNull()) Image1_1->setPixmap(loginPicture(1, Image1_1->size()));
    Image1_1->show();
    Image1_0->hide();
    const double dpi = logicalDpiX();
    Frame1->setGeometry(platform::twipsToPixels(960, dpi), platform::twipsToPixels(100, dpi), width() - platform::twipsToPixels(1080, dpi),
                        height() - platform::twipsToPixels(200, dpi));
    Frame1->show();
    Frame1->raise();
    s.services.processEvents();
    // The main window's start-up closes this window: nothing below may use it.
    if (startMain()) startMain()();
    setBusy(false);
  } catch (const std::exception& e) {
    ResetConnections();
    setBusy(false);
    platform::showError(e, QStringLiteral(","), QString());
  }
}

void frmLogIn::CmdCan_Click() {
  endProgram();
  close();
}

void frmLogIn::Command1_Click() {
  if (!platform::saveSettingsTold(
          [] { platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), defaultDataFolder()); }))
    return;
  inform(QStringLiteral("請重新啟動系統！"), QStringLiteral("自動關閉"));
  endProgram();
  close();
}

void frmLogIn::closeEvent(QCloseEvent* event) {
  if (g_current == this) g_current = nullptr;
  releaseCompanyDatabase();
  if (ending_) {
    // Ending the program from this window stores nothing.
    event->accept();
    return;
  }
  platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("LogIn1"), QString::number(Cmb->currentIndex()));
  platform::RememberSetting(QStringLiteral("Settings"), QStringLiteral("LogIn2"), Txt0->text());
  loginState().StartLg = 0;
  if (!closingByProgram_) {
    // The close box: at the start no window would be left; at a re-login the main window has no databases.
    // Either way the program ends.
    endProgram();
    event->accept();
    return;
  }
  setBusy(true);
  event->accept();
}

void frmLogIn::keyPressEvent(QKeyEvent* event) {
  // Esc does what Cancel does, as in every dialog of the program.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CmdCan_Click();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool frmLogIn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ganu::shell
