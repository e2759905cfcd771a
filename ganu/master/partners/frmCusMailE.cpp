/*
 * Lets the user tick the areas in common use and add or delete the streets of an area, with a
 * small second dialog that asks for a street name. The two kinds of change are saved at different
 * times: a street is written at once, while the ticks are compared with loadedMarks_ and written
 * only by confirm. Cancel therefore drops changed ticks but not streets already added or deleted.
 * Failed reads and writes arrive as exceptions and are shown where the user's action began.
 */
#include "ganu/master/partners/frmCusMailE.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/master/partners/PostalTables.h"
#include "platform/services/Services.h"
#include "platform/widgets/TypingLimit.h"
#include "ganu/core/ProgramTitle.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::partners {

namespace {

const QString kNoRows = QStringLiteral("查無資料，請重新設定查詢條件!");
const QString kNoRowsTitle = QStringLiteral("查無資料");

// Builds a flat list without the tree's branch signs. The widths are in twips, one for each
// heading in the same order, and the parent owns the list.
QTreeWidget* reportList(QWidget* parent, const QString& name, const QStringList& headings, const std::vector<int>& widths) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setColumnCount(int(headings.size()));
  list->setHeaderLabels(headings);
  // Qt would otherwise stretch the last column to fill the list and override its given width.
  list->header()->setStretchLastSection(false);
  for (size_t c = 0; c < widths.size(); ++c) list->setColumnWidth(int(c), platform::twipsToPx(parent, widths[c]));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

}  // namespace

frmCusMailE::frmCusMailE(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCusMailE"));
  setWindowTitle(QStringLiteral("郵遞區號編輯"));
  setModal(true);
  resize(platform::twipsToPx(this, 6420), platform::twipsToPx(this, 5520));
  auto at = [this](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(platform::twipsRect(this, left, top, width, height));
  };
  ListView1 = reportList(this, QStringLiteral("ListView1"),
                         {QStringLiteral("常用"), QStringLiteral("縣市"), QStringLiteral("區號"), QStringLiteral("區域")},
                         {550, 1000, 600, 1200});
  at(ListView1, 120, 120, 3780, 4620);
  ListView2 = reportList(this, QStringLiteral("ListView2"), {QStringLiteral("路街道名")}, {1600});
  at(ListView2, 4020, 120, 2280, 3540);
  Command2 = new QPushButton(QStringLiteral("新增街道名"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  at(Command2, 4020, 3780, 2280, 420);
  Command3 = new QPushButton(QStringLiteral("刪除街道名"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  at(Command3, 4020, 4320, 2280, 420);
  CmdOK = new QPushButton(QStringLiteral("確  定 (&Y)"), this);
  CmdOK->setObjectName(QStringLiteral("CmdOK"));
  at(CmdOK, 1560, 4920, 1440, 450);
  Command1 = new QPushButton(QStringLiteral("取   消 (&C)"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  at(Command1, 3300, 4920, 1440, 450);
  for (QPushButton* b : {Command1, Command2, Command3, CmdOK}) b->setAutoDefault(false);

  // addStreetName asks for the name through this callable. The text is copied out before the box
  // on the stack is destroyed, and an empty result means cancelled or nothing entered.
  askStreetName = [](QWidget* owner, const QString& city, const QString& district) {
    frmCusMailEa box(city, district, owner);
    box.exec();
    return box.StreetNa;
  };
  // The signal also carries the column, which is left out here: a click anywhere in the row
  // chooses the area.
  connect(ListView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { clickArea(ListView1->indexOfTopLevelItem(item)); });
  connect(Command2, &QPushButton::clicked, this, &frmCusMailE::addStreetName);
  connect(Command3, &QPushButton::clicked, this, &frmCusMailE::deleteStreetName);
  connect(CmdOK, &QPushButton::clicked, this, &frmCusMailE::confirm);
  connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    platform::readSayingFailures(*this, [&] {
      loadAreas();
      // The opening list: an area without streets (as every area of the delivered tables) is no search that
      // found nothing, so no message comes before the window.
      loadStreets(QStringLiteral("100"), false);
    }, [](const std::exception& e) { platform::showError(e); });
  });
}

// Fills the area list and, beside it, loadedMarks_ with the ticks as read. An empty result is
// reported and leaves both as they were.
void frmCusMailE::loadAreas() {
  const std::vector<PostalArea> areas = areasByCode();
  if (areas.empty()) {
    platform::inform(kNoRows, kNoRowsTitle);
    return;
  }
  const BusyCursor busy;
  ListView1->clear();
  loadedMarks_.clear();
  ListView1->setUpdatesEnabled(false);
  for (const PostalArea& a : areas) {
    // The column order is relied on elsewhere: 1 is the city, 2 the code and 3 the district. The
    // code in column 2 is turned back into a number for every write.
    auto* item = new QTreeWidgetItem(ListView1, {QString(), a.city, QString::number(a.code), a.district});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, a.common ? Qt::Checked : Qt::Unchecked);
    // Entry n belongs to row n, which confirm depends on. Sorting the list or inserting rows
    // without doing the same here would compare ticks with the wrong areas.
    loadedMarks_.push_back(a.common);
  }
  ListView1->setUpdatesEnabled(true);
}

// reportNone decides only whether an empty result brings a message. Exceptions pass through to the
// caller, and both the constructor and clickArea catch them.
void frmCusMailE::loadStreets(const QString& postcode, bool reportNone) {
  const QStringList streets = streetsOf(postcode);
  if (streets.isEmpty()) {
    if (reportNone) platform::inform(kNoRows, kNoRowsTitle);
    return;
  }
  ListView2->clear();
  for (const QString& name : streets) new QTreeWidgetItem(ListView2, {name});
}

void frmCusMailE::clickArea(int row) {
  QTreeWidgetItem* item = ListView1->topLevelItem(row);
  // topLevelItem gives null for a row outside the list, so such a call does nothing.
  if (!item) return;
  const QString code = item->text(2);
  // A repeated click on the same area neither reads again nor repeats the message about no rows.
  if (code == shownPostcode_) return;
  shownPostcode_ = code;
  try {
    loadStreets(code);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

void frmCusMailE::addStreetName() {
  QTreeWidgetItem* area = ListView1->currentItem();
  const QString name = askStreetName(this, area ? area->text(1) : QString(), area ? area->text(3) : QString());
  if (name.isEmpty()) return;
  try {
    // A missing area is raised as an exception so that it is shown in the same way as a failed
    // write.
    if (!area) throw std::runtime_error("沒有選取區域");
    addStreet(area->text(2).toLongLong(), name);
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), programTitle());
    return;
  }
  // Reached only after the write has succeeded. The name goes to the end of the list, which is not
  // read again.
  new QTreeWidgetItem(ListView2, {name});
}

// Needs a current row in both lists. The question names the area by code, city and district, and
// any answer but OK leaves everything as it is.
void frmCusMailE::deleteStreetName() {
  QTreeWidgetItem* area = ListView1->currentItem();
  QTreeWidgetItem* street = ListView2->currentItem();
  if (!area || !street) return;
  const QString question = QStringLiteral("確定刪除 ") + area->text(2) + area->text(1) + area->text(3) +
                           QStringLiteral("的街道名：") + street->text(0) + QStringLiteral("?");
  if (platform::prompter().message(question, QStringLiteral("確認刪除"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    deleteStreet(area->text(2).toLongLong(), street->text(0));
  } catch (const std::exception& e) {
    platform::showError(e);
    return;
  }
  // Deleting a QTreeWidgetItem also takes it out of its list. It comes after the table's deletion,
  // so a failure there keeps the row in view.
  delete street;
}

// Collects only the areas whose tick differs from the one loaded. Loaded as on, off, on and now
// on, on, off, the second area is passed with true and the third with false; the first is left
// out. With no difference an empty list is passed.
void frmCusMailE::confirm() {
  std::vector<std::pair<qint64, bool>> changed;
  for (int n = 0; n < ListView1->topLevelItemCount() && size_t(n) < loadedMarks_.size(); ++n) {
    const QTreeWidgetItem* item = ListView1->topLevelItem(n);
    const bool ticked = item->checkState(0) == Qt::Checked;
    if (ticked != loadedMarks_[size_t(n)]) changed.emplace_back(item->text(2).toLongLong(), ticked);
  }
  try {
    writeCommonMarks(changed);
  } catch (const std::exception& e) {
    platform::showError(e);
    // The dialog stays open with the user's ticks, so OK can be tried again.
    return;
  }
  accept();
}

frmCusMailEa::frmCusMailEa(const QString& city, const QString& district, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCusMailEa"));
  setWindowTitle(QStringLiteral("新增街道名"));
  setModal(true);
  resize(platform::twipsToPx(this, 4680), platform::twipsToPx(this, 1800));
  Label1 = new QLabel(QStringLiteral("請輸入 ") + city + QLatin1Char(' ') + district + QStringLiteral(" 的街道名稱："), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(platform::twipsRect(this, 120, 120, 4440, 300));
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  platform::limitTyping(Text1, 8);
  Text1->setGeometry(platform::twipsRect(this, 120, 480, 2400, 330));
  CmdOK = new QPushButton(QStringLiteral("確  定 (&Y)"), this);
  CmdOK->setObjectName(QStringLiteral("CmdOK"));
  CmdOK->setGeometry(platform::twipsRect(this, 1200, 1080, 1440, 450));
  CmdCan = new QPushButton(QStringLiteral("取 消 (&C)"), this);
  CmdCan->setObjectName(QStringLiteral("CmdCan"));
  CmdCan->setGeometry(platform::twipsRect(this, 2880, 1080, 1440, 450));
  // Enter in the name box presses OK.
  CmdOK->setDefault(true);
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    StreetNa = Text1->text();
    accept();
  });
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  // rejected is emitted for the Cancel button, Escape and the title bar's close button alike, so
  // each of them gives an empty name.
  connect(this, &QDialog::rejected, this, [this] { StreetNa.clear(); });
}

// Returns false when the right is not granted, and no window is made then. True says only that the
// window was shown, not that anything was changed. rights is declared before the window and so
// outlives it.
bool openPostalMaintenance(QWidget* parent) {
  WindowRights rights(141, QStringLiteral("系統資料設定"));
  if (!rights.open(1)) return false;
  frmCusMailE window(parent);
  window.exec();
  return true;
}

}  // namespace ganu::partners
