/*
 * Exports a small grid with ExportGridToXls and compares the bytes on disk, the message box and
 * the busy cursor switches. The fixture fills the grid and records the switches in busy, while the
 * inherited session and prompter supply the rest. The file name is passed as a variable because
 * the export writes the completed name back into it, and the tests then read the file under that
 * name.
 */
#include "ganu/core/GridExport.h"

#include <QDir>
#include <QFile>

#include "platform/grid/FlexGrid.h"
#include "platform/text/Cp950.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

class GridExportTest : public test::SessionTest {
 protected:
  void SetUp() override {
    // The lambda keeps a pointer to this fixture, so it may be called only while the fixture
    // lives. A complete export leaves true, false in busy.
    session.services.setBusyCursor = [this](bool on) { busy.push_back(on); };
    // A product query result: the row-number column, code, name, note.
    grid.setCols(4);
    grid.setRows(3);
    const QStringList rows[] = {
        {QString(), QStringLiteral("編號"), QStringLiteral("名稱"), QStringLiteral("備註")},
        {QStringLiteral("1"), QStringLiteral("A001"), QStringLiteral("產品甲"), QString()},
        {QStringLiteral("2"), QStringLiteral("B-2"), QStringLiteral("螺絲"), QStringLiteral("含稅")}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, rows[r][c]);
  }
  // A file that cannot be opened gives a marker instead of empty bytes, so a missing file cannot
  // pass for an empty one.
  static QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  grid::FlexGrid grid;
  std::vector<bool> busy;
};

TEST_F(GridExportTest, TitleCaptionRowRowsAndFooterAsTabbedCp950LinesEndedByCrLf) {
  QString name = tempPath(QStringLiteral("產品"));
  ExportGridToXls(grid, name, QStringLiteral("產品"), QStringLiteral("共 2 筆"));
  EXPECT_EQ(name, tempPath(QStringLiteral("產品.xls")));
  // Column 0 with the row numbers is left out. An empty cell keeps its place: A001 has no note, so
  // its line ends with a tab before CR LF. Title and footer are lines of their own.
  const QByteArray expected = text::toCp950(QStringLiteral(
      "產品\r\n編號\t名稱\t備註\r\nA001\t產品甲\t\r\nB-2\t螺絲\t含稅\r\n共 2 筆\r\n"));
  EXPECT_EQ(read(name), expected);
  EXPECT_TRUE(read(name).startsWith(QByteArray("\xB2\xA3\xAB\x7E\r\n")));  // 產品 in code page 950
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("轉 ") + name + QStringLiteral(" Excel檔完成！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("完成"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

// An empty title or footer adds no line at all, not even a blank one.
TEST_F(GridExportTest, WithoutTitleAndFooterTheFileIsTheGridCellsUnchanged) {
  grid.setTextMatrix(2, 3, QStringLiteral("含\t稅"));  // written as it is: a spreadsheet then sees a fourth cell
  QString name = tempPath(QStringLiteral("out"));
  ExportGridToXls(grid, name, QString(), QString());
  EXPECT_EQ(read(name), text::toCp950(QStringLiteral("編號\t名稱\t備註\r\nA001\t產品甲\t\r\nB-2\t螺絲\t含\t稅\r\n")));
}

TEST_F(GridExportTest, HiddenColumnsNeverReachTheFile) {
  grid.setColHidden(2, true);  // a price column hidden for a user without the price right
  QString name = tempPath(QStringLiteral("hidden"));
  ExportGridToXls(grid, name, QString(), QString());
  // The tab of the hidden column goes with it, so the caption line has one tab instead of two.
  EXPECT_EQ(read(name), text::toCp950(QStringLiteral("編號\t備註\r\nA001\t\r\nB-2\t含稅\r\n")));
}

TEST_F(GridExportTest, AnExistingFileIsReplacedWhole) {
  QString first = tempPath(QStringLiteral("same"));
  // The repeated title makes the first file much longer than the second, so old bytes left behind
  // the new content would show in the comparison.
  ExportGridToXls(grid, first, QStringLiteral("很長的標題").repeated(50), QString());
  grid.setRows(1);
  QString second = tempPath(QStringLiteral("same"));
  ExportGridToXls(grid, second, QString(), QString());
  EXPECT_EQ(read(second), text::toCp950(QStringLiteral("編號\t名稱\t備註\r\n")));
  // The pattern would also catch a copy or a renamed older file beside same.xls.
  EXPECT_EQ(QDir(tempPath()).entryList({QStringLiteral("same*")}, QDir::Files),
            QStringList{QStringLiteral("same.xls")});
}

TEST_F(GridExportTest, AFileThatCannotBeWrittenGivesTheErrorBoxAndLosesNothing) {
  // A missing folder.
  QString missing = tempPath(QStringLiteral("no/such/folder/x"));
  ExportGridToXls(grid, missing, QStringLiteral("t"), QString());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("76 找不到路徑"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
  EXPECT_FALSE(QFile::exists(missing));
  // The cursor is switched back on the failure path too.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));

  // A name that is taken by a folder with a file in it: the folder and its file stay as they were.
  QDir(tempPath()).mkpath(QStringLiteral("taken.xls"));
  QFile keep(tempPath(QStringLiteral("taken.xls/keep.txt")));
  ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
  keep.write("kept");
  keep.close();
  prompter->clear();
  QString taken = tempPath(QStringLiteral("taken"));
  // The ending is added to the name first, so the export meets the folder taken.xls.
  ExportGridToXls(grid, taken, QString(), QString());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("75 路徑/檔案存取錯誤"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(QFileInfo(taken).isDir());
  EXPECT_EQ(read(tempPath(QStringLiteral("taken.xls/keep.txt"))), QByteArray("kept"));
  // QDir::Files leaves out folders, so taken.xls itself is not listed and a leftover of either
  // failed export would be.
  EXPECT_EQ(QDir(tempPath()).entryList(QDir::Files), QStringList());  // no temporary file left behind

  // The next export works normally.
  prompter->clear();
  QString good = tempPath(QStringLiteral("good"));
  ExportGridToXls(grid, good, QString(), QString());
  EXPECT_EQ(prompter->last().title, QStringLiteral("完成"));
  EXPECT_TRUE(QFile::exists(good));
}

}  // namespace
}  // namespace ganu
