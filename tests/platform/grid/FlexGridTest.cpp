// The grid control under the offscreen platform: its API as the windows use it, and the user's editing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QToolButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"

namespace grid {
namespace {

// Key and mouse input as the window system delivers it (the test library is not linked here).
void keyClick(QWidget* w, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}
void keyClick(QWidget* w, char c) {
  const QString text(QLatin1Char{c});
  keyClick(w, text.toUpper().at(0).unicode(), text);
}
void mouseClick(QWidget* w, QPoint pos) {
  const QPointF local(pos), global(w->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A delivery-note style grid: caption row, line-number column, code, name, quantity, unit, price.
class FlexGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.setCols(6);
    g.setRows(4);
    const QStringList captions = {QString(), QStringLiteral("品號"), QStringLiteral("品名"), QStringLiteral("數量"),
                                  QStringLiteral("單位"), QStringLiteral("單價")};
    for (int c = 0; c < 6; ++c) g.setTextMatrix(0, c, captions[c]);
    for (int r = 1; r <= 2; ++r) {
      g.setTextMatrix(r, 0, QString::number(r));
      g.setTextMatrix(r, 1, QStringLiteral("A00%1").arg(r));
      g.setTextMatrix(r, 3, QString::number(r * 10));
    }
    g.resize(800, 400);
  }
  void show() {
    g.show();
    QApplication::processEvents();
  }
  QWidget* editor() const {
    for (QWidget* w : g.viewport()->findChildren<QWidget*>())
      if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) return w;
    return nullptr;
  }
  // Types `text` into the current cell as the user would and ends the edit with `endKey`.
  void type(const QString& text, Qt::Key endKey) {
    keyClick(&g, text.at(0).toLatin1());
    QWidget* e = editor();
    ASSERT_NE(e, nullptr) << "no editor opened";
    for (qsizetype i = 1; i < text.size(); ++i) keyClick(e, text.at(i).toLatin1());
    keyClick(e, endKey);
  }

  FlexGrid g;
};

TEST_F(FlexGridTest, CaptionRowAndFixedColumnAreTheHeaders) {
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.Cols(), 6);
  EXPECT_EQ(g.model()->rowCount(), 3);  // rows 1..3 scroll
  EXPECT_EQ(g.model()->columnCount(), 5);
  EXPECT_EQ(g.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("品號"));
  EXPECT_EQ(g.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
  EXPECT_EQ(g.model()->index(0, 0).data().toString(), QStringLiteral("A001"));
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("20"));

  g.setFixedRows(0);
  g.setFixedCols(0);
  EXPECT_EQ(g.model()->rowCount(), 4);
  EXPECT_EQ(g.model()->index(0, 1).data().toString(), QStringLiteral("品號"));
  EXPECT_TRUE(g.horizontalHeader()->isHidden());
  EXPECT_TRUE(g.verticalHeader()->isHidden());
}

TEST_F(FlexGridTest, CellsOutsideTheGridAreAnErrorNotACrash) {
  EXPECT_THROW(g.TextMatrix(4, 0), GridError);
  EXPECT_THROW(g.setTextMatrix(0, 6, QStringLiteral("x")), GridError);
  EXPECT_THROW(g.setRow(0), GridError);  // the caption row cannot be current
  EXPECT_THROW(g.setCol(0), GridError);
  EXPECT_THROW(g.RemoveItem(-1), GridError);
  try {
    g.ValueMatrix(-1, 1);
  } catch (const GridError& e) {
    EXPECT_EQ(e.number(), 381);
  }
}

TEST_F(FlexGridTest, NumbersAreReadByTheOneNumberReader) {
  const std::pair<const char*, double> cases[] = {{"1,500", 1500}, {"30,000.5", 30000.5}, {"-2", -2},
                                                  {"12abc", 12}, {"abc", 0}, {"", 0}};
  for (const auto& [text, value] : cases) {
    g.setTextMatrix(1, 3, QString::fromUtf8(text));
    EXPECT_EQ(g.ValueMatrix(1, 3), value) << text;
  }
}

// A column with a number rule reads every cell by it alone; a typed text is put as numbers are written, and an
// emptied cell is written "0" unless its column keeps it empty (it reads 0 either way).
TEST_F(FlexGridTest, ANumberRuleIsTheColumnsOneReading) {
  g.setColNumberRule(3, text::NonNumberRule::keptAs(0));
  const std::pair<const char*, double> cases[] = {{"1,500", 1500}, {"12abc", 0}, {"1 200", 1200}, {"1e400", 0}, {"", 0}};
  for (const auto& [typed, value] : cases) {
    g.setTextMatrix(1, 3, QString::fromUtf8(typed));
    EXPECT_EQ(g.ValueMatrix(1, 3), value) << typed;
  }
  const std::pair<const char*, const char*> typedAs[] = {{"1,500", "1500"}, {"12abc", "12abc"}, {" 1 2", "12"}, {"", "0"}, {"  ", "0"}};
  for (const auto& [typed, shown] : typedAs) {
    QString text = QString::fromUtf8(typed);
    EXPECT_TRUE(g.acceptTypedInColumn(3, text)) << typed;
    EXPECT_EQ(text, QString::fromUtf8(shown)) << typed;
  }
  g.setColNumberRule(3, text::NonNumberRule::keptAs(0), true);
  QString emptied = QStringLiteral(" ");
  EXPECT_TRUE(g.acceptTypedInColumn(3, emptied));
  EXPECT_EQ(emptied, QString());
}

TEST_F(FlexGridTest, ShapeChangesKeepTextsWidthsAndTheCurrentCell) {
  g.setColWidth(2, 3200);
  g.setColWidth(0, 280);
  g.select(2, 3);
  g.AddItem(QStringLiteral("\tB001\t品名\t5"), 1);  // before the current row: the cursor stays on its line
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("B001"));
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("5"));
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.TextMatrix(g.Row(), 1), QStringLiteral("A002"));
  g.RemoveItem(1);
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("A002"));
  g.setRows(2);  // the current row went away: the cursor stays inside the grid
  EXPECT_EQ(g.Row(), 1);
  g.setCols(8);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("A001"));
  EXPECT_EQ(g.ColWidth(2), 3200);
  EXPECT_EQ(g.columnWidth(1), g.twipsToPixels(3200));
  EXPECT_EQ(g.verticalHeader()->width(), g.twipsToPixels(280));

  g.Clear();
  EXPECT_EQ(g.TextMatrix(0, 1), QString());
  EXPECT_EQ(g.TextMatrix(1, 1), QString());
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.ColWidth(2), 3200);
}

TEST_F(FlexGridTest, RowDataMovesWithItsRow) {
  g.setRowData(1, 11);
  g.setRowData(2, 22);
  g.AddItem(QStringLiteral("\tB001"), 1);
  EXPECT_FALSE(g.RowData(1).isValid());  // a new row has none
  EXPECT_EQ(g.RowData(2), QVariant(11));
  g.Sort(1, Qt::DescendingOrder);  // A002, A001, B001 ... by code
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("B001"));
  EXPECT_EQ(g.RowData(2), QVariant(22));
  EXPECT_EQ(g.RowData(3), QVariant(11));
  g.RemoveItem(2);
  EXPECT_EQ(g.RowData(2), QVariant(11));
  g.setRows(2);
  g.setRows(3);
  EXPECT_FALSE(g.RowData(2).isValid());  // a row that went takes its value along
  g.setRowData(1, 5);
  g.Clear();
  EXPECT_FALSE(g.RowData(1).isValid());
  EXPECT_THROW(g.RowData(3), GridError);
}

TEST_F(FlexGridTest, WidthsAreTwipsAndFollowTheUsersDragging) {
  g.setColWidth(3, 900);
  EXPECT_EQ(g.ColWidth(3), 900);
  EXPECT_EQ(g.columnWidth(2), g.twipsToPixels(900));
  g.horizontalHeader()->resizeSection(2, g.twipsToPixels(1440));  // the user drags the border
  EXPECT_EQ(g.ColWidth(3), 1440);
  g.setColHidden(3, true);
  EXPECT_TRUE(g.isColumnHidden(2));
  EXPECT_EQ(g.ColWidth(3), 1440);  // a hidden column keeps its width for when it shows again
  g.setColHidden(3, false);
  EXPECT_EQ(g.columnWidth(2), g.twipsToPixels(1440));
  // The columns a user sees, as the windows walk them: hidden and 0-wide ones are skipped.
  g.setColHidden(2, true);
  g.setColWidth(5, 0);
  EXPECT_FALSE(g.ColVisible(2));
  EXPECT_FALSE(g.ColVisible(5));
  EXPECT_EQ(g.NextVisibleCol(1), 3);
  EXPECT_EQ(g.NextVisibleCol(4), -1);
  EXPECT_EQ(g.NextVisibleCol(0), 1);
  EXPECT_EQ(g.LastVisibleCol(), 4);
  g.setColHidden(2, false);
  g.setRowHeight(1, 600);
  g.setDefaultRowHeight(300);
  EXPECT_EQ(g.RowHeight(1), 600);
  EXPECT_EQ(g.RowHeight(2), 300);
  EXPECT_EQ(g.rowHeight(0), g.twipsToPixels(600));
}

TEST_F(FlexGridTest, EnteringACellNotifiesOnceWhereverItComesFrom) {
  std::vector<std::pair<int, int>> entered;
  g.onEnterCell = [&](int r, int c) { entered.emplace_back(r, c); };
  g.setRow(2);
  g.setCol(4);
  g.select(2, 4);  // already there
  g.setCurrentIndex(g.model()->index(0, 0));  // the view's own cursor, as a click moves it
  EXPECT_EQ(entered, (std::vector<std::pair<int, int>>{{2, 1}, {2, 4}, {1, 1}}));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
}

TEST_F(FlexGridTest, TypingStoresTheTextThenTellsTheWindowAfterTheEditorClosed) {
  show();
  std::vector<QString> log;
  g.onValidateEdit = [&](int r, int c, QString& t) {
    log.push_back(QStringLiteral("validate %1,%2 %3").arg(r).arg(c).arg(t));
    return true;
  };
  g.onAfterEdit = [&](int r, int c) {
    log.push_back(QStringLiteral("after %1,%2 editing=%3 text=%4")
                      .arg(r)
                      .arg(c)
                      .arg(g.isEditing())
                      .arg(g.TextMatrix(r, c)));
  };
  g.select(1, 3);
  type(QStringLiteral("12"), Qt::Key_Return);
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("validate 1,3 12"),
                                       QStringLiteral("after 1,3 editing=0 text=12")}));
  EXPECT_EQ(g.Row(), 1);  // Enter ends the edit in place
  EXPECT_EQ(g.Col(), 3);

  // Down ends the edit and then moves the cursor as the grid's own movement does.
  type(QStringLiteral("7"), Qt::Key_Down);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("7"));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);

  // Escape drops the edit: nothing stored, no after-edit.
  log.clear();
  type(QStringLiteral("99"), Qt::Key_Escape);
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("20"));
  EXPECT_TRUE(log.empty());
}

// Tab walks the cells by default; with tab-leaves on it moves to the form's next control, from the grid and from a
// cell editor (after storing the typed text), while the arrows still move inside.
TEST_F(FlexGridTest, TabCanLeaveTheGridAsInAnyForm) {
  QWidget form;
  g.setParent(&form);
  auto* before = new QLineEdit(&form);
  auto* after = new QLineEdit(&form);
  QWidget::setTabOrder(before, &g);
  QWidget::setTabOrder(&g, after);
  form.show();
  QApplication::processEvents();
  g.select(1, 1);
  g.setFocus();
  keyClick(&g, Qt::Key_Tab);
  EXPECT_EQ(g.Col(), 2);  // the default: the next cell
  EXPECT_EQ(form.focusWidget(), &g);

  g.setTabLeavesGrid(true);
  keyClick(&g, Qt::Key_Right);
  EXPECT_EQ(g.Col(), 3);
  keyClick(&g, Qt::Key_Tab);
  EXPECT_EQ(form.focusWidget(), after);
  EXPECT_EQ(g.Col(), 3);

  g.setFocus();
  type(QStringLiteral("5"), Qt::Key_Tab);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("5"));
  EXPECT_EQ(form.focusWidget(), after);
  g.setFocus();
  keyClick(&g, Qt::Key_Backtab);
  EXPECT_EQ(form.focusWidget(), before);
  g.setParent(nullptr);
}

TEST_F(FlexGridTest, HooksCanRefuseAnEditChangeItsTextAndMoveTheCursor) {
  show();
  int after = 0;
  g.onBeforeEdit = [](int r, int c) { return !(r == 1 && c == 1); };
  g.onValidateEdit = [](int, int c, QString& t) {
    if (c == 4) return false;        // refused: the old text stays
    if (c == 3) t = t + QStringLiteral(".00");  // rewritten before it is stored
    return true;
  };
  g.onAfterEdit = [&](int, int c) {
    ++after;
    if (c == 3) g.setCol(4);  // the window moves on, as ending 數量 with Enter does
  };
  g.select(1, 1);
  EXPECT_FALSE(g.EditCell());
  keyClick(&g, 'x');
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("A001"));

  g.select(1, 3);
  type(QStringLiteral("5"), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("5.00"));
  EXPECT_EQ(g.Col(), 4);
  type(QStringLiteral("x"), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 4), QString());
  EXPECT_EQ(after, 1);
}

// A save while a cell is still being typed in: the text goes through the same hooks as ending the edit with a key,
// a refused text is dropped, and the cursor is left on the edited cell even when the after-edit hook moved it.
TEST_F(FlexGridTest, CommittingAnOpenEditorStoresItsTextAndKeepsTheCursor) {
  show();
  std::vector<QString> log;
  g.onValidateEdit = [&](int r, int c, QString& t) {
    log.push_back(QStringLiteral("validate %1,%2 %3").arg(r).arg(c).arg(t));
    return c != 4;
  };
  g.onAfterEdit = [&](int r, int c) {
    log.push_back(QStringLiteral("after %1,%2 editing=%3").arg(r).arg(c).arg(g.isEditing()));
    g.setCol(5);  // the window moves on, as ending a cell with Enter does
  };
  g.commitEditor();  // no editor: nothing happens
  EXPECT_TRUE(log.empty());

  g.select(2, 3);
  keyClick(&g, '4');
  ASSERT_NE(editor(), nullptr);
  keyClick(editor(), '2');
  g.commitEditor();
  EXPECT_FALSE(g.isEditing());
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("42"));
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("validate 2,3 42"), QStringLiteral("after 2,3 editing=0")}));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 3);

  log.clear();
  g.select(1, 4);
  ASSERT_TRUE(g.EditCell());
  g.setEditText(QStringLiteral("箱"));
  g.commitEditor();
  EXPECT_FALSE(g.isEditing());
  EXPECT_EQ(g.TextMatrix(1, 4), QString());
  EXPECT_EQ(log, (std::vector<QString>{QStringLiteral("validate 1,4 箱")}));
  EXPECT_EQ(g.Col(), 4);
}

// A text the window refuses with a message box (a real, modal one, answered with Enter): the box takes the focus
// from the editor; once it is answered the grid has the focus again on the same cell, and the next key the user
// types starts that cell again, without a click.
TEST_F(FlexGridTest, ARefusedTextLeavesTheCellReadyForTheNextKey) {
  // A form with a box before the grid: a window that lost its focus widget would give the focus to the box.
  QWidget form;
  QLineEdit box(&form);
  g.setParent(&form);
  g.move(0, 40);
  form.resize(800, 500);
  form.show();
  const auto activate = [&form] {
    form.activateWindow();
    for (int i = 0; i < 200 && !form.isActiveWindow(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
    return form.isActiveWindow();
  };
  ASSERT_TRUE(activate());
  int boxes = 0;
  g.onValidateEdit = [&](int, int, QString& t) {
    if (t != QStringLiteral("abc")) return true;
    ++boxes;
    QMessageBox message(QMessageBox::Information, QStringLiteral("字元錯誤"), QStringLiteral("字元輸入錯誤"), QMessageBox::Ok, &form);
    QTimer::singleShot(50, &message, [&message] { keyClick(&message, Qt::Key_Return); });
    message.exec();
    return false;
  };
  g.select(1, 3);
  g.setFocus();
  for (char c : std::string("abc")) keyClick(QApplication::focusWidget(), c);
  keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(boxes, 1);  // asked once, not again when the box took the focus
  EXPECT_FALSE(g.isEditing());
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("10"));
  // The window system gives the activation back to the form once the box is gone.
  ASSERT_TRUE(activate());
  EXPECT_EQ(QApplication::focusWidget(), &g);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 3);
  keyClick(QApplication::focusWidget(), '7');
  keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("7"));
  EXPECT_EQ(box.text(), QString());
  g.setParent(nullptr);
}

TEST_F(FlexGridTest, EveryKeyInTheEditorReachesTheWindowFirst) {
  show();
  std::vector<int> keys;
  g.onKeyDownEdit = [&](int r, int c, QKeyEvent* k) {
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 2);
    keys.push_back(k->key());
    if (k->key() == Qt::Key_F5) {  // a phrase appended to what is being typed
      g.setEditText(g.EditText() + QStringLiteral("常用語"));
      return true;
    }
    return false;
  };
  g.select(2, 2);
  ASSERT_TRUE(g.EditCell());
  keyClick(editor(), 'a');
  keyClick(editor(), Qt::Key_F5);
  keyClick(editor(), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("a常用語"));
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_A, Qt::Key_F5, Qt::Key_Return}));

  int gridKeys = 0;
  g.onKeyDown = [&](QKeyEvent* k) { return k->key() == Qt::Key_F8 && ++gridKeys; };
  keyClick(&g, Qt::Key_F8);
  EXPECT_EQ(gridKeys, 1);
  EXPECT_EQ(editor(), nullptr);
}

TEST_F(FlexGridTest, TickBoxesChangeByClickOrSpaceUnlessRefused) {
  show();
  g.setColDataType(2, ColType::Check);
  int after = 0;
  g.onBeforeEdit = [](int r, int) { return r != 1; };  // row 1 is a heading row: its boxes cannot change
  g.onAfterEdit = [&](int, int) { ++after; };
  g.select(2, 2);
  keyClick(&g, Qt::Key_Space);
  EXPECT_TRUE(g.CellChecked(2, 2));
  mouseClick(g.viewport(), g.visualRect(g.model()->index(1, 1)).center());
  EXPECT_FALSE(g.CellChecked(2, 2));
  EXPECT_EQ(after, 2);
  mouseClick(g.viewport(), g.visualRect(g.model()->index(0, 1)).center());
  EXPECT_FALSE(g.CellChecked(1, 2));
  EXPECT_EQ(g.model()->index(1, 1).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
  g.setCellChecked(1, 2, true);  // the program may always set them
  EXPECT_EQ(g.model()->index(0, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(after, 2);

  g.setEditable(EditMode::None);
  keyClick(&g, Qt::Key_Space);
  EXPECT_TRUE(g.CellChecked(1, 2));
}

// The cell button of a "..." column is seen: its face is drawn, not left blank where a click still works.
TEST_F(FlexGridTest, ACellButtonShowsItsFace) {
  show();
  g.setColComboList(5, QStringLiteral("..."));
  g.select(2, 5);
  ASSERT_TRUE(g.EditCell());
  auto* line = qobject_cast<QLineEdit*>(editor());
  ASSERT_NE(line, nullptr);
  QApplication::processEvents();
  const QList<QToolButton*> buttons = line->findChildren<QToolButton*>();
  ASSERT_EQ(buttons.size(), 1);
  ASSERT_TRUE(buttons.first()->isVisible());
  const QImage face = buttons.first()->grab().toImage();
  int drawn = 0;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x) drawn += face.pixel(x, y) != face.pixel(0, 0);
  EXPECT_GT(drawn, 4);
  keyClick(editor(), Qt::Key_Escape);
}

TEST_F(FlexGridTest, ListColumnsEditWithTheirListsAndCellButtons) {
  show();
  g.setColComboList(4, QStringLiteral("個|箱|打"));
  g.setColComboList(2, QStringLiteral("|常用一|常用二"));
  g.setColComboList(5, QStringLiteral("..."));
  g.select(1, 4);
  ASSERT_TRUE(g.EditCell());
  auto* combo = qobject_cast<QComboBox*>(editor());
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  EXPECT_FALSE(combo->isEditable());
  combo->setCurrentIndex(1);
  keyClick(combo, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("箱"));

  g.select(2, 4);
  g.setComboList(QStringLiteral("箱 $300 =12|個 $25"));  // this cell's own list, set on entering it
  ASSERT_TRUE(g.EditCell());
  EXPECT_EQ(qobject_cast<QComboBox*>(editor())->itemText(0), QStringLiteral("箱 $300 =12"));
  keyClick(editor(), Qt::Key_Escape);
  g.setCol(3);
  EXPECT_EQ(g.ComboList(), QString());  // gone once the cursor left the cell

  g.select(1, 2);
  ASSERT_TRUE(g.EditCell());
  EXPECT_TRUE(qobject_cast<QComboBox*>(editor())->isEditable());
  keyClick(editor(), Qt::Key_Escape);

  std::pair<int, int> pressed{-1, -1};
  g.onCellButtonClick = [&](int r, int c) { pressed = {r, c}; };
  g.select(2, 5);
  ASSERT_TRUE(g.EditCell());
  auto* line = qobject_cast<QLineEdit*>(editor());
  ASSERT_NE(line, nullptr);
  ASSERT_FALSE(line->actions().isEmpty());
  line->actions().first()->trigger();
  EXPECT_EQ(pressed, std::make_pair(2, 5));
}

TEST_F(FlexGridTest, SortingReordersOnlyTheDataRowsAroundTheWindowsHooks) {
  const QStringList codes = {QStringLiteral("10"), QStringLiteral("abc"), QStringLiteral("9"),
                             QStringLiteral("1,500"), QStringLiteral("ABB"), QStringLiteral("9")};
  g.setRows(1 + codes.size() + 1);  // the lines and a blank entry line
  for (int i = 0; i < codes.size(); ++i) {
    g.setTextMatrix(i + 1, 1, codes[i]);
    g.setTextMatrix(i + 1, 2, QString::number(i));
  }
  std::vector<QString> log;
  // As the document windows do: the blank entry line is taken away before and put back after.
  g.onBeforeSort = [&](int c) {
    log.push_back(QStringLiteral("before %1").arg(c));
    g.RemoveItem(g.Rows() - 1);
  };
  g.onAfterSort = [&](int c) {
    log.push_back(QStringLiteral("after %1").arg(c));
    g.AddItem(QString());
  };
  g.Sort(1);
  auto column = [&](int c) {
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r) out << g.TextMatrix(r, c);
    return out;
  };
  EXPECT_EQ(column(1), (QStringList{"品號", "9", "9", "10", "1,500", "ABB", "abc", ""}));
  EXPECT_EQ(column(2), (QStringList{"品名", "2", "5", "0", "3", "4", "1", ""}));  // stable: equal keys keep order
  EXPECT_EQ(log, (std::vector<QString>{"before 1", "after 1"}));

  g.Sort(1, Qt::DescendingOrder);
  EXPECT_EQ(column(1), (QStringList{"品號", "abc", "ABB", "1,500", "10", "9", "9", ""}));

  g.setColDataType(1, ColType::Number);  // by value: texts count as 0
  g.Sort(1);
  EXPECT_EQ(column(1), (QStringList{"品號", "abc", "ABB", "9", "9", "10", "1,500", ""}));

  g.setSortOnHeaderClick(true);
  g.onBeforeSort = nullptr;
  g.onAfterSort = nullptr;
  Q_EMIT g.horizontalHeader()->sectionClicked(1);  // column 2
  EXPECT_EQ(column(2).mid(1), (QStringList{"0", "1", "2", "3", "4", "5", ""}));
  Q_EMIT g.horizontalHeader()->sectionClicked(1);
  EXPECT_EQ(column(2).mid(1), (QStringList{"", "5", "4", "3", "2", "1", "0"}));
}

TEST_F(FlexGridTest, FiftyThousandRowsLoadWithRedrawOff) {
  g.setColWidth(1, 2000);
  g.select(2, 3);
  g.setRedraw(false);
  g.setRows(50001);
  for (int r = 1; r <= 50000; ++r) {
    g.setTextMatrix(r, 0, QString::number(r));
    g.setTextMatrix(r, 1, QStringLiteral("P%1").arg(r));
    g.setTextMatrix(r, 3, QString::number(r % 97));
  }
  g.setRedraw(true);
  EXPECT_EQ(g.verticalHeader()->count(), 50000);
  EXPECT_EQ(g.model()->index(49999, 0).data().toString(), QStringLiteral("P50000"));
  EXPECT_EQ(g.columnWidth(0), g.twipsToPixels(2000));
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.currentIndex(), g.model()->index(1, 2));
  g.Sort(3, Qt::DescendingOrder);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("96"));
}

// A listing's own rows: row i reads "L<i>" and i % 7, every third row in blue on grey. It counts the rows it forms.
class CountingSource : public RowSource {
 public:
  explicit CountingSource(int count) : count_(count) {}
  int rowCount() const override { return count_; }
  void row(int index, SourceRow& row) const override {
    ++formed;
    row.cells = {QString(), QStringLiteral("L%1").arg(index), QString(), QString::number(index % 7)};
    if (index % 3 == 0) {
      row.foreColors = {{1, Qt::blue}};
      row.backColors = {{1, Qt::gray}, {3, Qt::gray}};
    }
  }
  mutable int formed = 0;

 private:
  int count_;
};

// A million sourced rows between the stored ones read, paint and take edits as stored rows do, while the grid
// forms only the rows it reads.
TEST_F(FlexGridTest, SourcedRowsReadAsStoredRowsAndAreFormedOnlyWhenRead) {
  auto source = std::make_shared<CountingSource>(1000000);
  g.InsertSourceRows(source, 3);  // after the two filled rows, before the last empty one
  g.setTextMatrix(g.Rows() - 1, 1, QStringLiteral("合計"));
  show();
  EXPECT_EQ(g.Rows(), 4 + 1000000);
  EXPECT_EQ(g.verticalHeader()->count(), 3 + 1000000);
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("A002"));
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("L0"));
  EXPECT_EQ(g.model()->index(2 + 999999, 0).data().toString(), QStringLiteral("L999999"));
  EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), QStringLiteral("合計"));
  EXPECT_EQ(g.CellForeColor(3, 1), QColor(Qt::blue));
  EXPECT_EQ(g.CellBackColor(6, 3), QColor(Qt::gray));
  EXPECT_FALSE(g.CellBackColor(4, 3).isValid());
  EXPECT_EQ(g.ValueMatrix(12, 3), 9 % 7);
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum() / 2);
  QApplication::processEvents();
  EXPECT_LT(source->formed, 2000);

  // A row written to keeps what was written; its neighbours still come from the source.
  g.setTextMatrix(5, 2, QStringLiteral("備註"));
  g.setCellForeColor(5, 1, Qt::red);
  g.setRowData(5, 42);
  for (int r = 0; r < 600; ++r) (void)g.TextMatrix(1000 + r, 1);  // more rows read than the grid holds formed
  EXPECT_EQ(g.TextMatrix(5, 2), QStringLiteral("備註"));
  EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("L2"));
  EXPECT_EQ(g.CellForeColor(5, 1), QColor(Qt::red));
  EXPECT_EQ(g.RowData(5).toInt(), 42);
  EXPECT_EQ(g.TextMatrix(6, 2), QString());

  // The user types into a sourced cell as into any other.
  g.select(7, 2);
  type(QStringLiteral("9"), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(7, 2), QStringLiteral("9"));
  EXPECT_EQ(g.TextMatrix(7, 1), QStringLiteral("L4"));

  // Clear empties every cell, those written to among them, and keeps the shape.
  g.Clear();
  EXPECT_EQ(g.Rows(), 4 + 1000000);
  EXPECT_EQ(g.TextMatrix(5, 1), QString());
  EXPECT_EQ(g.TextMatrix(5, 2), QString());
  EXPECT_EQ(g.TextMatrix(7, 2), QString());
  EXPECT_EQ(g.TextMatrix(8, 1), QString());
  EXPECT_FALSE(g.CellForeColor(3, 1).isValid());
  g.setRows(1);
  EXPECT_EQ(g.Rows(), 1);
  EXPECT_THROW(g.InsertSourceRows(source, 0), GridError);
}

// Changes of the rows' order or number around and among sourced rows keep every row's texts where they belong.
TEST_F(FlexGridTest, ShapeChangesAmongSourcedRowsKeepTheirRows) {
  auto rowTexts = [&] {
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) out << g.TextMatrix(r, 1);
    return out;
  };
  g.InsertSourceRows(std::make_shared<CountingSource>(4), 2);
  g.setTextMatrix(3, 2, QStringLiteral("kept"));
  EXPECT_EQ(rowTexts(), (QStringList{"A001", "L0", "L1", "L2", "L3", "A002", ""}));
  g.RemoveItem(1);  // before the source
  g.AddItem(QStringLiteral("\tX"), 1);
  EXPECT_EQ(rowTexts(), (QStringList{"X", "L0", "L1", "L2", "L3", "A002", ""}));
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("kept"));
  g.setRows(g.Rows() + 1);  // after it
  g.setRows(5);  // cut within it
  EXPECT_EQ(rowTexts(), (QStringList{"X", "L0", "L1", "L2"}));
  EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("kept"));
  g.AddItem(QStringLiteral("\tY"), 3);  // among them: the grid keeps them all
  EXPECT_EQ(rowTexts(), (QStringList{"X", "L0", "Y", "L1", "L2"}));
  EXPECT_EQ(g.TextMatrix(4, 2), QStringLiteral("kept"));

  g.setRows(1);
  g.InsertSourceRows(std::make_shared<CountingSource>(9));
  g.Sort(1, Qt::DescendingOrder);
  EXPECT_EQ(rowTexts(), (QStringList{"L8", "L7", "L6", "L5", "L4", "L3", "L2", "L1", "L0"}));
  g.setRows(1);
  g.InsertSourceRows(std::make_shared<CountingSource>(3));
  g.setCols(3);
  EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("L0"));
  g.setCols(6);
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("1"));
}

// The rows as they show, taken for a print: every row from the one asked for, in the grid's columns, sourced
// rows formed only when read and edits included; what the grid does afterwards leaves them as they were.
TEST_F(FlexGridTest, TheRowsTakenAsTheyShowStayAsTheyWere) {
  auto source = std::make_shared<CountingSource>(5);
  g.InsertSourceRows(source, 3);
  g.setTextMatrix(4, 2, QStringLiteral("typed"));
  g.setCols(3);
  const int before = source->formed;
  const std::shared_ptr<const RowSource> shown = g.shownRows(1);
  EXPECT_EQ(source->formed, before);
  const auto texts = [&](int index) {
    SourceRow row;
    shown->row(index, row);
    return row.cells;
  };
  ASSERT_EQ(shown->rowCount(), g.Rows() - 1);
  for (int r = 1; r < g.Rows(); ++r) {
    const QStringList cells = texts(r - 1);
    ASSERT_EQ(cells.size(), 3) << r;
    for (int c = 0; c < 3; ++c) EXPECT_EQ(cells[c], g.TextMatrix(r, c)) << r << "," << c;
  }
  EXPECT_EQ(texts(3)[2], QStringLiteral("typed"));
  g.setTextMatrix(3, 1, QStringLiteral("later"));
  g.setTextMatrix(1, 1, QStringLiteral("later"));
  g.Clear();
  g.setRows(2);
  EXPECT_EQ(texts(2)[1], QStringLiteral("L0"));
  EXPECT_EQ(texts(0)[1], QStringLiteral("A001"));
  EXPECT_EQ(texts(shown->rowCount() - 1), (QStringList{QString(), QString(), QString()}));
  EXPECT_EQ(g.shownRows(g.Rows())->rowCount(), 0);
  EXPECT_THROW(g.shownRows(g.Rows() + 1), GridError);
}

// A cell's own colour wins over its column's; the fixed column's colour reaches the row header; Clear and a
// narrower grid drop the cells' own colours.
TEST_F(FlexGridTest, CellsAndColumnsCarryTheirTextColours) {
  const auto brush = [this](int r, int c) { return g.model()->index(r - 1, c - 1).data(Qt::ForegroundRole); };
  g.setColForeColor(0, Qt::red);
  g.setColForeColor(2, Qt::darkGreen);
  g.setCellForeColor(1, 2, Qt::blue);
  EXPECT_EQ(g.CellForeColor(1, 2), QColor(Qt::blue));
  EXPECT_EQ(g.CellForeColor(2, 2), QColor(Qt::darkGreen));
  EXPECT_EQ(brush(1, 2).value<QBrush>().color(), QColor(Qt::blue));
  EXPECT_EQ(brush(2, 2).value<QBrush>().color(), QColor(Qt::darkGreen));
  EXPECT_FALSE(brush(1, 1).isValid());
  EXPECT_EQ(g.model()->headerData(0, Qt::Vertical, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));

  g.setCellForeColor(1, 2, QColor());  // back to the column's
  EXPECT_EQ(g.CellForeColor(1, 2), QColor(Qt::darkGreen));
  g.setCellForeColor(2, 5, Qt::blue);
  g.setCols(5);
  g.setCols(6);
  EXPECT_FALSE(g.CellForeColor(2, 5).isValid());
  g.setCellForeColor(1, 1, Qt::blue);
  g.Clear();
  EXPECT_FALSE(g.CellForeColor(1, 1).isValid());
  EXPECT_EQ(g.ColForeColor(0), QColor(Qt::red));  // a column setting, kept
  EXPECT_THROW(g.setCellForeColor(9, 1, Qt::blue), GridError);
}

// Equal neighbours of a merging column join, but only within the merged ranges of the column before it; the view
// draws each range as one cell and follows later changes of the texts.
TEST_F(FlexGridTest, EqualNeighboursMergeWithinTheColumnBefore) {
  g.setRows(7);
  const char* const cells[][2] = {{"甲", "1"}, {"甲", "1"}, {"甲", "2"}, {"乙", "2"}, {"乙", "2"}, {"丙", "2"}};
  for (int r = 1; r <= 6; ++r) {
    g.setTextMatrix(r, 1, QString::fromUtf8(cells[r - 1][0]));
    g.setTextMatrix(r, 2, QString::fromUtf8(cells[r - 1][1]));
  }
  g.setMergeCol(2, true);  // the column before does not merge: nothing joins
  EXPECT_EQ(g.MergedRows(4, 2), std::make_pair(4, 4));
  g.setMergeCol(1, true);
  EXPECT_EQ(g.MergedRows(2, 1), std::make_pair(1, 3));
  EXPECT_EQ(g.MergedRows(4, 2), std::make_pair(4, 5));  // 2 of row 3 stays apart: 甲 ends there
  EXPECT_EQ(g.MergedRows(3, 2), std::make_pair(3, 3));
  EXPECT_EQ(g.MergedRows(1, 2), std::make_pair(1, 2));
  EXPECT_EQ(g.MergedRows(6, 2), std::make_pair(6, 6));
  EXPECT_EQ(g.rowSpan(0, 0), 3);
  EXPECT_EQ(g.rowSpan(3, 1), 2);

  g.setTextMatrix(5, 2, QStringLiteral("9"));
  EXPECT_EQ(g.rowSpan(3, 1), 1);
  g.setRedraw(false);
  g.setTextMatrix(3, 1, QStringLiteral("乙"));
  g.setRedraw(true);
  EXPECT_EQ(g.rowSpan(0, 0), 2);
  EXPECT_EQ(g.rowSpan(2, 0), 3);
  EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("乙"));  // the cells keep their texts
}

// Frozen columns: a wide grid scrolled sideways keeps its frozen columns where they were, the others move; the
// cells are checked by their fill colours as the user sees them.
class FrozenColsTest : public FlexGridTest {
 protected:
  void SetUp() override {
    FlexGridTest::SetUp();
    g.setCols(12);
    g.setRowHeight(2, 600);
    for (int c = 1; c < 12; ++c) {
      g.setColWidth(c, 1500);
      g.setCellBackColor(2, c, QColor(fill(c)));
    }
    g.resize(500, 300);
  }
  static QRgb fill(int col) { return QColor::fromHsv(col * 30, 255, 220).rgb(); }
  // Where the user sees a part of cell (2, col): its top left corner moved by `at`, in the grid's own pixels.
  QPoint spot(int col, QPoint at = {10, 5}) const {
    return g.viewport()->mapTo(&g, g.visualRect(g.model()->index(1, col - 1)).topLeft() + at);
  }
  QRgb seen(QPoint p) { return g.grab().toImage().pixel(p); }
  void scrollSideways(bool right) {
    g.horizontalScrollBar()->setValue(right ? g.horizontalScrollBar()->maximum() : 0);
    QApplication::processEvents();
  }
  QLineEdit* lineEditor() const {
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  }
};

TEST_F(FrozenColsTest, FrozenColumnsStayInViewAndFollowHiddenAndResizedColumns) {
  g.setFrozenCols(2);
  EXPECT_EQ(g.FrozenCols(), 2);
  show();
  const QPoint first = spot(1), second = spot(2), third = spot(3), tall = spot(2, {10, 30});
  EXPECT_EQ(seen(third), fill(3));
  scrollSideways(true);
  EXPECT_GT(g.horizontalScrollBar()->value(), 0);
  EXPECT_EQ(seen(first), fill(1));
  EXPECT_EQ(seen(second), fill(2));
  EXPECT_EQ(seen(tall), fill(2));  // the row keeps its height in the frozen columns
  EXPECT_NE(seen(third), fill(3));
  EXPECT_EQ(seen(spot(11)), fill(11));  // the last column came into view

  // Scrolled down, the frozen columns show the same rows as the others.
  g.setRows(40);
  g.setCellBackColor(39, 1, QColor(fill(5)));
  QApplication::processEvents();
  g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
  QApplication::processEvents();
  const int lastRowTop = g.viewport()->mapTo(&g, g.visualRect(g.model()->index(38, 0)).topLeft()).y();
  EXPECT_EQ(seen({first.x(), lastRowTop + 5}), fill(5));
  g.setRows(4);

  // A hidden frozen column leaves its place to the next; a widened one widens the frozen part.
  g.setColHidden(1, true);
  g.setColWidth(2, 2250);
  QApplication::processEvents();
  EXPECT_EQ(seen(first), fill(2));
  const int wide = g.columnWidth(1);
  EXPECT_EQ(seen(first + QPoint(wide - 20, 0)), fill(2));
  EXPECT_NE(seen(first + QPoint(wide + 20, 0)), fill(2));

  // No frozen columns: the grid scrolls as before.
  g.setFrozenCols(0);
  QApplication::processEvents();
  EXPECT_NE(seen(first), fill(2));
  g.setColHidden(1, false);
  scrollSideways(false);
  EXPECT_EQ(seen(first), fill(1));
}

TEST_F(FrozenColsTest, CellsAreEditedWhereTheUserSeesThem) {
  g.setFrozenCols(2);
  show();
  const QRect frozenCell(spot(1, {0, 0}), g.visualRect(g.model()->index(1, 0)).size());
  const int frozenRight = spot(3, {0, 0}).x();
  scrollSideways(true);
  const int scrolled = g.horizontalScrollBar()->value();
  std::vector<QString> after;
  g.onAfterEdit = [&](int r, int c) { after.push_back(QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(g.TextMatrix(r, c))); };

  // A frozen cell: the grid stays scrolled, the editor lies over the cell in the frozen columns.
  g.select(2, 1);
  EXPECT_EQ(g.horizontalScrollBar()->value(), scrolled);
  keyClick(&g, 'x');
  QLineEdit* e = lineEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(frozenCell.contains(e->mapTo(&g, e->rect().center())));
  keyClick(e, '9');
  keyClick(e, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("x9"));

  // A scrolled column the frozen ones covered comes out beside them to be edited.
  g.select(2, 3);
  keyClick(&g, 'y');
  e = lineEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_GE(e->mapTo(&g, QPoint(0, 0)).x(), frozenRight);
  keyClick(e, Qt::Key_Tab);
  EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("y"));
  EXPECT_EQ(g.Col(), 4);
  EXPECT_EQ(after, (std::vector<QString>{QStringLiteral("2,1 x9"), QStringLiteral("2,3 y")}));

  // A click in a frozen cell makes it the current cell.
  auto* frozen = g.findChild<QTableView*>(QStringLiteral("frozenCols"));
  ASSERT_NE(frozen, nullptr);
  mouseClick(frozen->viewport(), frozen->visualRect(g.model()->index(1, 1)).center());
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 2);
  // A tick box there changes by a click as in any cell.
  g.setColDataType(2, ColType::Check);
  mouseClick(frozen->viewport(), frozen->visualRect(g.model()->index(1, 1)).center());
  EXPECT_TRUE(g.CellChecked(2, 2));

  // Their captions sort the lines as the others do.
  g.setSortOnHeaderClick(true);
  mouseClick(frozen->horizontalHeader()->viewport(), {10, frozen->horizontalHeader()->height() / 2});
  EXPECT_EQ(g.TextMatrix(3, 1), QStringLiteral("x9"));
}

// A grid too narrow for its frozen columns and a cell beside them: every cell is still seen, clicked and edited
// where the user sees it (the frozen columns give way), and they come back once the grid is wide enough.
TEST_F(FrozenColsTest, FrozenColumnsGiveWayToACellTheyWouldCover) {
  g.setFrozenCols(2);
  auto* frozen = g.findChild<QTableView*>(QStringLiteral("frozenCols"));
  ASSERT_NE(frozen, nullptr);
  // The widths as the user sees the cells: the frozen part, the frozen part and half a cell, less than it.
  for (const int width : {g.columnWidth(0) * 2 + 20, g.columnWidth(0) * 2 + g.columnWidth(2) / 2, g.columnWidth(0)}) {
    SCOPED_TRACE(width);
    g.resize(width + g.width() - g.viewport()->width(), 300);
    show();
    // The cell where the user sees it: what lies there under the mouse, and the editor F2 opens.
    g.setFocus();
    g.select(1, 1);
    g.select(2, 3);
    QApplication::processEvents();
    const QRect cell = g.visualRect(g.model()->index(1, 2));
    EXPECT_GE(cell.left(), 0);
    EXPECT_LE(cell.right(), g.viewport()->width());
    EXPECT_EQ(g.childAt(g.viewport()->mapTo(&g, cell.center())), g.viewport());
    keyClick(&g, Qt::Key_F2);
    QLineEdit* e = lineEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(g.childAt(e->mapTo(&g, e->rect().center())), e);
    keyClick(e, '5');
    keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("5"));
    // A frozen cell is edited too, and a double click in the scrolled cell opens its editor.
    g.select(2, 1);
    keyClick(&g, Qt::Key_F2);
    e = lineEditor();
    ASSERT_NE(e, nullptr);
    keyClick(e, 'a');
    keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("a"));
    g.select(2, 3);
    QApplication::processEvents();
    const QRect seen = g.visualRect(g.model()->index(1, 2));
    const QPoint at = g.viewport()->mapTo(&g, seen.center());
    QWidget* target = g.childAt(at);
    ASSERT_NE(target, nullptr);
    const QPointF local(target->mapFrom(&g, at));
    mouseClick(target, local.toPoint());
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
    e = lineEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_TRUE(seen.contains(e->mapTo(g.viewport(), e->rect().center())));
    keyClick(e, Qt::Key_Escape);
  }
  // Wide enough again: the frozen columns stay in view.
  g.resize(500, 300);
  QApplication::processEvents();
  EXPECT_TRUE(frozen->isVisible());
}

TEST(NumberFormat, DigitPatternsOfTheQuantityAndPriceSettings) {
  const struct {
    double value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {1500, "#,##0", "1,500"},          {1234567.891, "#,##0.00", "1,234,567.89"},
      {0, "#,##0", "0"},                 {0, "#,##", ""},
      {-1234.5, "#,##0.0", "-1,234.5"},  {2.675, "0.00", "2.68"},
      {12.5, "0", "13"},                 {-0.001, "0.00", "0.00"},
      {999.995, "#,##0.00", "1,000.00"}, {5, "0.###", "5"},
      {1.25, "0.0#", "1.25"},           {7, "", "7"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text))
        << c.value << " " << c.pattern;
}

// A hook of the user's move that puts the cursor back (a window whose read of the row chosen failed) takes the
// highlight back with it, whether the move came by a click, one in the frozen columns, or a key.
TEST_F(FlexGridTest, AHookThatPutsTheCursorBackTakesTheHighlightWithIt) {
  g.setFrozenCols(1);
  show();
  g.select(1, 2);
  g.onEnterCell = [&](int row, int col) {
    if (row != 1) g.select(1, col);
  };
  const auto highlighted = [&] {
    std::vector<std::pair<int, int>> cells;
    for (const QModelIndex& cell : g.selectionModel()->selectedIndexes())
      cells.emplace_back(cell.row() + g.FixedRows(), cell.column() + g.FixedCols());
    return cells;
  };
  const auto* frozen = g.findChild<QTableView*>(QStringLiteral("frozenCols"));
  ASSERT_TRUE(frozen && frozen->isVisible());
  const auto inRow2 = [&](const QTableView* view, int col) {
    return view->visualRect(g.model()->index(1, col - g.FixedCols())).center();
  };
  struct Move {
    const char* how;
    std::function<void()> move;
  };
  const Move moves[] = {
      {"a click", [&] { mouseClick(g.viewport(), inRow2(&g, 3)); }},
      {"a click in the frozen columns", [&] { mouseClick(frozen->viewport(), inRow2(frozen, 1)); }},
      {"the Down key", [&] { keyClick(&g, Qt::Key_Down); }},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.how);
    m.move();
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(highlighted(), (std::vector<std::pair<int, int>>{{1, g.Col()}}));
  }
}

// The door a window sets on its grid (its guard): a hook the user's action sets off that fails there gives its
// refusal (no edit begins, the text is refused, the key is taken), and the grid goes on as if the hook had refused.
TEST_F(FlexGridTest, AHookThatFailsInTheGridsDoorRefusesAndTheGridGoesOn) {
  show();
  int failures = 0;
  g.hookDoor = [&](const std::function<void()>& call) {
    try {
      call();
      return true;
    } catch (const std::runtime_error&) {
      ++failures;
      return false;
    }
  };
  bool failEdit = true, failCheck = false, failKey = false;
  g.onBeforeEdit = [&](int, int) {
    if (failEdit) throw std::runtime_error("held");
    return true;
  };
  g.onValidateEdit = [&](int, int, QString&) {
    if (failCheck) throw std::runtime_error("held");
    return true;
  };
  g.onKeyDown = [&](QKeyEvent*) {
    if (failKey) throw std::runtime_error("held");
    return false;
  };
  g.select(1, 3);
  EXPECT_FALSE(g.EditCell());  // no edit begins
  EXPECT_EQ(failures, 1);

  failEdit = false;
  failCheck = true;
  type(QStringLiteral("55"), Qt::Key_Return);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("10"));  // refused
  if (QWidget* e = editor()) keyClick(e, Qt::Key_Escape);

  failCheck = false;
  failKey = true;
  g.select(1, 3);
  keyClick(&g, Qt::Key_Down);
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(g.Row(), 1);  // the key was taken: the cursor stays
  failKey = false;
  type(QStringLiteral("66"), Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("66"));
}

}  // namespace
}  // namespace grid
