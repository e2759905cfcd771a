#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "polt/queue/WorkQueue.h"

class QCheckBox;
class QComboBox;
class QPushButton;

namespace polt::queue {

// The sort dialog "排序": up to three keys chosen from fixed lists, and whether the sorted queue is previewed first.
class frmMRP_WorkO : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_WorkO(QWidget* parent = nullptr);

  quint8 WorksYN = 0;
  // The ordering terms of the chosen keys, primary first, joined by ", ".
  QString WkOrder;
  // The chosen keys themselves, which the queue sorts by.
  std::vector<SortKey> keys;

  std::array<QComboBox*, 3> CmbSort{};
  QCheckBox* Check1;
  QPushButton* Command1;
  QPushButton* Command2;

  void Command1_Click();
};

}  // namespace polt::queue
