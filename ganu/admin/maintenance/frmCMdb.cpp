#include "ganu/admin/maintenance/frmCMdb.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include "ganu/admin/maintenance/FileClearing.h"
#include "ganu/core/ProgramTitle.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::admin::maintenance {

frmCMdb::frmCMdb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCMdb"));
  setWindowTitle(QStringLiteral("Orlune V3.0 資料轉V3.88程式"));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  resize(at(0, 0, 9000, 6600).size());
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(240, 260, 800, 300), QStringLiteral("檔案："));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), at(1040, 240, 6900, 360));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), at(8000, 240, 760, 360), QStringLiteral("..."));
  placeChild<QLabel>(this, QStringLiteral("Label3"), at(240, 700, 800, 300), QStringLiteral("密碼："));
  Txt2 = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), at(1040, 680, 3000, 360));
  Txt2->setEchoMode(QLineEdit::Password);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(240, 1200, 1600, 480), QStringLiteral("開始轉換"));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), at(1960, 1200, 1600, 480), QStringLiteral("開始轉換A"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), at(3680, 1200, 1600, 480), QStringLiteral("文字轉換"));
  Command6 = placeChild<QPushButton>(this, QStringLiteral("Command6"), at(5400, 1200, 1600, 480), QStringLiteral("專案轉換用"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), at(7120, 1200, 1640, 480), QStringLiteral("離      開"));
  List1 = placeChild<QListWidget>(this, QStringLiteral("List1"), at(240, 1840, 2600, 3800));
  List2 = placeChild<QListWidget>(this, QStringLiteral("List2"), at(2960, 1840, 5800, 3800));
  List1->setFocusPolicy(Qt::NoFocus);
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), at(240, 5760, 8520, 300));
  PBar = placeChild<QProgressBar>(this, QStringLiteral("PBar"), at(240, 6120, 8520, 300));
  PBar->hide();
  chooseOldFile = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("開啟資料庫檔"), QString(), QStringLiteral("資料庫 (*.mdb)"),
                                        nullptr, QFileDialog::ReadOnly);
  };
  chooseSlipFile = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("文字轉換"), defaultSlipTextPath(), QStringLiteral("SLIPDT.GSK (*.GSK *.gsk);;所有檔案 (*)"));
  };
  Command4->setAutoDefault(false);
  connect(Command4, &QPushButton::clicked, this, &frmCMdb::Command4_Click);
  connect(Command1, &QPushButton::clicked, this, &frmCMdb::Command1_Click);
  connect(Command5, &QPushButton::clicked, this, &frmCMdb::Command5_Click);
  connect(Command3, &QPushButton::clicked, this, &frmCMdb::Command3_Click);
  connect(Command6, &QPushButton::clicked, this, &frmCMdb::Command6_Click);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(Txt, Command4);
  setTabOrder(Command4, Txt2);
  setTabOrder(Txt2, Command1);
  setTabOrder(Command1, Command5);
  setTabOrder(Command5, Command3);
  setTabOrder(Command3, Command6);
  setTabOrder(Command6, Command2);
  setTabOrder(Command2, List2);
  Txt->setFocus();
}

void frmCMdb::Command4_Click() {
  const QString chosen = chooseOldFile ? chooseOldFile() : QString();
  if (chosen.isEmpty()) {
    platform::inform(QStringLiteral("未選擇資料庫檔"), QStringLiteral("取消"));
    return;
  }
  Txt->setText(QDir::toNativeSeparators(chosen));
}

std::unique_ptr<OldDatabase> frmCMdb::openFile(bool withPassword) {
  if (Txt->text().isEmpty()) {
    platform::inform(QStringLiteral("請輸入要轉換的資料庫"), programTitle());
    Command4->setFocus();
    return nullptr;
  }
  if (!maySweepDatabases() || !(withPassword ? mayConvertPreviousVersion() : mayConvertDeliveriesA())) return nullptr;
  try {
    if (withPassword && !oldFilePassword(Txt2->text()))
      throw db::Error(3031, QStringLiteral("不是有效的密碼。"));
    std::unique_ptr<OldDatabase> old = openOld(QDir::fromNativeSeparators(Txt->text()));
    List1->clear();
    List1->addItems(old->tables());
    // Nothing is written before the user agrees.
    if (platform::prompter().message(QStringLiteral("將把 ") + Txt->text() +
                                         QStringLiteral(" 的資料轉換到目前公司的資料庫，確定要開始轉換嗎？"),
                                     QStringLiteral("資料轉換"), platform::Icon::Question,
                                     platform::Buttons::YesNo) != platform::Answer::Yes)
      return nullptr;
    return old;
  } catch (const std::exception& e) {
    platform::showError(e, QString(), programTitle());
    return nullptr;
  }
}

void frmCMdb::showProgress(const QString& caption, int value, int maximum) {
  Label1->setText(caption);
  PBar->setMaximum(std::max(maximum, 1));
  PBar->setValue(std::min(value, PBar->maximum()));
}

void frmCMdb::finish(const ConversionReport& report) {
  List2->addItems(report.lines);
  if (report.ok())
    platform::inform(QStringLiteral("轉換完成！"), QStringLiteral("資料轉換"));
  else
    platform::prompter().message(QStringLiteral("轉換未完成，下列資料沒有轉換：\n") + report.failed.join(QLatin1Char('\n')),
                                 QStringLiteral("資料轉換"), platform::Icon::Warning);
  PBar->hide();
}

void frmCMdb::Command1_Click() {
  std::unique_ptr<OldDatabase> old = openFile(true);
  if (!old) return;
  PBar->show();
  QApplication::processEvents();
  List2->clear();
  finish(convertPreviousVersion(*old, [this](const QString& c, int v, int m) { showProgress(c, v, m); }));
}

void frmCMdb::Command5_Click() {
  std::unique_ptr<OldDatabase> old = openFile(false);
  if (!old) return;
  PBar->show();
  QApplication::processEvents();
  List2->clear();
  finish(convertDeliveriesA(*old, [this](const QString& c, int v, int m) { showProgress(c, v, m); }));
}

void frmCMdb::Command3_Click() {
  const QString path = chooseSlipFile ? chooseSlipFile() : QString();
  if (path.isEmpty()) return;
  try {
    const SlipText read = readSlipText(path);
    List2->addItem(QStringLiteral("%1：%2 行，%3 個欄位").arg(QFileInfo(path).fileName()).arg(read.lines).arg(read.fields));
  } catch (const std::exception& e) {
    platform::showDescription(e);
  }
}

void frmCMdb::Command6_Click() {
  if (!maySweepDatabases() || !mayMergeProducts()) return;
  if (platform::prompter().message(QStringLiteral("編號去掉第一個字元後與另一產品相同者，將取用該產品的名稱與外語詳規，並刪除該產品。確定要執行嗎？"),
                                   QStringLiteral("專案轉換用"), platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  const ConversionReport report = mergeProducts([this](const QString& c, int v, int m) { showProgress(c, v, m); });
  List2->addItems(report.lines);
  if (!report.ok())
    platform::prompter().message(report.lines.join(QLatin1Char('\n')), QStringLiteral("專案轉換用"), platform::Icon::Warning);
}

}  // namespace ganu::admin::maintenance
