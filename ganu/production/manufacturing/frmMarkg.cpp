#include "ganu/production/manufacturing/frmMarkg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/production/manufacturing/HeaderKeys.h"
#include "ganu/production/manufacturing/LevelColours.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/production/manufacturing/ProductionPrints.h"
#include "ganu/production/records/LineTree.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::production {

namespace {

// Grid columns.
constexpr int kItem = 1, kQuantity = 2, kUnit = 3, kRoute = 4, kConfirmed = 5, kNote = 6;

records::RecordParameters mfgOrderWindow() {
  records::RecordParameters p;
  p.functionItem = kMfgOrderFunction;
  p.functionName = QStringLiteral("製令單");
  p.title = QStringLiteral("製令單管理");
  p.database = &Session::gConnProd;
  p.headerTable = QStringLiteral("製令單");
  p.orderBy = QStringLiteral("編號");
  p.emptyDeleteText = QStringLiteral("製令單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除製令單嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 9140;
  return p;
}

}  // namespace

frmMarkg::frmMarkg(QWidget* parent)
    : ProductionWindow(mfgOrderWindow(), QStringLiteral("DMkgFind"), QStringLiteral("MkgLWs"), parent) {
  setObjectName(QStringLiteral("frmMarkg"));
  setWindowTitle(QStringLiteral("製令單"));
  // The order's lines want the whole screen: the window opens maximised.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmMarkg::buildForm() {
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 1220, 11820, 2520), QStringLiteral("製令單"));
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 3800, 11820, 4860), QStringLiteral("製令單明細 (F4)"));
  const auto label = [&](const char* text, int x, int y, int w) {
    placeChild<QLabel>(Frame1, QString::fromUtf8(text), twips(x, y + 30, w, 300), QString::fromUtf8(text));
  };
  const auto box = [&](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame1, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
    return Txt[size_t(i)];
  };
  label("編號：", 120, 300, 1000);
  box(0, 1100, 300, 1800);
  label("日期：", 3100, 300, 700);
  MBox_Imp0 = placeChild<QLineEdit>(Frame1, QStringLiteral("MBox_Imp0"), twips(3800, 300, 1200, 330));
  Cmd_Date0 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Date0"), twips(5010, 300, 300, 330), QStringLiteral("…"));
  label("訂單編號：", 5500, 300, 1100);
  box(7, 6600, 300, 1800);
  Command2 = placeChild<QPushButton>(Frame1, QStringLiteral("Command2"), twips(9600, 280, 2000, 370), QStringLiteral("產生新製令明細"));
  label("產品編號：", 120, 720, 1000);
  box(1, 1100, 720, 2800);
  Command1 = placeChild<QPushButton>(Frame1, QStringLiteral("Command1"), twips(4000, 700, 1300, 370), QStringLiteral("品項選取"));
  label("產品名稱：", 120, 1140, 1000);
  box(2, 1100, 1140, 6000);
  label("生產數量：", 120, 1560, 1000);
  box(3, 1100, 1560, 1300);
  label("單位：", 2600, 1560, 700);
  Comb0 = placeChild<QComboBox>(Frame1, QStringLiteral("Comb0"), twips(3300, 1560, 1200, 330));
  Comb0->setEditable(true);
  label("完成數：", 4700, 1560, 900);
  box(4, 5600, 1560, 1500);
  label("製單員：", 120, 1980, 1000);
  box(5, 1100, 1980, 1800);
  label("部門：", 3100, 1980, 700);
  box(6, 3800, 1980, 1500);
  Cmd_Part = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_Part"), twips(5310, 1980, 300, 330), QStringLiteral("..."));
  label("備註：", 7300, 720, 700);
  box(8, 8000, 720, 3600);
  Txt[8]->setGeometry(twips(8000, 720, 3600, 1590));
  Txt[8]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  fa = placeChild<grid::FlexGrid>(Frame2, QStringLiteral("fa"), twips(120, 300, 11580, 4440));
  const QStringList units = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet6"),
                                     QStringLiteral("支,個,組,只,打,箱,盒,pcs,台"))
                                .split(QLatin1Char(','));
  Comb0->addItems(units);

  auto* fields = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0}, {"產品號", 1}, {"產品名", 2}, {"製單員", 5},
                                               {"部門", 6}, {"訂單編號", 7}, {"備註", 8}};
  for (const auto& [column, i] : texts) fields->add(records::Field(QString::fromUtf8(column), Txt[size_t(i)]));
  fields->add({QStringLiteral("生產數量"), Txt[3], records::FieldKind::Number});
  fields->add({QStringLiteral("完成數量"), Txt[4], records::FieldKind::Number});
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  fields->add({QStringLiteral("生產單位"), Comb0});
  setFieldMap(fields);
  layoutGrid();
  attachLineRules(*fa, [this] { return mode() != records::RecordMode::Browse; }, [this] { pickLineItem(); });
  placeChild<QLabel>(this, QStringLiteral("Label_Find"), twips(8600, 880, 1300, 300), QStringLiteral("編號查詢："));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(9900, 850, 1980, 330));
  wireFindBox(TxtFind, this);
  wireLinesKey(this, fa);
  wireDateButton(Cmd_Date0, MBox_Imp0, this);
  wireDepartmentButton(Cmd_Part, Txt[6], this);
  wireHeaderKeys(this,
                 {{Txt[0], MBox_Imp0}, {MBox_Imp0, Txt[1]}, {Txt[2], Txt[4]}, {Txt[3], Txt[5]}, {Txt[5], fa},
                  {Txt[6], Txt[0]}, {Txt[7], Txt[8]}},
                 {Txt.begin(), Txt.end()}, [this] { return mode() != records::RecordMode::Browse; });
  connect(Command1, &QPushButton::clicked, this, [this] { pickProduct(); });
  connect(Command2, &QPushButton::clicked, this, [this] { explodeLines(); });
}

void frmMarkg::layoutGrid() {
  using grid::Align;
  layoutLineColumns({{"", Align::Center},
                     {"品項", Align::Left},
                     {"數量", Align::Right},
                     {"單位", Align::Center},
                     {"製程別", Align::Left},
                     {"確認", Align::Center},
                     {"附註", Align::Left}},
                    kNote, QStringLiteral("4000,700,700,4600,700,2000"), 700);
  fa->setColDataType(kQuantity, grid::ColType::Number);
  fa->setColDataType(kConfirmed, grid::ColType::Check);
  fa->setColComboList(kUnit, session().gUnitList);
}

std::vector<MfgOrderLine> frmMarkg::gridLines() const {
  std::vector<MfgOrderLine> lines;
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString item = fa->TextMatrix(r, kItem);
    if (item.isEmpty()) continue;
    lines.push_back({item, ::text::readNumber(fa->TextMatrix(r, kQuantity)), fa->TextMatrix(r, kUnit),
                     fa->TextMatrix(r, kRoute), fa->CellChecked(r, kConfirmed), fa->TextMatrix(r, kNote)});
  }
  return lines;
}

void frmMarkg::showLines(const std::vector<MfgOrderLine>& lines) {
  layoutGrid();
  fa->setRows(int(lines.size()) + 2);
  int r = 0;
  for (const MfgOrderLine& l : lines) {
    ++r;
    fa->setTextMatrix(r, 0, QString::number(r));
    fa->setTextMatrix(r, kItem, l.item);
    fa->setTextMatrix(r, kQuantity, plainNumber(l.quantity));
    fa->setTextMatrix(r, kUnit, l.unit);
    fa->setTextMatrix(r, kRoute, l.route);
    fa->setCellChecked(r, kConfirmed, l.confirmed);
    fa->setTextMatrix(r, kNote, l.note);
    if (l.item.contains(QChar(0x2514)))
      for (int c = kItem; c <= kNote; ++c) fa->setCellForeColor(r, c, levelColour(l.item));
  }
}

void frmMarkg::explodeLines() {
  if (mode() == records::RecordMode::Browse) return;
  std::vector<MfgOrderLine> lines;
  if (!runShowingErrors([&] {
        lines = mfgOrderLinesFromTree(explodeProductTree(Txt[1]->text(), Txt[2]->text(), ::text::readNumber(Txt[3]->text())));
      }))
    return;
  showLines(lines);
}

void frmMarkg::pickProduct() {
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return;
  Txt[1]->setText(picked->first);
  Txt[2]->setText(picked->second);
}

void frmMarkg::pickLineItem() { pickCurrentLineItem(true); }

QString frmMarkg::proposeNumber() {
  return GetNextWorkOrderNo(QStringLiteral("製令單"), RocYmd(platform::clock().today()));
}

void frmMarkg::prepareNewRecord() {
  // The day's next number, whatever the date display: the ROC year, month and day and a serial.
  Txt[0]->setText(proposeNumber());
  Txt[3]->setText(QStringLiteral("0"));
  Txt[4]->setText(QStringLiteral("0"));
  Txt[5]->setText(session().gUserName);
  if (Comb0->count() > 0) Comb0->setCurrentIndex(0);
  layoutGrid();
}

void frmMarkg::showRecord() {
  RecordWindow::showRecord();
  showLines(readMfgOrderLines(Txt[0]->text()));
}

void frmMarkg::clearForm() {
  RecordWindow::clearForm();
  layoutGrid();
}

void frmMarkg::writeDetails(SaveRun& run) { writeMfgOrderLines(run, Txt[0]->text(), gridLines()); }

void frmMarkg::deleteDetails(SaveRun& run, const QString& key) { writeMfgOrderLines(run, key, {}); }

void frmMarkg::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  fa->setEditable(editing ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  // The number, the product and the note take no typing: New fills the number, the pick the product, F5 the note.
  for (int i : {0, 1, 2, 8}) fieldMap()->lock(Txt[size_t(i)]);
  Command1->setEnabled(editing);
  Cmd_Date0->setEnabled(editing);
  Command2->setEnabled(editing);
  Comb0->setEnabled(editing);
}

void frmMarkg::printRecord() {
  printLines(QStringLiteral("製令單管理 列印"), [this] {
    std::vector<PrintRow> rows;
    for (int r = 1; r < fa->Rows() - 1; ++r)
      rows.push_back({fa->TextMatrix(r, kItem), fa->TextMatrix(r, kQuantity) + fa->TextMatrix(r, kUnit),
                      fa->TextMatrix(r, kRoute), fa->CellChecked(r, kConfirmed) ? QStringLiteral("是") : QStringLiteral("否"),
                      fa->TextMatrix(r, kNote)});
    const PrintHeader header{Txt[0]->text(), MBox_Imp0->text(), Txt[7]->text(), Txt[4]->text(), Txt[1]->text(),
                             Txt[2]->text(), Txt[3]->text(), Comb0->currentText(), Txt[5]->text(), Txt[6]->text(),
                             Txt[8]->text()};
    return mfgOrderReport(header, rows);
  });
}

}  // namespace ganu::production
