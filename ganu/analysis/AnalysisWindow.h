#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

#include <QStringList>
#include <vector>

class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::analysis {

// What the four trade-analysis windows have in common: the period boxes with their date buttons, the run, print
// and close buttons, the window centred when it first shows and closed by Esc, and the run of a query, which
// shows the busy pointer and reports a failure as "number description" titled "查詢錯誤" (what the grid holds by
// then stays) and a stop from the progress window as "操作中止".
class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisWindow(const QString& name, QWidget* parent = nullptr);

  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;

  // The period as the boxes give it (a query checks them first): a blank box reads as 0 after its message.
  qint32 periodStart() const;
  qint32 periodEnd() const;
  // The two boxes as they show, joined by " ~ " (the printed period).
  QString periodText() const;

  // A read-only result grid of `captions.size()` columns with the header row and `rows` rows, the widths in
  // twips and alignments given per column, in `fontSize` points.
  static void layoutGrid(grid::FlexGrid* g, const QStringList& captions, const std::vector<int>& widths,
                         const QString& alignments, double fontSize, int rows);
  // Appends rows of texts (from column 0) after the grid's last row, drawing once at the end.
  static void appendRows(grid::FlexGrid* g, const std::vector<QStringList>& rows);
  // Widths from a setting "w1,w2,...," (entries after the given defaults' count are ignored); a missing or
  // unreadable entry takes the default's.
  static std::vector<int> widthsSetting(const QString& key, const QString& fallback, int count);
  // The widths of columns first..last as a setting text, each followed by a comma.
  static QString widthsText(const grid::FlexGrid* g, int first, int last);

 protected:
  QRect at(int left, int top, int width, int height) const;
  // Places the period boxes at `left`, `top` (the box 1575 wide, its date button over its right end).
  void placePeriod(int left, int top, int gap);
  // The previous calendar month in the period boxes.
  void setPreviousMonth();
  // The period boxes through the save check of typed dates: a box holding no real date shows "日期格式錯誤" and
  // takes the focus; false then.
  bool periodTyped() const;
  // Runs a query with the busy pointer and the failure box, once the period boxes pass their check; true when it
  // ran to its end.
  bool runQuery(const std::function<void()>& query);
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
};

}  // namespace ganu::analysis
