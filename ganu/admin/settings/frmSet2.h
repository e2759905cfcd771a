#pragma once
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ganu::admin::settings {

// The footer-clause editor "表尾條文設定": pick or type a kind, edit its clause, save or delete it.
class frmSet2 : public QWidget {
  Q_OBJECT

 public:
  explicit frmSet2(QWidget* parent = nullptr);

  QLabel* Label1;
  QComboBox* Combo1;
  QPlainTextEdit* Text1;
  QPushButton* Cmd_Save;
  QPushButton* Command5;
  QPushButton* Cmd_Cancel;

  void LoadKinds();
  void ShowClause();
  void SaveClause();
  void deleteKind();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
};

}  // namespace ganu::admin::settings
