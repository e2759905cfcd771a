/*
 * Gathers the title line, footer line and target path of a spreadsheet export, then passes the
 * grid on for writing once the user has confirmed. Showing the dialog fills the boxes from
 * sExcelHand1 and empties sExcelFileNa; confirm() fills the results in, and done() stores the
 * folder. exportGrid() runs the whole sequence, and its order matters: the title must be set
 * before exec(), because showEvent() copies it into the boxes, and the results are read after
 * exec() returns.
 */
#include "ganu/dialogs/frmToExcel.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include "ganu/core/DataFolder.h"
#include "ganu/core/GridExport.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::dialogs {

namespace {

const QString kExportSection = QStringLiteral("Settings");
const QString kFolderKey = QStringLiteral("DefExcelDir");

QString defaultFolder() { return QDir::homePath() + QLatin1Char('/'); }

// An empty folder stays empty, since adding a separator would turn it into the root "/". "/home/a"
// becomes "/home/a/", and "/home/a/" is returned unchanged.
QString withSeparator(const QString& folder) {
  return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : QString(folder + QLatin1Char('/'));
}

}  // namespace

// getExistingDirectory() returns an empty string when the user cancels; that is turned into "no
// value" here, so browse() can leave the folder box alone.
std::function<std::optional<QString>(QWidget*, const QString&)> frmToExcel::browseFolder =
    [](QWidget* parent, const QString& start) -> std::optional<QString> {
  const QString folder = QFileDialog::getExistingDirectory(parent, QString(), start, QFileDialog::ShowDirsOnly);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
};

frmToExcel::frmToExcel(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmToExcel"));
  setWindowTitle(QStringLiteral("轉 Excel 功能"));

  auto box = [this](const QString& name) {
    auto* b = new QLineEdit(this);
    b->setObjectName(name);
    return b;
  };
  Txt1 = box(QStringLiteral("Txt1"));
  Txt2 = box(QStringLiteral("Txt2"));
  Txt4 = box(QStringLiteral("Txt4"));
  Txt4->setReadOnly(true);
  Txt4->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(224, 224, 224); }"));
  Txt3 = box(QStringLiteral("Txt3"));
  Command3 = new QPushButton(QStringLiteral("..."), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Cmd_Ok = new QPushButton(this);
  Cmd_Ok->setObjectName(QStringLiteral("Cmd_Ok"));
  Cmd_Ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  Cmd_Cancel = new QPushButton(this);
  Cmd_Cancel->setObjectName(QStringLiteral("Cmd_Cancel"));
  Cmd_Cancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text box would
  // press one of them. With this off, Enter neither opens the folder browser nor confirms a
  // half-filled form.
  for (QPushButton* b : {Command3, Cmd_Ok, Cmd_Cancel}) b->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("標題列："), this), 0, 0);
  grid->addWidget(Txt1, 0, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("表尾列："), this), 1, 0);
  grid->addWidget(Txt2, 1, 1, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("目錄位置："), this), 2, 0);
  grid->addWidget(Txt4, 2, 1);
  grid->addWidget(Command3, 2, 2);
  grid->addWidget(new QLabel(QStringLiteral("檔案名稱："), this), 3, 0);
  grid->addWidget(Txt3, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral(".XLS"), this), 3, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Cmd_Ok);
  buttons->addWidget(Cmd_Cancel);
  grid->addLayout(buttons, 4, 0, 1, 3);
  grid->setColumnMinimumWidth(1, 260);

  connect(Command3, &QPushButton::clicked, this, &frmToExcel::browse);
  connect(Cmd_Ok, &QPushButton::clicked, this, &frmToExcel::confirm);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmToExcel::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Filling the boxes then would throw away what the user has typed.
  if (!event->spontaneous()) {
    // The same text is offered as title line and as file name. confirm() stores the edited title
    // back in sExcelHand1, so a caller that shows one dialog object again must set its table name
    // again first.
    Txt1->setText(sExcelHand1);
    Txt3->setText(sExcelHand1);
    Txt2->clear();
    platform::showValue(Txt4, platform::GetSetting(kExportSection, kFolderKey, defaultFolder()));
    sExcelFileNa.clear();  // any way out but OK counts as cancel
  }
  QDialog::showEvent(event);
}

void frmToExcel::browse() {
  const std::optional<QString> folder = browseFolder(this, Txt4->text());
  if (!folder || folder->isEmpty()) return;
  Txt4->setText(withSeparator(*folder));
}

// Both checks run before any result is stored, so a refused name leaves sExcelFileNa empty and the
// dialog open with the focus in the name box.
void frmToExcel::confirm() {
  if (Txt3->text().isEmpty()) {
    platform::prompter().message(QStringLiteral("未輸入Excel檔名！"), QStringLiteral("檔名"),
                                 platform::Icon::Information, platform::Buttons::Ok);
    Txt3->setFocus();
    return;
  }
  // The file goes into the chosen folder and nowhere else: "../outside" or "/tmp/x" is no file name.
  if (!isPlainName(Txt3->text())) {
    platform::prompter().message(QStringLiteral("Excel檔名只能是檔案名稱，不可含有路徑（/ \\ :）！"),
                                 QStringLiteral("檔名"), platform::Icon::Information, platform::Buttons::Ok);
    Txt3->setFocus();
    Txt3->selectAll();
    return;
  }
  // Folder "/home/a" and name "T1" give "/home/a/T1"; no extension is added here. The results must
  // be in place before accept(), which ends the exec() the caller is waiting in.
  sExcelHand1 = Txt1->text();
  sExcelHand2 = Txt2->text();
  // A folder kept without its closing separator (a setting edited by hand) still gets the file inside it.
  sExcelFileNa = withSeparator(Txt4->text()) + Txt3->text();
  accept();
}

// QDialog's accept() and reject() both end here, which is why the folder is stored on OK and on
// cancel alike.
void frmToExcel::done(int result) {
  platform::RememberSetting(kExportSection, kFolderKey, Txt4->text());
  QDialog::done(result);
}

void frmToExcel::exportGrid(const grid::FlexGrid& grid, const QString& title, QWidget* parent) {
  frmToExcel dialog(parent);
  dialog.sExcelHand1 = title;
  dialog.exec();
  // The return value of exec() is not needed: showEvent() emptied the name, so it holds text here
  // just when confirm() got through its checks.
  if (dialog.sExcelFileNa.isEmpty()) return;
  QString fileName = dialog.sExcelFileNa;
  ExportGridToXls(grid, fileName, dialog.sExcelHand1, dialog.sExcelHand2);
}

}  // namespace ganu::dialogs
