#pragma once
#include <QWidget>

#include "ganu/core/UiHooks.h"

class QLabel;
class QProgressBar;

namespace ganu::shell {

// The progress window of the long jobs: what runs, the percentage done, the item in hand and a bar. It has no
// buttons and cannot be cancelled; the job writes it and closes it. Opened through the session's openProgress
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

  QLabel* Lab;
  QLabel* Label1;
  QLabel* Lab2;
  QLabel* Label3;
  QLabel* Lab3;
  QProgressBar* PrBar;
};

}  // namespace ganu::shell
