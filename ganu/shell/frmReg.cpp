#include "ganu/shell/frmReg.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "ganu/shell/Artwork.h"
#include "ganu/shell/MainLayout.h"
#include "ganu/shell/ShellHooks.h"
#include "platform/services/Services.h"

namespace ganu::shell {

QString frmReg::ViewerPath = QStringLiteral("/usr/bin/hardinfo");

frmReg::frmReg() {
  setObjectName(QStringLiteral("frmReg"));
  setWindowTitle(QStringLiteral("關於Orlune"));
  const double dpi = logicalDpiX();
  setFixedSize(platform::twipsToPixels(4680, dpi), platform::twipsToPixels(4800, dpi));

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  const QRect picture = platform::twipsToPixels(QRect(240, 360, 1200, 1200), dpi);
  Image1->setGeometry(picture);
  Image1->setPixmap(productPicture(picture.size()));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(platform::twipsToPixels(QRect(1680, 480, 2880, 480), dpi));
  QFont big = font();
  big.setPointSizeF(14.25);
  big.setBold(true);
  Label1->setFont(big);

  Label6 = new QLabel(QStringLiteral("版本:3.920814.1055"), this);
  Label6->setObjectName(QStringLiteral("Label6"));
  Label6->setGeometry(platform::twipsToPixels(QRect(1680, 1080, 2880, 360), dpi));

  Command2 = new QPushButton(QStringLiteral("系統資訊(&S)"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(platform::twipsToPixels(QRect(240, 4080, 1920, 480), dpi));
  Command1 = new QPushButton(QStringLiteral("確    定(&E)"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(platform::twipsToPixels(QRect(2520, 4080, 1920, 480), dpi));
  Command1->setDefault(true);

  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &frmReg::showSystemInfo);

  // Load.
  Label1->setText(QStringLiteral("Orlune ERP 版"));
}

void frmReg::showSystemInfo() {
  if (!QFileInfo(ViewerPath).isFile()) {
    platform::prompter().message(QStringLiteral("您的電腦無法顯示系統資訊,可能是沒有安裝!"),
                                 QStringLiteral("無法顯示系統資訊"), platform::Icon::Critical,
                                 platform::Buttons::Ok);
    return;
  }
  if (!shellHooks().startProgram(ViewerPath, {}))
    platform::prompter().message(QStringLiteral("53 無法啟動程式：") + ViewerPath, QStringLiteral("錯誤"),
                                 platform::Icon::Information, platform::Buttons::Ok);
}

void frmReg::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The two-line separator: grey, and white two pixels wide 20 twips below it.
  QPainter p(this);
  const double dpi = logicalDpiX();
  const int left = platform::twipsToPixels(120, dpi);
  const int right = platform::twipsToPixels(4560, dpi);
  const int y = platform::twipsToPixels(3720, dpi);
  p.setPen(QPen(QColor(128, 128, 128), 1));
  p.drawLine(left, y, right, y);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(left, y + platform::twipsToPixels(20, dpi) + 1, right, y + platform::twipsToPixels(20, dpi) + 1);
}

}  // namespace ganu::shell
