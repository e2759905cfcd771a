#pragma once
// Header only: a stock-moving document stored anew on another workstation after a window read it (a line added,
// one removed, a quantity raised in place, each with the stock it moves), then deleted, or edited and saved as it
// stands, in that window. The write is refused with the reload question and moves nothing; the document shown
// again as stored is then deleted, or saved, and gives back what is stored. The stock of the two products agrees
// with the stored documents after every step.
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordWindow.h"
#include "platform/db/Connection.h"
#include "platform/services/Prompter.h"
#include "tests/support/Workstations.h"

namespace ganu::test {

// The document kind as its tables store it.
struct GiveBackDocument {
  ConnectionMember file = nullptr;
  QString header;  // "銷退單"; its lines are in header + "明細"
  // What the header stores besides its number, so that the window shows it and its save accepts it, with the box
  // that says it moved stock ticked: "狀況, 廠商編號, 廠商名稱" and "1, 'C1', '甲公司'".
  QString columns;
  QString values;
  double sign = 1;  // +1: the document brings its quantities into stock
};

// What the table needs of the test: its prompter, another workstation, the window opened on the last document
// (the one the table stores), and the windows closed.
struct GiveBackTest {
  platform::ScriptedPrompter& prompter;
  Workstation& elsewhere;
  std::function<records::RecordWindow*()> open;
  std::function<void()> close;
};

inline void expectGivenBackAsStored(const GiveBackDocument& d, const GiveBackTest& t) {
  static const QString reload = QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？");
  const QString header = db::quoteId(d.header), lines = db::quoteId(d.header + QStringLiteral("明細"));
  const auto stockOf = [](const char* code) {
    return NzNum(session().gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品 WHERE 編號 = ?"), {QString::fromUtf8(code)}));
  };
  const double baseA = stockOf("A"), baseB = stockOf("B");
  // The stock of A and B, and what the stored documents make of it from where it stood before them.
  const auto agreement = [&] {
    QString text = QStringLiteral("A=%1 B=%2 notes").arg(stockOf("A")).arg(stockOf("B"));
    for (const char* code : {"A", "B"}) {
      const double stored = NzNum((session().*d.file)->scalar(
          QStringLiteral("SELECT SUM(數量) FROM ") + lines + QStringLiteral(" WHERE 品號 = ?"), {QString::fromUtf8(code)}));
      text += QStringLiteral(" %1=%2").arg(QString::fromUtf8(code)).arg((*code == 'A' ? baseA : baseB) + d.sign * stored);
    }
    return text.toStdString();
  };
  enum class Change { LineAdded, LineRemoved, QuantityRaised };
  struct Case {
    const char* name;
    Change change;
    bool edit;
  };
  const Case cases[] = {
      {"a line added, deleted", Change::LineAdded, false},
      {"a line removed, deleted", Change::LineRemoved, false},
      {"a quantity raised, deleted", Change::QuantityRaised, false},
      {"a line added, edited", Change::LineAdded, true},
      {"a line removed, edited", Change::LineRemoved, true},
      {"a quantity raised, edited", Change::QuantityRaised, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(d.header.toStdString() + ": " + c.name);
    db::Connection& file = *(session().*d.file);
    file.execute(QStringLiteral("INSERT INTO ") + header + QStringLiteral(" (編號, ") + d.columns +
                 QStringLiteral(") VALUES ('GB0001', ") + d.values + QStringLiteral(")"));
    file.execute(QStringLiteral("INSERT INTO ") + lines +
                 QStringLiteral(" (編號, 項次, 品號, 品名, 數量) VALUES ('GB0001', 1, 'A', 'A名', 5), "
                                "('GB0001', 2, 'B', 'B名', 3)"));
    session().gConnMaster->execute(
        QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? * (CASE 編號 WHEN 'A' THEN 5 ELSE 3 END) WHERE 編號 IN ('A', 'B')"),
        {d.sign});
    [&] {
      records::RecordWindow* w = t.open();
      ASSERT_EQ(w->lineMap()->lineCount(), 2);
      if (c.edit) {
        w->RunToolbarKey(records::keys::Edit);
        ASSERT_EQ(w->mode(), records::RecordMode::Editing);
      }
      t.elsewhere.run([&] {
        db::Connection& there = *(session().*d.file);
        db::Connection& products = *session().gConnMaster;
        switch (c.change) {
          case Change::LineAdded:
            there.execute(QStringLiteral("INSERT INTO ") + lines +
                          QStringLiteral(" (編號, 項次, 品號, 品名, 數量) VALUES ('GB0001', 3, 'A', 'A名', 2)"));
            products.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = 'A'"), {d.sign * 2});
            break;
          case Change::LineRemoved:
            there.execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 品號 = 'B'"));
            products.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 - ? WHERE 編號 = 'B'"), {d.sign * 3});
            break;
          case Change::QuantityRaised:
            there.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 數量 = 8 WHERE 品號 = 'A'"));
            products.execute(QStringLiteral("UPDATE 產品 SET 庫存 = 庫存 + ? WHERE 編號 = 'A'"), {d.sign * 3});
            break;
        }
      });
      const std::string changed = agreement();
      ASSERT_EQ(changed.substr(0, changed.find(" notes")), changed.substr(changed.find(" notes") + 7));
      // Every question answered 是: the delete question, the reload question.
      const auto write = [&] {
        t.prompter.clear();
        t.prompter.answers.clear();
        w->RunToolbarKey(c.edit ? records::keys::Save : records::keys::Delete);
      };
      write();
      EXPECT_EQ(agreement(), changed);
      ASSERT_FALSE(t.prompter.shown.empty());
      EXPECT_EQ(t.prompter.last().text, reload);
      ASSERT_EQ(w->mode(), records::RecordMode::Browse);

      if (c.edit) {
        w->RunToolbarKey(records::keys::Edit);
        ASSERT_EQ(w->mode(), records::RecordMode::Editing);
      }
      write();
      EXPECT_EQ(w->mode(), records::RecordMode::Browse);
      EXPECT_EQ(agreement(), c.edit ? changed
                                    : QStringLiteral("A=%1 B=%2 notes A=%1 B=%2").arg(baseA).arg(baseB).toStdString());
      EXPECT_EQ(NzNum(file.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + header)), c.edit ? 1 : 0);
    }();
    t.close();
    file.execute(QStringLiteral("DELETE FROM ") + header);
    file.execute(QStringLiteral("DELETE FROM ") + lines);
    session().gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = CASE 編號 WHEN 'A' THEN ? ELSE ? END WHERE 編號 IN ('A', 'B')"),
                                   {baseA, baseB});
  }
}

}  // namespace ganu::test
