/*
 * Builds and wires the product header and line grid that the production windows share, leaving the
 * product pick, the explosion and the line pick to the derived window. A window first calls
 * buildProductHeader, which creates the controls, then mapProductFields, which ties them to
 * columns, and then wireProductHeader, which connects keys and buttons. The order matters because
 * the later two use the boxes, the date box and the unit list that the first one creates. The
 * caller's span of boxes runs through all three calls, so its indexes must mean the same in each.
 */
#include "ganu/production/manufacturing/ProductionWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/WindowParts.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/records/FieldMap.h"
#include "platform/settings/Settings.h"

namespace ganu::production::manufacturing {

namespace {

// The two arguments are all that differs between windows; the rest is fixed here, so a change
// reaches every window built on this class.
documents::NoteLayout productionLayout(const QString& findSetting, const QString& widthsKey) {
  documents::NoteLayout layout;
  layout.findSetting = findSetting;
  layout.widthsSection = QStringLiteral("Mark");
  layout.widthsKey = widthsKey;
  layout.widthColumns = 6;
  layout.codeColumn = 1;  // the item text
  layout.topTwips = 10;
  return layout;
}

}  // namespace

ProductionWindow::ProductionWindow(Parameters parameters, const QString& findSetting, const QString& widthsKey,
                                   QWidget* parent)
    : NoteWindow(std::move(parameters), productionLayout(findSetting, widthsKey), parent) {}

// The position is tested before the product dialog opens, so a pick started on the heading row or
// in another column asks nothing. The row is read once, and the text goes back to that same row.
// The mode is not tested here.
QString ProductionWindow::pickCurrentLineItem(bool leadingBlank) {
  const int r = fa->Row();
  if (r < 1 || fa->Col() != kItemColumn) return {};
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return {};
  fa->setTextMatrix(r, kItemColumn,
                    pickedItemText(fa->TextMatrix(r, kItemColumn), picked->first, picked->second, leadingBlank));
  return picked->first;
}

// Uses slots 0 to 6 of `txt` and `noteIndex`, so the span must reach the highest of these.
// Controls are created in reading order because Qt's default Tab order follows creation.
void ProductionWindow::buildProductHeader(std::span<QLineEdit*> txt, int noteIndex, const HeaderLayout& layout,
                                          const std::function<void()>& firstRowOwn) {
  // The header frame ends at 1220 + 2520 = 3740, and the line frame starts 60 below it.
  placeFrames(layout.kind, QRect(120, 1220, layout.frameWidth, 2520), layout.kind + QStringLiteral("明細 (F4)"),
              QRect(120, 3800, layout.frameWidth, layout.linesFrameHeight));
  headerLabel("編號：", 120, 300, 1000);
  headerBox(txt, 0, 1100, 300, 1800);
  headerLabel("日期：", 3100, 300, 700);
  placeDateBox(3800, 300);
  // Called at this point so that the window's own boxes come after the date and before the
  // explosion command in the Tab order.
  firstRowOwn();
  Command2 = placeChild<QPushButton>(Frame1, QStringLiteral("Command2"), twips(layout.explodeLeft, 280, 2000, 370),
                                     layout.explodeCaption);
  headerLabel("產品編號：", 120, 720, 1000);
  headerBox(txt, 1, 1100, 720, 2800);
  Command1 = placeChild<QPushButton>(Frame1, QStringLiteral("Command1"), twips(4000, 700, 1300, 370), QStringLiteral("品項選取"));
  headerLabel("產品名稱：", 120, 1140, 1000);
  headerBox(txt, 2, 1100, 1140, 6000);
  placeChild<QLabel>(Frame1, layout.quantityCaption, twips(120, 1590, 1000, 300), layout.quantityCaption);
  headerBox(txt, 3, 1100, 1560, 1300);
  headerLabel("單位：", 2600, 1560, 700);
  Comb0 = placeChild<QComboBox>(Frame1, QStringLiteral("Comb0"), twips(3300, 1560, 1200, 330));
  Comb0->setEditable(true);
  headerLabel("完成數：", 4700, 1560, 900);
  headerBox(txt, 4, 5600, 1560, 1500);
  headerLabel("製單員：", 120, 1980, 1000);
  headerBox(txt, 5, 1100, 1980, 1800);
  headerLabel("部門：", 3100, 1980, 700);
  headerBox(txt, 6, 3800, 1980, 1500);
  placeDepartmentButton(5310, 1980);
  headerLabel("備註：", 7300, 720, 700);
  // Made like the other boxes, then stretched to 1590 high so that the remark runs beside the rows
  // from 720 to 2310.
  headerBox(txt, noteIndex, 8000, 720, 3600)->setGeometry(twips(8000, 720, 3600, 1590));
  placeLineGrid(QRect(120, 300, layout.gridWidth, layout.gridHeight));
  Comb0->addItems(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"),
                                       QStringLiteral("支,個,組,只,打,箱,盒,pcs,台"))
                      .split(QLatin1Char(',')));
}

// The map is a child of the window, which deletes it. Box indexes are paired with column names
// here, so moving a box to another slot in buildProductHeader means changing this table too.
records::FieldMap* ProductionWindow::mapProductFields(std::span<QLineEdit*> txt, int noteIndex,
                                                      const std::vector<std::pair<QString, QLineEdit*>>& ownTexts,
                                                      const QString& quantityColumn) {
  auto* fields = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0}, {"產品號", 1}, {"產品名", 2}, {"製單員", 5}, {"部門", 6}};
  for (const auto& [column, i] : texts) fields->add(records::Field(QString::fromUtf8(column), txt[size_t(i)]));
  for (const auto& [column, box] : ownTexts) fields->add(records::Field(column, box));
  fields->add(records::Field(QStringLiteral("備註"), txt[size_t(noteIndex)]));
  // The quantities are the leading numbers of their boxes, 0 for a text that starts with none: never refused.
  fields->add({quantityColumn, txt[3], records::FieldKind::Number});
  fields->add({QStringLiteral("完成數量"), txt[4], records::FieldKind::Number});
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  fields->add({QStringLiteral("生產單位"), Comb0});
  return fields;
}

void ProductionWindow::wireProductHeader(std::span<QLineEdit*> txt,
                                         const std::vector<std::pair<QWidget*, QWidget*>>& ownChain) {
  attachLineRules(*fa, [this] { return mode() != records::RecordMode::Browse; }, [this] { pickLineItem(); });
  placeFindBox(8600, 9900, 850);
  // Each pair leads from the box where Enter is pressed to the one that gets the focus. The
  // window's own pairs are added behind these.
  std::vector<std::pair<QWidget*, QWidget*>> chain{{txt[0], MBox_Imp0}, {MBox_Imp0, txt[1]}, {txt[2], txt[4]},
                                                   {txt[3], txt[5]},    {txt[5], fa},         {txt[6], txt[0]}};
  chain.insert(chain.end(), ownChain.begin(), ownChain.end());
  wireNoteHeader(txt, txt[6], chain);
  onSignal(Command1, &QPushButton::clicked, [this] { pickProduct(); });
  productBox_ = txt[1];
  onSignal(Command2, &QPushButton::clicked, [this] { explodeLines(); });
}

QWidget* ProductionWindow::firstBoxToFill() const { return MBox_Imp0; }

bool ProductionWindow::eventFilter(QObject* watched, QEvent* event) {
  // F3 in the product code box, which takes no typing, is the keyboard's way to 品項選取.
  if (watched == productBox_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
    // The key is consumed while browsing too, but then opens no pick.
    if (mode() != records::RecordMode::Browse) pickProduct();
    return true;
  }
  return NoteWindow::eventFilter(watched, event);
}

}  // namespace ganu::production::manufacturing
