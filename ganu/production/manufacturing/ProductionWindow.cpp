#include "ganu/production/manufacturing/ProductionWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QPushButton>
#include <QStatusBar>

#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/production/manufacturing/HeaderKeys.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::production {

ProductionWindow::ProductionWindow(Parameters parameters, const QString& findSetting, const QString& widthsKey,
                                   QWidget* parent)
    : RecordWindow(std::move(parameters), parent), widthsKey_(widthsKey) {
  productPick = [](QWidget* parent) {
    queries::frmPrtSQ pick(parent);
    pick.SQKg = 2;  // products
    pick.EdMd = 0;  // a plain pick
    pick.exec();
    return std::make_pair(pick.SQPrtNu, pick.SQPrtNa);
  };
  findDialog = [this, findSetting](QWidget* parent) -> std::optional<QString> {
    queries::frmDIMPFind find(parent);
    find.SetTy = findSetting;
    find.STy = this->parameters().headerTable;
    find.exec();
    if (find.ToPrtNo.isEmpty()) return std::nullopt;
    return find.ToPrtNo;
  };
}

bool ProductionWindow::validateSave() {
  if (numberBox()->text().isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    focusBox(numberBox());
    return false;
  }
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, kItemColumn).contains(QLatin1Char('\''))) {
      platform::inform(session().gPrtNoLabel + QStringLiteral("：") + fa->TextMatrix(r, kItemColumn) +
                           QStringLiteral(" 不允許有 ' 字元！"),
                       QStringLiteral("字元錯誤"));
      fa->select(r, kItemColumn);
      return false;
    }
  return true;
}

std::optional<QString> ProductionWindow::chooseRecordToFind() {
  return findDialog ? findDialog(this) : std::nullopt;
}

void ProductionWindow::windowClosing() {
  QString widths;
  for (int c = 1; c <= 6; ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::SaveSetting(QStringLiteral("Mark"), widthsKey_, widths);
}

void ProductionWindow::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  if (!Frame2 || height() < twipsToPx(6000)) return;
  const int bottom = stbTool ? stbTool->y() : height();
  const int frameHeight = bottom - Frame2->y() - twipsToPx(60);
  if (frameHeight <= twipsToPx(800)) return;
  Frame2->resize(Frame2->width(), frameHeight);
  fa->resize(fa->width(), frameHeight - twipsToPx(400));
}

std::optional<std::pair<QString, QString>> ProductionWindow::pickedProduct() {
  if (mode() == records::RecordMode::Browse || !productPick) return std::nullopt;
  std::pair<QString, QString> picked = productPick(this);
  if (picked.first.isEmpty()) return std::nullopt;
  return picked;
}

QString ProductionWindow::pickCurrentLineItem(bool leadingBlank) {
  const int r = fa->Row();
  if (r < 1 || fa->Col() != kItemColumn) return {};
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return {};
  fa->setTextMatrix(r, kItemColumn,
                    pickedItemText(fa->TextMatrix(r, kItemColumn), picked->first, picked->second, leadingBlank));
  return picked->first;
}

void ProductionWindow::layoutLineColumns(const std::vector<ProductionColumn>& columns, int shownColumns,
                                         const QString& defaults, int fallbackWidth) {
  fa->Clear();
  fa->setCols(int(columns.size()));
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(10);
  const QStringList widths = platform::GetSetting(QStringLiteral("Mark"), widthsKey_, defaults).split(QLatin1Char(','));
  for (int c = 0; c < int(columns.size()); ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(columns[size_t(c)].caption));
    fa->setColAlignment(c, columns[size_t(c)].align);
    if (c <= shownColumns) fa->setColWidth(c, c == 0 ? 280 : (c - 1 < widths.size() ? widths[c - 1].toInt() : fallbackWidth));
    fa->setColHidden(c, c > shownColumns);
  }
}

QLabel* ProductionWindow::headerLabel(const char* text, int x, int y, int w) {
  return placeChild<QLabel>(Frame1, QString::fromUtf8(text), twips(x, y + 30, w, 300), QString::fromUtf8(text));
}

QLineEdit* ProductionWindow::headerBox(std::span<QLineEdit*> txt, int i, int x, int y, int w) {
  txt[size_t(i)] = placeChild<QLineEdit>(Frame1, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
  return txt[size_t(i)];
}

void ProductionWindow::buildProductHeader(std::span<QLineEdit*> txt, int noteIndex, const HeaderLayout& layout,
                                          const std::function<void()>& firstRowOwn) {
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 1220, layout.frameWidth, 2520), layout.kind);
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 3800, layout.frameWidth, layout.linesFrameHeight),
                                 layout.kind + QStringLiteral("明細 (F4)"));
  headerLabel("編號：", 120, 300, 1000);
  headerBox(txt, 0, 1100, 300, 1800);
  headerLabel("日期：", 3100, 300, 700);
  MBox_Imp0 = placeChild<QLineEdit>(Frame1, QStringLiteral("MBox_Imp0"), twips(3800, 300, 1200, 330));
  Cmd_Date0 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Date0"), twips(5010, 300, 300, 330), QStringLiteral("…"));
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
  Cmd_Part = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Part"), twips(5310, 1980, 300, 330), QStringLiteral("..."));
  headerLabel("備註：", 7300, 720, 700);
  headerBox(txt, noteIndex, 8000, 720, 3600)->setGeometry(twips(8000, 720, 3600, 1590));
  fa = placeChild<grid::FlexGrid>(Frame2, QStringLiteral("fa"), twips(120, 300, layout.gridWidth, layout.gridHeight));
  Comb0->addItems(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"),
                                       QStringLiteral("支,個,組,只,打,箱,盒,pcs,台"))
                      .split(QLatin1Char(',')));
}

records::FieldMap* ProductionWindow::mapProductFields(std::span<QLineEdit*> txt, int noteIndex,
                                                      const std::vector<std::pair<QString, QLineEdit*>>& ownTexts,
                                                      const QString& quantityColumn) {
  auto* fields = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0}, {"產品號", 1}, {"產品名", 2}, {"製單員", 5}, {"部門", 6}};
  for (const auto& [column, i] : texts) fields->add(records::Field(QString::fromUtf8(column), txt[size_t(i)]));
  for (const auto& [column, box] : ownTexts) fields->add(records::Field(column, box));
  fields->add(records::Field(QStringLiteral("備註"), txt[size_t(noteIndex)]));
  fields->add({quantityColumn, txt[3], records::FieldKind::Number});
  fields->add({QStringLiteral("完成數量"), txt[4], records::FieldKind::Number});
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  fields->add({QStringLiteral("生產單位"), Comb0});
  return fields;
}

void ProductionWindow::wireProductHeader(std::span<QLineEdit*> txt,
                                         const std::vector<std::pair<QWidget*, QWidget*>>& ownChain) {
  attachLineRules(*fa, [this] { return mode() != records::RecordMode::Browse; }, [this] { pickLineItem(); });
  placeChild<QLabel>(this, QStringLiteral("Label_Find"), twips(8600, 880, 1300, 300), QStringLiteral("編號查詢："));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(9900, 850, 1980, 330));
  wireFindBox(TxtFind, this);
  wireLinesKey(this, fa);
  wireDateButton(Cmd_Date0, MBox_Imp0, this);
  wireDepartmentButton(Cmd_Part, txt[6], this);
  std::vector<std::pair<QWidget*, QWidget*>> chain{{txt[0], MBox_Imp0}, {MBox_Imp0, txt[1]}, {txt[2], txt[4]},
                                                   {txt[3], txt[5]},    {txt[5], fa},         {txt[6], txt[0]}};
  chain.insert(chain.end(), ownChain.begin(), ownChain.end());
  wireHeaderKeys(this, chain, {txt.begin(), txt.end()}, [this] { return mode() != records::RecordMode::Browse; });
  connect(Command1, &QPushButton::clicked, this, [this] { pickProduct(); });
  connect(Command2, &QPushButton::clicked, this, [this] { explodeLines(); });
}

void ProductionWindow::printLines(const QString& title, const std::function<report::Report()>& build) {
  records::PrintRequest request;
  request.documentKind = title;
  if (!records::askPrintOptions(request)) return;
  report::Report printout = build();
  records::outputReport(printout, title, this);
}

}  // namespace ganu::production
