/*
 * Saves selected text as phrases into the databases the fixture opens, then checks both the boxes
 * shown and the rows stored. A test queues its answer first, because the question is asked inside
 * the call, and afterwards reads the recorded boxes from the prompter and the rows through
 * phrases(). The tests also fix how the next code of the 未歸類 group follows from the codes already
 * stored.
 */
#include "ganu/core/PhraseCapture.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using platform::Answer;
using platform::Buttons;
using test::DataFolderTest;

class PhraseCaptureTest : public DataFolderTest {
 protected:
  PhraseCaptureTest() { openDatabases(); }

  // The rows of a phrase table as "code=phrase" (and "|second" for the export table), by code.
  QStringList phrases(bool exportTable) {
    // Both databases hold a table named 片語表, so the connection decides which one is read; row[2]
    // exists only for the export columns.
    db::Connection& db = exportTable ? *session.gConnExport : *session.gConnOther;
    const QString columns = exportTable ? QStringLiteral("編號, 片語, 片語二") : QStringLiteral("編號, 片語");
    const db::Recordset stored =
        db.query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM 片語表 ORDER BY 編號"));
    // NULL is spelled out so that an expected list tells an unset column from an empty text.
    const auto value = [](const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); };
    QStringList rows;
    for (const auto& row : stored.rows()) {
      QString text = row[0].toString() + QLatin1Char('=') + value(row[1]);
      if (exportTable) text += QLatin1Char('|') + value(row[2]);
      rows << text;
    }
    return rows;
  }
  void addPhrase(const QString& code) {
    // Goes past the numbering under test, so a code of any form can be planted.
    session.gConnOther->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語) VALUES (?, 'typed')"), {code});
  }
};

TEST_F(PhraseCaptureTest, ConfirmedTextIsStoredUnderTheNextUnclassifiedCode) {
  prompter->queue(Answer::Ok);
  SavePhraseFromSelection(QStringLiteral("O'Brien 的 50% 訂金"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定將 [O'Brien 的 50% 訂金] 存入片語(詞彙)資料庫!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("存入片語"));
  EXPECT_EQ(prompter->last().buttons, Buttons::OkCancel);

  prompter->queue(Answer::Cancel);
  SavePhraseFromSelection(QStringLiteral("不存"));
  prompter->queue(Answer::Ok);
  // The cancelled save used up no code: this one gets 0000002, not 0000003.
  SavePhraseFromSelection(QStringLiteral("第二句\n兩行"));
  EXPECT_EQ(phrases(false), (QStringList{"未歸類0000001=O'Brien 的 50% 訂金", "未歸類0000002=第二句\n兩行"}));

  // Nothing selected: the hint, no question.
  prompter->clear();
  SavePhraseFromSelection(QString());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("按[F6]鍵：存入片語。\n未選取要存入片語的字元！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("存入片語"));
  EXPECT_EQ(prompter->last().buttons, Buttons::Ok);
  EXPECT_EQ(phrases(false).size(), 2);
}

TEST_F(PhraseCaptureTest, NextCodeFollowsTheGreatestSerialAndPassesOverHandTypedCodes) {
  addPhrase(QStringLiteral("未歸類0000009"));
  addPhrase(QStringLiteral("未歸類0000010"));
  addPhrase(QStringLiteral("常用01"));
  EXPECT_EQ(NextUnclassifiedPhraseCode(false), QStringLiteral("未歸類0000011"));
  // Codes of the group typed by hand in another form sort above the serials, or read as no number.
  for (const char* code : {"未歸類X", "未歸類9", "未歸類000002a", "未歸類 0000099", "未歸類"}) addPhrase(QString::fromUtf8(code));
  // By text order 未歸類X would be the greatest, and reading the last seven characters alone would
  // take 0000099 and give 0000100; the answer stays 0000010 + 1.
  EXPECT_EQ(NextUnclassifiedPhraseCode(false), QStringLiteral("未歸類0000011"));
  for (int i = 0; i < 2; ++i) {
    prompter->queue(Answer::Ok);
    SavePhraseFromSelection(QStringLiteral("片語") + QString::number(i));
  }
  EXPECT_TRUE(phrases(false).contains(QStringLiteral("未歸類0000012=片語1")));
  EXPECT_NE(prompter->last().title, QStringLiteral("錯誤"));
  // Each table numbers its own.
  EXPECT_EQ(NextUnclassifiedPhraseCode(true), QStringLiteral("未歸類0000001"));
  // A serial that outgrows seven digits goes on counting.
  addPhrase(QStringLiteral("未歸類9999999"));
  EXPECT_EQ(NextUnclassifiedPhraseCode(false), QStringLiteral("未歸類10000000"));
  addPhrase(QStringLiteral("未歸類10000000"));
  // As text 未歸類10000000 sorts below 未歸類9999999, so the greatest has to be found by number; by text
  // the code just stored would be handed out again.
  EXPECT_EQ(NextUnclassifiedPhraseCode(false), QStringLiteral("未歸類10000001"));
}

TEST_F(PhraseCaptureTest, ExportPhrasesGoToTheLanguageOfTheFieldIndex) {
  // In these cases the odd indexes go to 片語 and the even ones, 0 included, to 片語二.
  struct Case {
    qint16 index;
    const char* text;
    const char* question;
  } cases[] = {
      {3, "Net 30 days", "確定將 [Net 30 days] 存入片語(詞彙)資料庫!"},
      {4, "月結三十天", "確定將 [月結三十天] 存入第二語(詞彙)資料庫!"},
      {1, "FOB Keelung", "確定將 [FOB Keelung] 存入片語(詞彙)資料庫!"},
      {0, "基隆港", "確定將 [基隆港] 存入第二語(詞彙)資料庫!"},
  };
  for (const Case& c : cases) {
    prompter->queue(Answer::Ok);
    SaveExportPhraseFromSelection(QString::fromUtf8(c.text), c.index);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.question));
    EXPECT_EQ(prompter->last().title, QStringLiteral("存入出口報價片語"));
  }
  // One serial runs through both columns, and each save makes a row of its own with the other
  // language left NULL.
  EXPECT_EQ(phrases(true), (QStringList{"未歸類0000001=Net 30 days|<null>", "未歸類0000002=<null>|月結三十天",
                                        "未歸類0000003=FOB Keelung|<null>", "未歸類0000004=<null>|基隆港"}));
  EXPECT_TRUE(phrases(false).isEmpty());

  prompter->clear();
  SaveExportPhraseFromSelection(QString(), 4);
  EXPECT_EQ(prompter->last().title, QStringLiteral("存入片語"));
  EXPECT_EQ(phrases(true).size(), 4);
}

TEST_F(PhraseCaptureTest, DatabaseErrorIsShownAndNothingStored) {
  // phrases(false) dereferences this connection, so it can't be called from here on.
  session.gConnOther.reset();
  prompter->queue(Answer::Ok);
  SavePhraseFromSelection(QStringLiteral("片語"));
  // The question is answered before the connection is needed, hence two boxes: the question, then
  // the error.
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(prompter->last().text, QString::number(db::ErrFileInUse) + QStringLiteral(" 資料庫連線已關閉。"));
}

}  // namespace
}  // namespace ganu
