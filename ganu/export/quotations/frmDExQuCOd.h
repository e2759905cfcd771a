#pragma once
#include <QDialog>
#include <QString>

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::exporting {

// "報價單轉訂單": the stored lines of an export quotation in a review grid the user may correct, and on OK the
// conversion into an export order (ConvertExportQuoteToOrder). ALShake is 0 after a completed conversion ("拋轉訂單
// 完成，單號：" + number + "。"), 2 otherwise; a failed conversion shows its error and stays open. The widths of the
// grid's columns 1 to 10 are kept in Trade / DExQuCOdLWs.
class frmDExQuCOd : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int ALShake MEMBER ALShake)

 public:
  frmDExQuCOd(const QString& quoteNo, const QString& link, QWidget* parent = nullptr);
  ~frmDExQuCOd() override;

  grid::FlexGrid* fa = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;
  int ALShake = 2;

  // The conversion of the grid as it stands; closes the dialog when it is done.
  void convert();
  const QString& orderNumber() const { return orderNumber_; }

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString quoteNo_;
  QString link_;
  QString orderNumber_;
};

}  // namespace ganu::exporting
