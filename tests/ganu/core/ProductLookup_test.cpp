/*
 * Runs the product lookup against test databases with scripted pickers and checks what it leaves
 * in the session's pick buffer. That buffer links the lookup, the specification picker and the
 * entry window: gPickCnt says how many entries are valid, and the fields of entry n lie at n, 100
 * + n, 200 + n and so on up to 600 + n. Text that matches one product hands it back, directly or
 * by way of its specifications; several matches open the product picker with a filter, and no
 * match leaves the count at 0. The caller must set the count to 0 beforehand.
 */
#include "ganu/core/ProductLookup.h"
#include "ganu/core/TextHelpers.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using platform::Answer;
using test::DataFolderTest;

// The product picker as the lookup sees it: it records each filtered showing.
class ScriptedProductPicker : public ProductPicker {
 public:
  // The lookup reads this to learn which window is asking. With 堪退 it hands back the defective
  // stock and skips the specifications.
  QString startMe() const override { return kind; }
  void setCaller(const QString& startMe, const QString&) override { kind = startMe; }
  // Picks nothing, so the count stays 0 after a lookup that ends here.
  void showFiltered(const ProductTextFilter& filter) override { shown.push_back(filter); }

  QString kind;
  std::vector<ProductTextFilter> shown;
};

// The specification picker: records what it was handed, then picks the scripted lines (none: cancelled).
class ScriptedSpecPicker : public SpecPicker {
 public:
  void pick(const QString& productCode, const QString& productUnit) override {
    Session& s = session();
    code = productCode;
    unit = productUnit;
    // Copied before the loop below, because the first ticked name overwrites slot 100. Code and
    // unit arrive as arguments instead.
    handedProduct = {s.gPickBuf[100], s.gPickBuf[200], s.gPickBuf[400], s.gPickBuf[500]};
    // With nothing ticked the count stays 0, which is how a cancelled picker looks to the caller.
    s.gPickCnt = 0;
    for (const QString& name : ticked) {
      s.gPickBuf[s.gPickCnt] = productCode;
      s.gPickBuf[100 + s.gPickCnt] = name;
      ++s.gPickCnt;
    }
  }

  QStringList ticked;
  QString code, unit;
  QStringList handedProduct;  // name, stock, price, cost of entry 0 when the picker was shown
};

class ProductLookupTest : public DataFolderTest {
 protected:
  ProductLookupTest() : scope_(Pickers{productPicker, specPicker}) {
    openDatabases();
    session.gSpecMark = QStringLiteral("《");
  }

  // The defective stock is fixed at 3, so it cannot be mistaken for the normal stock of 12.5. A
  // null QVariant as stock stores NULL, which the failure test needs.
  void addProduct(const QString& code, const QString& name, const QVariant& stock = 12.5) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 不堪品量, 單位, 售價, 合計成本, 外語名稱) "
                       "VALUES (?, ?, ?, 3, '個', 80, 52.25, 'Hex bolt')"),
        {code, name, stock});
  }
  // Price 95 and cost 60 differ from the product's 80 and 52.25, so an entry shows which of the
  // two records it was taken from.
  void addSpec(const QString& code, const QString& spec, int item, const QVariant& stock = 4) {
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 成本, 售價, 項次) VALUES (?, ?, ?, 60, 95, ?)"),
        {code, spec, stock, item});
  }
  // Looks up as a document window does: count 0 first, the pick afterwards.
  void lookup(qint32 mode, const QString& text) {
    session.gPickCnt = 0;
    LookupProductForEntry(mode, text);
  }
  // Slots 0 to 600 in steps of 100 hold code, name, stock, unit, price, cost and foreign name.
  // They can still contain an earlier pick, so gPickCnt has to be checked as well.
  QStringList entry0() const {
    QStringList e;
    for (int block = 0; block <= 6; ++block) e << session.gPickBuf[100 * block];
    return e;
  }

  std::shared_ptr<ScriptedProductPicker> productPicker = std::make_shared<ScriptedProductPicker>();
  std::shared_ptr<ScriptedSpecPicker> specPicker = std::make_shared<ScriptedSpecPicker>();

 private:
  // Must stay below the two pickers. Members are initialized in declaration order, so placed above
  // them the scope would be given pointers that are not yet constructed.
  PickersScope scope_;
};

TEST_F(ProductLookupTest, OneProductWithoutSpecificationsIsHandedBackAsEntryZero) {
  addProduct(QStringLiteral("P100"), QStringLiteral("六角螺絲"));
  addProduct(QStringLiteral("P200"), QStringLiteral("墊片"));
  const QStringList bolt = {"P100", "六角螺絲", "12.5", "個", "80", "52.25", "Hex bolt"};
  lookup(1, QStringLiteral("P1"));
  EXPECT_EQ(session.gPickCnt, 1);
  EXPECT_EQ(entry0(), bolt);
  lookup(2, QStringLiteral("螺絲"));  // any mode other than 1 searches the names
  EXPECT_EQ(session.gPickCnt, 1);
  EXPECT_EQ(entry0(), bolt);
  // Mode 2 searches the names, and no name contains P100, although a code does.
  lookup(2, QStringLiteral("P100"));
  EXPECT_EQ(session.gPickCnt, 0);

  // The defective-goods return hands back the defective stock.
  productPicker->kind = QStringLiteral("堪退");
  // The lower-case text still finds P100, as the search ignores the case of Latin letters.
  lookup(1, QStringLiteral("p100"));
  EXPECT_EQ(entry0()[2], QStringLiteral("3"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(productPicker->shown.empty());
}

// The text is matched anywhere in the code, with %, _ and the backslash taken as plain characters.
// Unescaped, a typed % would match all eight products and open the picker; escaped, it finds just
// A%1, and %% finds nothing.
TEST_F(ProductLookupTest, TypedTextMatchesLiterallyAndSeveralMatchesOpenTheFilteredPicker) {
  for (const char* code : {"P001", "P0010", "P0011", "A%1", "A_1", "AB1", "A'1", "X\\1"})
    addProduct(QString::fromUtf8(code), QStringLiteral("品") + QString::fromUtf8(code));
  struct Case {
    const char* typed;
    const char* single;  // the one product handed back; null: none
    bool picker;         // several: the picker was shown
  } cases[] = {
      {"P001", nullptr, true},  // contained in P0010 and P0011 as well
      {"P0010", "P0010", false}, {"%", "A%1", false}, {"_", "A_1", false},
      {"'", "A'1", false},       {"\\", "X\\1", false}, {"A", nullptr, true},
      {"Q", nullptr, false},     {"%%", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    productPicker->shown.clear();
    // A marker that must survive unless one product is handed back. When the picker opens or
    // nothing matches, the lookup leaves slot 0 alone.
    session.gPickBuf[0] = QStringLiteral("earlier pick");
    lookup(1, QString::fromUtf8(c.typed));
    EXPECT_EQ(session.gPickCnt, c.single ? 1 : 0);
    EXPECT_EQ(session.gPickBuf[0], c.single ? QString::fromUtf8(c.single) : QStringLiteral("earlier pick"));
    ASSERT_EQ(productPicker->shown.size(), c.picker ? 1u : 0u);
    if (c.picker) {
      EXPECT_TRUE(productPicker->shown[0].byCode);
      EXPECT_EQ(productPicker->shown[0].text, QString::fromUtf8(c.typed));
    }
  }
  EXPECT_TRUE(prompter->shown.empty());

  // The picker's filter selects what the lookup counted, by code or by name.
  const auto matching = [&](const ProductTextFilter& filter) {
    db::Params params;
    // Adds its values to params while building the condition, so it has to run before the query
    // uses them.
    const QString condition = productFilterCondition(filter, params);
    const db::Recordset rows = session.gConnMaster->query(
        QStringLiteral("SELECT 編號 FROM 產品 WHERE ") + condition + QStringLiteral(" ORDER BY 編號"), params);
    QStringList codes;
    for (const auto& row : rows.rows()) codes << row[0].toString();
    return codes;
  };
  EXPECT_EQ(matching({true, QStringLiteral("P001")}), (QStringList{"P001", "P0010", "P0011"}));
  // With _ as a wildcard this would also return A%1, AB1 and A'1.
  EXPECT_EQ(matching({false, QStringLiteral("品A_")}), (QStringList{"A_1"}));
  EXPECT_EQ(matching({false, QStringLiteral("P001")}), (QStringList{"P001", "P0010", "P0011"}));
}

// Yes takes stock, price and cost from the specification and joins both names with the mark; No
// keeps the product's own values.
TEST_F(ProductLookupTest, OneSpecificationAsksWhetherToEnterTheSpecification) {
  addProduct(QStringLiteral("P200"), QStringLiteral("椅子"));
  addSpec(QStringLiteral("P200"), QStringLiteral("紅色"), 1);
  struct Case {
    Answer answer;
    QStringList entry;
  } cases[] = {
      {Answer::Yes, {"P200", "椅子《紅色", "4", "個", "95", "60", ""}},
      {Answer::No, {"P200", "椅子", "12.5", "個", "80", "52.25", ""}},  // the foreign name is dropped too
  };
  for (const Case& c : cases) {
    prompter->clear();
    // The question is asked inside the lookup, so the answer has to be waiting before the call.
    prompter->queue(c.answer);
    lookup(2, QStringLiteral("椅"));
    EXPECT_EQ(session.gPickCnt, 1);
    EXPECT_EQ(entry0(), c.entry);
    ASSERT_EQ(prompter->shown.size(), 1u);
    // The message quotes the typed text 椅, not the full product name 椅子.
    EXPECT_EQ(prompter->last().text, QStringLiteral("所輸入的產品：椅有一項規格品《 紅色，請問是否使用產品規格輸入?"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("產品規格"));
    EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNo);
  }

  // Not offered in the defective-goods return.
  prompter->clear();
  productPicker->kind = QStringLiteral("堪退");
  lookup(1, QStringLiteral("P200"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(entry0(), (QStringList{"P200", "椅子", "3", "個", "80", "52.25", "Hex bolt"}));
}

TEST_F(ProductLookupTest, SeveralSpecificationsOpenTheSpecificationPicker) {
  addProduct(QStringLiteral("P300"), QStringLiteral("桌子"));
  addSpec(QStringLiteral("P300"), QStringLiteral("白色"), 2);
  addSpec(QStringLiteral("P300"), QStringLiteral("黑色"), 1);

  lookup(1, QStringLiteral("P300"));  // nothing ticked
  EXPECT_EQ(specPicker->code, QStringLiteral("P300"));
  EXPECT_EQ(specPicker->unit, QStringLiteral("個"));
  EXPECT_EQ(specPicker->handedProduct, (QStringList{"桌子", "12.5", "80", "52.25"}));
  EXPECT_EQ(session.gPickCnt, 0);

  // The picker may return the plain product next to a specification; the lookup must keep both
  // entries and their count as the picker left them.
  specPicker->ticked = QStringList{"桌子《黑色", "桌子"};
  lookup(1, QStringLiteral("P300"));
  EXPECT_EQ(session.gPickCnt, 2);
  EXPECT_EQ(session.gPickBuf[101], QStringLiteral("桌子"));
  EXPECT_TRUE(prompter->shown.empty());

  // The defective-goods return hands back the plain product instead.
  specPicker->code.clear();
  productPicker->kind = QStringLiteral("堪退");
  lookup(1, QStringLiteral("P300"));
  // The code was cleared before this lookup, so an empty value proves that the picker was not
  // called.
  EXPECT_EQ(specPicker->code, QString());
  EXPECT_EQ(session.gPickCnt, 1);
  EXPECT_EQ(entry0()[1], QStringLiteral("桌子"));
}

TEST_F(ProductLookupTest, ATextTooLongToSearchForIsRefusedInPlainWords) {
  addProduct(QStringLiteral("P001"), QStringLiteral("六角螺栓"));
  // The longest text whose pattern SQLite takes (50000 bytes with the two wildcards) runs; one more is refused,
  // by SQLite itself as well as by the check.
  const QString longest(49998, QLatin1Char('a')), tooLong(49999, QLatin1Char('a'));
  const QString query = QStringLiteral("SELECT COUNT(*) FROM 產品 WHERE 名稱 LIKE ? ESCAPE '\\'");
  EXPECT_EQ(session.gConnMaster->scalar(query, {LikeContainsPattern(longest)}).toInt(), 0);
  EXPECT_THROW(session.gConnMaster->scalar(query, {LikeContainsPattern(tooLong)}), db::Error);
  EXPECT_TRUE(FilterTextFits(longest));
  EXPECT_FALSE(FilterTextFits(tooLong));
  // The limit counts UTF-8 bytes, not characters: 16666 times 3 plus the two wildcards is exactly
  // 50000, and one more character makes 50003.
  EXPECT_TRUE(FilterTextFits(QString(16666, QChar(0x87BA))));  // 螺: three bytes each
  EXPECT_FALSE(FilterTextFits(QString(16667, QChar(0x87BA))));
  // Each % gains an escape character, so 25000 of them become 50000 bytes, and the wildcards push
  // the pattern to 50002.
  EXPECT_FALSE(FilterTextFits(QString(25000, QLatin1Char('%'))));  // escaped, two bytes each

  lookup(2, longest);
  EXPECT_TRUE(prompter->shown.empty());
  for (const QString& text : {tooLong, QString(100000, QChar(0x87BA))}) {  // up to 300 kB typed or pasted
    prompter->clear();
    lookup(2, text);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("查詢文字過長，請縮短後再查詢！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("文字過長"));
    EXPECT_EQ(session.gPickCnt, 0);
    EXPECT_TRUE(productPicker->shown.empty());
  }
}

TEST_F(ProductLookupTest, FailuresAreShownAndCountNoEntry) {
  addProduct(QStringLiteral("P400"), QStringLiteral("無庫存值"), QVariant());
  addProduct(QStringLiteral("P500"), QStringLiteral("規格無庫存"));
  addSpec(QStringLiteral("P500"), QStringLiteral("藍色"), 1, QVariant());

  lookup(1, QStringLiteral("P400"));
  EXPECT_EQ(session.gPickCnt, 0);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("94,Null 的使用無效"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));

  // Yes makes the lookup go on to the specification, whose stock is null. The product's own stock
  // of 12.5 would raise no error.
  prompter->queue(Answer::Yes);
  lookup(1, QStringLiteral("P500"));
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(prompter->last().text, QStringLiteral("94,Null 的使用無效"));

  // Without a connection the lookup must still end in a message and a count of 0, not in a crash.
  session.gConnMaster.reset();
  lookup(1, QStringLiteral("P500"));
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));
  EXPECT_TRUE(prompter->last().text.startsWith(QString::number(db::ErrFileInUse) + QLatin1Char(',')));
}

}  // namespace
}  // namespace ganu
