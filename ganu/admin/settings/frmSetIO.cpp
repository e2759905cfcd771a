/*
 * Moves the program's settings between their store and a file, and deletes them on request. The
 * two radio buttons decide what run does; the delete button works apart from them. Export builds
 * the whole content before a path is asked for, while import goes through a plan that is complete
 * before the first value is applied. Each action returns true only after it has finished and told
 * the user so, and false on a cancel or a reported failure.
 */
#include "ganu/admin/settings/frmSetIO.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/admin/settings/SettingsFile.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/ProgramTitle.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/db/Error.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::settings {

namespace {

const QString kFilter = QStringLiteral("系統設定檔 (*.gns);;所有檔案 (*)");

// Both dialogs start at the same file name in the home directory, so an export accepted as
// proposed is what the next import proposes. A cancelled dialog gives an empty string, which the
// callers take as the sign to stop.
QString chooseWithDialog(QWidget* parent, bool forExport) {
  const QString start = QDir::homePath() + QStringLiteral("/GanuSet.gns");
  return forExport ? QFileDialog::getSaveFileName(parent, QStringLiteral("匯出系統設定檔"), start, kFilter)
                   : QFileDialog::getOpenFileName(parent, QStringLiteral("匯入系統設定檔"), start, kFilter);
}

void showFailure(int number, const QString& description) {
  platform::inform(QString::number(number) + QLatin1Char(' ') + description, QStringLiteral("錯誤"));
}

}  // namespace

frmSetIO::frmSetIO(QWidget* parent) : QDialog(parent), chooseFile(chooseWithDialog) {
  setObjectName(QStringLiteral("frmSetIO"));
  setWindowTitle(QStringLiteral("輸出/匯入系統設定檔"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(2400, dpi));
  Op0 = placeChild<QRadioButton>(this, QStringLiteral("Op0"), at(240, 180, 4800, 360), QStringLiteral("1. 匯出系統設定檔"));
  Op1 = placeChild<QRadioButton>(this, QStringLiteral("Op1"), at(240, 600, 4800, 360), QStringLiteral("2. 匯入系統設定檔"));
  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(1560, 1260, 1100, 540), QStyle::SP_DialogOkButton,
                              QStringLiteral("執行"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(2760, 1260, 1100, 540),
                                  QStyle::SP_DialogCloseButton, QStringLiteral("離開 (Esc)"));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), at(3960, 1260, 1100, 540), QStringLiteral("刪除"));
  // Enter runs the chosen action, never the deletion, unless another button has the focus.
  Cmd_Ok->setDefault(true);
  Cmd_Ok->setAutoDefault(true);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmSetIO::run);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(Command1, &QPushButton::clicked, this, &frmSetIO::deleteSettings);
  closeOnEscape(this);
  // Opening the window is enough to write this entry to each section; it does not wait for a
  // button.
  for (const QString& section : settingsFileSections()) platform::RememberSetting(section, QStringLiteral("CopyRegUse"), QStringLiteral("0"));
  // Radio buttons under one parent exclude each other, so run needs to test Op0 alone, and export
  // is the choice until the user changes it.
  Op0->setChecked(true);
  fitCaptions(this);
}

void frmSetIO::run() {
  if (Op0->isChecked())
    exportSettings();
  else
    importSettings();
}

bool frmSetIO::exportSettings() {
  // The count and the left-out names shown at the end come from the same build as the written
  // content, so the message matches the file.
  const SettingsExport out = buildSettingsExport();
  const QString path = chooseFile(this, true);
  if (path.isEmpty()) return false;
  try {
    writeSettingsFile(path, out.content);
  } catch (const db::Error& e) {
    showFailure(e.number(), e.description());
    return false;
  }
  QString text = QStringLiteral("匯出設定完成(共 %1 項)！").arg(out.count);
  if (!out.leftOut.isEmpty()) text += QStringLiteral("\n未匯出：") + out.leftOut.join(QStringLiteral("、"));
  platform::inform(text, QStringLiteral("匯出設定"));
  return true;
}

bool frmSetIO::importSettings() {
  const QString path = chooseFile(this, false);
  if (path.isEmpty()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    showFailure(53, QStringLiteral("找不到檔案：") + path);
    return false;
  }
  // Declared outside the try block because both the apply step and the closing message use it.
  // Planning throws before anything is applied, which is what lets the message below say that no
  // setting was imported.
  SettingsImport plan;
  try {
    plan = planSettingsImport(file.readAll());
  } catch (const SettingsFileError& e) {
    platform::inform(e.messageText() + QStringLiteral("\n未匯入任何設定。"), QStringLiteral("錯誤"));
    return false;
  }
  try {
    applySettingsImport(plan);
  } catch (const platform::NumberedError& e) {
    showFailure(e.number(), e.description());
    return false;
  }
  // The count covers the plan's values only; skipped entries are named on a second line. With 40
  // values and 2 skipped names the message says 40.
  QString text = QStringLiteral("匯入設定完成(共 %1 項)！").arg(plan.values.size());
  if (!plan.skipped.isEmpty()) text += QStringLiteral("\n略過：") + plan.skipped.join(QStringLiteral("、"));
  platform::inform(text, QStringLiteral("匯入設定"));
  return true;
}

bool frmSetIO::deleteSettings() {
  // Any answer other than Yes, including a dismissed prompt, leaves the settings untouched.
  if (platform::prompter().message(QStringLiteral("確定刪除所有系統設定？"), QStringLiteral("刪除"), platform::Icon::Question,
                                   platform::Buttons::YesNo) != platform::Answer::Yes)
    return false;
  try {
    deleteAllSettings();
  } catch (const platform::NumberedError& e) {
    showFailure(e.number(), e.description());
    return false;
  }
  platform::inform(programTitle() + QStringLiteral(" 刪除完成"), QStringLiteral("刪除"));
  return true;
}

}  // namespace ganu::admin::settings
