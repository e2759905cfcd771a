#pragma once
#include <QDialog>

#include "polt/core/Session.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace polt::shell {

// The wait window "等待...": stays above the program's other windows while a long job runs, with a two-picture
// animation, the caller's message and, with DelyMode other than 0, a progress bar the caller drives.
class frmST : public QDialog {
  Q_OBJECT

 public:
  frmST(const QString& MsgStr, int DelyMode, QWidget* parent = nullptr);

  QLabel* Image1;
  QLabel* Image2;
  QLabel* Label1;
  QProgressBar* ProgressBar1;
  QTimer* Timer1;

  // Swaps the two pictures (the timer's tick).
  void Timer1_Timer();
};

// Opens the wait window for the session's long jobs (Session::openWait).
std::unique_ptr<WaitWindow> openWaitWindow(const QString& message, int delyMode);

}  // namespace polt::shell
