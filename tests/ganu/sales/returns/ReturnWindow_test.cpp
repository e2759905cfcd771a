#include <QCheckBox>
// The return window of both kinds: a whole return keyed in by keyboard alone, what a product entered takes in each
// kind, the mode display and the kind's texts, and the settings dialogs.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/Pickers.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/returns/Windows.h"
#include "ganu/sales/returns/frmDBRtn_SET.h"
#include "ganu/sales/returns/frmDDRtn_SET.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/returns/ReturnFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::returns::returntest {
namespace {

using platform::Answer;
using records::RecordMode;
using test::focused;
using test::typeText;

void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(focused(), k, m); }
// The first key opens a cell's editor; the rest go there.
void type(const QString& text) {
  for (QChar c : text) typeText(focused(), QString(c));
}

TEST_F(ReturnTest, AWholeSalesReturnIsKeyedInByKeyboardAlone) {
  PickersScope pickerScope({picker::productPickerWindow(), nullptr});
  ReturnWindow* w = open(ReturnKind::sales());
  const auto cell = [w] { return QStringLiteral("%1,%2").arg(w->fa->Row()).arg(w->fa->Col()); };
  press(Qt::Key_A, Qt::AltModifier);  // 新增
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_TRUE(ganu::test::box<QCheckBox>(*w, "狀況")->isChecked());  // 入庫 by default
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_EQ(focused(), ganu::test::box(*w, "日期"));  // the number is drawn: the date is the first box
  press(Qt::Key_Return);
  EXPECT_EQ(focused(), ganu::test::box(*w, "廠商編號"));
  type(QStringLiteral("C1"));
  press(Qt::Key_Return);  // the customer lookup
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲公司");
  EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
  for (QWidget* next : std::initializer_list<QWidget*>{ganu::test::box(*w, "廠商名稱"), ganu::test::box(*w, "製單員"), ganu::test::box(*w, "請款日期"), ganu::test::box(*w, "批轉單號"), ganu::test::box(*w, "業務員")}) {
    EXPECT_EQ(focused(), next);
    if (next == ganu::test::box(*w, "業務員")) break;
    press(Qt::Key_Return);
  }
  press(Qt::Key_Return);
  ASSERT_EQ(focused(), w->fa);
  ASSERT_EQ(cell(), "1,1");
  // Two lines through the lookup, each walked to its note and on to the next line.
  const char* codes[] = {"B", "C"};
  for (int row = 1; row <= 2; ++row) {
    SCOPED_TRACE(row);
    type(QString::fromUtf8(codes[row - 1]));
    press(Qt::Key_Return);
    EXPECT_EQ(w->fa->TextMatrix(row, 2), QString::fromUtf8(codes[row - 1]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, 6), "30");  // the selling price
    ASSERT_EQ(cell(), QStringLiteral("%1,4").arg(row));
    type(QString::number(row * 2));
    press(Qt::Key_Return);
    EXPECT_EQ(w->fa->TextMatrix(row, 8), QString::number(100 + row * 2));  // 新庫存
    for (int col = 5; col <= 10; ++col) {
      EXPECT_EQ(cell(), QStringLiteral("%1,%2").arg(row).arg(col));
      press(Qt::Key_Return);
    }
    EXPECT_EQ(cell(), QStringLiteral("%1,1").arg(row + 1));
  }
  // F9 makes the entry line the tax line; its amount is typed as its price.
  press(Qt::Key_F9);
  EXPECT_EQ(w->fa->TextMatrix(3, 1), "SalesTax");
  EXPECT_EQ(cell(), "3,6");
  type(QStringLiteral("9"));
  press(Qt::Key_Return);
  // 60 + 120 + 9 = 189, taxed on top at 5 %: 198 (198.45).
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "189");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "198");
  press(Qt::Key_I, Qt::AltModifier);  // 存檔
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號, 數量, 單價, 小計 FROM 銷退單明細 ORDER BY 項次"),
            "1 B 2 30 60|2 C 4 30 120|3 SalesTax 1 9 9");
  EXPECT_EQ(w->fa->TextMatrix(2, 8), "104");  // shown again: the stored stock plus the quantity returned
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 廠商編號, 狀況, 總計, 對帳單號, Nu FROM 銷退單"),
            "1130115001 C1 1 198 未入帳 10");
  EXPECT_EQ(stockFigures(), "A 100 10|B 102 10|C 104 10 / A 紅 50");
}

// The defective-goods return keyed in the same way: its lines take the cost and the defective stock, and F4 from
// the header goes to the first line.
TEST_F(ReturnTest, AWholeDefectiveReturnIsKeyedInByKeyboardAlone) {
  PickersScope pickerScope({picker::productPickerWindow(), nullptr});
  ReturnWindow* w = open(ReturnKind::defective());
  test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);  // 新增
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  ASSERT_EQ(focused(), ganu::test::box(*w, "日期"));
  keys.enter();
  keys.type(QStringLiteral("C1"));
  keys.enter(6);  // the lookup, then the name, the maker, the billing date, 批轉單號 and the salesperson
  ASSERT_EQ(focused(), w->fa);
  test::keyLine(keys, QStringLiteral("B"), {{4, QStringLiteral("3")}, {5}, {6}, {7}, {8}, {9}, {10, QStringLiteral("瑕疵")}}, 1);
  EXPECT_EQ(w->fa->TextMatrix(1, 3), "10");  // 不堪品量
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "20");  // 合計成本
  ganu::test::box(*w, "業務員")->setFocus();
  keys.press(Qt::Key_F4);
  EXPECT_EQ(focused(), w->fa);
  EXPECT_EQ(keys.cell(), "1,1");
  keys.press(Qt::Key_I, Qt::AltModifier);  // 存檔
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號, 數量, 單價, 小計, 明細備註 FROM 堪退單明細 ORDER BY 項次"),
            "1 B 3 20 60 瑕疵");
}

TEST_F(ReturnTest, ADefectiveReturnEntersAProductAtItsCostWithItsDefectiveStock) {
  PickersScope pickerScope({picker::productPickerWindow(), nullptr});
  ReturnWindow* w = open(ReturnKind::defective());
  w->RunToolbarKey(keys::New);
  w->fa->select(1, 1);
  test::typeCell(w->fa, QStringLiteral("A"));
  EXPECT_EQ(w->fa->TextMatrix(1, 3), "10");  // 不堪品量, not 庫存
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "20");  // 合計成本, not 售價
  EXPECT_EQ(w->fa->TextMatrix(1, 2), "A名");  // no specification offered
}

TEST_F(ReturnTest, EachKindShowsItsOwnTextsAndOffersTheDeliveryImportOnlyWhileEditingASalesReturn) {
  ReturnWindow* s = open(ReturnKind::sales());
  EXPECT_EQ(s->statusText(2), "無資料");
  EXPECT_TRUE(s->windowTitle().startsWith(QStringLiteral("銷貨退出管理 - 無資料")));
  EXPECT_EQ(s->Frame2->title(), "出貨退回單明細 (F4)");
  EXPECT_FALSE(s->Command1->isEnabled());
  s->RunToolbarKey(keys::New);
  EXPECT_TRUE(s->Command1->isEnabled());
  s->Command1->click();  // no customer yet
  EXPECT_EQ(prompter->last().text, "請先輸入廠商(客戶)資料！");
  EXPECT_EQ(prompter->last().title, "出貨單轉入");
  ganu::test::box(*s, "廠商編號")->setText(QStringLiteral("C1"));
  prompter->clear();
  s->Command1->click();  // the import dialog is not part of the program yet: nothing happens
  EXPECT_TRUE(prompter->shown.empty());

  ReturnWindow* d = open(ReturnKind::defective());
  EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("不堪品退貨管理 - 無資料")));
  EXPECT_EQ(d->Frame2->title(), "不堪品退貨單明細 (F4)");
  EXPECT_TRUE(d->Command1->isHidden());
  QStringList labels;
  for (QLabel* l : d->Frame3->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("現    付：")));
  EXPECT_TRUE(labels.contains(QStringLiteral("應    付：")));
  // A new defective return takes the system's stock default; the sales return its own setting.
  session.gADStock = 0;
  d->RunToolbarKey(keys::New);
  EXPECT_FALSE(ganu::test::box<QCheckBox>(*d, "狀況")->isChecked());
}

TEST_F(ReturnTest, APrintedReturnCarriesItsKindItsNumberAndItsLines) {
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    ReturnWindow* w = newReturn(*kind, {{QStringLiteral("A"), 2, 30}, {QStringLiteral("B"), 1, 45}});
    ganu::test::box(*w, "發票號碼")->setText(QStringLiteral("AB12345678"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    QString asked;
    const QString text = ganu::test::printToPdf(
        session, tempPath(kind->windowName), 1, [w] { w->RunToolbarKey(keys::Print); },
        [&](const records::PrintRequest& r) { asked = r.kind + "/" + r.documentKind; });
    EXPECT_EQ(asked, "交易單/" + kind->table);
    for (const char* expected : {"1130115001", "A名", "B名", "AB12345678", "甲公司"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Cancelled in the print options: nothing is written.
    EXPECT_EQ(ganu::test::printToPdf(session, tempPath(kind->windowName + "-cancelled"), -1,
                                     [w] { w->RunToolbarKey(keys::Print); }),
              QString());
  }
}

TEST_F(ReturnTest, TheRecordReadFromAKeyedInReturnHoldsEachHeaderColumnInItsOwnMemberAndTheLinesInOrder) {
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    ReturnWindow* w = newReturn(*kind, {{QStringLiteral("B"), 2, 30}, {QStringLiteral("A"), 1, 45}}, false);
    // Each text box a distinct value, so a column read into the wrong member shows.
    const std::vector<std::pair<const char*, QString SalesReturn::*>> texts{
        {"批轉單號", &SalesReturn::link},       {"業務員", &SalesReturn::salesperson},
        {"部門", &SalesReturn::department},     {"發票號碼", &SalesReturn::invoiceNo},
        {"支票號碼", &SalesReturn::chequeNo},   {"備註", &SalesReturn::remarks},
        {"製單員", &SalesReturn::maker}};
    for (const auto& [column, member] : texts)
      ganu::test::box(*w, column)->setText(QString::fromUtf8(column) + QStringLiteral("值"));
    ganu::test::box<QCheckBox>(*w, "拋轉傳票")->setChecked(true);
    if (kind->outsourcedFlag) ganu::test::box<QCheckBox>(*w, "委外")->setChecked(true);
    const SalesReturn r = w->shownReturn();
    for (const auto& [column, member] : texts) EXPECT_EQ(r.*member, QString::fromUtf8(column) + "值") << column;
    EXPECT_EQ(r.number, ganu::test::box(*w, "編號")->text());
    EXPECT_FALSE(r.number.isEmpty());
    EXPECT_EQ(r.supplierCode, "C1");
    EXPECT_EQ(r.supplierName, "甲公司");
    EXPECT_EQ(r.statement, "未入帳");
    EXPECT_NE(r.date, 0);
    EXPECT_FALSE(r.inStock);
    EXPECT_TRUE(r.voucher);
    EXPECT_EQ(r.outsourced, kind->outsourcedFlag);
    EXPECT_EQ(r.subtotal, 105);
    ASSERT_EQ(r.lines.size(), 2u);  // the entry row is no line
    EXPECT_EQ(r.lines[0].lineNo, 1);
    EXPECT_EQ(r.lines[0].code, "B");
    EXPECT_EQ(r.lines[0].name, "B名");
    EXPECT_EQ(r.lines[0].quantity, 2);
    EXPECT_EQ(r.lines[0].unit, "個");
    EXPECT_EQ(r.lines[0].price, 30);
    EXPECT_EQ(r.lines[0].amount, 60);
    EXPECT_EQ(r.lines[1].lineNo, 2);
    EXPECT_EQ(r.lines[1].code, "A");
    EXPECT_EQ(r.lines[1].amount, 45);
  }
}

TEST_F(ReturnTest, TheSettingsDialogsShowTheirDefaultsAndStoreTheirOwnKeys) {
  frmDDRtn_SET sales;
  EXPECT_EQ(sales.windowTitle(), "銷退單設定");
  EXPECT_TRUE(sales.Option1[1]->isChecked());
  EXPECT_EQ(sales.Text1->text(), "300");
  EXPECT_EQ(sales.Combo1->currentText(), "12");
  EXPECT_TRUE(sales.Opt[0]->isChecked());
  EXPECT_TRUE(sales.Check9->isChecked());
  EXPECT_FALSE(sales.Check1->isChecked() || sales.Check2->isChecked() || sales.Check11->isChecked());
  sales.Text1->setText(QStringLiteral("150"));
  sales.Check11->setChecked(true);
  sales.CmdOK->click();
  EXPECT_EQ(sales.Text1->text(), "200");
  const auto get = [](const char* section, const char* key) {
    return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("-")).toStdString();
  };
  EXPECT_EQ(get("Trade", "DRtnLHW"), "200");
  EXPECT_EQ(get("Trade", "DRtnHsPr"), "1");
  EXPECT_EQ(get("Sys", "ADStkDRn"), "1");
  EXPECT_EQ(LoadReturnSettings(ReturnKind::sales()).historyPrice, true);

  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("BRtnShowPic"), QStringLiteral("1"));
  frmDBRtn_SET defective;
  EXPECT_EQ(defective.windowTitle(), "不堪品退貨管理設定");
  EXPECT_TRUE(defective.Frame5->isHidden());
  EXPECT_EQ(defective.Check2, nullptr);
  defective.Option1[0]->setChecked(true);
  defective.CmdKs->click();
  defective.CmdCan->click();
  EXPECT_EQ(get("Trade", "BRtnANum"), "0");  // what 套用 stored stays
  EXPECT_EQ(get("Trade", "BRtnShowPic"), "1");  // written back as it was
  EXPECT_EQ(get("Trade", "DRtnANum"), "1");  // the sales return's keys are not touched
  EXPECT_EQ(get("Trade", "BRtnHsPr"), "-");
}

TEST_F(ReturnTest, EachKindOpensItsOwnSettingsDialogRegisteredUnderItsName) {
  registerWindows();
  const auto opened = [](const QString& name) -> std::string {
    std::unique_ptr<QWidget> w(windowFactory(name)());
    if (qobject_cast<frmDDRtn_SET*>(w.get())) return "frmDDRtn_SET " + w->windowTitle().toStdString();
    if (qobject_cast<frmDBRtn_SET*>(w.get())) return "frmDBRtn_SET " + w->windowTitle().toStdString();
    return "other";
  };
  EXPECT_EQ(opened(QStringLiteral("frmDDRtn_SET")), "frmDDRtn_SET 銷退單設定");
  EXPECT_EQ(opened(QStringLiteral("frmDBRtn_SET")), "frmDBRtn_SET 不堪品退貨管理設定");
  // The settings key of each window shows its kind's dialog.
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->windowName.toStdString());
    ReturnWindow* w = open(*kind);
    QString shown = QStringLiteral("none");
    QTimer::singleShot(0, [&] {
      QWidget* d = QApplication::activeModalWidget();
      if (!d) return;
      shown = QString::fromUtf8(d->metaObject()->className());
      d->close();
    });
    w->RunToolbarKey(keys::Settings);
    EXPECT_EQ(shown, QStringLiteral("ganu::sales::returns::") + kind->windowName + QStringLiteral("_SET"));
  }
  for (const char* name : {"frmDDRtn", "frmDDRtn_SET", "frmDBRtn", "frmDBRtn_SET"}) unregisterWindow(QString::fromUtf8(name));
}

}  // namespace
}  // namespace ganu::sales::returns::returntest
