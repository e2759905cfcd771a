#pragma once
#include <QDialog>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "ganu/print/queries/QueryBuilder.h"
#include "ganu/print/queries/QueryKinds.h"
#include "ganu/print/queries/QuerySetup.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/db/Recordset.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::queries {

// The query dialog shared by frmCusFind (master tables), frmPRTFind (products) and frmDIMPFind (documents): up to
// five condition rows or a custom condition, a period where the kind has one, the search, the result grid with
// its totals, go-to, export and the settings button.
//
// Find protocol: the caller sets STy and SetTy (master and document variants), shows the dialog modally and
// reads ToPrtNo: empty when nothing was chosen, otherwise the first shown column of the chosen row. Opened by
// its name (OpenRecordOnGoTo), go-to also opens the kind's record window by its registered name on that record;
// a kind whose window is not registered just returns the number.
class QueryDialog : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString STy MEMBER STy)
  Q_PROPERTY(QString SetTy MEMBER SetTy)
  Q_PROPERTY(QString ToPrtNo MEMBER ToPrtNo)

 public:
  QString STy;
  QString SetTy;
  QString ToPrtNo;
  bool OpenRecordOnGoTo = false;

  // Runs the set-up now (it runs by itself when the dialog is first shown, as its opening read). A file held past the
  // busy wait is raised.
  void load();
  bool loadDone() const { return LoadDone; }

  const QueryKind& kind() const { return kind_; }
  const QueryContext& context() const { return *context_; }
  // False when loading could not read the kind's columns.
  bool hasContext() const { return context_.has_value(); }
  const QStringList& fieldsAll() const { return FldAll; }
  const QStringList& fieldsShown() const { return FldShow; }
  const QString& orderClause() const { return OrderStr; }
  const BuiltQuery& lastQuery() const { return built_; }
  // The rows of the last search that found any (the one-row sample before).
  const db::Recordset& results() const { return FindRs; }

  // --- The user's actions, as the controls run them ------------------------------------------------------------
  void CmbSql_Click(int row);
  void CmbAO_Click(int connector);
  void CmbTxt_Change(int row);
  void Cmd_FSQ_Click(int row);
  void Cmd_Date_Click(int box);
  void UpDn_Click(int box, int months);
  void Command1_Click();  // search
  void Command5_Click();  // go to
  void CmdExit_Click();
  void Command4_Click();  // settings
  void Cmd_Excel_Click();
  void CmdPr_Click();      // print the result
  void Cmd_LabPr_Click();  // labels (master and product variants)

  // The quick pick a "..." button opens (frmPrtSQ by default); no value when nothing was chosen. Replaceable
  // (tests).
  static std::function<std::optional<QuickPick>(QWidget* parent, int list)> quickPick;
  // The column-settings dialog of the settings button (frmCusFindSet, frmPrtFindSet or frmDIMPFindSet by
  // default). Replaceable (tests).
  static std::function<void(QueryDialog& dialog)> runColumnSettings;
  // The phrase picker of F5 in a value box (frmPhrase by default): the picked phrase, empty when none.
  // Replaceable (tests).
  static std::function<QString(QWidget* parent)> pickPhrase;

  std::array<QComboBox*, 5> CmbSql;
  std::array<QComboBox*, 5> CmbBy;
  std::array<QComboBox*, 5> CmbTxt;
  std::array<QPushButton*, 5> Cmd_FSQ;
  std::array<QComboBox*, 4> CmbAO;
  QGroupBox* Frame1;
  QLabel* LabSql;
  QLineEdit* SqlTxt;
  QLabel* LabPRT1;
  std::array<QLineEdit*, 2> MBox_Imp;
  QLabel* Label1;
  std::array<QPushButton*, 2> Cmd_Date;
  std::array<QToolButton*, 2> UpDnUp;
  std::array<QToolButton*, 2> UpDnDown;
  QPushButton* Command1;
  QPushButton* Command5;
  QPushButton* Command4;
  QPushButton* Cmd_Excel;
  QPushButton* CmdExit;
  QPushButton* CmdPr;
  QPushButton* Cmd_LabPr;
  QCheckBox* Check2;
  QCheckBox* Check1;  // documents: 不計算營業稅
  grid::FlexGrid* fa;
  // The results' first column after the row header: the number of the record a row shows.
  static constexpr int kNumberColumn = 1;
  // Totals: captions and values (master: 金額合計, 餘額合計; documents: 數量合, 單價合, 小計合, 均價; products: the
  // three self-captioned labels in values 0 to 2).
  std::array<QLabel*, 4> LabTotal;
  std::array<QLabel*, 4> LabTotalValue;

 protected:
  QueryDialog(Variant variant, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  // F5 in a value box appends a picked phrase, F6 stores the box's selected text as a new phrase.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // Places the grid, the totals and the document variant's tax box for the window's inner size.
  void layoutControls();
  void placeTotals(int captionTop, int valueTop);
  void resolveKind();
  bool readColumns();
  // Fills the condition rows from the stored lists; false (after the error box) when the lists cannot be read.
  bool LoadQuerySet();
  void setRowEnabled(int row, bool enabled);
  QString readKey(const QString& key) const;
  void showColumnHeadings(const QStringList& names);
  void bindResult(const db::Recordset& rows);
  void showTotals(const db::Recordset& rows);
  void ApplyWidths();
  QueryInput input() const;
  void openRecordWindow(const QString& number);
  QWidget* recordWindow() const;

  Variant variant_;
  QueryKind kind_;
  bool totalsPlaced_ = false;
  std::optional<QueryContext> context_;
  QStringList FldAll;
  QStringList FldShow;
  QString OrderStr;
  bool LoadDone = false;
  bool loaded_ = false;
  db::Recordset FindRs;
  BuiltQuery built_;
};

}  // namespace ganu::queries
