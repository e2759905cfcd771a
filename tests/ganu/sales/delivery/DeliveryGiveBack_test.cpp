// A delivery note stored anew by another window after this one read it: its delete, and the give-back of its edit,
// take back what is stored when they run, or are refused as a note changed elsewhere, writing nothing; stock and the
// order line it delivered always agree with the notes stored.
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"

namespace ganu::sales::delivery::saving {
namespace {

const QString kReload = QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？");

class DeliveryGiveBackTest : public DeliverySaveTest {
 protected:
  DeliveryGiveBackTest() {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DvrDelOd"), QStringLiteral("1"));
  }

  // Product A on the stored notes against the order line they deliver and the stock: the quantity the stored
  // lines of A deliver, then the order line's 已交量 and its count of marks, each naming a stored note, then what
  // stock A lacks of its 1000. All three agree while the notes and what they moved agree.
  std::string agreement() const {
    const std::string delivered = rows(&Session::gConnTrade, "SELECT IFNULL(SUM(數量), 0) FROM 出貨單明細 WHERE 品號 = 'A'");
    const QString marks = NzStr(session.gConnSubTrade->scalar(QStringLiteral("SELECT 單號 FROM 訂貨單明細 WHERE 項次 = 1")));
    int named = 0;
    for (const QString& mark : marks.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const QString note = mark.startsWith(QStringLiteral("分銷")) ? mark.mid(2) : mark.mid(1);
      if (!session.gConnTrade->query(QStringLiteral("SELECT 1 FROM 出貨單明細 WHERE 編號 = ? AND 品號 = 'A'"), {note}).isEmpty())
        ++named;
    }
    const std::string order = rows(&Session::gConnSubTrade, "SELECT 已交量 FROM 訂貨單明細 WHERE 項次 = 1");
    const std::string lacking = rows(&Session::gConnMaster, "SELECT 1000 - 庫存 FROM 產品 WHERE 編號 = 'A'");
    return "notes " + delivered + " order " + order + " marks " + std::to_string(marks.split(QLatin1Char(','), Qt::SkipEmptyParts).size()) +
           " named " + std::to_string(named) + " stock " + lacking;
  }
  // One case of a table, then the next from a clean order line and stock, whether the case ran to its end or not.
  template <class Case>
  void runCase(Case&& body) {
    body();
    closeWindows();
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單明細"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 0, 單號 = NULL"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 1000"));
  }
  static std::string agreeing(int quantity, int lines) {
    const std::string q = std::to_string(quantity), n = std::to_string(lines);
    return "notes " + q + " order " + q + " marks " + n + " named " + n + " stock " + q;
  }
};

// How the note is stored anew elsewhere after this window read it: through another window of this computer, or,
// for a quantity a conversion tops up in place, by another workstation's run that moves the order and the stock
// with it.
enum class Elsewhere { LineAdded, FirstLineRemoved, QuantityRaised };

// The note of A 4 and A 5 from order line 1 (9 delivered, two marks), shown in this window, is changed elsewhere;
// then this window deletes it, or edits it (its two lines deleted, a line of B typed) and saves. The write is
// refused with the reload question and writes nothing; the note shown again as stored is then deleted, or edited
// and saved, and gives back all that is stored. After every step the order line and stock agree with the notes.
TEST_F(DeliveryGiveBackTest, ANoteStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  struct Case {
    const char* name;
    Elsewhere change;
    bool edit;
    int quantity, lines;  // what the stored note delivers after the change
  };
  const Case cases[] = {
      {"a line added, deleted", Elsewhere::LineAdded, false, 10, 3},
      {"the first line removed, deleted", Elsewhere::FirstLineRemoved, false, 5, 1},
      {"a quantity raised, deleted", Elsewhere::QuantityRaised, false, 10, 2},
      {"a line added, edited", Elsewhere::LineAdded, true, 10, 3},
      {"the first line removed, edited", Elsewhere::FirstLineRemoved, true, 5, 1},
      {"a quantity raised, edited", Elsewhere::QuantityRaised, true, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runCase([&] {
    frmDDvr* w = newNote({{"A", 4, 10, orderLink(1, 10, 4)}, {"A", 5, 10, orderLink(1, 6, 5)}}, {}, 0);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
    const QString number = ganu::test::box(*w, "編號")->text();
    ASSERT_EQ(agreement(), agreeing(9, 2));
    if (c.edit) {
      w->RunToolbarKey(keys::Edit);
      ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    }

    switch (c.change) {
      case Elsewhere::LineAdded: {
        frmDDvr* other = open();
        other->RunToolbarKey(keys::Edit);
        putLines(other, {{"A", 4, 10, {}}, {"A", 5, 10, {}}, {"A", 1, 10, orderLink(1, 1, 1)}});
        other->RunToolbarKey(keys::Save);
        ASSERT_TRUE(saved(other)) << prompter->last().text.toStdString();
        break;
      }
      case Elsewhere::FirstLineRemoved: {
        frmDDvr* other = open();
        other->RunToolbarKey(keys::Edit);
        other->fa->select(1, 1);
        other->documentLines()->deleteLine();
        other->RunToolbarKey(keys::Save);
        ASSERT_TRUE(saved(other)) << prompter->last().text.toStdString();
        break;
      }
      case Elsewhere::QuantityRaised:
        secondComputer().run([&] {
          const Session& s = ganu::session();
          s.gConnTrade->execute(QStringLiteral("UPDATE 出貨單明細 SET 數量 = 5 WHERE 編號 = ? AND 數量 = 4"), {number});
          s.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 已交量 + 1 WHERE 項次 = 1"));
          s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 - 1 WHERE 編號 = 'A'"));
        });
        break;
    }
    ASSERT_EQ(agreement(), agreeing(c.quantity, c.lines));

    // The write in this window, planned from the note as it read it; every question answered 是 ("確定要刪除出貨單嗎?",
    // the reload question).
    const auto write = [&] {
      prompter->clear();
      prompter->answers.clear();
      if (c.edit) {
        while (w->lineMap()->lineCount() > 0) {
          w->fa->select(1, 1);
          w->documentLines()->deleteLine();
        }
        putLines(w, {{"B", 1, 10, {}}});
        w->RunToolbarKey(keys::Save);
      } else {
        w->RunToolbarKey(keys::Delete);
      }
    };
    const auto askedToReload = [&] {
      for (const auto& shown : prompter->shown)
        if (shown.text == kReload) return true;
      return false;
    };
    write();
    EXPECT_EQ(agreement(), agreeing(c.quantity, c.lines));
    EXPECT_TRUE(askedToReload());
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單明細"), std::to_string(c.lines));

    // Shown again as stored (the reload answered with 是), the note is given back whole.
    ASSERT_TRUE(saved(w));
    ASSERT_EQ(w->lineMap()->lineCount(), c.lines);
    if (c.edit) {
      w->RunToolbarKey(keys::Edit);
      ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    }
    write();
    if (c.edit) {
      ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
      EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品號, 數量 FROM 出貨單明細"), "B 1");
    } else {
      EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
    }
    EXPECT_EQ(agreement(), agreeing(0, 0));
    });
  }
}

}  // namespace
}  // namespace ganu::sales::delivery::saving
