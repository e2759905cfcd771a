// A requisition or stock-in note stored anew on another workstation after this window read it: its delete, and the
// give-back of its edit, take back what is stored when they run, or are refused as a note changed elsewhere,
// writing nothing; the stock always agrees with the notes stored.
#include <QLineEdit>

#include "ganu/core/InputFilters.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/notes/frmDInStock.h"
#include "tests/ganu/production/notes/NoteFixture.h"

namespace ganu::production::notes::test {
namespace {

using records::RecordMode;
namespace keys = records::keys;

const QString kReload = QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？");

class StockNoteGiveBackTest : public NoteTest {
 protected:
  StockNoteWindow* openKind(const StockNoteKind& kind) {
    if (&kind == &requisitionNote()) return open<frmDGPrt>();
    return open<frmDInStock>();
  }
  // The stock of A and B, and what 100 of each moved by the stored notes of `kind` makes: the two agree while the
  // notes and what they moved agree.
  std::string stockAndNotes(const StockNoteKind& kind) const {
    const double sign = kind.sign == Sign::Minus ? -1 : 1;
    QString moved;
    for (const char* code : {"A", "B"}) {
      const double stored = NzNum(session.gConnAddDoc->scalar(
          QStringLiteral("SELECT SUM(l.數量) FROM ") + db::quoteId(kind.lineTable) + QStringLiteral(" l JOIN ") +
              db::quoteId(kind.displayName) + QStringLiteral(" h ON h.編號 = l.編號 WHERE h.狀況 <> 0 AND l.品號 = ?"),
          {QString::fromUtf8(code)}));
      moved += QStringLiteral(" %1=%2").arg(QString::fromUtf8(code)).arg(100 + sign * stored);
    }
    return stockOfAB() + " notes" + moved.toStdString();
  }
};

enum class Elsewhere { LineAdded, LineRemoved, QuantityRaised };

// A note of A 5 and B 3, shown here, is changed by another workstation (a line of A added, the line of B removed, A
// raised to 8 in place, each with its stock); then this window deletes it, or edits its remark and saves. The write
// is refused with the reload question and moves nothing; the note shown again as stored is then deleted, or edited
// and saved. After every step the stock agrees with the stored notes, for both kinds.
TEST_F(StockNoteGiveBackTest, ANoteStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  struct Case {
    const char* name;
    Elsewhere change;
    bool edit;
  };
  const Case cases[] = {
      {"a line added, deleted", Elsewhere::LineAdded, false},
      {"a line removed, deleted", Elsewhere::LineRemoved, false},
      {"a quantity raised, deleted", Elsewhere::QuantityRaised, false},
      {"a line added, edited", Elsewhere::LineAdded, true},
      {"a line removed, edited", Elsewhere::LineRemoved, true},
      {"a quantity raised, edited", Elsewhere::QuantityRaised, true},
  };
  for (const StockNoteKind* kind : {&requisitionNote(), &stockInNote()}) {
    const QString header = db::quoteId(kind->displayName), lines = db::quoteId(kind->lineTable);
    const double sign = kind->sign == Sign::Minus ? -1 : 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(kind->displayName.toStdString() + ": " + c.name);
      session.gConnAddDoc->execute(QStringLiteral("INSERT INTO ") + header + QStringLiteral(" (編號, 狀況) VALUES ('1130115001', 1)"));
      session.gConnAddDoc->execute(QStringLiteral("INSERT INTO ") + lines +
                                   QStringLiteral(" (編號, 項次, 品號, 數量) VALUES ('1130115001', 1, 'A', 5), ('1130115001', 2, 'B', 3)"));
      session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100 + ? * (CASE 編號 WHEN 'A' THEN 5 ELSE 3 END)"), {sign});
      [&] {
        StockNoteWindow* w = openKind(*kind);
        ASSERT_EQ(w->lineMap()->lineCount(), 2);
        if (c.edit) {
          w->RunToolbarKey(keys::Edit);
          ASSERT_EQ(w->mode(), RecordMode::Editing);
        }
        secondComputer().run([&] {
          const Session& s = ganu::session();
          switch (c.change) {
            case Elsewhere::LineAdded:
              s.gConnAddDoc->execute(QStringLiteral("INSERT INTO ") + lines +
                                     QStringLiteral(" (編號, 項次, 品號, 數量) VALUES ('1130115001', 3, 'A', 2)"));
              s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = 'A'"), {sign * 2});
              break;
            case Elsewhere::LineRemoved:
              s.gConnAddDoc->execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 品號 = 'B'"));
              s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 - ? WHERE 編號 = 'B'"), {sign * 3});
              break;
            case Elsewhere::QuantityRaised:
              s.gConnAddDoc->execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 數量 = 8 WHERE 品號 = 'A'"));
              s.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = 'A'"), {sign * 3});
              break;
          }
        });
        const std::string changed = stockAndNotes(*kind);
        const auto write = [&] {
          prompter->clear();  // every question answered 是: the delete question, the reload question
          if (c.edit) {
            box(w, QStringLiteral("備註"))->setText(QStringLiteral("改備註"));
            w->RunToolbarKey(keys::Save);
          } else {
            w->RunToolbarKey(keys::Delete);
          }
        };
        write();
        EXPECT_EQ(stockAndNotes(*kind), changed);
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_EQ(prompter->last().text, kReload);
        ASSERT_EQ(w->mode(), RecordMode::Browse);

        // Shown again as stored, the note is given back as stored.
        if (c.edit) {
          w->RunToolbarKey(keys::Edit);
          ASSERT_EQ(w->mode(), RecordMode::Editing);
        }
        write();
        EXPECT_EQ(w->mode(), RecordMode::Browse);
        EXPECT_EQ(stockAndNotes(*kind), c.edit ? changed : "A=100 B=100 notes A=100 B=100");
        if (c.edit) {
          EXPECT_EQ(rows(&Session::gConnAddDoc, ("SELECT 備註 FROM " + kind->displayName.toStdString()).c_str()), "改備註");
        } else {
          EXPECT_EQ(rows(&Session::gConnAddDoc, ("SELECT COUNT(*) FROM " + kind->displayName.toStdString()).c_str()), "0");
        }
      }();
      window_.reset();
      session.gConnAddDoc->execute(QStringLiteral("DELETE FROM ") + header);
      session.gConnAddDoc->execute(QStringLiteral("DELETE FROM ") + lines);
    }
  }
}

}  // namespace
}  // namespace ganu::production::notes::test
