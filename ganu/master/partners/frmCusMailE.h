#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ganu::partners {

// The postal-table maintenance "郵遞區號編輯": every area of MailNo by code with a tick for its common mark, and the
// street names of the area clicked last. OK writes the marks that differ from those loaded (one transaction);
// cancel writes none. Street names are added and deleted at once, whichever way the window then closes.
class frmCusMailE : public QDialog {
  Q_OBJECT

 public:
  explicit frmCusMailE(QWidget* parent = nullptr);

  QTreeWidget* ListView1;  // areas: 常用, 縣市, 區號, 區域
  QTreeWidget* ListView2;  // street names of an area
  QPushButton* Command2;   // 新增街道名
  QPushButton* Command3;   // 刪除街道名
  QPushButton* CmdOK;
  QPushButton* Command1;   // cancel

  // The name of a new street for an area's prompt (frmCusMailEa unless replaced): "" adds nothing.
  std::function<QString(QWidget* parent, const QString& city, const QString& district)> askStreetName;

  // A click on the area of a row: loads its streets unless they are shown already.
  void clickArea(int row);
  void addStreetName();
  void deleteStreetName();
  void confirm();

 private:
  void loadAreas();
  // `reportNone`: a code without streets says so; the opening list does not.
  void loadStreets(const QString& postcode, bool reportNone = true);

  std::vector<bool> loadedMarks_;
  QString shownPostcode_;
};

// The input box "新增街道名" of the maintenance: one name of at most 8 characters. StreetNa holds the name after OK
// and "" after any other close.
class frmCusMailEa : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString StreetNa MEMBER StreetNa)

 public:
  frmCusMailEa(const QString& city, const QString& district, QWidget* parent = nullptr);

  QString StreetNa;
  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* CmdOK;
  QPushButton* CmdCan;
};

// Opens the maintenance modally when the user holds the right to the shared setup data (function item 141,
// 系統資料設定): the postal tables are shared by every company and user. False when refused.
bool openPostalMaintenance(QWidget* parent);

}  // namespace ganu::partners
