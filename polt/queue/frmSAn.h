#pragma once
#include <QDialog>
#include <array>

#include "polt/queue/WorkQueue.h"

class QLineEdit;
class QPushButton;

namespace polt::queue {

// "公告編輯": the ten shop-floor announcements and the line of common symbols (table SAn), saved together.
class frmSAn : public QDialog {
  Q_OBJECT

 public:
  explicit frmSAn(QWidget* parent = nullptr);
  // The symbols shown while row 11 holds nothing.
  static const QString kDefaultSymbols;
  // The ten announcements, then the line of common symbols (kSymbolsLine).
  std::array<QLineEdit*, kAnnouncementTexts> Txt{};
  QPushButton* CmdOk;
  QPushButton* CmdCancel;
  void CmdOk_Click();
};

}  // namespace polt::queue
