// The product editor's cost roll-up and supplier-price export, its query buttons, the analysis tree, the picture
// and the drawing program.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/product/AnalysisTree.h"
#include "ganu/master/product/ProductFiles.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/master/product/frmPRT_Add.h"
#include <QApplication>
#include <QTimer>
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

// A window of another subsystem reached by name: it keeps what it was given and answers with fixed values.
class NamedStandIn : public QDialog {
 public:
  // The answers are pairs of property name and value. The names are kept as bare pointers, so pass
  // string literals.
  explicit NamedStandIn(std::vector<std::pair<const char*, QVariant>> answers, std::function<void()> onExec = {})
      : answers_(std::move(answers)), onExec_(std::move(onExec)) {}
  // Replaces the modal run: nothing is shown and no event loop starts. The caller's input is read
  // first, then the answers are set as properties, then the extra action runs, so all of it is in
  // place when the caller looks at the result.
  int exec() override {
    given = property("sAmWkCost");
    for (const auto& [name, value] : answers_) setProperty(name, value);
    if (onExec_) onExec_();
    return Accepted;
  }
  QVariant given;

 private:
  std::vector<std::pair<const char*, QVariant>> answers_;
  std::function<void()> onExec_;
};

// Base for the tests of the editor's tools. It points the picture folder into the temporary
// directory and gives a three-level product to work on; the tests register the windows they need
// by name.
class ProductToolsTest : public ProductTest {
 protected:
  ProductToolsTest() {
    // The trailing slash is needed, because file names are appended directly to gPicDir.
    session.gPicDir = tempPath(QStringLiteral("Pic/"));
    session.gPicSufA = QStringLiteral("_A");
    session.gPicSufB = QStringLiteral("_B");
  }
  ~ProductToolsTest() override {
    // Some registered factories capture a test's local variables by reference, so none may stay
    // registered after the test. All the names are removed, whichever test used them.
    for (const char* name : {"frmPRT_CostAm", "frmTradHs", "frmPRT_Add2"}) unregisterWindow(QString::fromUtf8(name));
  }
  // P: 成本 10.5, 加工成本 2.25, 委外成本 4; components C1 (2 x 10) and C2 (1 x 5), C1 made of D1, D1 of E1;
  // two process steps priced 100 (for 2) and 30; one supplier line at 7.5.
  void addThreeLevelProduct() {
    // P's 合計成本 of 1 matches no computed sum, so a total that was left alone can be recognised.
    master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 成本, 加工成本, 委外成本, 合計成本, 類別) VALUES "
                                    "('P', '齒輪箱', 10.5, 2.25, 4, 1, '成品'), ('C1', '軸', 0, 0, 0, 10, '零件'), "
                                    "('C2', '蓋', 0, 0, 0, 5, ''), ('D1', '料', 0, 0, 0, 1, '材料')"));
    // E1 appears only as a component and has no row in 產品, which tests names and lookups without a
    // product behind them.
    master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                                    "('P', 'C1', '軸', 2, 10, 1), ('P', 'C2', '蓋', 1, 5, 2), "
                                    "('C1', 'D1', '料', 1, 1, 1), ('D1', 'E1', '末', 1, 1, 1)"));
    master().execute(QStringLiteral("INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 項次) VALUES "
                                    "('P', '車削', 2, 100, 1), ('P', '研磨', 1, 30, 2)"));
    master().execute(QStringLiteral("INSERT INTO 產品之廠商 (編號, 廠商編號, 廠商名稱, 類型, 數量, 價格, 項次) VALUES "
                                    "('P', 'F1', '甲廠', 1, 1, 7.5, 1)"));
  }
  // The editor on product P (it opens on the last product).
  frmPRT* openOnP() {
    auto* w = new frmPRT;
    w->show();
    EXPECT_TRUE(w->goToRecord(QStringLiteral("P")));
    return w;
  }
  frmPRT* openEditing() {
    frmPRT* w = openOnP();
    w->RunToolbarKey(records::keys::Edit);
    return w;
  }
};

TEST_F(ProductToolsTest, EachRollUpModeOverAThreeLevelBill) {
  addThreeLevelProduct();
  struct Case {
    int mode;
    bool totalRouting;
    const char* processing;
    const char* total;
  };
  // The parts are cost 10.5, processing 2.25, outsourcing 4 and components 2 x 10 + 1 x 5 = 25.
  // With the box set, modes 2, 4 and 5 replace the processing by the sum of the step prices, 100 +
  // 30 = 130, without multiplying by quantity. Mode 5 then gives 10.5 + 130 + 4 + 25 = 169.5.
  // Modes 1 and 3 ignore the box, and 0 and 7 change nothing.
  const Case cases[] = {{1, true, "2.25", "10.5"},  {2, false, "2.25", "12.75"}, {2, true, "130", "140.5"},
                        {3, true, "2.25", "14.5"},  {4, false, "2.25", "16.75"}, {4, true, "130", "144.5"},
                        {5, true, "130", "169.5"},  {5, false, "2.25", "41.75"}, {0, true, "2.25", "1"},
                        {7, true, "2.25", "1"}};
  for (const Case& c : cases) {
    std::shared_ptr<NamedStandIn> last;
    registerWindow(QStringLiteral("frmPRT_CostAm"), [&c] {
      // The box setting is written while the dialog runs, so the editor has to read it after exec
      // returns and not before.
      return new NamedStandIn({{"Yn", c.mode}}, [&c] {
        platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTCostAmSet2"),
                              c.totalRouting ? QStringLiteral("1") : QStringLiteral("0"));
      });
    });
    frmPRT* w = openEditing();
    ASSERT_EQ(w->Txt_PRT[0]->text(), QStringLiteral("P"));
    w->Command7->click();
    EXPECT_EQ(w->Txt_PRT[11]->text(), QString::fromUtf8(c.processing)) << c.mode << c.totalRouting;
    EXPECT_EQ(w->Txt_PRT[13]->text(), QString::fromUtf8(c.total)) << c.mode << c.totalRouting;
    // Field 24 shows the same total as field 13 and must follow it.
    EXPECT_EQ(w->Txt_PRT[24]->text(), w->Txt_PRT[13]->text());
    // Cancelling drops the computed figures, so the next mode starts again from the stored 2.25
    // and 1.
    w->RunToolbarKey(records::keys::Cancel);
    delete w;
  }
}

// A cost typed with a blank inside, "1 200", is the 1200 the roll-up adds and the product stores: the total of
// cost, processing and outsourcing (mode 4) is 1206.25.
TEST_F(ProductToolsTest, TheRollUpAddsACostWithABlankInsideAsTheProductStoresIt) {
  addThreeLevelProduct();
  registerWindow(QStringLiteral("frmPRT_CostAm"), [] { return new NamedStandIn({{"Yn", 4}}); });
  frmPRT* w = openEditing();
  w->Txt_PRT[10]->setText(QStringLiteral("1 200"));
  w->Command7->click();
  EXPECT_EQ(w->Txt_PRT[13]->text(), QStringLiteral("1206.25"));
  w->RunToolbarKey(records::keys::Save);
  // Back in browse mode means that the save was accepted; the query then shows what was stored.
  EXPECT_EQ(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 成本, 合計成本 FROM 產品 WHERE 編號 = 'P'"), "1200 1206.25");
  delete w;
}

TEST_F(ProductToolsTest, TheSupplierPriceIsExportedAfterTheQuestion) {
  addThreeLevelProduct();
  frmPRT* w = openEditing();
  w->fa3->select(1, 1);
  // Only the first question is answered with Cancel. The later clicks have no queued answer, and
  // there the export goes through.
  prompter->queue(platform::Answer::Cancel);
  // Command8[i] writes into field 10 + i: 0 the product cost, 1 the processing cost, 2 the
  // outsourcing cost.
  w->Command8[1]->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定將 甲廠 的價格 7.5 匯為加工成本？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("匯為加工成本"));
  EXPECT_EQ(w->Txt_PRT[11]->text(), QStringLiteral("2.25"));
  w->Command8[2]->click();
  EXPECT_EQ(w->Txt_PRT[12]->text(), QStringLiteral("7.5"));
  EXPECT_EQ(w->Txt_PRT[13]->text(), QStringLiteral("1"));  // the total is not recomputed
  // The trailing entry line exports 0 with an empty name.
  w->fa3->select(2, 1);
  w->Command8[0]->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定將  的價格 0 匯為產品成本？"));
  EXPECT_EQ(w->Txt_PRT[10]->text(), QStringLiteral("0"));
}

TEST_F(ProductToolsTest, TheQueryButtonsOpenTheirWindowsForTheProductShown) {
  addThreeLevelProduct();
  // Becomes null by itself once the window is deleted, so the test holds no dangling pointer after
  // close.
  QPointer<QWidget> history;
  registerWindow(QStringLiteral("frmTradHs"), [&history] {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    history = w;
    return w;
  });
  frmPRT* w = openOnP();
  w->Command1->click();
  ASSERT_TRUE(history);
  // The product is handed over as named properties, so a plain QWidget can stand for the window.
  EXPECT_EQ(history->property("InPrtNu").toString(), QStringLiteral("P"));
  EXPECT_EQ(history->property("InPrtNa").toString(), QStringLiteral("齒輪箱"));
  // Open already: it comes to the front with its product as it was.
  w->Txt_PRT[0]->setText(QStringLiteral("C1"));
  w->Command1->click();
  EXPECT_EQ(history->property("InPrtNu").toString(), QStringLiteral("P"));
  history->close();

  // The composition analysis works on stored products only.
  w->RunToolbarKey(records::keys::New);
  // The code is typed in a new record and not saved, so the table does not hold it.
  w->Txt_PRT[0]->setText(QStringLiteral("NEW1"));
  w->Txt_PRT[1]->setText(QStringLiteral("新"));
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("找不到產品 NEW1，無法分析組成及加工流程！"));
}

// --- Analysis tree -----------------------------------------------------------------------------------------------

QStringList nodes(const QStandardItemModel& model) {
  QStringList out;
  std::function<void(const QStandardItem*, int)> walk = [&](const QStandardItem* parent, int depth) {
    for (int r = 0; r < parent->rowCount(); ++r) {
      const QStandardItem* n = parent->child(r);
      out << QString(depth * 2, QLatin1Char(' ')) + n->data(kKeyRole).toString() + QLatin1Char('=') + n->text();
      walk(n, depth + 1);
    }
  };
  walk(model.invisibleRootItem(), 0);
  return out;
}

TEST_F(ProductToolsTest, TheTreesKeysAndTextsByDepth) {
  addThreeLevelProduct();
  // Two products use P. Y has no row in 產品, so its line ends after the code, without name or
  // category.
  master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                                  "('X', 'P', '齒輪箱', 1, 0, 1), ('Y', 'P', '齒輪箱', 1, 0, 1)"));
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 類別) VALUES ('X', '機台', '成品')"));
  AnalysisInput in;
  in.code = QStringLiteral("P");
  // The blank line stands for an empty grid row. It is skipped and takes no number, so C2 follows
  // C1 directly.
  in.components = {{QStringLiteral("C1"), QStringLiteral("軸")}, {QString(), QString()},
                   {QStringLiteral("C2"), QStringLiteral("蓋")}, {QStringLiteral("C9"), QStringLiteral("缺")}};
  in.steps = {{QStringLiteral("車削"), QStringLiteral("2.00")}, {QString(), QString()},
              {QStringLiteral("研磨"), QStringLiteral("1.00")}};
  const QStringList sections = {u8"RV2=加工道次", u8"  HV1=1.車削 2.00", u8"  HV2=2.研磨 1.00", u8"RV3=被組成件",
                                u8"  GV1=1.X 機台 (成品)", u8"  GV2=2.Y "};
  struct Case {
    int levels;
    QStringList components;
  };
  // A key is CV, the level and a five-digit running number. The product itself is level 1, so 0
  // and 1 show no components and 2 shows the direct ones. Numbers start at 2 and are given level
  // by level: C1, C2, C9 get 2 to 4, D1 gets 5, E1 gets 6.
  const Case cases[] = {
      {0, {u8"RV=無組成件"}},
      {1, {u8"RV=無組成件"}},
      {2, {u8"RV=組成件", u8"  CV200002=C1 軸", u8"  CV200003=C2 蓋", u8"  CV200004=C9 缺"}},
      {3, {u8"RV=組成件", u8"  CV200002=C1 軸", u8"    CV300005=D1 料", u8"  CV200003=C2 蓋", u8"  CV200004=C9 缺"}},
      // A typed depth above the nine levels is taken as nine: E1 has no components, so the tree ends there.
      {12, {u8"RV=組成件", u8"  CV200002=C1 軸", u8"    CV300005=D1 料", u8"      CV400006=E1 末", u8"  CV200003=C2 蓋",
            u8"  CV200004=C9 缺"}},
  };
  for (const Case& c : cases) {
    QStandardItemModel model;
    in.levels = c.levels;
    buildAnalysisTree(model, in);
    EXPECT_EQ(nodes(model), c.components + sections) << c.levels;
  }
  QStandardItemModel model;
  in.levels = 3;
  // The same model is filled several times from here on; each build replaces the earlier content.
  buildAnalysisTree(model, in);
  // The colour goes by level, dark blue for the second and dark green for the third.
  EXPECT_EQ(findNode(model, QStringLiteral("CV200002"))->foreground().color(), QColor(0, 0, 128));
  EXPECT_EQ(findNode(model, QStringLiteral("CV300005"))->foreground().color(), QColor(0, 128, 0));
  EXPECT_EQ(findNode(model, QStringLiteral("CV300005"))->data(kTagRole).toString(), QStringLiteral("D1"));

  // With the analysis off a single node is left; the steps and the using products are dropped too.
  in.analysisOn = false;
  buildAnalysisTree(model, in);
  EXPECT_EQ(nodes(model), QStringList{u8"RV=無使用產品分析功能"});
  in.analysisOn = true;
  // E1 is not in 產品, yet the products using it are found, since they come from the component
  // lines.
  in.code = QStringLiteral("E1");
  in.components.clear();
  in.steps.clear();
  buildAnalysisTree(model, in);
  EXPECT_EQ(nodes(model), (QStringList{u8"RV=無組成件", u8"RV2=無加工道次", u8"RV3=被組成件", u8"  GV1=1.D1 料 (材料)"}));
}

TEST_F(ProductToolsTest, AProductInsideItselfRepeatsDownToTheNinthLevel) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('S', '自')"));
  // S is its own component, so the bill never ends by itself; only the limit on levels stops the
  // build.
  master().execute(
      QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES ('S', 'S', '自', 1, 0, 1)"));
  AnalysisInput in;
  in.code = QStringLiteral("S");
  in.components = {{QStringLiteral("S"), QStringLiteral("自")}};
  in.levels = 200;
  QStandardItemModel model;
  buildAnalysisTree(model, in);
  // There is one node per level: number 2 on level 2 up to number 9 on level 9. The next key would
  // be level 10 with number 10.
  EXPECT_TRUE(findNode(model, QStringLiteral("CV900009")));
  EXPECT_FALSE(findNode(model, QStringLiteral("CV1000010")));
  EXPECT_EQ(findNode(model, QStringLiteral("CV900009"))->foreground().color(), QColor(128, 128, 128));
}

TEST_F(ProductToolsTest, EachLevelNumbersTheComponentsParentByParentInLineOrder) {
  // A's lines stored out of line order; b typed in another case than stored; A named twice.
  master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                                  "('A', 'A2', '甲二', 1, 0, 2), ('B', 'B1', '乙一', 1, 0, 1), "
                                  "('A', 'A1', '甲一', 1, 0, 1)"));
  AnalysisInput in;
  in.code = QStringLiteral("T");
  // Code b has to find the lines stored under B, while the node keeps the text as typed.
  in.components = {{QStringLiteral("A"), QStringLiteral("甲")}, {QStringLiteral("b"), QStringLiteral("乙")},
                   {QStringLiteral("A"), QStringLiteral("甲")}};
  in.levels = 3;
  QStandardItemModel model;
  buildAnalysisTree(model, in);
  // One heading and eight components, then the next heading, which shows that no further component
  // follows.
  const QStringList components = nodes(model).mid(0, 10);
  // Level 2 takes the numbers 2 to 4 first. Level 3 goes on with 5 and 6 under the first A, 7
  // under b, and 8 and 9 under the second A, whose components are repeated in full.
  EXPECT_EQ(components, (QStringList{u8"RV=組成件", u8"  CV200002=A 甲", u8"    CV300005=A1 甲一", u8"    CV300006=A2 甲二",
                                     u8"  CV200003=b 乙", u8"    CV300007=B1 乙一", u8"  CV200004=A 甲",
                                     u8"    CV300008=A1 甲一", u8"    CV300009=A2 甲二", u8"RV2=無加工道次"}));
}

TEST_F(ProductToolsTest, TheEditorShowsTheTreeOfTheProductItShows) {
  addThreeLevelProduct();
  // Set before the editor opens. Depth 2 shows the direct components only, hence two children
  // without D1.
  session.gPrtLevel = 2;
  frmPRT* w = openOnP();
  const QStandardItemModel* m = w->treeModel();
  ASSERT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->item(0)->text(), QStringLiteral("組成件"));
  EXPECT_EQ(m->item(0)->rowCount(), 2);
  EXPECT_TRUE(w->TreeView1->isExpanded(m->index(0, 0)));
  EXPECT_EQ(m->item(1)->child(0)->text(), QStringLiteral("1.車削 2.00"));
}

// --- Picture and drawing program ---------------------------------------------------------------------------------

TEST_F(ProductToolsTest, ThePictureIsFoundByTheStoredNameOrTheCode) {
  // The folder has to exist, since saving an image does not create it.
  QDir().mkpath(session.gPicDir);
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(session.gPicDir + QStringLiteral("P.bmp")));
  // With both files present for code P, the jpg is preferred to the bmp.
  ASSERT_TRUE(image.save(session.gPicDir + QStringLiteral("P.jpg")));
  ASSERT_TRUE(image.save(session.gPicDir + QStringLiteral("pic.png"), "PNG"));
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 圖檔) VALUES ('P', '甲', ''), ('Q', '乙', 'C:\\old\\pic.png'), "
                                  "('R', '丙', 'gone.png')"));
  auto* w = new frmPRT;
  w->show();
  const auto showing = [w](const char* code) {
    w->goToRecord(QString::fromUtf8(code));
    return QFileInfo(w->pictureFile()).fileName();
  };
  EXPECT_EQ(showing("P"), QStringLiteral("P.jpg"));
  EXPECT_FALSE(w->Image1->pixmap().isNull());
  EXPECT_EQ(showing("Q"), QStringLiteral("pic.png"));  // old data: the full path counts by its file name
  EXPECT_EQ(showing("R"), QString());                  // a stored name whose file is gone: no search by code
  EXPECT_TRUE(w->Image1->pixmap().isNull());
  QTest::mouseClick(w->Image1, Qt::LeftButton);
  EXPECT_EQ(prompter->last().text, QStringLiteral("未設定本產品的圖形！"));
  // The thumbnail variant shows nothing when the picture has none.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet13"), QStringLiteral("1"));
  // A new window is opened after the setting is saved. No file with either suffix lies beside
  // pic.png, so there is nothing to show.
  auto* thumbs = new frmPRT;
  thumbs->show();
  thumbs->goToRecord(QStringLiteral("Q"));
  EXPECT_EQ(thumbs->pictureFile(), QString());
}

TEST_F(ProductToolsTest, TheDrawingProgramGetsTheStoredPathAsOneArgumentWithoutAShell) {
  const QString folder = tempPath(QStringLiteral("draw; dir/"));
  QDir().mkpath(folder);
  // A shell would break this path at the blanks and the semicolons. Passed directly it arrives
  // whole, and the script counts one argument.
  const QString drawing = folder + QStringLiteral("a b;echo hacked.dwg");
  QFile(drawing).open(QIODevice::WriteOnly);
  const QString out = tempPath(QStringLiteral("args.txt"));
  const QString program = tempPath(QStringLiteral("paint.sh"));
  {
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes to a .tmp file and renames it, so the awaited file appears only when
    // complete. Both parts of the command use the path put in for %1; the %s is left for printf.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(out).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PaintProNa"), program);
  openDrawingFile(drawing);
  // The program runs on its own after openDrawingFile returns, so the test waits up to ten seconds
  // for its output.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
  QFile result(out);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(result.readAll()), QStringLiteral("1\n") + drawing + QStringLiteral("\n"));

  // A missing drawing starts the program without a file; a missing program is reported.
  QStringList seen;
  // From here starts are only recorded. The lambda refers to the local list, so the previous
  // starter must be put back before the test ends.
  const ProgramStarter previous = setProgramStarter([&](const QString& p, const QStringList& args, QString*) {
    seen << p << args.join(QLatin1Char('|'));
    return true;
  });
  openDrawingFile(folder + QStringLiteral("gone.dwg"));
  EXPECT_EQ(seen, (QStringList{program, QString()}));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PaintProNa"), QString());
  openDrawingFile(drawing);
  EXPECT_EQ(prompter->last().text, QStringLiteral("外掛程式開啟檔案不存在，請先設定。"));
  // Still the two entries of the earlier start: without a program the starter is not called.
  EXPECT_EQ(seen.size(), 2);
  setProgramStarter(previous);
}

TEST_F(ProductToolsTest, AChosenPictureIsCopiedIntoThePictureFolderAndKeptByName) {
  const QString outside = tempPath(QStringLiteral("mine/photo.png"));
  QDir().mkpath(tempPath(QStringLiteral("mine")));
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(outside, "PNG"));
  addThreeLevelProduct();
  frmPRT* w = openEditing();
  w->takePictureFile(outside);
  // The field keeps the bare file name, because the picture now lies in the picture folder.
  EXPECT_EQ(w->Txt_PRT[8]->text(), QStringLiteral("photo.png"));
  EXPECT_TRUE(QFile::exists(session.gPicDir + QStringLiteral("photo.png")));
  EXPECT_FALSE(w->Image1->pixmap().isNull());
  // A file of that name already in the folder is replaced only when the user agrees.
  w->Txt_PRT[8]->clear();
  // With No the field stays as it was just cleared, without the name.
  prompter->queue(platform::Answer::No);
  w->takePictureFile(outside);
  EXPECT_EQ(w->Txt_PRT[8]->text(), QString());
  // A file that is gone empties the picture and its name.
  w->takePictureFile(tempPath(QStringLiteral("mine/gone.png")));
  EXPECT_TRUE(w->Image1->pixmap().isNull());
  w->takeDrawingFile(tempPath(QStringLiteral("mine/gone.dwg")));
  EXPECT_EQ(w->Txt_PRT[27]->text(), QString());
  w->takeDrawingFile(outside);
  // A drawing is kept with its full path, unlike a picture.
  EXPECT_EQ(w->Txt_PRT[27]->text(), outside);
}

TEST_F(ProductToolsTest, TheComponentCheckAddsANewComponentThroughTheAddDialog) {
  addThreeLevelProduct();
  registerWindow(QStringLiteral("frmPRT_Add2"), [] { return new frmPRT_Add2; });
  frmPRT* w = openEditing();
  // Row 3 is the entry row after C1 and C2. Text set from code is not an edit by the user, so
  // cellEdited is called explicitly below.
  w->fa2->setTextMatrix(3, 1, QStringLiteral("NEWC"));
  w->fa2->setTextMatrix(3, 2, QStringLiteral("新件"));
  w->cellEdited(GridId::Bom, 3, 2);
  QStringList listed;
  // Must be queued before the click: Command9 waits in the modal dialog, and the timer fires
  // inside it to tick the rows and close it.
  QTimer::singleShot(0, [&listed] {
    auto* dialog = qobject_cast<frmPRT_Add2*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    for (const AddRow& row : dialog->rows()) listed << row.code + QLatin1Char(':') + row.kind;
    dialog->tickAll(true);
    dialog->Command3->click();
  });
  w->Command9->click();
  // C1 and C2 are in 產品 and listed as 舊品; NEWC is not there yet and is listed as 新品.
  EXPECT_EQ(listed, (QStringList{QStringLiteral("C1:舊品"), QStringLiteral("C2:舊品"), QStringLiteral("NEWC:新品")}));
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 名稱 FROM 產品 WHERE 編號 = 'NEWC'")).toString(), QStringLiteral("新件"));
  // C1 was ticked as well, and its update leaves the total cost at 10.
  EXPECT_EQ(master().scalar(QStringLiteral("SELECT 合計成本 FROM 產品 WHERE 編號 = 'C1'")).toDouble(), 10);
}

}  // namespace
}  // namespace ganu::product
