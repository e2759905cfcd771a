/*
 * Builds a small progress window at fixed positions given in twips and passes a job's texts and
 * numbers on to its labels and bar. Stopping is cooperative: a click on the button only sets a
 * flag, which the job has to read through stopRequested, and the click arrives only when events
 * are processed.
 */
#include "ganu/shell/frmDaly.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/shell/MainLayout.h"

namespace ganu::shell {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& twips, double dpi,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setGeometry(platform::twipsToPixels(twips, dpi));
  l->setAlignment(align);
  return l;
}

}  // namespace

// The hints ask for a title bar without a close box, so the user is not offered a way to close the
// window under a running job.
frmDaly::frmDaly() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmDaly"));
  const double dpi = logicalDpiX();
  setFixedSize(platform::twipsToPixels(5820, dpi), platform::twipsToPixels(1365, dpi));
  Lab = label(this, "Lab", QStringLiteral("完成進度："), QRect(300, 150, 5175, 300), dpi);
  Label1 = label(this, "Label1", QStringLiteral("完成進度："), QRect(300, 510, 1200, 300), dpi);
  Lab2 = label(this, "Lab2", QStringLiteral("0"), QRect(1560, 510, 615, 300), dpi, Qt::AlignRight | Qt::AlignVCenter);
  Label3 = label(this, "Label3", QStringLiteral("%"), QRect(2280, 510, 400, 300), dpi);
  Lab3 = label(this, "Lab3", QStringLiteral("0"), QRect(2760, 510, 2775, 300), dpi);
  PrBar = new QProgressBar(this);
  PrBar->setObjectName(QStringLiteral("PrBar"));
  PrBar->setGeometry(platform::twipsToPixels(QRect(300, 900, 5175, 300), dpi));
  PrBar->setTextVisible(false);
  PrBar->setRange(0, 100);
  PrBar->setValue(0);
  CmdStop = new QPushButton(QStringLiteral("停止"), this);
  CmdStop->setObjectName(QStringLiteral("CmdStop"));
  // The button's top at 1320 and height of 360 end at 1680 twips, below the window's 1365, so it
  // needs the taller window of offerStop.
  CmdStop->setGeometry(platform::twipsToPixels(QRect(4320, 1320, 1155, 360), dpi));
  CmdStop->hide();
  connect(CmdStop, &QPushButton::clicked, this, [this] {
    stopped_ = true;
    CmdStop->setEnabled(false);
  });
  platform::CenterForm(this);
}

frmDaly::~frmDaly() { hide(); }

void frmDaly::open() {
  // Changing a window flag hides a visible window in Qt, so show must come after it.
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  show();
  raise();
  if (hasSession()) session().services.processEvents();
}

void frmDaly::setCaption(const QString& text) { setWindowTitle(text); }
void frmDaly::setStatus(const QString& text) { Lab->setText(text); }
void frmDaly::setPercent(const QString& text) { Lab2->setText(text); }
void frmDaly::setItem(const QString& text) { Lab3->setText(text); }
// A negative maximum becomes 0, and a range of 0 to 0 makes Qt show a busy bar. Otherwise setValue
// ignores values beyond the maximum.
void frmDaly::setMaximum(int maximum) { PrBar->setRange(0, std::max(0, maximum)); }
void frmDaly::setValue(int value) { PrBar->setValue(value); }

// The size is fixed, so it is set anew, 480 twips taller, and the window is centred again.
void frmDaly::offerStop() {
  const double dpi = logicalDpiX();
  setFixedSize(platform::twipsToPixels(5820, dpi), platform::twipsToPixels(1845, dpi));
  CmdStop->show();
  platform::CenterForm(this);
}

}  // namespace ganu::shell
