#pragma once
#include <QWidget>

#include "ganu/core/UiHooks.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ganu::shell {

// The progress window of the long jobs: what runs, the percentage done, the item in hand and a bar. It has no
// buttons unless the job offers a stop (a "停止" button below the bar); the job writes it and closes it. Opened through the session's openProgress
// hook: centred on the screen, shown above all other windows; the job's end (destroying it) takes it away.
class frmDaly : public QWidget, public ProgressWindow {
  Q_OBJECT
 public:
  frmDaly();
  ~frmDaly() override;

  // Shows the window on top and lets it paint.
  void open();

  void setCaption(const QString& text) override;
  void setStatus(const QString& text) override;
  void setPercent(const QString& text) override;
  void setItem(const QString& text) override;
  void setMaximum(int maximum) override;
  void setValue(int value) override;
  void offerStop() override;
  bool stopRequested() const override { return stopped_; }

  QLabel* Lab;
  QLabel* Label1;
  QLabel* Lab2;
  QLabel* Label3;
  QLabel* Lab3;
  QProgressBar* PrBar;
  QPushButton* CmdStop;

 private:
  bool stopped_ = false;
};

}  // namespace ganu::shell
