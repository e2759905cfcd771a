// The last net of both programs: a failure that an event handler lets out reaches the application object (the test
// entry runs on the programs' own), which shows it in the error box; the program goes on, and the save the failure
// cut short has written nothing.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/db/SaveTransaction.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"
#include "tests/platform/db/DbTestFiles.h"
#include "tests/support/ChildProcess.h"

namespace {

// An object whose event handler runs `handler`.
class Receiver : public QObject {
 public:
  explicit Receiver(std::function<void()> handler) : handler_(std::move(handler)) {}
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    handler_();
    return true;
  }

 private:
  std::function<void()> handler_;
};

class LastNet : public dbtest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    services_.prompter = prompter_;
    docs_ = database(QStringLiteral("單據.db"), QStringLiteral("CREATE TABLE 出貨單(單號 TEXT PRIMARY KEY)"));
    held_ = database(QStringLiteral("庫存.db"), QStringLiteral("CREATE TABLE 庫存(品號 TEXT)"));
  }

  // A save that stores a note, then reads a file another workstation holds in its commit: the read fails once the
  // busy wait runs out, in the middle of the save's run.
  void saveCutShort() {
    db::inTransaction(*docsConnection_, {}, [&](db::SaveTransaction& save) {
      save.execute(QStringLiteral("INSERT INTO 出貨單 VALUES ('S1')"));
      heldConnection_->scalar(QStringLiteral("SELECT count(*) FROM 庫存"));
    });
  }
  int storedNotes() const {
    return db::Connection::open(docs_)->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt();
  }

  std::shared_ptr<platform::ScriptedPrompter> prompter_ = std::make_shared<platform::ScriptedPrompter>();
  platform::Services services_;
  platform::ServicesScope scope_{services_};
  QString docs_, held_;
  std::unique_ptr<db::Connection> docsConnection_, heldConnection_;
};

TEST_F(LastNet, AFailureLeavingAnEventHandlerIsShownWithItsTextAndTheProgramGoesOnWithNothingOfTheSaveWritten) {
  ASSERT_NE(dynamic_cast<platform::Application*>(QCoreApplication::instance()), nullptr);
  struct Delivery {
    const char* name;
    std::function<void(const std::function<void()>& handler)> deliver;
  };
  const Delivery deliveries[] = {
      {"an event sent to an object",
       [](const std::function<void()>& handler) {
         Receiver receiver(handler);
         QEvent event(QEvent::User);
         QCoreApplication::sendEvent(&receiver, &event);
       }},
      {"a button clicked with the mouse",
       [](const std::function<void()>& handler) {
         QPushButton button(QStringLiteral("存檔"));
         QObject::connect(&button, &QPushButton::clicked, handler);
         button.show();
         QTest::mouseClick(&button, Qt::LeftButton);
       }},
      {"a timer's handler in the event loop",
       [](const std::function<void()>& handler) {
         bool ran = false;
         QTimer::singleShot(0, [&] {
           ran = true;
           handler();
         });
         for (int i = 0; i < 100 && !ran; ++i) QTest::qWait(10);
       }},
  };
  for (const Delivery& d : deliveries) {
    SCOPED_TRACE(d.name);
    prompter_->clear();
    docsConnection_ = db::Connection::open(docs_);
    heldConnection_ = db::Connection::open(held_);
    heldConnection_->setBusyTimeout(50);
    ganu::test::LockHolder other(held_, ganu::test::LockHolder::Committer);
    ASSERT_TRUE(other.held());
    QString failure;
    // The failure never comes out here: the test goes on.
    d.deliver([&] {
      try {
        saveCutShort();
      } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        throw;
      }
    });
    EXPECT_TRUE(failure.startsWith(QStringLiteral("-2147467259 "))) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。"))) << failure.toStdString();
    ASSERT_EQ(prompter_->shown.size(), 1u);
    EXPECT_EQ(prompter_->last().text, failure);
    EXPECT_FALSE(docsConnection_->inTransaction());
    EXPECT_EQ(storedNotes(), 0);
    heldConnection_.reset();
    docsConnection_.reset();
  }
}

}  // namespace
