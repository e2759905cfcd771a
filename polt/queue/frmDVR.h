#pragma once
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/db/Connection.h"

class QDialog;

namespace grid {
class FlexGrid;
}

namespace polt::queue {

// The delivery screen "出貨作業系統": every job with a delivery-note number and no delivery time, one merged number
// cell per note. Worked from the keyboard: Esc closes it, F4 reloads it, any other character opens the note
// selection with that character as the first of the deliverer's code.
class frmDVR : public QWidget {
  Q_OBJECT

 public:
  explicit frmDVR(QWidget* parent = nullptr);
  ~frmDVR() override;
  // Opens the connection and lists the open deliveries; false (after the message) when there are none, and the
  // window then closes at its first activation; false too when the reading failed (said once: the window does not
  // open).
  bool Form_Load();
  // F4.
  void Reload();
  void FillDeliveryGrid();
  // A character typed on the list.
  void GridKey(const QString& character);

  grid::FlexGrid* MSHFlexGrid1;
  // The worker ids, each followed by ",", as read when the window loaded.
  QString WoUser;
  bool CloseOnActivate = false;

  static std::function<void(QDialog&)> showDialog;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  bool list();
  std::unique_ptr<db::Connection> connection_;
};

}  // namespace polt::queue
