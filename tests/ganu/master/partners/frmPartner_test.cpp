// The customer and supplier editors: modes and rights of the window's own function, saving with the mirror row and
// the rename in one run, two workstations on one partner, the trading-history tab and the field aids.
#include "ganu/master/partners/frmPartner.h"

#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/master/partners/PartnerDialogs.h"
#include "ganu/master/partners/TradeHistory.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/master/partners/PartnerFixture.h"
#include "tests/support/HeldKeys.h"

namespace ganu::partners {
namespace {

using platform::Answer;
using records::RecordMode;
namespace keys = records::keys;

class PartnerWindowTest : public test::PartnerTest {
 protected:
  PartnerWindowTest() {
    PartnerDialogs d = partnerDialogs();
    d.keypad = [this](QWidget*, const QString& text, int limit, bool digits) -> std::optional<QString> {
      keypadCalls << QStringLiteral("%1/%2/%3").arg(text).arg(limit).arg(digits ? 1 : 0);
      return keypadAnswer;
    };
    d.areaOfPostcode = [](const QString& code) -> std::optional<QString> {
      if (code == "100") return QStringLiteral("台北市中正區");
      return std::nullopt;
    };
    d.pickPartner = [this](QWidget*, const QString&, bool) { return pickedPartner; };
    d.pickPhrase = [](QWidget*) { return QStringLiteral("片語"); };
    d.editSettings = [](QWidget*, const PartnerSide&) {};
    previous_ = setPartnerDialogs(d);
  }
  ~PartnerWindowTest() override { setPartnerDialogs(previous_); }

  frmPartner* open(bool customer = true) {
    frmPartner* w = customer ? static_cast<frmPartner*>(new frmCus) : new frmCuFac;
    w->show();
    return w;
  }
  // The toolbar positions enabled, as a string of 17 "1"/"0".
  static QString enabled(const frmPartner* w) {
    QString s;
    for (int p = 1; p <= records::kToolbarPositions; ++p)
      s += records::isSeparatorPosition(p) ? '-' : (w->Toolbar1->isPositionEnabled(p) ? '1' : '0');
    return s;
  }
  // A new customer typed and saved.
  void addByWindow(frmPartner* w, const QString& name, bool mirrored = false) {
    w->RunToolbarKey(keys::New);
    w->setFieldText(frmPartner::kName, name);
    w->Check2->setChecked(mirrored);
    w->RunToolbarKey(keys::Save);
  }

  QStringList keypadCalls;
  std::optional<QString> keypadAnswer;
  std::optional<CodeAndText> pickedPartner;

 private:
  PartnerDialogs previous_;
};

TEST_F(PartnerWindowTest, AnEmptyTableNewRecordDefaultsAndSaveWithTheMirrorRow) {
  frmPartner* w = open();
  EXPECT_EQ(w->windowTitle(), "客戶管理 - 無資料 [王小明]");
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(enabled(w), "100-00-0000-00-11");
  EXPECT_FALSE(w->Frame[0]->isEnabled());

  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "C00001");
  EXPECT_TRUE(w->CusTxt[frmPartner::kCode]->isReadOnly());  // automatic numbers
  EXPECT_EQ(w->fieldText(frmPartner::kClosingDay), "25");
  EXPECT_EQ(w->fieldText(frmPartner::kCreated), "2024/01/15");
  EXPECT_EQ(w->fieldText(frmPartner::kDiscount), "0");
  EXPECT_EQ(w->fieldText(frmPartner::kCycle), "0");
  EXPECT_EQ(w->Cmb_Cus[1]->currentText(), "會計");
  EXPECT_EQ(w->Cmb_Cus[2]->currentText(), "A");
  EXPECT_EQ(w->Cmb_Cus[4]->currentText(), "不開立");
  EXPECT_EQ(w->Cmb_Cus[5]->currentText(), "月結票期");
  EXPECT_EQ(w->Command5->text(), "複製");
  EXPECT_TRUE(w->Frame[0]->isEnabled());

  // Empty name: refused with its message, nothing stored, still adding.
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "名稱空白,請重新輸入!");
  EXPECT_EQ(w->mode(), RecordMode::Adding);

  w->setFieldText(frmPartner::kName, "  台北商行 ");
  w->setFieldText(frmPartner::kCreditLimit, "30,000");
  w->setFieldText(frmPartner::kPerson, "張三");
  w->setFieldText(frmPartner::kDeliveryPostcode, "104");
  w->Check2->setChecked(true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(row("客戶", "C00001", "名稱,信用額度,結帳日,同廠商,建檔日,業務員,送貨郵號"),
            "台北商行|30000|25|1|20240115|張三|104");
  EXPECT_EQ(row("廠商", "C00001", "名稱,同客戶,結帳日"), "台北商行|1|25");
  EXPECT_EQ(w->windowTitle(), "客戶管理 - 流覽模式 ( C00001 ) [王小明]");
  EXPECT_EQ(w->fieldText(frmPartner::kCreditLimit), "30000");
  EXPECT_EQ(w->Command5->text(), "速查");
}

TEST_F(PartnerWindowTest, AProposedCodeTakenMeanwhileIsDrawnAgainAndASupplierMirrorsIntoCustomers) {
  frmPartner* w = open(false);
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->fieldText(frmPartner::kCode), "F00001");
  addPartner("廠商", "F00001", "別人先存");
  w->setFieldText(frmPartner::kName, "兩用廠商");
  w->setFieldText(frmPartner::kPerson, "採購甲");
  w->setFieldText(frmPartner::kDiscount, "95");
  w->Check2->setChecked(true);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(row("廠商", "F00002", "名稱,採購員,折扣率,同客戶"), "兩用廠商|採購甲|95|1");
  // The customer row takes the shared columns only: no salesperson, discount or trading cycle of the supplier's.
  EXPECT_EQ(row("客戶", "F00002", "名稱,業務員,折扣率,交易週期,同廠商"), "兩用廠商||0|0|1");
}

TEST_F(PartnerWindowTest, TheMirrorCheckAndATypedCodeAlreadyUsedStopTheSave) {
  addPartner("廠商", "C00001", "供應商");
  frmPartner* w = open();
  addByWindow(w, "兩用", true);
  EXPECT_EQ(prompter->last().text, "本客戶編號：C00001 設為同為往來廠商，\r\n但廠商已有此編號存在，請修正客戶編號！");
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(row("客戶", "C00001", "名稱"), "");
  w->RunToolbarKey(keys::Cancel);

  platform::SaveSetting("Settings", "CusSet1", "0");
  addPartner("客戶", "K1", "甲");
  addPartner("客戶", "K2", "丙");
  frmPartner* typed = open();
  typed->RunToolbarKey(keys::New);
  EXPECT_FALSE(typed->CusTxt[frmPartner::kCode]->isReadOnly());
  typed->setFieldText(frmPartner::kCode, "k1");
  typed->setFieldText(frmPartner::kName, "乙");
  typed->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(prompter->last().title, "編號重複");
  EXPECT_EQ(typed->mode(), RecordMode::Adding);
  typed->RunToolbarKey(keys::Cancel);

  // A typed code changed in an edit to one another partner holds: the same message.
  typed->RunToolbarKey(keys::Last);
  ASSERT_EQ(typed->fieldText(frmPartner::kCode), "K2");
  typed->RunToolbarKey(keys::Edit);
  typed->setFieldText(frmPartner::kCode, "K1");
  prompter->clear();
  typed->RunToolbarKey(keys::Save);
  ASSERT_FALSE(prompter->shown.empty());  // after the question about its own name under the other code
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  EXPECT_EQ(prompter->last().title, "編號重複");
  EXPECT_EQ(typed->mode(), RecordMode::Editing);
  EXPECT_EQ(row("客戶", "K2", "名稱"), "丙");
}

TEST_F(PartnerWindowTest, AfterNewTheFocusIsInTheFirstFieldToFillIn) {
  // Automatic codes lock the code box, so the name comes first; typed codes start at the code.
  for (const auto& [automatic, first] : {std::pair{"1", frmPartner::kName}, std::pair{"0", frmPartner::kCode}}) {
    platform::SaveSetting("Settings", "CusSet1", automatic);
    frmPartner* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->RunToolbarKey(keys::New);
    EXPECT_EQ(QApplication::focusWidget(), w->CusTxt[std::size_t(first)]) << automatic;
    w->RunToolbarKey(keys::Cancel);
    w->close();
  }
}

TEST_F(PartnerWindowTest, ARenameOnSaveChangesThePartnersOwnDocumentsWithTheRecordAllOrNothing) {
  addDocuments();
  addPartner("客戶", "C001", "舊名");
  addPartner("客戶", "C002", "舊名");
  platform::SaveSetting("Sys", "CusAEdit", "1");
  frmPartner* w = open();
  w->RunToolbarKey(keys::First);
  ASSERT_EQ(w->fieldText(frmPartner::kCode), "C001");

  // A failure in the second document file: neither the record nor any document changes; the edit stays.
  session.gConnSubTrade->execute("CREATE TRIGGER 失敗 BEFORE UPDATE ON 訂貨單 BEGIN SELECT RAISE(ABORT, '注入'); END");
  w->RunToolbarKey(keys::Edit);
  w->setFieldText(frmPartner::kName, "新名");
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->shown.at(prompter->shown.size() - 2).text,
            "重大更新！\n變更客戶名稱，請問是否同時修正系統內全部單據名稱？");
  EXPECT_EQ(prompter->last().title, "系統錯誤");
  EXPECT_EQ(row("客戶", "C001", "名稱"), "舊名");
  EXPECT_EQ(documentNames(), "出貨單:D1=舊名,D2=舊名,D3=舊名,D4=別名|訂貨單:O1=舊名,O2=舊名");
  EXPECT_EQ(w->mode(), RecordMode::Editing);

  session.gConnSubTrade->execute("DROP TRIGGER 失敗");
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(row("客戶", "C001", "名稱"), "新名");
  EXPECT_EQ(documentNames(), "出貨單:D1=新名,D2=新名,D3=舊名,D4=別名|訂貨單:O1=新名,O2=舊名");
  EXPECT_TRUE(lockHolders(2, "C001").isEmpty());

  // Answered No, or with the setting off, no document changes.
  w->RunToolbarKey(keys::Edit);
  w->setFieldText(frmPartner::kName, "三名");
  prompter->queue(Answer::No);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(row("客戶", "C001", "名稱"), "三名");
  EXPECT_EQ(documentNames(), "出貨單:D1=新名,D2=新名,D3=舊名,D4=別名|訂貨單:O1=新名,O2=舊名");
}

TEST_F(PartnerWindowTest, TheWindowKeepsItsOwnRightsWhenAnotherFunctionIsOpened) {
  addPartner("客戶", "C001", "甲");
  setRights("P00001", 2, "1000100");  // customers: open and query only
  frmPartner* customers = open();
  frmPartner* suppliers = open(false);  // every right on suppliers, opened last
  EXPECT_EQ(suppliers->windowTitle(), "廠商管理 - 無資料 [王小明]");

  // Enabling follows the mode; the right check refuses at the key, whatever was opened last.
  EXPECT_EQ(enabled(customers), "111-00-1111-11-11");
  struct Case {
    QString key, word;
  } refused[] = {{keys::New, "新增"}, {keys::Edit, "修改"}, {keys::Delete, "刪除"}, {keys::Print, "列印"},
                 {keys::Settings, "設定"}};
  for (const Case& c : refused) {
    prompter->clear();
    customers->RunToolbarKey(c.key);
    EXPECT_EQ(prompter->last().text, "使用者：王小明 無[" + c.word + "]權限！") << c.word.toStdString();
    EXPECT_EQ(customers->mode(), RecordMode::Browse);
  }
  customers->setFieldText(frmPartner::kName, "改不了");
  customers->RunToolbarKey(keys::Save);  // not enabled while browsing
  EXPECT_EQ(row("客戶", "C001", "名稱"), "甲");
  prompter->clear();
  customers->RunToolbarKey(keys::Last);  // query is allowed
  EXPECT_TRUE(prompter->shown.empty());

  // The supplier window has its own full rights.
  suppliers->RunToolbarKey(keys::New);
  EXPECT_EQ(suppliers->mode(), RecordMode::Adding);
  EXPECT_EQ(suppliers->fieldText(frmPartner::kCode), "F00001");
}

TEST_F(PartnerWindowTest, TwoWorkstationsEditingOnePartner) {
  addPartner("客戶", "C001", "甲");
  frmPartner* mine = open();
  test::Workstation& other = secondComputer();
  frmPartner* theirs = other.run([] {
    auto* w = new frmCus;
    w->show();
    return w;
  });

  mine->RunToolbarKey(keys::Edit);
  other.run([&] { theirs->RunToolbarKey(keys::Edit); });
  EXPECT_EQ(other.prompter->last().text, "編號：C001 正被 PC-ONE 使用中，請稍後！");
  EXPECT_EQ(theirs->mode(), RecordMode::Browse);
  mine->setFieldText(frmPartner::kName, "我改的");
  mine->RunToolbarKey(keys::Save);
  EXPECT_EQ(row("客戶", "C001", "名稱"), "我改的");

  // The other workstation read the row before that save: its edit begins from the row as stored now, so what it
  // saves is written over what it was shown.
  other.run([&] {
    other.prompter->clear();
    theirs->RunToolbarKey(keys::Edit);
    EXPECT_EQ(theirs->fieldText(frmPartner::kName), "我改的");
    theirs->setFieldText(frmPartner::kName, "對方改的");
    theirs->RunToolbarKey(keys::Save);
  });
  EXPECT_TRUE(other.prompter->shown.empty());
  EXPECT_EQ(row("客戶", "C001", "名稱"), "對方改的");
  EXPECT_EQ(theirs->mode(), RecordMode::Browse);
  EXPECT_TRUE(lockHolders(2, "C001").isEmpty());
}

TEST_F(PartnerWindowTest, ShowingARecordFillsItsTradingHistoryAsTheSettingSays) {
  addPartner("客戶", "C001", "甲");
  addPartner("客戶", "C002", "乙");
  addDocument(&Session::gConnTrade, "出貨單", "D1", "C001", "甲", 20231210, 2, 50, 100);
  session.gConnTemp->execute("INSERT INTO 交易歷史 (Nu, A3) VALUES (1, '銷OLD')");
  frmPartner* w = open();
  EXPECT_EQ(w->MBox_Imp[0]->text(), "2023/12/01");
  EXPECT_EQ(w->MBox_Imp[1]->text(), "2023/12/31");
  EXPECT_EQ(w->fa->Rows(), 2);  // opens with an empty list, its refresh having emptied the staging table
  EXPECT_EQ(session.gConnTemp->scalar("SELECT count(*) FROM 交易歷史").toInt(), 0);
  w->RunToolbarKey(keys::First);
  EXPECT_EQ(w->RTxt[frmPartner::kLastTradeDate]->text(), "2023/12/10");
  ASSERT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(w->fa->TextMatrix(1, historycol::kNumber), "銷D1");
  EXPECT_EQ(w->fa->TextMatrix(2, historycol::kAmount), "100.00");
  QApplication::processEvents();  // the workstation's staging table follows the list
  EXPECT_EQ(session.gConnTemp->scalar("SELECT A3 FROM 交易歷史").toString(), "銷D1");

  platform::SaveSetting("Settings", "CusSet10", "0");
  w->RunToolbarKey(keys::Settings);  // the settings are read again when the dialog closes
  w->RunToolbarKey(keys::Next);
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "C002");
  EXPECT_EQ(w->fa->TextMatrix(1, historycol::kNumber), "銷D1");  // left as it was
  w->Cmd_RestView->click();
  EXPECT_EQ(w->fa->Rows(), 2);

  // A kind the refresh cannot read stops it with the query error box; the list stays as it was.
  w->RunToolbarKey(keys::First);
  w->Cmd_RestView->click();
  ASSERT_EQ(w->fa->Rows(), 3);
  session.gConnTrade->execute("DROP TABLE 進退單明細");
  w->Cmd_RestView->click();
  EXPECT_EQ(prompter->last().title, "查詢錯誤");
  EXPECT_TRUE(prompter->last().text.contains("進退單明細"));
  EXPECT_EQ(w->fa->TextMatrix(1, historycol::kNumber), "銷D1");
}

TEST_F(PartnerWindowTest, FieldAidsWhileAdding) {
  frmPartner* w = open();
  w->RunToolbarKey(keys::New);
  w->setFieldText(frmPartner::kName, "台北商行股份");
  for (int i : {2, 3}) {
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(w->CusTxt[std::size_t(i)], &in);
  }
  EXPECT_EQ(w->fieldText(frmPartner::kShortName), "台北");
  EXPECT_EQ(w->fieldText(frmPartner::kInvoiceTitle), "台北商行股份");

  // The third digit of the company postal code: the area into the address, the area code into phone and fax.
  w->setFieldText(frmPartner::kPostcode, "100");
  EXPECT_EQ(w->fieldText(frmPartner::kAddress), "台北市中正區");
  EXPECT_EQ(w->fieldText(frmPartner::kPhone), "(02)");
  EXPECT_EQ(w->fieldText(frmPartner::kFax), "(02)");
  // An address not beginning with the area asks first.
  w->setFieldText(frmPartner::kInvoicePostcode, "100");
  w->setFieldText(frmPartner::kInvoiceAddress, "中山路1號");
  prompter->queue(Answer::Ok);
  keypadAnswer = "100";
  QTest::keyClick(w->CusTxt[frmPartner::kInvoicePostcode], Qt::Key_F3);
  EXPECT_EQ(keypadCalls.last(), "100/3/1");
  EXPECT_EQ(prompter->last().text, "地址已輸入是否再加入郵遞區號的地區？");
  EXPECT_EQ(w->fieldText(frmPartner::kInvoiceAddress), "台北市中正區中山路1號");
  w->Command1[0]->click();
  EXPECT_EQ(w->fieldText(frmPartner::kDeliveryPostcode), "100");
  EXPECT_EQ(w->fieldText(frmPartner::kDeliveryAddress), "台北市中正區");

  // Grade C takes its discount; cash billing closes the payment days.
  w->Cmb_Cus[2]->activated(2);
  EXPECT_EQ(w->fieldText(frmPartner::kDiscount), "90");
  w->setFieldText(frmPartner::kTermDays, "30");
  w->Cmb_Cus[5]->activated(3);
  EXPECT_EQ(w->fieldText(frmPartner::kTermDays), "0");
  EXPECT_FALSE(w->CusTxt[frmPartner::kTermDays]->isEnabled());
  w->Cmb_Cus[5]->activated(0);
  EXPECT_TRUE(w->CusTxt[frmPartner::kTermDays]->isEnabled());

  // Counters: 結帳日 stops at 31 and 1; 折扣率 steps from a decimal.
  struct Case {
    int counter, field;
    const char* start;
    int step;
    const char* result;
  } cases[] = {{1, frmPartner::kClosingDay, "31", 1, "31"}, {1, frmPartner::kClosingDay, "1", -1, "1"},
               {1, frmPartner::kClosingDay, "", 1, "1"},      {0, frmPartner::kDiscount, "92.5", -1, "91.5"},
               {2, frmPartner::kTermDays, "0", -1, "0"},      {3, frmPartner::kCycle, "0", 1, "1"}};
  for (const Case& c : cases) {
    w->setFieldText(c.field, c.start);
    w->UpDown[std::size_t(c.counter)][c.step > 0 ? 0 : 1]->click();
    EXPECT_EQ(w->fieldText(c.field), c.result) << c.field << ' ' << c.start;
  }

  // Key filters: a letter in the tax number is refused; F5 appends a phrase at the end.
  w->setFieldText(frmPartner::kTaxId, "12");
  QTest::keyClick(w->CusTxt[frmPartner::kTaxId], Qt::Key_A);
  EXPECT_EQ(prompter->last().text, "字元輸入錯誤，請輸入數字!");
  EXPECT_EQ(w->fieldText(frmPartner::kTaxId), "12");
  w->setFieldText(frmPartner::kNote1, "備註");
  QTest::keyClick(w->CusTxt[frmPartner::kNote1], Qt::Key_F5);
  EXPECT_EQ(w->fieldText(frmPartner::kNote1), "備註片語");

  // Copy of a picked partner's code and name into the new record.
  pickedPartner = CodeAndText{"C777", "樣板"};
  w->Command5->click();
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "C777-1");
  EXPECT_EQ(w->fieldText(frmPartner::kName), "樣板-1");
}

TEST_F(PartnerWindowTest, QuickFindAndTheSupplierEditorsBrowseState) {
  addPartner("廠商", "F001", "甲");
  addPartner("廠商", "F002", "乙");
  frmPartner* w = open(false);
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F002");
  EXPECT_TRUE(w->Frame[0]->isEnabled());  // only locked
  EXPECT_TRUE(w->CusTxt[frmPartner::kName]->isReadOnly());
  pickedPartner = CodeAndText{"F001", "甲"};
  w->Command5->click();
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F001");
  EXPECT_EQ(w->statusText(1), "資料錄: 1/2");
  pickedPartner = CodeAndText{"F999", "無"};
  w->Command5->click();
  EXPECT_EQ(prompter->last().text, "查無選取資料！");
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F001");
  // F3 does nothing while browsing.
  QTest::keyClick(w->CusTxt[frmPartner::kTaxId], Qt::Key_F3);
  EXPECT_TRUE(keypadCalls.isEmpty());
  // The find key goes through the query dialog with the supplier editor's table and settings key.
  QString asked;
  struct FindStandIn : QDialog {
    explicit FindStandIn(QString* asked) : asked_(asked) {}
    int exec() override {
      *asked_ = property("STy").toString() + '/' + property("SetTy").toString();
      setProperty("ToPrtNo", QStringLiteral("F002"));
      return Accepted;
    }
    QString* asked_;
  };
  registerWindow(QStringLiteral("frmCusFind"), [&asked] { return new FindStandIn(&asked); });
  w->RunToolbarKey(keys::Find);
  unregisterWindow(QStringLiteral("frmCusFind"));
  EXPECT_EQ(asked, "廠商/FacFind2");
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F002");
  // The supplier editor's own delete question; No keeps the supplier.
  prompter->queue(Answer::No);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除廠商嗎?");
  EXPECT_EQ(prompter->last().title, "確認刪除廠商");
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F002");
}

// A number the find key does not find, after another workstation renamed the supplier on display, shows the
// supplier as stored now: an edit saved with nothing typed keeps the other workstation's name.
TEST_F(PartnerWindowTest, ASupplierNotFoundLeavesTheOneOnDisplayAsAnotherWorkstationRenamedIt) {
  addPartner("廠商", "F001", "甲");
  addPartner("廠商", "F002", "乙");
  frmPartner* w = open(false);
  ASSERT_EQ(w->fieldText(frmPartner::kCode), "F002");
  secondComputer().run([] {
    ganu::session().gConnMaster->execute(QStringLiteral("UPDATE 廠商 SET 名稱 = '改' WHERE 編號 = 'F002'"));
  });
  struct FindStandIn : QDialog {
    int exec() override {
      setProperty("ToPrtNo", QStringLiteral("F999"));
      return Accepted;
    }
  };
  registerWindow(QStringLiteral("frmCusFind"), [] { return new FindStandIn; });
  w->RunToolbarKey(keys::Find);
  unregisterWindow(QStringLiteral("frmCusFind"));
  EXPECT_EQ(w->fieldText(frmPartner::kCode), "F002");
  EXPECT_EQ(w->fieldText(frmPartner::kName), "改");
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(row("廠商", "F002", "名稱"), "改");
}

// Alt+S chooses in the quick find of both editors; the key held on into the editor opens no settings until it is
// pressed there afresh.
TEST_F(PartnerWindowTest, AltSChoosesInTheQuickFindAndOpensNoSettingsWhileItIsHeld) {
  for (const bool customer : {true, false}) {
    SCOPED_TRACE(customer ? "客戶" : "廠商");
    const char* table = customer ? "客戶" : "廠商";
    const QString first = customer ? QStringLiteral("C001") : QStringLiteral("F001");
    addPartner(table, customer ? "C001" : "F001", "甲");
    addPartner(table, customer ? "C002" : "F002", "乙");
    int settingsRuns = 0;
    PartnerDialogs d = partnerDialogs();
    d.pickPartner = [](QWidget* parent, const QString& side, bool) -> std::optional<CodeAndText> {
      const std::optional<queries::QuickPick> pick =
          queries::frmPrtSQ::pick(parent, side == QStringLiteral("客戶") ? 0 : 1);
      if (!pick) return std::nullopt;
      return CodeAndText{pick->code, pick->name};
    };
    d.editSettings = [&settingsRuns](QWidget*, const PartnerSide&) { ++settingsRuns; };
    setPartnerDialogs(d);
    frmPartner* w = open(customer);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ASSERT_NE(w->fieldText(frmPartner::kCode), first);
    test::pickByHeldAltS([w] { w->Command5->click(); }, w);
    EXPECT_EQ(w->fieldText(frmPartner::kCode), first);
    EXPECT_EQ(settingsRuns, 0);
    test::releaseAndPressAltS(w);
    EXPECT_EQ(settingsRuns, 1);
    w->close();
    delete w;
  }
}

}  // namespace
}  // namespace ganu::partners
