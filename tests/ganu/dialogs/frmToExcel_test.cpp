// The spreadsheet-export dialog: what it offers and hands back, the remembered folder, and the query dialogs'
// export that writes the grid's file into the chosen folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ganu/dialogs/frmToExcel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Cp950.h"
#include "tests/support/SessionFixture.h"

namespace ganu::dialogs {
namespace {

// Runs the export dialog two ways: shown directly, to check its boxes and the values it hands
// back, and through exportGrid, where the dialog is modal and a queued callback plays the user.
// The fixture fills a small grid, and the tests compare the file written in the export folder byte
// for byte. The folder travels through the DefExcelDir setting, which browsing updates and a later
// dialog reads back. The folder browser is a static hook that tests replace, so the fixture saves
// it and puts it back.
class FrmToExcelTest : public test::SessionTest {
 protected:
  FrmToExcelTest() {
    QDir().mkpath(tempPath(QStringLiteral("export")));
    grid.setCols(3);
    grid.setRows(3);
    // Row 0 holds the headings and column 0 the row numbers. The expected files keep the headings
    // but have no row-number column.
    const QStringList rows[] = {{QString(), QStringLiteral("編號"), QStringLiteral("名稱")},
                                {QStringLiteral("1"), QStringLiteral("C001"), QStringLiteral("大同公司")},
                                {QStringLiteral("2"), QStringLiteral("C002"), QStringLiteral("東元")}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) grid.setTextMatrix(r, c, rows[r][c]);
    previousBrowser = frmToExcel::browseFolder;
  }
  // Some tests install a lambda that captures the fixture, so the hook must not outlive it.
  ~FrmToExcelTest() override { frmToExcel::browseFolder = previousBrowser; }

  QString folder() const { return tempPath(QStringLiteral("export")); }  // without a closing "/"
  void open(frmToExcel& dlg, const QString& title) {
    // Set before show, because the title and file name boxes are expected to start from this text.
    dlg.sExcelHand1 = title;
    dlg.show();
    QApplication::processEvents();
  }
  void setFolderSetting(const QString& value) {
    settings->save(QStringLiteral("Settings"), QStringLiteral("DefExcelDir"), value);
  }
  QString folderSetting() { return settings->get(QStringLiteral("Settings"), QStringLiteral("DefExcelDir")); }
  // The query dialogs' export, answered by `answer` once the dialog shows.
  void exportWith(const std::function<void(frmToExcel&)>& answer) {
    // Queued before exportGrid is called, since that call doesn't return until the modal dialog
    // closes; the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [answer] {
      auto* dlg = qobject_cast<frmToExcel*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      answer(*dlg);
      // An answer that was refused leaves the dialog open, and exportGrid would then never return.
      if (dlg->isVisible()) dlg->reject();
    });
    frmToExcel::exportGrid(grid, QStringLiteral("客戶"));
  }
  static QByteArray read(const QString& path) {
    QFile f(path);
    // The marker tells an absent file from an empty one in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  grid::FlexGrid grid;
  std::function<std::optional<QString>(QWidget*, const QString&)> previousBrowser;
};

TEST_F(FrmToExcelTest, AFirstUseOffersTheTableNameAndTheHomeFolder) {
  frmToExcel dlg;
  open(dlg, QStringLiteral("客戶"));
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("轉 Excel 功能"));
  EXPECT_EQ(dlg.Txt1->text(), QStringLiteral("客戶"));
  EXPECT_EQ(dlg.Txt3->text(), QStringLiteral("客戶"));
  EXPECT_EQ(dlg.Txt2->text(), QString());
  EXPECT_EQ(dlg.Txt4->text(), QDir::homePath() + QLatin1Char('/'));
  EXPECT_TRUE(dlg.Txt4->isReadOnly());
  dlg.Txt2->setText(QStringLiteral("共 2 筆"));
  dlg.Cmd_Ok->click();
  EXPECT_EQ(dlg.sExcelHand1, QStringLiteral("客戶"));
  EXPECT_EQ(dlg.sExcelHand2, QStringLiteral("共 2 筆"));
  // The name handed back has no extension; the export adds .xls when it writes the file.
  EXPECT_EQ(dlg.sExcelFileNa, QDir::homePath() + QStringLiteral("/客戶"));
}

TEST_F(FrmToExcelTest, TheExportWritesTheFileIntoTheBrowsedFolder) {
  frmToExcel::browseFolder = [this](QWidget*, const QString&) { return std::optional<QString>(folder()); };
  exportWith([this](frmToExcel& dlg) {
    dlg.Command3->click();
    EXPECT_EQ(dlg.Txt4->text(), folder() + QLatin1Char('/'));  // the separator is added
    dlg.Txt1->setText(QStringLiteral("客戶資料"));
    dlg.Txt2->setText(QStringLiteral("共 2 筆"));
    dlg.Cmd_Ok->click();
  });
  // The file keeps the name from Txt3, although the heading in Txt1 was changed to 客戶資料.
  const QString file = folder() + QStringLiteral("/客戶.xls");
  // Heading, column titles, rows and footer each take one line ending in CR LF, with tabs between
  // cells, encoded in code page 950.
  EXPECT_EQ(read(file),
            text::toCp950(QStringLiteral("客戶資料\r\n編號\t名稱\r\nC001\t大同公司\r\nC002\t東元\r\n共 2 筆\r\n")));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("轉 ") + file + QStringLiteral(" Excel檔完成！"));
  EXPECT_EQ(folderSetting(), folder() + QLatin1Char('/'));
}

TEST_F(FrmToExcelTest, AFolderKeptWithoutItsSeparatorStillGetsTheFileInside) {
  for (const QString& kept : QStringList{folder(), folder() + QLatin1Char('/')}) {
    setFolderSetting(kept);
    exportWith([](frmToExcel& dlg) {
      // With the heading cleared and the footer left blank, neither leaves an empty line: the file
      // starts at the column titles.
      dlg.Txt1->clear();
      dlg.Cmd_Ok->click();
    });
    EXPECT_EQ(read(folder() + QStringLiteral("/客戶.xls")),
              text::toCp950(QStringLiteral("編號\t名稱\r\nC001\t大同公司\r\nC002\t東元\r\n")))
        << kept.toStdString();
    // Joining folder and name without a separator would put "export客戶.xls" beside the folder.
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("客戶.xls")));
    // Removed so the second pass can't succeed on the first pass's file.
    QFile::remove(folder() + QStringLiteral("/客戶.xls"));
  }
}

TEST_F(FrmToExcelTest, AnEmptyFileNameIsRefusedAndANameWithItsOwnExtensionKeepsIt) {
  setFolderSetting(folder() + QLatin1Char('/'));
  frmToExcel dlg;
  open(dlg, QStringLiteral("產品"));
  dlg.Txt3->clear();
  dlg.Cmd_Ok->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("未輸入Excel檔名！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("檔名"));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.sExcelFileNa, QString());
  dlg.reject();

  prompter->clear();
  exportWith([](frmToExcel& dlg) {
    dlg.Txt3->setText(QStringLiteral("產品.xls"));
    dlg.Cmd_Ok->click();
  });
  // The extension is added even when the name already ends in it, so 產品.xls becomes 產品.xls.xls.
  EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/產品.xls.xls")));
}

TEST_F(FrmToExcelTest, AFileNameWithAPathIsRefusedAndNothingIsWrittenOutsideTheFolder) {
  QDir().mkpath(folder() + QStringLiteral("/inner"));
  setFolderSetting(folder() + QStringLiteral("/inner/"));
  const QString outside = tempPath(QStringLiteral("outside"));
  // Covers both slashes, an absolute path, a drive-style colon, and a bare ".." that contains no
  // separator at all.
  for (const QString& name : {QStringLiteral("../outside"), outside, QStringLiteral("sub/產品"),
                              QStringLiteral("..\\outside"), QStringLiteral(".."), QStringLiteral("c:outside")}) {
    prompter->clear();
    bool stayedOpen = false;
    exportWith([&](frmToExcel& dlg) {
      dlg.Txt3->setText(name);
      dlg.Cmd_Ok->click();
      // Noted inside the callback, because exportWith rejects a dialog that is still open right
      // afterwards.
      stayedOpen = dlg.isVisible();
      EXPECT_EQ(dlg.Txt3->text(), name);  // kept for the user to correct
      EXPECT_EQ(dlg.sExcelFileNa, QString());
    });
    EXPECT_TRUE(stayedOpen) << name.toStdString();
    ASSERT_EQ(prompter->shown.size(), 1u) << name.toStdString();
    EXPECT_EQ(prompter->last().text, QStringLiteral("Excel檔名只能是檔案名稱，不可含有路徑（/ \\ :）！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("檔名"));
  }
  EXPECT_FALSE(QFile::exists(outside + QStringLiteral(".xls")));
  EXPECT_TRUE(QDir(folder() + QStringLiteral("/inner")).isEmpty());

  // A plain name with dots in it is a file name like any other.
  prompter->clear();
  exportWith([](frmToExcel& dlg) {
    dlg.Txt3->setText(QStringLiteral("..產品.v2"));
    dlg.Cmd_Ok->click();
  });
  EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/inner/..產品.v2.xls")));
}

TEST_F(FrmToExcelTest, ABrowsedFolderIsRememberedEvenWhenTheExportIsCancelled) {
  frmToExcel::browseFolder = [this](QWidget*, const QString&) { return std::optional<QString>(folder()); };
  exportWith([](frmToExcel& dlg) {
    dlg.Command3->click();
    dlg.Cmd_Cancel->click();
  });
  EXPECT_TRUE(QDir(folder()).isEmpty());
  EXPECT_EQ(folderSetting(), folder() + QLatin1Char('/'));

  // An empty optional stands for a browser closed without a choice.
  frmToExcel::browseFolder = [](QWidget*, const QString&) { return std::optional<QString>(); };
  frmToExcel dlg;
  open(dlg, QStringLiteral("客戶"));
  EXPECT_EQ(dlg.Txt4->text(), folder() + QLatin1Char('/'));
  dlg.Command3->click();  // the browser cancelled: nothing changes
  EXPECT_EQ(dlg.Txt4->text(), folder() + QLatin1Char('/'));
  dlg.Cmd_Ok->click();
  // Makes sure there is a result to clear, otherwise the last check would prove nothing.
  ASSERT_FALSE(dlg.sExcelFileNa.isEmpty());

  // The same dialog is reused, so the file name from the earlier OK must not survive a close
  // without one.
  open(dlg, QStringLiteral("客戶"));  // closed with the close box after that OK
  dlg.close();
  EXPECT_EQ(dlg.sExcelFileNa, QString());
}

}  // namespace
}  // namespace ganu::dialogs
