// The production program's boxes that take a limited number of characters: typing into one stops at its length,
// while a value the program puts in it (one read from the file, or a date the picker is handed) shows whole and from
// its first character, and the command that takes the box as it is, nothing typed, stores or hands back that value
// unchanged. A stored value wider than a box that takes any length shows from its first character too.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "platform/grid/FlexGrid.h"
#include "polt/queue/frmDVR_Sel.h"
#include "polt/queue/frmMRP_Work.h"
#include "polt/queue/frmMRP_Work_Dvr.h"
#include "polt/queue/frmSAn.h"
#include "polt/remnants/frmSrp.h"
#include "polt/reports/ClosingCodeDialog.h"
#include "polt/reports/frmMRP_AbNoWk.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmMRP_Dvr.h"
#include "polt/scheduling/frmWorkChang.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/frmDate.h"
#include "polt/shell/frmSET.h"
#include "polt/shell/frmUser_Edit.h"
#include "platform/settings/Settings.h"
#include "tests/polt/reports/ReportsFixture.h"
#include "tests/support/ShownFromStart.h"

namespace polt::reports::test {
namespace {

// A box as its window holds it: what the window reads its list from (if anything), the window, and the box.
struct HeldBox {
  std::unique_ptr<QWidget> owner;
  std::unique_ptr<QWidget> window;
  QLineEdit* box = nullptr;
};

struct LimitedBoxCase {
  const char* what;
  int length;
  QString typed;  // keys typed into the emptied box: it keeps the first `length` of them
  std::function<HeldBox()> open;
  // For a box that shows a stored value: that value, longer than the box; what brings it into the box (none: the
  // window's opening); the command that takes the box as it is, returning what it stored; and what that must be
  // (empty: the value itself).
  QString longer = {};
  std::function<void(HeldBox&)> bringIn = {};
  std::function<QString(HeldBox&)> keep = {};
  QString kept = {};
};

class LongerThanItsBoxTest : public ReportsTest {
 protected:
  LongerThanItsBoxTest() {
    // An abnormality report written by another route, its contact longer than the form's boxes.
    db->execute(QStringLiteral("INSERT INTO 異常單 (編號, 客戶名稱, 電話, 傳真, 連絡人) VALUES ('11301001', '甲客戶', ?, ?, ?)"),
                {kPhone, kFax, kContact});
    // Two jobs in the queue; the first has a delivery number longer than the number boxes, stored elsewhere.
    for (qint64 serial : {1, 2}) {
      job(serial, 100, 10);
      queue(serial, QStringLiteral("11111111"), 10, 100, 1130305);
    }
    db->execute(QStringLiteral("UPDATE Mark SET SWork = '11111111', PlanStart = 1130301, CWork = 1"));
    db->execute(QStringLiteral("UPDATE Mark SET DvrNo = ? WHERE SNum = 1"), {kDelivery});
    work(1, 4, QStringLiteral("05"), 0, 0, QString());  // the queue shows a job's number with its work
    db->execute(QStringLiteral("INSERT INTO CUser (ID, Name) VALUES ('05', '送貨甲')"));
  }

  // The abnormality form on the stored report, the box of column `i` shown.
  HeldBox abnormalityBox(int i) {
    auto form = std::make_unique<frmMRP_AbNoWk>();
    form->Form_Load();
    form->show();
    auto* box = qobject_cast<QLineEdit*>(form->Txt_Abs[size_t(i)]);
    return {nullptr, std::move(form), box};
  }
  // 修改 + 存檔 with nothing typed, the box shown from its first character at the start of the edit and after the
  // save; the column as stored after.
  QString saveAbnormality(HeldBox& held, const QString& column) {
    auto& form = static_cast<frmMRP_AbNoWk&>(*held.window);
    form.RunCommand(QStringLiteral("mButton2"));
    EXPECT_TRUE(ganu::test::showsFromStart(held.box)) << "at the start of 修改";
    form.RunCommand(QStringLiteral("mButton5"));
    EXPECT_TRUE(form.FormMode.isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ganu::test::showsFromStart(held.box)) << "after the save";
    return db->scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM 異常單 WHERE 編號 = '11301001'"))
        .toString();
  }

  // Clicks the first job of the list, which puts its stored number in the box, and ticks the second.
  static void pickFirstNumberForSecond(QTreeWidget* list) {
    Q_EMIT list->itemClicked(list->topLevelItem(0), 0);
    list->topLevelItem(1)->setCheckState(0, Qt::Checked);
  }
  QString secondJobsNumber() const {
    return db->scalar(QStringLiteral("SELECT DvrNo FROM Mark WHERE SNum = 2")).toString();
  }

  HeldBox scheduleNumberBox() {
    auto schedule = std::make_unique<scheduling::frmMRP>();
    schedule->Form_Load();
    auto dialog = std::make_unique<scheduling::frmMRP_Dvr>(schedule->MSHFlexGrid1, 1, QStringLiteral("製程流水號:1"));
    dialog->show();
    QLineEdit* box = dialog->Text1;
    return {std::move(schedule), std::move(dialog), box};
  }
  HeldBox queueNumberBox() {
    auto editor = std::make_unique<queue::frmMRP_Work>();
    editor->Form_Load();
    std::vector<qint32> keys(editor->RowSNum.begin() + 1, editor->RowSNum.end());
    auto dialog = std::make_unique<queue::frmMRP_Work_Dvr>(editor->MSHFlexGrid1, 1, QStringLiteral("製程流水號:1"), keys);
    dialog->show();
    QLineEdit* box = dialog->Text1;
    return {std::move(editor), std::move(dialog), box};
  }

  // The date picker opened on `date` with today on `today`.
  HeldBox dateBox(const QDate& today, qint32 date) {
    clock->set(QDateTime(today, QTime(10, 30)));
    auto picker = std::make_unique<shell::frmDate>();
    picker->SelDate1 = date;
    picker->show();
    QLineEdit* box = picker->MaskEdBox1;
    return {nullptr, std::move(picker), box};
  }

  const QString kPhone = QStringLiteral("(02)2345-6789 轉 1234 / (02)2345-6790 轉 88");
  const QString kFax = QStringLiteral("(02)2345-6700、(02)2345-6701、(02)2345-6702");
  const QString kContact = QStringLiteral("歐陽青青(業務部經理)");
  const QString kDelivery = QStringLiteral("A11301-0001-02");
};

TEST_F(LongerThanItsBoxTest, TypingStopsAtTheLimitAndAStoredValueShowsWholeAndIsKeptWhole) {
  const LimitedBoxCase cases[] = {
      {"異常單 電話", 30, QString(40, QLatin1Char('7')), [this] { return abnormalityBox(22); }, kPhone, {},
       [this](HeldBox& h) { return saveAbnormality(h, QStringLiteral("電話")); }},
      {"異常單 傳真", 30, QString(40, QLatin1Char('7')), [this] { return abnormalityBox(23); }, kFax, {},
       [this](HeldBox& h) { return saveAbnormality(h, QStringLiteral("傳真")); }},
      {"異常單 連絡人", 8, QStringLiteral("Chen Ta-wei"), [this] { return abnormalityBox(24); }, kContact, {},
       [this](HeldBox& h) { return saveAbnormality(h, QStringLiteral("連絡人")); }},
      {"出貨單號輸入", 12, QStringLiteral("A11301-0001-99"), [this] { return scheduleNumberBox(); }, kDelivery,
       [](HeldBox& h) { pickFirstNumberForSecond(static_cast<scheduling::frmMRP_Dvr&>(*h.window).ListView1); },
       [this](HeldBox& h) {
         static_cast<scheduling::frmMRP_Dvr&>(*h.window).cmdOK_Click();
         return secondJobsNumber();
       }},
      {"生管製令編輯_出貨單號輸入", 12, QStringLiteral("A11301-0001-99"), [this] { return queueNumberBox(); }, kDelivery,
       [](HeldBox& h) { pickFirstNumberForSecond(static_cast<queue::frmMRP_Work_Dvr&>(*h.window).ListView1); },
       [this](HeldBox& h) {
         static_cast<queue::frmMRP_Work_Dvr&>(*h.window).CmdOk_Click();
         return secondJobsNumber();
       }},
      // Before 2011 the date box takes a year of two digits; a date from 2011 on, handed to the picker, shows whole
      // and is handed back.
      {"日期輸入 / 選取, 2010", 8, QStringLiteral("0991231999"),
       [this] { return dateBox(QDate(2010, 6, 1), 1000115); }, QStringLiteral("100/01/15"), {},
       [](HeldBox& h) {
         auto& picker = static_cast<shell::frmDate&>(*h.window);
         picker.Command1->click();
         return picker.DaYN == 1 ? QString::number(picker.SelDate1) : QStringLiteral("not taken");
       },
       QStringLiteral("1000115")},
      {"日期輸入 / 選取", 9, QStringLiteral("1130115999"), [this] { return dateBox(QDate(2024, 1, 15), 0); }},
      {"使用者及排程輸入 指令", 4, QStringLiteral("AB3/777"),
       [] {
         auto entry = std::make_unique<scheduling::frmWorkChang>(
             scheduling::frmWorkChang::Terminal{QStringLiteral("AB"), 3, 1, QStringLiteral("AB,")}, QString(), 10, 10,
             QStringLiteral("P1"), 1);
         entry->show();
         QLineEdit* box = entry->Text1;
         return HeldBox{nullptr, std::move(entry), box};
       }},
      // A known deliverer's code, and keys after it (an unknown code would be refused and its second character
      // selected, to be typed over).
      {"出貨單選取 送貨員工代碼", 2, QStringLiteral("0512"),
       [] {
         auto grid = std::make_unique<grid::FlexGrid>();
         auto sel = std::make_unique<queue::frmDVR_Sel>(grid.get(), QStringLiteral("05,"));
         sel->Form_Load();
         sel->show();
         QLineEdit* box = sel->Text1;
         return HeldBox{std::move(grid), std::move(sel), box};
       }},
      {"主管結案密碼設定", 3, QStringLiteral("35791"),
       [] {
         auto dialog = std::make_unique<ClosingCodeDialog>();
         dialog->show();
         QLineEdit* box = dialog->TextNew;
         return HeldBox{nullptr, std::move(dialog), box};
       }},
  };
  for (const LimitedBoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.keep) {
      HeldBox held = c.open();
      ASSERT_NE(held.box, nullptr);
      if (c.bringIn) c.bringIn(held);
      EXPECT_EQ(held.box->text().toStdString(), c.longer.toStdString());
      EXPECT_TRUE(ganu::test::showsFromStart(held.box));
      EXPECT_EQ(c.keep(held).toStdString(), (c.kept.isEmpty() ? c.longer : c.kept).toStdString());
    }
    HeldBox held = c.open();
    ASSERT_NE(held.box, nullptr);
    held.box->clear();
    held.box->setFocus();
    QTest::keyClicks(held.box, c.typed);
    EXPECT_EQ(held.box->text().toStdString(), c.typed.left(c.length).toStdString());
  }
}

// The boxes that show a stored value however many characters they take: a value wider than its box shows from its
// first character as the window opens on it.
TEST_F(LongerThanItsBoxTest, AStoredValueWiderThanItsBoxShowsFromItsFirstCharacter) {
  const QString wide = QStringLiteral("臺灣北部地區精密機械零件製造暨國際貿易股份有限公司附屬第一加工廠營業部門");
  const QString path = QStringLiteral("/home/生產管理/共用資料夾/每月報表/二〇二四年/一月份/工作排程匯出檔.csv");
  const struct {
    const char* what;
    QString stored;
    std::function<HeldBox()> open;
  } cases[] = {
      {"參數設定 匯出檔", path,
       [&] {
         platform::SaveSetting(key::kSection, key::kExcelFile, path);
         auto settings = std::make_unique<shell::frmSET>();
         QLineEdit* box = settings->Text1;
         return HeldBox{nullptr, std::move(settings), box};
       }},
      {"公告", wide,
       [&] {
         db->execute(QStringLiteral("UPDATE SAn SET MTxt = ? WHERE Num = 1"), {wide});
         auto announcements = std::make_unique<queue::frmSAn>();
         QLineEdit* box = announcements->Txt[0];
         return HeldBox{nullptr, std::move(announcements), box};
       }},
      {"使用者編輯 姓名", wide,
       [&] {
         const shell::frmUser_Edit::ListRow row{QStringLiteral("07"), wide, QString(), QStringLiteral("0")};
         auto editor = std::make_unique<shell::frmUser_Edit>(1, QStringLiteral("編輯"), row);
         QLineEdit* box = editor->txtField1;
         return HeldBox{nullptr, std::move(editor), box};
       }},
      {"餘料管理 材質名稱", wide,
       [&] {
         db->execute(QStringLiteral("DELETE FROM 材質"));
         db->execute(QStringLiteral("INSERT INTO 材質 (編號, 名稱, 係數) VALUES ('A', ?, 7.85)"), {wide});
         auto remnants = std::make_unique<remnants::frmSrp>();
         remnants->chooseKind(remnants::frmSrp::kMaterials);
         QLineEdit* box = remnants->Txt[1];
         return HeldBox{nullptr, std::move(remnants), box};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeldBox held = c.open();
    held.window->show();
    ASSERT_EQ(held.box->text().toStdString(), c.stored.toStdString());
    EXPECT_TRUE(ganu::test::showsFromStart(held.box));
  }
}

}  // namespace
}  // namespace polt::reports::test
