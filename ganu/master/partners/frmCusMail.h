#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "ganu/master/partners/PostalTables.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::partners {

// The postal-code window "郵遞區號查詢與輸入": the user picks an area (city, district and its code) from the area
// list, a street of it from the street list, and completes the address with the keypad. The caller sets CusMail2
// (postcode) and CusMail4 (address), shows it modally and reads them back when MaYn is 1 (OK); MaYn is 0 after
// any other close. The check box is the shared address-copy switch Settings/Mail2, stored on each click. The
// keypad writes straight into the address box: the user's clipboard is never touched.
class frmCusMail : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString CusMail2 MEMBER CusMail2)
  Q_PROPERTY(QString CusMail4 MEMBER CusMail4)
  Q_PROPERTY(int MaYn MEMBER MaYn)

 public:
  explicit frmCusMail(QWidget* parent = nullptr);

  // The columns of the area list MSHFlexGrid1 (the last one hidden in width) and of the street list MSHFlexGrid2.
  enum AreaCol { AreaCity, AreaDistrict, AreaCode, AreaCommon, AreaCols };
  static constexpr int kStreetCol = 0;

  QString CusMail2;
  QString CusMail4;
  int MaYn = 0;

  QLineEdit* Text2;                  // postal code
  QLineEdit* Text4;                  // address
  QPushButton* Command4;             // "<--"
  QPushButton* Command3;             // the maintenance window
  std::array<QLineEdit*, 3> Text1{};  // area search: city, district, code
  QLineEdit* Text5;                  // street search
  grid::FlexGrid* MSHFlexGrid1;      // areas
  grid::FlexGrid* MSHFlexGrid2;      // streets
  QGroupBox* Frame2;
  std::vector<QPushButton*> CmdA;    // the keypad, in layout order
  QGroupBox* Frame1;
  std::array<QRadioButton*, 3> Option1{};  // 常用, 不常用, 全部
  QCheckBox* Check1;
  QPushButton* Command2;  // OK
  QPushButton* Command1;  // Cancel

  // The postcode whose streets the street list shows ("" none).
  const QString& currentPostcode() const { return postcode_; }
  // The choices of an area and a street on the current row of their list, by mouse (click) or by Enter.
  void clickArea();
  void enterArea();
  void clickStreet();
  void enterStreet();
  // A keypad character at the address box's caret, replacing its selection; the backspace button.
  void keypadInsert(const QString& character);
  void backspace();
  // The class option chosen: 0 common, 1 uncommon, 2 all.
  void chooseClass(int option);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void fillAreas(const std::vector<PostalArea>& areas);
  void fillStreets(const QStringList& streets);
  void listAreas(const std::function<std::vector<PostalArea>()>& read);
  void listStreets(const std::function<QStringList()>& read);
  QString firstListedPostcode() const;
  void showStreetsOf(const QString& postcode);
  void searchAreas();
  void searchStreets();
  AreaClass selectedClass() const;
  void setQuietly(QLineEdit* box, const QString& text);
  void focusAddressEnd();
  void confirm();
  void openMaintenance();

  QString postcode_;
  bool suppress_ = false;
};

}  // namespace ganu::partners
