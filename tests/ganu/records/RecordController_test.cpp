// The record pipeline without a window: the controller over plain values, on a small table of numbered records
// with lines and on delivery notes with five lines that move stock.
#include "ganu/records/RecordController.h"

#include <functional>
#include <memory>
#include <ostream>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/ShortageAnalysis.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::records {
namespace {

using platform::Answer;

// The two kinds of record the base serves.
struct Shape {
  const char* name;
  ConnectionMember file;
  QString header;
  QString lines;
  QString nameColumn;
  bool moves;  // a delivery note: its save and delete move stock
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

const Shape kSmallTable{"SmallTable", &Session::gConnOther, "測試檔", "測試檔明細", "名稱", false};
const Shape kDeliveryNote{"DeliveryNote", &Session::gConnTrade, "出貨單", "出貨單明細", "廠商名稱", true};

RecordParameters parametersOf(const Shape& shape) {
  RecordParameters p;
  p.functionItem = 34;
  p.functionName = shape.header;
  p.title = shape.header + QStringLiteral("管理");
  p.database = shape.file;
  p.headerTable = shape.header;
  p.detailTables = {shape.lines};
  p.deleteQuestion = QStringLiteral("確定要刪除嗎?");
  if (shape.moves) {
    p.numbering.kind = RecordNumbering::Kind::Document;
    p.stockSign = Sign::Minus;
  }
  return p;
}

DocLine lineOf(const QString& code, double quantity) {
  DocLine l;
  l.code = code;
  l.name = code + QStringLiteral("名");
  l.quantity = quantity;
  return l;
}

// A record "window" of plain values: what the screen shows, and the steps the base calls.
class PlainDocument : public RecordHooks {
 public:
  explicit PlainDocument(const Shape& shape) : PlainDocument(shape, parametersOf(shape)) {}
  PlainDocument(const Shape& shape, RecordParameters parameters) : shape(shape), controller(std::move(parameters), *this) {}

  const Shape& shape;
  RecordController controller;
  QString number, name;
  std::vector<DocLine> lines;
  int Ts = 0;
  bool stopAtPlan = false;

  void setQuantities(double factor) {
    for (size_t i = 0; i < lines.size(); ++i) lines[i].quantity = double(i + 1) * factor;
  }
  bool press(const QString& key) { return controller.runKey(key); }

  QString shownNumber() const override { return number; }
  void showNumber(const QString& n) override { number = n; }
  void clearForm() override {
    number.clear();
    name.clear();
    lines.clear();
  }
  void showRecord() override {
    const db::Snapshot& r = controller.records();
    number = NzStr(r.value(QStringLiteral("編號")));
    name = NzStr(r.value(shape.nameColumn));
    if (shape.moves) Ts = int(NzNum(r.value(QStringLiteral("Ts"))));
    lines.clear();
    const db::Recordset stored = openConnection(shape.file).query(
        QStringLiteral("SELECT 品號, 品名, 數量 FROM ") + shape.lines + QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
        {number});
    for (const auto& row : stored.rows()) {
      DocLine l = lineOf(NzStr(row[0]), NzNum(row[2]));
      l.name = NzStr(row[1]);
      lines.push_back(l);
    }
  }
  bool validateSave() override { return !number.isEmpty(); }
  std::optional<RecordPostings> planSave() override {
    if (stopAtPlan) return std::nullopt;
    RecordPostings postings;
    if (shape.moves) {
      const PlainLines source(lines);
      if (AnalyzeStockShortage(source, 0, Ts, 1, QStringLiteral("出"), controller.giveBack()) != 2)
        return std::nullopt;
      postings.stock = PostDocStockFromAnalysis(source, Sign::Minus, shape.header, Ts, number);
    }
    return postings;
  }
  void writeRecord(db::Snapshot& r, SaveRun&) override {
    r.setValue(QStringLiteral("編號"), number);
    r.setValue(shape.nameColumn, name);
    if (shape.moves) {
      r.setValue(QStringLiteral("狀況"), 1);
      r.setValue(QStringLiteral("Ts"), Ts);
    }
  }
  void writeDetails(SaveRun& run) override {
    const QString table = run.table(shape.file, shape.lines);
    run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number});
    int item = 0;
    for (const DocLine& l : lines)
      run.execute(QStringLiteral("INSERT INTO ") + table +
                      QStringLiteral(" (編號, 品號, 品名, 數量, 項次) VALUES (?, ?, ?, ?, ?)"),
                  {number, l.code, l.name, l.quantity, ++item});
  }
  // A window that proposes its numbers itself at New, whatever the numbering parameters say.
  std::function<QString()> ownNumber;
  void prepareNewRecord() override {
    if (ownNumber) number = ownNumber();
  }
  QString proposeNumber() override { return ownNumber ? ownNumber() : controller.standardNumber(); }
  std::optional<QString> findAnswer;  // the find dialog's choice
  std::optional<QString> chooseRecordToFind() override { return findAnswer; }
  void reportDuplicateNumber(const platform::ErrorText& error) override {
    platform::prompter().message(duplicateNumberText(error.number), QStringLiteral("編號錯誤"),
                                 platform::Icon::Information, platform::Buttons::Ok);
  }
};

class ControllerTest : public test::DocumentTest {
 protected:
  ControllerTest() {
    session.gConnOther->executeScript(QStringLiteral(
        "CREATE TABLE 測試檔 (編號 TEXT COLLATE NOCASE PRIMARY KEY, 名稱 TEXT, 備註 TEXT);"
        "CREATE TABLE 測試檔明細 (編號 TEXT COLLATE NOCASE, 品號 TEXT, 品名 TEXT, 數量 REAL, 項次 INTEGER);"));
    for (const char* code : {"A", "B", "C", "D", "E", "X"}) addProduct(QString::fromUtf8(code), 100);
    setBill(QStringLiteral("A"), {{QStringLiteral("X"), 2}});
  }
  const Shape& shape() const { return shape_; }

  std::unique_ptr<PlainDocument> open(const std::function<void(RecordParameters&)>& adjust = {}) {
    RecordParameters parameters = parametersOf(shape());
    if (adjust) adjust(parameters);
    auto doc = std::make_unique<PlainDocument>(shape(), std::move(parameters));
    doc->controller.open();
    return doc;
  }
  // A new record with five lines (quantities 1 to 5), saved.
  QString addRecord(PlainDocument& doc, int Ts = 0) {
    EXPECT_TRUE(doc.press(keys::New));
    if (doc.number.isEmpty()) doc.number = QStringLiteral("R001");
    doc.name = QStringLiteral("第一筆");
    doc.Ts = Ts;
    for (const char* code : {"A", "B", "C", "D", "E"})
      doc.lines.push_back(lineOf(QString::fromUtf8(code), 0));
    doc.setQuantities(1);
    doc.press(keys::Save);
    EXPECT_EQ(doc.controller.mode(), RecordMode::Browse);
    return doc.number;
  }
  // Everything the base writes for the shape, as text.
  QString stored() const {
    if (shape().moves) return deliveryNotes() + QStringLiteral("\n--\n") + allStock();
    QStringList out;
    for (const char* sql : {"SELECT 編號, 名稱 FROM 測試檔 ORDER BY 編號",
                            "SELECT 編號, 品號, 數量, 項次 FROM 測試檔明細 ORDER BY 編號, 項次"}) {
      out << ganu::test::rowTexts(*session.gConnOther, QString::fromUtf8(sql)) << QStringLiteral("--");
    }
    return out.join(QLatin1Char('\n'));
  }
  std::vector<test::WrittenFile> writtenFiles() const {
    if (shape().moves) return {test::deliveryFiles()[0], test::deliveryFiles()[1]};
    return {{&Session::gConnOther, {"測試檔", "測試檔明細"}}};
  }

  // Runs `key` once cleanly to count the writes of each file, then from the same start fails it at each write of
  // each file in turn: every failure leaves the files as they were, keeps the mode, the lock and the row set, and
  // the retry after the last failure stores what the clean run stored, once.
  void expectAllOrNothing(const std::function<void(PlainDocument&)>& prepare, const QString& key) {
    const std::vector<test::WrittenFile> files = writtenFiles();
    installWriteCounters(files);
    backup(files);
    const QString before = stored();

    auto doc = open();
    prepare(*doc);
    const RecordMode mode = doc->controller.mode();
    const int rows = doc->controller.records().rowCount();
    prompter->queue(Answer::Yes);  // the delete question
    doc->press(key);
    ASSERT_EQ(doc->controller.mode(), RecordMode::Browse);
    const QString after = stored();
    ASSERT_NE(after, before);
    std::vector<int> writes;
    for (const test::WrittenFile& f : files) writes.push_back(writesCounted(f.member));
    doc.reset();
    restore(files);
    ASSERT_EQ(stored(), before);

    doc = open();
    prepare(*doc);
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
      ASSERT_GT(writes[i], 0) << files[i].tables.first().toStdString();
      for (int n = 1; n <= writes[i]; ++n) {
        SCOPED_TRACE(files[i].tables.first().toStdString() + " write " + std::to_string(n));
        failAt(files[i].member, n);
        prompter->clear();
        prompter->queue(Answer::Yes);
        doc->press(key);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
        EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("注入的寫入失敗")));
        EXPECT_EQ(doc->controller.mode(), mode);
        EXPECT_EQ(doc->controller.records().rowCount(), rows);
        if (mode == RecordMode::Editing) {
          EXPECT_EQ(lockHolders(34, doc->number), QStringList{QStringLiteral("PC-ONE")});
          EXPECT_EQ(doc->controller.giveBack() != nullptr, shape().moves);
        }
        failAt(files[i].member, 0);
        ++failures;
      }
    }
    EXPECT_GE(failures, 3);
    prompter->queue(Answer::Yes);
    doc->press(key);
    EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
    EXPECT_EQ(stored(), after);
  }

  Shape shape_ = kDeliveryNote;
};

class RecordControllerTest : public ControllerTest, public ::testing::WithParamInterface<Shape> {
 protected:
  RecordControllerTest() { shape_ = GetParam(); }
};

TEST_P(RecordControllerTest, EditStartWritesNothingCancelDropsTheGiveBackAndSaveWritesItOnce) {
  auto doc = open();
  const QString number = addRecord(*doc);
  if (shape().moves) {
    EXPECT_EQ(number, QStringLiteral("1130115001"));
    EXPECT_EQ(allStock(), QStringLiteral("A=99\nB=98\nC=97\nD=96\nE=95\nX=100"));
  }
  const QString saved = stored();

  ASSERT_TRUE(doc->press(keys::Edit));
  EXPECT_EQ(doc->controller.mode(), RecordMode::Editing);
  EXPECT_EQ(lockHolders(34, number), QStringList{QStringLiteral("PC-ONE")});
  EXPECT_EQ(doc->controller.giveBack() != nullptr, shape().moves);
  if (shape().moves) {
    EXPECT_EQ(doc->controller.giveBack()->moves().size(), 5u);
  }
  EXPECT_EQ(stored(), saved);  // the give-back is only kept

  doc->name = QStringLiteral("不存");
  doc->setQuantities(10);
  doc->lines.pop_back();
  doc->press(keys::Cancel);
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  EXPECT_EQ(stored(), saved);
  EXPECT_EQ(doc->controller.giveBack(), nullptr);
  EXPECT_TRUE(lockHolders(34, number).isEmpty());
  EXPECT_EQ(doc->name, QStringLiteral("第一筆"));  // the stored record shown again
  ASSERT_EQ(doc->lines.size(), 5u);
  EXPECT_EQ(doc->lines[4].quantity, 5);

  doc->press(keys::Edit);
  doc->setQuantities(2);
  doc->press(keys::Save);
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  EXPECT_EQ(doc->controller.giveBack(), nullptr);
  EXPECT_TRUE(lockHolders(34, number).isEmpty());
  EXPECT_EQ(doc->controller.records().rowCount(), 1);
  if (shape().moves) {
    EXPECT_EQ(allStock(), QStringLiteral("A=98\nB=96\nC=94\nD=92\nE=90\nX=100"));
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_P(RecordControllerTest, AnEditThatChangesTheNumberLeavesNothingUnderTheOldOne) {
  auto doc = open();
  const QString old = addRecord(*doc, 2);
  const QString stockAfterSave = allStock();
  doc->press(keys::Edit);
  doc->number = QStringLiteral("R777");
  doc->press(keys::Save);
  ASSERT_EQ(doc->controller.mode(), RecordMode::Browse);
  const auto count = [&](const QString& table, const QString& number) {
    return openConnection(shape().file)
        .scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number})
        .toInt();
  };
  EXPECT_EQ(count(shape().header, old), 0);
  EXPECT_EQ(count(shape().lines, old), 0);
  EXPECT_EQ(count(shape().lines, QStringLiteral("R777")), 5);
  if (shape().moves) {
    EXPECT_EQ(count(QStringLiteral("出貨單明細組件"), old), 0);
    EXPECT_EQ(count(QStringLiteral("出貨單明細組件"), QStringLiteral("R777")), 1);
    EXPECT_EQ(allStock(), stockAfterSave);  // the same lines: given back and posted again
  }
  EXPECT_TRUE(lockHolders(34, old).isEmpty());
  // Closing while editing asks, drops the give-back and the lock, and writes nothing.
  doc->press(keys::Edit);
  const QString saved = stored();
  doc->setQuantities(7);
  prompter->queue(Answer::Ok);
  EXPECT_TRUE(doc->controller.confirmClose());
  EXPECT_EQ(prompter->last().text, QStringLiteral("本功能目前為 [修改] 狀態，確定離開嗎？"));
  EXPECT_EQ(doc->controller.giveBack(), nullptr);
  EXPECT_TRUE(lockHolders(34, QStringLiteral("R777")).isEmpty());
  EXPECT_EQ(stored(), saved);
}

TEST_P(RecordControllerTest, ASaveFailingAtAnyWriteStoresNothingAndItsRetryStoresOnce) {
  {
    auto doc = open();
    addRecord(*doc, 2);  // mode 2: lines and components move, components recorded
  }
  expectAllOrNothing(
      [](PlainDocument& doc) {
        doc.press(keys::Edit);
        doc.setQuantities(3);
        doc.lines.erase(doc.lines.begin() + 1);
        doc.name = QStringLiteral("改過");
      },
      keys::Save);
  if (shape().moves) {
    EXPECT_EQ(allStock(), QStringLiteral("A=97\nB=100\nC=91\nD=88\nE=85\nX=94"));  // X: 2 per A
  }
}

TEST_P(RecordControllerTest, ANewRecordFailingAtAnyWriteIsNotAddedToTheRowSet) {
  expectAllOrNothing(
      [](PlainDocument& doc) {
        doc.press(keys::New);
        if (doc.number.isEmpty()) doc.number = QStringLiteral("R001");
        doc.lines = {lineOf(QStringLiteral("A"), 4), lineOf(QStringLiteral("B"), 1)};
      },
      keys::Save);
  auto doc = open();
  EXPECT_EQ(doc->controller.records().rowCount(), 1);
}

TEST_P(RecordControllerTest, ADeleteFailingAtAnyWriteLeavesTheRecordItsLinesAndItsStock) {
  {
    auto doc = open();
    addRecord(*doc, 2);
  }
  expectAllOrNothing([](PlainDocument&) {}, keys::Delete);
  EXPECT_EQ(stored().count(QStringLiteral("R001")) + stored().count(QStringLiteral("1130115001")), 0);
  if (shape().moves) {
    EXPECT_EQ(allStock(), QStringLiteral("A=100\nB=100\nC=100\nD=100\nE=100\nX=100"));
  }
}

// The window's rules choose the failure box: for every command, or for the save apart.
TEST_P(RecordControllerTest, AFailedSaveOrDeleteIsReportedInTheWindowsFailureForm) {
  {
    auto doc = open();
    addRecord(*doc);
  }
  installWriteCounters(writtenFiles());
  const struct {
    const char* what;
    FailureForm all;
    std::optional<FailureForm> save;
    QString key;
    const char* title;
    const char* head;
  } cases[] = {
      {"execution form", FailureForm::Execution, std::nullopt, keys::Save, "系統錯誤", "執行錯誤,代碼:  "},
      {"plain form", FailureForm::Plain, std::nullopt, keys::Save, "錯誤", ""},
      {"plain form", FailureForm::Plain, std::nullopt, keys::Delete, "錯誤", ""},
      {"plain save only", FailureForm::Execution, FailureForm::Plain, keys::Save, "錯誤", ""},
      {"plain save only", FailureForm::Execution, FailureForm::Plain, keys::Delete, "系統錯誤", "執行錯誤,代碼:  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + c.key.toStdString());
    auto doc = open([&](RecordParameters& p) {
      p.failureForm = c.all;
      p.saveFailureForm = c.save;
    });
    if (c.key == keys::Save) {
      doc->press(keys::Edit);
      doc->name = QStringLiteral("改過");
    }
    failAt(writtenFiles()[0].member, 1);
    prompter->clear();
    prompter->queue(Answer::Yes);  // the delete question
    doc->press(c.key);
    failAt(writtenFiles()[0].member, 0);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
    const QString text = prompter->last().text;
    EXPECT_EQ(text.startsWith(QStringLiteral("執行錯誤,代碼:  ")), *c.head != 0) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 注入的寫入失敗"))) << text.toStdString();
    doc->press(keys::Cancel);
  }
}

// A save refused because another workstation deleted the row, or changed what the edit changes, offers the
// reload: No stays in 修改 with what was typed, Yes reads the records again, in browse mode, the lock gone.
TEST_P(RecordControllerTest, ARecordChangedOrDeletedElsewhereOffersTheReload) {
  for (const bool deleted : {false, true}) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
      SCOPED_TRACE(std::string(deleted ? "deleted" : "changed") + (answer == Answer::Yes ? ", reloaded" : ", kept"));
      auto doc = open();
      const QString number = addRecord(*doc);
      doc->press(keys::Edit);
      doc->name = QStringLiteral("我改的");
      const QString sql = deleted ? QString(QStringLiteral("DELETE FROM ") + shape().header + QStringLiteral(" WHERE 編號 = ?"))
                                  : QString(QStringLiteral("UPDATE ") + shape().header + QStringLiteral(" SET ") +
                                            shape().nameColumn + QStringLiteral(" = '別人改的' WHERE 編號 = ?"));
      openConnection(shape().file).execute(sql, {number});
      prompter->clear();
      prompter->queue(answer);
      doc->press(keys::Save);
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
      if (answer == Answer::No) {
        EXPECT_EQ(doc->controller.mode(), RecordMode::Editing);
        EXPECT_EQ(doc->name, QStringLiteral("我改的"));
        doc->press(keys::Cancel);
      } else {
        EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
        EXPECT_TRUE(lockHolders(doc->controller.parameters().functionItem, number).isEmpty());
      }
      openConnection(shape().file).execute(QStringLiteral("DELETE FROM ") + shape().header);
      openConnection(shape().file).execute(QStringLiteral("DELETE FROM ") + shape().lines);
    }
  }
}

// A window with typed numbers that proposes a number itself at New: kept by the user and stored first by another
// workstation, the save takes the next free one without a word; a number the user typed over it is refused with the
// duplicate box instead.
TEST_P(RecordControllerTest, ANumberTheWindowProposedAndAnotherWorkstationStoredIsDrawnAgain) {
  for (const bool typedOver : {false, true}) {
    SCOPED_TRACE(typedOver ? "typed over" : "kept");
    openConnection(shape().file).execute(QStringLiteral("DELETE FROM ") + shape().header);
    auto doc = open([](RecordParameters& p) { p.numbering = RecordNumbering{}; });
    doc->ownNumber = [this] {
      const int stored = openConnection(shape().file)
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM ") + shape().header)
                             .toInt();
      return QStringLiteral("N%1").arg(stored + 1);
    };
    ASSERT_TRUE(doc->press(keys::New));
    ASSERT_EQ(doc->number, QStringLiteral("N1"));
    if (typedOver) doc->number = QStringLiteral("N9");
    doc->name = QStringLiteral("我的");
    test::Workstation& other = secondComputer();
    other.run([&] {
      openConnection(shape().file)
          .execute(QStringLiteral("INSERT INTO ") + shape().header + QStringLiteral(" (編號) VALUES ('N1'), ('N9')"));
    });
    prompter->clear();
    doc->press(keys::Save);
    if (typedOver) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().title, QStringLiteral("編號錯誤"));
      EXPECT_EQ(doc->controller.mode(), RecordMode::Adding);
      doc->press(keys::Cancel);
    } else {
      EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
      EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
      EXPECT_EQ(doc->number, QStringLiteral("N3"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecordControllerTest, ::testing::Values(kSmallTable, kDeliveryNote),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// --- Delivery notes only -------------------------------------------------------------------------------------------

using DeliveryControllerTest = ControllerTest;

TEST_F(DeliveryControllerTest, AProposedNumberTakenMeanwhileIsDrawnAgainBeforeThePlan) {
  addProduct(QStringLiteral("P"), 10);
  auto doc = open();
  doc->press(keys::New);
  ASSERT_EQ(doc->number, QStringLiteral("1130115001"));
  doc->Ts = 2;
  doc->lines = {lineOf(QStringLiteral("A"), 1)};
  test::Workstation& other = secondComputer();
  other.run([&] {
    other.session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, Nu) VALUES ('1130115001', 10)"));
  });

  doc->press(keys::Save);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  EXPECT_EQ(doc->number, QStringLiteral("1130115002"));
  // The components are recorded under the number the note was stored under.
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT group_concat(DISTINCT 編號) FROM 出貨單明細組件")).toString(),
            QStringLiteral("1130115002"));
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單明細 WHERE 編號 = '1130115001'")).toInt(),
            0);
}

TEST_F(DeliveryControllerTest, APlanThatStopsWritesNothingAndKeepsTheInput) {
  auto doc = open();
  doc->press(keys::New);
  doc->lines = {lineOf(QStringLiteral("A"), 5)};
  doc->stopAtPlan = true;  // a question of the plan answered "do not save"
  doc->press(keys::Save);
  EXPECT_EQ(doc->controller.mode(), RecordMode::Adding);
  EXPECT_EQ(doc->lines.size(), 1u);
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 0);
  EXPECT_EQ(stock(QStringLiteral("A")), 100);
}

// Another workstation adds a note and deletes the first, then changes the note on display: find and the moves never
// show the deleted note; the save of a name it changed too is refused with the reload offer (declined: cancel shows its
// name); once it deletes the note, the save offers the reload, which shows the notes as stored.
TEST_F(DeliveryControllerTest, AnotherWorkstationsNewChangedAndDeletedNotesAreSeenAsStored) {
  for (const char* number : {"N001", "N002", "N003"})
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商名稱) VALUES (?, '原')"),
                                {QString::fromUtf8(number)});
  auto doc = open();
  ASSERT_EQ(doc->number, QStringLiteral("N003"));
  test::Workstation& other = secondComputer();
  const auto otherRuns = [&](const char* sql) {
    other.run([&] { other.session.gConnTrade->execute(QString::fromUtf8(sql)); });
  };
  otherRuns("INSERT INTO 出貨單 (編號, 廠商名稱) VALUES ('N004', '新')");
  otherRuns("DELETE FROM 出貨單 WHERE 編號 = 'N001'");

  doc->findAnswer = QStringLiteral("N001");
  doc->press(keys::Find);
  EXPECT_EQ(doc->number, QStringLiteral("N003"));  // the note on display stays
  EXPECT_TRUE(prompter->shown.empty());
  doc->press(keys::First);
  EXPECT_EQ(doc->number, QStringLiteral("N002"));
  doc->press(keys::Next);
  ASSERT_EQ(doc->number, QStringLiteral("N003"));

  // 修改 begins from the note as stored now.
  otherRuns("UPDATE 出貨單 SET 廠商名稱 = '先改' WHERE 編號 = 'N003'");
  doc->press(keys::Edit);
  EXPECT_EQ(doc->name, QStringLiteral("先改"));
  EXPECT_EQ(doc->controller.mode(), RecordMode::Editing);
  doc->press(keys::Cancel);

  doc->press(keys::Edit);
  otherRuns("UPDATE 出貨單 SET 廠商名稱 = '別人改' WHERE 編號 = 'N003'");
  doc->name = QStringLiteral("我改");
  prompter->queue(Answer::No);
  doc->press(keys::Save);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(doc->controller.mode(), RecordMode::Editing);
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT 廠商名稱 FROM 出貨單 WHERE 編號 = 'N003'")).toString(),
            QStringLiteral("別人改"));
  doc->press(keys::Cancel);
  EXPECT_EQ(doc->name, QStringLiteral("別人改"));

  doc->press(keys::Edit);
  doc->name = QStringLiteral("我改");
  otherRuns("DELETE FROM 出貨單 WHERE 編號 = 'N003'");
  prompter->queue(Answer::Yes);
  doc->press(keys::Save);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  // Reloaded on the row before the one shown.
  EXPECT_EQ(doc->controller.records().rowCount(), 2);
  EXPECT_EQ(doc->number, QStringLiteral("N002"));
  doc->press(keys::Next);
  EXPECT_EQ(doc->number, QStringLiteral("N004"));
  EXPECT_EQ(doc->name, QStringLiteral("新"));

  doc->findAnswer = QStringLiteral("n002");
  doc->press(keys::Find);
  EXPECT_EQ(doc->number, QStringLiteral("N002"));
  EXPECT_EQ(doc->controller.records().position(), 0);
}

// What another workstation writes into columns the edit leaves alone is kept, and a Null shown empty is filled.
TEST_P(RecordControllerTest, AnEditWritesOnlyWhatItChangedOverWhatAnotherWorkstationWroteMeanwhile) {
  auto doc = open();
  const QString number = addRecord(*doc);
  const QString table = shape().header;
  doc->press(keys::Edit);
  doc->name = QStringLiteral("我改的");
  openConnection(shape().file)
      .execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 備註 = '別人寫的' WHERE 編號 = ?"), {number});
  doc->press(keys::Save);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  const db::Recordset row = openConnection(shape().file)
                                .query(QStringLiteral("SELECT ") + shape().nameColumn + QStringLiteral(", 備註 FROM ") +
                                           table + QStringLiteral(" WHERE 編號 = ?"),
                                       {number});
  EXPECT_EQ(row.value(0, 0).toString(), QStringLiteral("我改的"));
  EXPECT_EQ(row.value(0, 1).toString(), QStringLiteral("別人寫的"));
}

// --- The record shown is the row the set stands on ---------------------------------------------------------------

// Five records, each with one line of a product of its own (stock 100 before): what is stored of them, in stored
// order, with the stock of their products.
class ShownRowTest : public RecordControllerTest {
 protected:
  QStringList storeFive(PlainDocument& doc) {
    QStringList numbers;
    for (int i = 1; i <= 5; ++i) {
      const QString product = QStringLiteral("P%1").arg(i);
      addProduct(product, 100);
      doc.press(keys::New);
      if (!shape().moves) doc.number = QStringLiteral("Z%1").arg(i);
      doc.name = QStringLiteral("第%1筆").arg(i);
      doc.lines = {lineOf(product, i)};
      doc.press(keys::Save);
      EXPECT_EQ(doc.controller.mode(), RecordMode::Browse);
      numbers << doc.number;
    }
    return numbers;
  }
  QStringList table() const {
    db::Connection& file = openConnection(shape().file);
    QStringList out = test::rowTexts(file, QStringLiteral("SELECT h.編號, h.") + shape().nameColumn +
                                               QStringLiteral(", (SELECT group_concat(l.品號 || ' ' || l.數量) FROM ") +
                                               shape().lines + QStringLiteral(" l WHERE l.編號 = h.編號) FROM ") +
                                               shape().header + QStringLiteral(" h ORDER BY h.rowid"));
    if (shape().moves) out << allStock().split(QLatin1Char('\n'));
    return out;
  }
  // The record stored under `number`, first in stored order: its name ("" when there is none).
  QString storedName(const QString& number) const {
    return openConnection(shape().file)
        .scalar(QStringLiteral("SELECT ") + shape().nameColumn + QStringLiteral(" FROM ") + shape().header +
                    QStringLiteral(" WHERE 編號 = ? ORDER BY rowid LIMIT 1"),
                {number})
        .toString();
  }
  QStringList storedNumbers() const {
    return test::rowTexts(openConnection(shape().file),
                          QStringLiteral("SELECT 編號 FROM ") + shape().header + QStringLiteral(" ORDER BY rowid"));
  }
};

// The record at an end deleted, renumbered, or deleted and its number stored again by a new record, by another
// workstation: the move past that end says so and shows the row the set stands on as stored, at its place; 修改 +
// 存檔 change that record alone, and 刪除 deletes it alone (in a document, with its own stock only).
TEST_P(ShownRowTest, AMovePastAnEndShowsTheRowTheSetStandsOnAndTheWritesActOnItAlone) {
  enum class Change { Deleted, Renumbered, StoredAgain };
  for (const bool atStart : {false, true}) {
    for (const Change change : {Change::Deleted, Change::Renumbered, Change::StoredAgain}) {
      SCOPED_TRACE(std::string(atStart ? "first, " : "last, ") +
                   (change == Change::Deleted      ? "deleted"
                    : change == Change::Renumbered ? "renumbered"
                                                   : "stored again"));
      for (const QString& table : {shape().header, shape().lines})
        openConnection(shape().file).execute(QStringLiteral("DELETE FROM ") + table);
      session.gConnMaster->execute(QStringLiteral("DELETE FROM 產品 WHERE 編號 LIKE 'P%'"));
      auto doc = open();
      const QStringList numbers = storeFive(*doc);
      const QString end = atStart ? numbers.front() : numbers.back();
      doc->press(atStart ? keys::First : keys::Last);
      ASSERT_EQ(doc->number, end);

      test::Workstation& other = secondComputer();
      other.run([&] {
        db::Connection& file = openConnection(shape().file);
        if (change == Change::Renumbered) {
          for (const QString& table : {shape().header, shape().lines})
            file.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET 編號 = ? WHERE 編號 = ?"),
                         {QString(end + QStringLiteral("R")), end});
          return;
        }
        for (const QString& table : {shape().header, shape().lines})
          file.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {end});
        if (change == Change::StoredAgain)
          file.execute(QStringLiteral("INSERT INTO ") + shape().header + QStringLiteral(" (編號, ") +
                           shape().nameColumn + QStringLiteral(") VALUES (?, '新的')"),
                       {end});
      });

      prompter->clear();
      doc->press(atStart ? keys::Previous : keys::Next);
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, atStart ? QStringLiteral("資料已在第一筆!") : QStringLiteral("資料已在最末筆!"));
      // The end of the stored order, as stored now.
      const QStringList stored = storedNumbers();
      const QString shown = atStart ? stored.front() : stored.back();
      ASSERT_EQ(doc->number, shown);
      EXPECT_EQ(doc->controller.currentKey(), shown);
      EXPECT_EQ(doc->name, storedName(shown));
      // At that end of the set (its count after a row gone elsewhere is the set's own matter).
      const db::Snapshot& set = doc->controller.records();
      EXPECT_EQ(set.position(), atStart ? 0 : set.rowCount() - 1);

      QStringList expected = table();
      const qsizetype at = stored.indexOf(shown);
      doc->press(keys::Edit);
      ASSERT_EQ(doc->controller.mode(), RecordMode::Editing);
      doc->name = QStringLiteral("改過的");
      doc->press(keys::Save);
      ASSERT_EQ(doc->controller.mode(), RecordMode::Browse);
      {
        QStringList cells = expected[at].split(QLatin1Char('|'));
        cells[1] = QStringLiteral("改過的");
        expected[at] = cells.join(QLatin1Char('|'));
      }
      EXPECT_EQ(table(), expected);

      prompter->queue(Answer::Yes);
      doc->press(keys::Delete);
      // The shown record gone with its lines; in a document its product's stock given back, no other.
      const QString line = expected[at].section(QLatin1Char('|'), 2);
      expected.removeAt(at);
      if (shape().moves && !line.isEmpty()) {
        const QString product = line.section(QLatin1Char(' '), 0, 0);
        for (QString& row : expected)
          if (row.startsWith(product + QLatin1Char('='))) row = product + QStringLiteral("=100");
      }
      EXPECT_EQ(table(), expected);
      EXPECT_NE(doc->number, shown);
      EXPECT_EQ(doc->name, storedName(doc->number));
    }
  }
}

// A record set that moved without showing its row (a window's own move): 刪除 and 修改 show the set's row as stored
// and write nothing, and act on it when pressed again; 存檔 of an edit whose set moved gives the edit up unwritten.
TEST_P(ShownRowTest, TheWritesOfARecordTheSetDoesNotStandOnShowItsRowAndWriteNothing) {
  auto doc = open();
  const QStringList numbers = storeFive(*doc);
  ASSERT_EQ(doc->number, numbers[4]);
  const QStringList before = table();
  const auto setMovesAlone = [&] { doc->controller.records().moveFirst(); };

  setMovesAlone();
  prompter->clear();
  prompter->queue(Answer::Yes);
  doc->press(keys::Delete);
  EXPECT_EQ(table(), before);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(doc->number, numbers[0]);
  EXPECT_EQ(doc->name, QStringLiteral("第1筆"));

  doc->press(keys::Last);
  setMovesAlone();
  doc->press(keys::Edit);
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  EXPECT_EQ(doc->number, numbers[0]);
  EXPECT_TRUE(lockHolders(34, numbers[4]).isEmpty());

  doc->press(keys::Last);
  doc->press(keys::Edit);
  ASSERT_EQ(doc->controller.mode(), RecordMode::Editing);
  doc->name = QStringLiteral("改過的");
  setMovesAlone();
  doc->press(keys::Save);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
  EXPECT_EQ(doc->number, numbers[0]);
  EXPECT_EQ(doc->name, QStringLiteral("第1筆"));
  EXPECT_TRUE(lockHolders(34, numbers[4]).isEmpty());
  EXPECT_EQ(doc->controller.giveBack(), nullptr);

  prompter->queue(Answer::Yes);
  doc->press(keys::Delete);
  EXPECT_EQ(storedNumbers(), numbers.mid(1));
}

// Records stored before the window opens (it shows the last), then another workstation stores or deletes records,
// or another window of this one deletes one: 第一筆 and 末筆 show the ends as stored with the count of the records
// stored (the empty form when none is), 上一筆 and 下一筆 the record next to the one shown at its place among them,
// and 刪除 shows the record before the deleted one as stored, or the new first, or the empty form only when no
// record is stored, with no box but its question; a find, the quick find (finding or not), 新增 + 存檔, 修改 + 存檔 and
// a refusal answered 否 show theirs with that count too. (Z1..Z5: another workstation deleted Z1 after 第一筆 showed it,
// and 第一筆 showed Z2 as 1/5, 下一筆 as 2/5; a window opened on one record, whose 末筆 showed a record stored since as
// 1/1, showed no record after deleting it; every record deleted elsewhere, 第一筆 said there was no current row.)
TEST_P(ShownRowTest, TheEndsAndADeleteShowTheRecordsStoredWithTheirCount) {
  struct Step {
    QString key;       // a toolbar key, or one of the showings below
    QString shown;     // the record shown after it, "" for the empty form
    QString position;  // what the mode display shows
    QString typed = {};  // the number a find, a quick find or a new record is given
  };
  struct Case {
    const char* what;
    int atOpening;             // Z1 on
    QString keyBefore;         // pressed before the other writes, or none
    QStringList stored, deleted;  // by the other
    bool sameWorkstation;      // written by another window of this workstation
    std::vector<Step> steps;
  };
  const QString first = keys::First, last = keys::Last, remove = keys::Delete;
  const QString next = keys::Next, previous = keys::Previous, find = keys::Find;
  // Showings that are not moves: the quick-find box, 新增 + 存檔, 修改 + 存檔, and 刪除 refused and answered 否.
  const QString quick = QStringLiteral("速查"), added = QStringLiteral("新增 + 存檔"),
                edited = QStringLiteral("修改 + 存檔"), refused = QStringLiteral("刪除, 否");
  const Case cases[] = {
      {"Z1 deleted after 第一筆", 5, first, {}, {"Z1"}, false,
       {{first, "Z2", "資料錄: 1/4"}, {last, "Z5", "資料錄: 4/4"}, {first, "Z2", "資料錄: 1/4"}}},
      {"Z1 deleted by another window after 第一筆", 5, first, {}, {"Z1"}, true,
       {{first, "Z2", "資料錄: 1/4"}, {last, "Z5", "資料錄: 4/4"}}},
      {"one record at opening, one stored since and deleted from 末筆", 1, {}, {"Z2"}, {}, false,
       {{last, "Z2", "資料錄: 2/2"}, {remove, "Z1", "資料錄: 1/1"}}},
      {"two records at opening, one stored since and deleted from 末筆", 2, {}, {"Z3"}, {}, false,
       {{last, "Z3", "資料錄: 3/3"}, {remove, "Z2", "資料錄: 2/2"}}},
      {"two records, the first deleted elsewhere, the last deleted", 2, {}, {}, {"Z1"}, false,
       {{remove, "", "資料錄: 0/0"}}},
      {"three records, the first deleted elsewhere, the last deleted", 3, {}, {}, {"Z1"}, false,
       {{remove, "Z2", "資料錄: 1/1"}}},
      {"the first deleted elsewhere, the new first deleted", 3, first, {}, {"Z1"}, false,
       {{first, "Z2", "資料錄: 1/2"}, {remove, "Z3", "資料錄: 1/1"}}},
      // Every record deleted elsewhere: the form emptied, as after deleting the last record, with no box.
      {"every record deleted after 第一筆, 第一筆", 2, first, {}, {"Z1", "Z2"}, false, {{first, "", "資料錄: 0/0"}}},
      {"every record deleted after 第一筆, 末筆", 2, first, {}, {"Z1", "Z2"}, false, {{last, "", "資料錄: 0/0"}}},
      {"every record deleted, 第一筆", 2, {}, {}, {"Z1", "Z2"}, false, {{first, "", "資料錄: 0/0"}}},
      {"every record deleted, 末筆", 2, {}, {}, {"Z1", "Z2"}, false, {{last, "", "資料錄: 0/0"}}},
      {"every record deleted by another window, 第一筆", 2, {}, {}, {"Z1", "Z2"}, true, {{first, "", "資料錄: 0/0"}}},
      // 上一筆 and 下一筆 count the records stored, as the ends do.
      {"Z1 deleted after 第一筆, 下一筆", 5, first, {}, {"Z1"}, false,
       {{next, "Z2", "資料錄: 1/4"}, {next, "Z3", "資料錄: 2/4"}}},
      {"Z1 deleted, 上一筆", 5, {}, {}, {"Z1"}, false, {{previous, "Z4", "資料錄: 3/4"}}},
      {"one stored since, 上一筆", 5, {}, {"Z6"}, {}, false,
       {{previous, "Z4", "資料錄: 4/6"}, {last, "Z6", "資料錄: 6/6"}}},
      {"one stored by another window, 上一筆", 5, {}, {"Z6"}, {}, true, {{previous, "Z4", "資料錄: 4/6"}}},
      // So does every showing that is not a move (Z4 and Z5 deleted elsewhere: 尋找 Z3 showed 3/5, 修改 + 存檔 of Z1
      // 1/5, 新增 + 存檔 6/6).
      {"Z4 and Z5 deleted, 尋找", 5, {}, {}, {"Z4", "Z5"}, false, {{find, "Z3", "資料錄: 3/3", "Z3"}}},
      {"Z4 and Z5 deleted, 速查", 5, {}, {}, {"Z4", "Z5"}, false, {{quick, "Z3", "資料錄: 3/3", "Z3"}}},
      {"Z1 deleted after 上一筆, 速查 finding nothing", 5, previous, {}, {"Z1"}, false,
       {{quick, "Z4", "資料錄: 3/4", "無此"}}},
      {"Z4 and Z5 deleted after 第一筆, 修改 + 存檔", 5, first, {}, {"Z4", "Z5"}, false,
       {{edited, "Z1", "資料錄: 1/3"}}},
      {"Z4 and Z5 deleted, 新增 + 存檔", 5, {}, {}, {"Z4", "Z5"}, false, {{added, "Z6", "資料錄: 4/4", "Z6"}}},
      {"Z4 and Z5 deleted, 刪除 refused, 否", 5, {}, {}, {"Z4", "Z5"}, false, {{refused, "Z3", "資料錄: 3/3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db::Connection& file = openConnection(shape().file);
    for (const QString& table : {shape().header, shape().lines}) file.execute(QStringLiteral("DELETE FROM ") + table);
    const auto store = [&](db::Connection& into, const QString& number) {
      into.execute(QStringLiteral("INSERT INTO ") + shape().header + QStringLiteral(" (編號, ") + shape().nameColumn +
                       QStringLiteral(") VALUES (?, ?)"),
                   {number, QString(number + QStringLiteral("名"))});
    };
    for (int i = 1; i <= c.atOpening; ++i) store(file, QStringLiteral("Z%1").arg(i));
    auto doc = open();
    ASSERT_EQ(doc->number, QStringLiteral("Z%1").arg(c.atOpening));
    if (!c.keyBefore.isEmpty()) doc->press(c.keyBefore);

    const auto writeElsewhere = [&] {
      db::Connection& other = openConnection(shape().file);
      for (const QString& number : c.stored) store(other, number);
      for (const QString& number : c.deleted)
        other.execute(QStringLiteral("DELETE FROM ") + shape().header + QStringLiteral(" WHERE 編號 = ?"), {number});
    };
    if (c.sameWorkstation)
      writeElsewhere();
    else
      secondComputer().run(writeElsewhere);

    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.key.toStdString());
      prompter->clear();
      if (step.key == remove) prompter->queue(Answer::Yes);
      const QString was = doc->number;
      if (step.key == quick) {
        doc->controller.showRecordOf(step.typed);
      } else if (step.key == added) {
        doc->press(keys::New);
        doc->number = step.typed;
        doc->name = step.typed + QStringLiteral("名");
        doc->press(keys::Save);
      } else if (step.key == edited) {
        doc->press(keys::Edit);
        doc->name = doc->number + QStringLiteral("名");
        doc->press(keys::Save);
      } else if (step.key == refused) {
        prompter->queue(Answer::No);
        doc->press(keys::Delete);
      } else {
        doc->findAnswer = step.typed;
        doc->press(step.key);
      }
      const bool asks = step.key == remove || step.key == refused;
      EXPECT_EQ(prompter->shown.size(), asks ? 1u : 0u) << prompter->last().text.toStdString();
      EXPECT_EQ(doc->controller.mode(), RecordMode::Browse);
      if (step.key == remove) {
        EXPECT_FALSE(storedNumbers().contains(was));
      }
      EXPECT_EQ(doc->number, step.shown);
      EXPECT_EQ(doc->name, storedName(step.shown));
      const db::Snapshot& set = doc->controller.records();
      EXPECT_EQ(recordPositionText(doc->controller.mode(), set.rowCount(), set.position()), step.position);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShownRowTest, ::testing::Values(kSmallTable, kDeliveryNote),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The guard of the windows' own commands --------------------------------------------------------------------

// A record window whose showing of a record runs a command of its own through the guard, as a box filled starts its
// handler.
class ShowingRunsACommand : public PlainDocument {
 public:
  using PlainDocument::PlainDocument;
  std::function<void()> alsoOnShow;
  void showRecord() override {
    PlainDocument::showRecord();
    if (alsoOnShow) alsoOnShow();
  }
};

class GuardTest : public ControllerTest {
 protected:
  GuardTest() { shape_ = kSmallTable; }
  // A read of the accounting file, which the test has another workstation hold in its commit.
  static void readAccounts() {
    openConnection(&Session::gConnAcct).scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  }
};

TEST_F(GuardTest, AFailureInsideASaveRunFailsTheRunAndOneWhileTheRecordIsShownAgainFailsThatShowingOnce) {
  ShowingRunsACommand doc(shape(), parametersOf(shape()));
  doc.controller.open();
  const QString number = addRecord(doc);
  db::Connection& accounts = openConnection(&Session::gConnAcct);
  accounts.setBusyTimeout(20);
  test::LockHolder other(accounts.path(), test::LockHolder::Committer);
  ASSERT_TRUE(other.held());

  // Inside a save's run the failure is the run's: it rolls back whole, and the run's owner reports it.
  prompter->clear();
  EXPECT_THROW(inSaveRun(&Session::gConnOther, {},
                         [&](SaveRun& run) {
                           run.execute(QStringLiteral("INSERT INTO 測試檔 (編號) VALUES ('R9')"));
                           doc.controller.guard(readAccounts);
                         }),
               std::exception);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM 測試檔 WHERE 編號 = 'R9'")).toInt(), 0);

  // While browsing, a command that fails before it changed the form or moved the set: the failure's box, and the
  // record shown stays as it was, not read again.
  int showings = 0;
  doc.alsoOnShow = [&] { ++showings; };
  EXPECT_FALSE(doc.controller.guard(readAccounts));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
  EXPECT_EQ(prompter->last().text, db::busyText());
  EXPECT_EQ(doc.controller.mode(), RecordMode::Browse);
  EXPECT_EQ(doc.number, number);
  EXPECT_EQ(showings, 0);

  // One that failed while showing: the record shown again, whose showing runs a command that fails as well: the
  // failure is said once, the showing ends there, and the form holds nothing of a record it could not show whole.
  prompter->clear();
  int failuresLeft = 5;
  doc.alsoOnShow = [&] {
    doc.controller.guard([&] {
      if (failuresLeft-- > 0) readAccounts();
    });
  };
  EXPECT_FALSE(doc.controller.guard([&] {
    doc.number = QStringLiteral("part of another");
    doc.controller.formChanged();
    readAccounts();
  }));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
  EXPECT_EQ(prompter->last().text, db::busyText());
  EXPECT_EQ(doc.controller.mode(), RecordMode::Browse);
  EXPECT_TRUE(doc.number.isEmpty()) << doc.number.toStdString();
  EXPECT_EQ(doc.controller.currentKey(), number);
}

}  // namespace
}  // namespace ganu::records
