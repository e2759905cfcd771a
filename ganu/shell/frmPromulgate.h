#pragma once
#include <QWidget>
#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::shell {

// The bulletin board "公佈欄": a message with a post date, posted to the ticked users ("全體使用者": every user)
// and to the work site. Posting keeps the form as it is, ready for another post.
class frmPromulgate : public QWidget {
  Q_OBJECT

 public:
  explicit frmPromulgate(QWidget* parent = nullptr);

  std::array<QLineEdit*, 1> MBox_Imp{};    // the post date
  std::array<QToolButton*, 1> Cmd_Date{};  // the date picker's button
  QPlainTextEdit* Text1;                   // the message
  grid::FlexGrid* fa;                      // recipients: 選取, 公佈對象
  QLineEdit* SFindTxt;
  QPushButton* Command1;  // 儲  存 (&S)
  QPushButton* Command3;  // 離  開 (&X)

  // Row 1 is every user, row 2 the work site, rows 3 on the users.
  static constexpr int kAllUsersRow = 1;
  static constexpr int kWorkSiteRow = 2;
  // The columns: the tick and the recipient.
  enum Col { ColTick, ColRecipient, ColCount };

  void post();
  void pickDate();
  void findRecipient(const QString& text);

 protected:
};

}  // namespace ganu::shell
