#pragma once
#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/dialogs/PhraseTables.h"
#include "platform/db/Snapshot.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace grid {
class FlexGrid;
}

namespace ganu::dialogs {

// What the one- and two-language phrase windows share: the quick filters, the list of the window's record set
// with its in-place editing, and the add, delete, pick and exit commands. A pick writes the picked row's texts into
// the result members that the window registers; leaving the window any other way leaves them empty.
//
// Shown modally the window is a picker and its commands run without a right check. Shown without modality it is
// the phrase editor of the settings menu, opened after the check of its function item: it keeps the button rights
// of that item as they stand when it opens, and checks adding, editing and deleting against them.
class PhraseWindow : public QDialog {
  Q_OBJECT

 public:
  struct Layout {
    QString caption;           // before " [<user>]"
    std::vector<int> filterLefts;  // twips, one per filter box
    std::vector<int> filterWidths;
    int filterTop;
    int labelTop;
    int listTop;
    int listWidth;
    std::vector<int> columnWidths;  // twips, from the row-header column on
    int buttonTop;
    int pickWidth;
  };

  QLabel* speedLabel;
  std::vector<QLineEdit*> Txt;
  grid::FlexGrid* fa;
  QPushButton* Command1;  // add
  QPushButton* Command2;  // delete
  QPushButton* Command3;  // exit
  QPushButton* Command4;  // pick

  // The window's record set, as the list shows it (row r of the list is row r - 1 of the set).
  const db::Snapshot& records() const { return records_; }

 protected:
  PhraseWindow(PhraseLibrary library, Layout layout, QWidget* parent);

  // The result members: one per text column, filled by a pick, emptied when the window opens.
  void setResultMembers(std::vector<QString*> members) { results_ = std::move(members); }
  // Shows the add dialog; the new row's code and texts, or none when nothing is to be added.
  virtual std::optional<QStringList> askNewPhrase() = 0;

  void showEvent(QShowEvent* event) override;

 private:
  void load();
  void bind();
  void applyFilter();
  void addPhrase();
  void deleteCurrent();
  void pick();
  void leave();
  bool editCell(int row, int col, QString& text);
  bool codeTakenByAnotherRow(const QString& code, int recordRow) const;
  static void informUser(const QString& text, const QString& title);
  bool allowed(const QString& buttonKey) const;

  PhraseLibrary library_;
  Layout layout_;
  db::Snapshot records_;
  std::vector<QString*> results_;
  std::optional<QString> editorRights_;  // the editor's button rights; none for the picker
  bool loading_ = false;
};

}  // namespace ganu::dialogs
