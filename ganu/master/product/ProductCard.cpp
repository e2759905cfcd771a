/*
 * Prints one product as a card: the stored row becomes a one-row table of texts, the editor's grid
 * rows become numbered detail lines, and both are laid out on an A4 or a half page.
 * printProductCard drives the run: print options first, then the stored row, the settings, the
 * detail lines, the layout and the output. Columns are known by their number from 1 on, which ties
 * together the column list, the coordinate tables, the control names and the hiding of prices. The
 * session supplies the connection, the margins, the print mode and the rights.
 */
#include "ganu/master/product/ProductCard.h"

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/master/product/Text.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/report/PageLine.h"

namespace ganu::product {

namespace {

// The 32 printed columns: the printed name and its source; a flag prints its two words.
struct CardColumn {
  const char* name;
  const char* source;
  const char* yes = nullptr;
  const char* no = nullptr;
};
// The order is fixed by use: column n is entry n - 1, the first 30 print in the boxes Lab1 to
// Lab30, 14 to 23 are hidden together with the prices, 30 is the confidential note, and 31 and 32
// share one box. An entry put in between shifts all of these.
const CardColumn kColumns[32] = {
    {"產品編號", "編號"}, {"產品名稱", "名稱"}, {"庫存", "庫存"}, {"不堪品量", "不堪品量"}, {"安全存量", "安全存量"},
    {"條碼編號", "條碼編號"}, {"使用刀具", "使用刀具"}, {"圖號", "圖號"}, {"單位", "單位"}, {"類別", "類別"},
    {"計價幣別", "計價幣別"}, {"暫停使用", "暫停使用", "是", "否"}, {"備註", "備註"}, {"成本", "成本"},
    {"加工成本", "加工成本"}, {"委外成本", "委外成本"}, {"合計成本", "合計成本"}, {"售價", "售價"},
    {"建議售價", "建議售價"}, {"成本價", "成本價"}, {"成本量", "成本量"}, {"加工薪資", "加工薪資"},
    {"劣品扣薪", "劣品扣薪"}, {"加工時間", "加工時間"}, {"計量方式", "計量方式"}, {"圖類", "圖類"},
    {"外購", "外購", "有", "無"}, {"自製", "自製", "有", "無"}, {"委外加工", "委外加工", "有", "無"},
    {"機密備註", "機密備註"}, {"委工廠編號", "委工廠編號"}, {"委工廠名稱", "委工廠名稱"},
};

bool flagOn(const QVariant& v) { return NzNum(v) != 0; }

// Caption x, y, then value x, y, width per printed column 1 to 30 (A4 full card and half page).
struct Place {
  int cx, cy, vx, vy, vw;
};
const Place kA4[30] = {
    {0, 600, 1260, 600, 2040},     {3525, 600, 4785, 600, 5535},   {0, 915, 1260, 915, 1905},
    {0, 1230, 1260, 1230, 1905},   {0, 1560, 1260, 1560, 1905},    {0, 1890, 1260, 1890, 1965},
    {0, 2220, 1260, 2220, 1905},   {0, 2535, 1260, 2535, 1905},    {0, 2850, 1260, 2850, 1905},
    {0, 3180, 1260, 3180, 1905},   {0, 3510, 1260, 3510, 1905},    {0, 3825, 1260, 3825, 1905},
    {15, 4785, 735, 4785, 6315},   {3525, 915, 4785, 915, 1980},   {3525, 1230, 4785, 1230, 1800},
    {3525, 1560, 4785, 1560, 1980}, {3525, 1890, 4785, 1890, 1980}, {3525, 2220, 4785, 2220, 1755},
    {3525, 2535, 4785, 2535, 1980}, {3525, 2850, 4785, 2850, 1980}, {3525, 3180, 4785, 3180, 1800},
    {3525, 3510, 4785, 3510, 1980}, {3525, 3825, 4785, 3825, 1980}, {0, 4125, 1260, 4125, 1905},
    {7170, 915, 8430, 915, 2115},  {7170, 1230, 8430, 1230, 2115}, {7170, 1560, 8430, 1560, 1935},
    {7170, 1890, 8430, 1890, 2115}, {7170, 2220, 8430, 2220, 2115}, {7170, 2535, 7185, 2790, 3495},
};
const Place kHalf[30] = {
    {0, 660, 1260, 660, 2040},     {3390, 660, 4650, 660, 5145},   {0, 975, 1260, 975, 1725},
    {0, 1275, 1260, 1275, 1905},   {0, 1590, 1260, 1590, 1905},    {0, 1920, 1260, 1920, 1725},
    {0, 2235, 1260, 2235, 1905},   {0, 2565, 1260, 2565, 1905},    {0, 2910, 1260, 2910, 1905},
    {0, 3225, 1260, 3225, 1905},   {0, 3555, 1260, 3555, 1905},    {0, 3870, 1260, 3870, 1905},
    {0, 4890, 960, 4905, 8745},    {3390, 975, 4650, 975, 1980},   {3390, 1275, 4650, 1275, 1800},
    {3390, 1590, 4650, 1590, 1980}, {3390, 1920, 4650, 1920, 1980}, {3390, 2235, 4650, 2235, 1755},
    {3390, 2565, 4650, 2565, 1980}, {3390, 2910, 4650, 2910, 1980}, {3390, 3225, 4650, 3225, 1800},
    {3390, 3555, 4650, 3555, 1980}, {3390, 3870, 4650, 3870, 1980}, {0, 4215, 1260, 4215, 1725},
    {6795, 975, 8055, 975, 1755},  {6795, 1275, 8055, 1275, 1755}, {6795, 1590, 8055, 1590, 1575},
    {6795, 1920, 8055, 1920, 1755}, {6795, 2235, 8055, 2235, 1755}, {6795, 2565, 8055, 2565, 1575},
};

const report::FontSpec kValue{u("新細明體"), 12};
const report::FontSpec kCaption{u("新細明體"), 12, true};

QString cell(const QStringList& row, int col) { return col < row.size() ? row.at(col) : QString(); }

class Lines {
 public:
  void add(const QString& p1, const QString& p2 = {}, const QString& p3 = {}, const QString& p4 = {},
           const QString& p5 = {}) {
    // The number is taken before the row is added, so the first line gets 1; blank lines are
    // numbered too.
    rows_.push_back({int(rows_.size()) + 1, p1, p2, p3, p4, p5});
  }
  // Moves the rows out, so it must be the last call on the object.
  report::Table table() {
    return report::Table({u("SNu"), u("P01"), u("P02"), u("P03"), u("P04"), u("P05")}, std::move(rows_));
  }

 private:
  std::vector<std::vector<QVariant>> rows_;
};

// n counts from 1, so value(row, 31) reads cell 30 of the first row; at() throws when the table
// has no row.
QString value(const report::Table& row, int n) { return row.rows.at(0).at(size_t(n - 1)).toString(); }

// The caption and value pairs of the printed columns 1 to 30, the processor and the creation date.
void placeFields(report::Section& header, const report::Table& row, const Place (&places)[30], bool a4,
                 const QString& created) {
  for (int n = 1; n <= 30; ++n) {
    const Place& p = places[n - 1];
    // Labels run four ahead of the columns, as Label1 to Label4 belong to the page heading: column
    // 1 has Label5, column 30 has Label34. The A4 remark caption is only 660 wide because its
    // value begins at 735.
    header.addLabel(QStringLiteral("Label%1").arg(n + 4), u(kColumns[n - 1].name) + u(" :"), p.cx, p.cy,
                    n == 13 && a4 ? 660 : 1230, 240, kCaption);
    report::FontSpec font = kValue;
    int height = 240;
    if (n == 13) {
      font.Size = 11.25;
      height = a4 ? 1155 : 1185;
    }
    if (n == 30 && a4) height = 555;
    report::Control& v = header.addLabel(QStringLiteral("Lab%1").arg(n), value(row, n), p.vx, p.vy, p.vw, height, font);
    v.CanGrow = n == 2;
  }
  const int y = a4 ? 4425 : 4530;
  header.addLabel(u("Label39"), u("委工廠商："), 0, y, 1320, 270, kCaption);
  header.addLabel(u("Lab31"), value(row, 31) + QLatin1Char(' ') + value(row, 32), 1335, y + 15, a4 ? 5805 : 5490, 240,
                  kValue);
  const int dx = a4 ? 3525 : 3390, dy = a4 ? 4125 : 4170;
  header.addLabel(u("Label40"), u("建檔日期："), dx, dy, 1320, 270, kCaption);
  // Lab32 holds the creation date passed in, not column 32, which is already part of Lab31.
  header.addLabel(u("Lab32"), created, dx + 1260, dy, 1980, 240, kValue);
}

}  // namespace

// Each setting is text read through toInt, which gives 0 for text that is no number, so such a
// value switches an option off, Prt61 included.
CardOptions CardOptions::read() {
  const auto key = [](const char* name, const char* fallback) {
    return platform::GetSetting(u("PrintSet"), u(name), u(fallback)).toInt();
  };
  CardOptions o;
  o.picture = key("Prt1", "0") == 1;
  o.variants = key("Prt2", "0") == 1;
  o.components = key("Prt3", "0") == 1;
  o.routing = key("Prt4", "0") == 1;
  o.suppliers = key("Prt5", "0") == 1;
  o.prices = key("Prt61", "1") == 1;
  o.uses = key("Prt62", "0") == 1;
  // Differs from the others: a stored 2 turns this on, while a 2 in Prt1 leaves the picture off.
  o.simple = key("Prt69", "0") != 0;
  return o;
}

std::optional<report::Table> productCardRow(const QString& code) {
  const db::Recordset r =
      session().gConnMaster->query(u("SELECT * FROM 產品 WHERE 編號 = ? LIMIT 1"), {code});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  std::vector<QVariant> row;
  for (const CardColumn& c : kColumns) {
    table.columns << u(c.name);
    const QVariant v = r.value(0, u(c.source));
    if (c.yes)
      row.emplace_back(flagOn(v) ? u(c.yes) : u(c.no));
    else if (QByteArray(c.source) == "計量方式")
      row.emplace_back(NzNum(v) == 0 ? u("單一客戶計量") : u("全部客戶計量"));
    else
      row.emplace_back(NzStr(v));
  }
  table.rows.push_back(std::move(row));
  return table;
}

report::Table productCardLines(const QString& code, const CardOptions& o, const CardGrids& grids) {
  // Prices need both the print option and a price right other than 1; otherwise their cells, the
  // titles included, are left blank but keep their place.
  const bool prices = o.prices && session().gPriceRight != 1;
  Lines lines;
  lines.add({});
  if (o.variants) {
    lines.add(u("規格/出貨單位："));
    // Row 0 of a grid holds its titles and is printed as well, so each grid section begins with
    // its own column captions. Cell 0, the line number, is left out.
    for (const QStringList& r : grids.variants)
      lines.add(cell(r, 1), cell(r, 2), prices ? cell(r, 3) : QString(), prices ? cell(r, 4) : QString());
  }
  if (o.components) {
    lines.add({});
    lines.add(u("組成件："));
    for (const QStringList& r : grids.components)
      lines.add(cell(r, 1) + u(" / ") + cell(r, 2), cell(r, 3), prices ? cell(r, 4) : QString(),
                prices ? cell(r, 5) : QString());
  }
  if (o.routing) {
    lines.add({});
    lines.add(u("加工流程："));
    for (const QStringList& r : grids.routing)
      lines.add(cell(r, 1) + u(" / ") + cell(r, 2), prices ? cell(r, 3) : QString(), cell(r, 4), cell(r, 5),
                cell(r, 6) + u("/ ") + cell(r, 7));
  }
  if (o.suppliers) {
    lines.add({});
    lines.add(u("供應/加工廠商："));
    for (const QStringList& r : grids.suppliers)
      lines.add(cell(r, 1) + u(" / ") + cell(r, 2), cell(r, 3), cell(r, 4),
                session().gPriceRight == 1 ? QString() : cell(r, 5));
  }
  if (o.uses) {
    lines.add({});
    // This section comes from the database, not from the grids: it lists the products that contain
    // this one. The LEFT JOIN keeps a line whose parent product is gone, printed as its code and
    // an empty name, and a parent that names the component on two lines appears twice.
    const db::Recordset uses = session().gConnMaster->query(
        u("SELECT c.編號, p.名稱 FROM 產品組成件 AS c LEFT JOIN 產品 AS p ON p.編號 = c.編號 WHERE c.組件號 = ? "
          "ORDER BY c.編號, c.項次"),
        {code});
    if (!uses.isEmpty()) lines.add(u("被組成件："));
    for (int i = 0; i < uses.rowCount(); ++i)
      lines.add(NzStr(uses.value(i, 0)) + u(" / ") + NzStr(uses.value(i, 1)));
  }
  return lines.table();
}

report::Report buildProductCard(const report::Table& row, int printMode, const CardOptions& o,
                                const report::Table& lines, const QString& picture, const QString& created) {
  const Session& s = session();
  const bool a4 = printMode == 2 || printMode == 3;
  // The simple card exists on A4 only, so a half page prints its fields even with Prt69 set.
  const bool simple = a4 && o.simple;
  report::Report r;
  r.Name = !a4 ? u("RptPRT2") : simple ? u("RptPRT3") : u("RptPRT");
  r.ReportWidth = a4 ? 10725 : 9900;
  r.PaperSize = a4 ? report::Paper::A4 : report::Paper::HalfLetter;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  report::Section& header = r.reportHeader();
  header.Height = !a4 ? 6150 : simple ? 870 : 5970;
  const report::FontSpec title{u("標楷體"), a4 ? 15.75 : 14.25, true};
  const report::FontSpec dateFont{simple ? u("新細明體") : u("標楷體"), 12};
  if (a4) {
    header.addLabel(u("Label1"), s.gCompanyName, 150, 90, 3945, 375, title);
    header.addLabel(u("Label2"), u("產品基本報表"), 4320, 90, 2220, 330, {u("標楷體"), 14.25, true});
    header.addLabel(u("Label3"), u("列印日期："), simple ? 6855 : 6870, simple ? 150 : 180, 1425, 255, dateFont);
    header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), simple ? 8025 : 8040,
                    simple ? 150 : 165, 1200, 255, dateFont);
    report::placePageLine(r, header, {.captionName = QStringLiteral("Label35"), .numbersName = QStringLiteral("Label37"), .left = simple ? 9330 : 9345, .top = simple ? 150 : 180, .height = 255, .captionFont = dateFont, .numbersFont = dateFont});
    header.addLine(u("Line3"), simple ? 15 : 30, simple ? 480 : 450, 10680, 0);
    header.addLine(u("Line1"), simple ? 15 : 30, simple ? 525 : 510, 10680, 0);
  } else {
    header.addLabel(u("Label1"), s.gCompanyName, 75, 135, 4305, 315, title);
    header.addLabel(u("Label2"), u("產品基本報表"), 4410, 135, 2010, 315, title);
    header.addLabel(u("Label3"), u("列印日期："), 7170, 165, 1350, 285, dateFont);
    header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), 8370, 165, 1380, 255, dateFont);
    header.addLine(u("Line3"), 0, 510, 9780, 0);
    header.addLine(u("Line1"), 0, 570, 9780, 0);
  }
  if (simple) {
    header.addLabel(u("Label5"), u("產品編號："), 0, 600, 1350, 240, kCaption);
    header.addLabel(u("Lab1"), value(row, 1), 1215, 600, 2160, 240, kValue);
    header.addLabel(u("Label6"), u("產品名稱："), 3450, 600, 1335, 240, kCaption);
    header.addLabel(u("Lab2"), value(row, 2), 4695, 600, 5625, 240, kValue).CanGrow = true;
  } else {
    placeFields(header, row, a4 ? kA4 : kHalf, a4, created);
    const bool prices = o.prices && s.gPriceRight != 1;
    // Columns 14 (成本) to 23 (劣品扣薪). Only the value boxes are hidden; the captions Label18 to
    // Label27 still print. The boxes are looked up by name, so placeFields has to come first.
    for (int n = 14; n <= 23; ++n) header.control(QStringLiteral("Lab%1").arg(n)).Visible = prices;
    header.control(u("Lab30")).Visible = s.gConfNoteRight != 1;
    report::Control& image =
        a4 ? header.addImage(u("Image1"), 7275, 3465, 3315, 2160) : header.addImage(u("Image1"), 6855, 2910, 2895, 1740);
    // The file is loaded only when the option is on and a name is given; otherwise the image box
    // stays empty. A failed load ends the build with an exception, and no card is returned.
    if (o.picture && !picture.isEmpty() && !image.loadPicture(picture))
      throw report::Error(481, u("圖片無效"));
  }
  report::Section& detail = r.detail();
  if (a4) {
    detail.Height = 345;
    detail.KeepTogether = true;
    // Text1 spans the whole line, from 15 to 10470, so that headings and long names held in P01
    // are not cut at 4815, where the next column begins.
    detail.addTextBox(u("Text1"), u("P01"), 15, 60, 10455, 240, kValue);
    detail.addTextBox(u("Text2"), u("P02"), 4815, 60, 1095, 240, kValue, report::Align::Right);
    detail.addTextBox(u("Text3"), u("P03"), 5955, 60, 1020, 240, kValue, report::Align::Right);
    detail.addTextBox(u("Text4"), u("P04"), 7020, 60, 1020, 240, kValue, report::Align::Right);
    detail.addTextBox(u("Text5"), u("P05"), 8085, 60, 2415, 240, kValue);
    detail.addLine(u("Line2"), 0, 330, 10530, 0);
    r.setDataSource(lines);
  } else {
    // The half page has no detail lines: the one product row as data source gives the report a
    // single record, and the fields are all in the report header.
    detail.Height = 0;
    r.pageHeader().Height = 3;
    r.pageFooter().Height = 3;
    r.setDataSource(row);
  }
  return r;
}

bool printProductCard(const QString& code, const CardGrids& grids, const QString& picture, const QString& created,
                      QWidget* parent) {
  records::PrintRequest request;
  request.kind = u("產品");
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return false;
  try {
    const std::optional<report::Table> row = productCardRow(code);
    // A code that is not stored prints nothing and shows no message here, yet returns true, as
    // false is kept for a cancelled dialog.
    if (!row) return true;
    // Read after the dialog has returned, not before, so that a choice stored by it takes effect.
    const CardOptions options = CardOptions::read();
    const int mode = session().gPrintMode;
    // The same mode value decides the lines and the layout; for a half page the grids and the
    // query for uses are skipped.
    const report::Table lines =
        mode == 2 || mode == 3 ? productCardLines(code, options, grids) : report::Table();
    report::Report card = buildProductCard(*row, mode, options, lines, picture, created);
    records::outputReport(card, u("產品 列印"), parent);
  } catch (const std::exception& e) {
    // Exceptions derived from std::exception end here as an error box; the caller still gets true.
    platform::showError(e);
  }
  return true;
}

}  // namespace ganu::product
