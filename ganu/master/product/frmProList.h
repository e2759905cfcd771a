#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::product {

// The process-step picker "加工流程名稱": every process item with a tick column, shown beside the product window
// and above the other windows. A click ticks or unticks a row (at most 20 by click), "全     選" ticks all, "取消選取"
// none; "確 定 選 取" writes the ticked items as routing steps into the product window from its routing's current
// row down (the row current at that moment) and closes; "離   開" closes without writing.
class frmProList : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int MaRow MEMBER MaRow)
  Q_PROPERTY(QString SelProNa MEMBER SelProNa)

 public:
  explicit frmProList(QWidget* parent = nullptr);

  // The list's columns: the tick, then the process item's 編號, 名稱, 工作能量, 數量, 固定製程 and 備註.
  enum Col { ColTick, ColNumber, ColName, ColCapacity, ColQuantity, ColFixed, ColRemark, ColCount };

  grid::FlexGrid* fa;
  QPushButton* Command3;  // 全     選
  QPushButton* Command2;  // 取消選取
  QPushButton* Command1;  // 確 定 選 取
  QPushButton* Command4;  // 離   開
  int MaRow = 0;
  QString SelProNa;

  int tickCount() const { return ticks_; }
  // The click on a row: ticks or unticks it.
  void tickRow(int row);
  void selectAll();
  void clearTicks();
  // The names of the ticked items in list order.
  QStringList tickedNames() const;
  void takeOver();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showCount();
  int ticks_ = 0;
};

}  // namespace ganu::product
