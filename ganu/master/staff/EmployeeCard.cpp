/*
 * Prints one employee's master record as a card, in an A4 or a smaller layout. printEmployeeCard
 * asks for the print options, employeeCardRow turns the record into a single row of finished
 * texts, and buildEmployeeCard places labels and bound text boxes over that row. kColumns ties
 * these steps together: its captions name the row's columns, label the card and bind the boxes,
 * and the layouts refer to its entries by position.
 */
#include "ganu/master/staff/EmployeeCard.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/Fonts.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

namespace ganu::staff {

using text::u;

namespace {


enum class Printed { AsStored, Date, Money, YesNo, HasNot };

// The caption is both the printed label and the name the text box is bound by; column is the field
// read from 員工. They can differ: "備註二" is read from 備註, "到職日期" from 到職日.
struct CardColumn {
  const char* caption;
  const char* column;
  Printed form;
};

// The card's columns in order; each caption is also the name of the card row's column.
const CardColumn kColumns[41] = {
    {"員工編號", "編號", Printed::AsStored},     {"員工姓名", "姓名", Printed::AsStored},
    {"身分證字號", "身分證號", Printed::AsStored}, {"籍貫", "籍貫", Printed::AsStored},
    {"生日", "生日", Printed::Date},             {"性別", "性別", Printed::AsStored},
    {"血型", "血型", Printed::AsStored},         {"婚姻", "婚姻", Printed::AsStored},
    {"子女數", "子女數", Printed::AsStored},     {"連絡人", "連絡人", Printed::AsStored},
    {"電話號碼", "電話", Printed::AsStored},     {"行動電話", "行動", Printed::AsStored},
    {"戶籍地址", "戶籍地址", Printed::AsStored}, {"戶籍郵號", "戶籍郵號", Printed::AsStored},
    {"連絡地址", "連絡地址", Printed::AsStored}, {"連絡郵號", "連絡郵號", Printed::AsStored},
    {"Email", "Email", Printed::AsStored},       {"學歷", "學歷", Printed::AsStored},
    {"經歷", "經歷", Printed::AsStored},         {"工作部門", "工作部門", Printed::AsStored},
    {"職稱", "職稱", Printed::AsStored},         {"到職日期", "到職日", Printed::Date},
    {"離職日期", "離職日", Printed::Date},       {"銀行帳號", "銀行帳號", Printed::AsStored},
    {"眷口數", "眷口數", Printed::AsStored},     {"扶養人數", "扶養人數", Printed::AsStored},
    {"勞保金額", "勞保金額", Printed::Money},    {"健保金額", "健保金額", Printed::Money},
    {"稅計配偶", "稅計配偶", Printed::YesNo},    {"計薪方式", "計薪方式", Printed::AsStored},
    {"本薪", "本薪", Printed::Money},            {"日薪", "日薪", Printed::Money},
    {"時薪", "時薪", Printed::Money},            {"每日工時", "每日工時", Printed::AsStored},
    {"全勤獎金", "全勤獎金", Printed::YesNo},    {"班別1", "班別1", Printed::HasNot},
    {"班別2", "班別2", Printed::HasNot},         {"班別3", "班別3", Printed::HasNot},
    {"班別4", "班別4", Printed::HasNot},         {"備註一", "備註一", Printed::AsStored},
    {"備註二", "備註", Printed::AsStored},
};

// Turns a stored value into the text the card shows, so the report's boxes need no formats of
// their own. AsStored leaves the switch and takes the plain text at the end.
QString printed(const QVariant& value, Printed form) {
  switch (form) {
    case Printed::Date:
      return records::cardDateText(value);
    case Printed::Money:
      return grid::formatNumber(NzNum(value), u("#,##") + session().gPriceFmt);
    // A yes is 1 (older rows hold -1): any number but 0.
    case Printed::YesNo:
      return NzNum(value) != 0 ? u("是") : u("否");
    case Printed::HasNot:
      return NzNum(value) != 0 ? u("有") : u("無");
    case Printed::AsStored:
      break;
  }
  return NzStr(value);
}

const report::FontSpec kValue{u("新細明體"), 12};
const report::FontSpec kCaption{u("新細明體"), 12.75, true};
const report::FontSpec kCaptionNarrow{u("新細明體"), 11.25, true};

// A card layout: caption and value lefts of the pairs of a line, and each line's columns (1-based), side by side.
struct Layout {
  int width;
  int detailHeight;
  // placeLines also tells the half layout by this value being 450, so changing it there loses the
  // extra gap further down the card.
  int lineHeight;
  // Both lists are indexed by a pair's place within its line, so each needs at least as many
  // entries as the longest line has columns: three on A4, four on the half layout.
  std::vector<int> captionLefts;
  std::vector<int> valueLefts;
  // The numbers are positions in kColumns plus one. Inserting an entry there shifts all later ones
  // in both layouts. 14 and 16, the postcodes, are left out because placeLines sets them together
  // with the addresses 13 and 15.
  std::vector<std::vector<int>> lines;
  QRect photo;
};

// Twenty lines of 570 take 11400 of the 11925 high detail section. The photo starts level with the
// fifth line, at 4 * 570 = 2280, and ends at 3990, where the eighth line begins.
Layout a4Layout() {
  return {10290,
          11925,
          570,
          {0, 2835, 6240},
          {1395, 4230, 7600},
          {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13}, {15}, {17}, {18, 19}, {20, 21}, {22, 23}, {24},
           {25, 26}, {27, 28}, {29, 30}, {31, 32, 33}, {34, 35}, {36, 37}, {38, 39}, {40}, {41}},
          QRect(6240, 4 * 570, 2865, 1710)};
}

// Thirteen lines of 450, plus the gap of 150 that placeLines adds, end at 6000 within the height
// of 6465. The fourth column stands before the third on the first line, so the numbers need not
// ascend.
Layout halfLayout() {
  return {10800,
          6465,
          450,
          {0, 2400, 5115, 7740},
          {1260, 3750, 6390, 9075},
          {{1, 2, 4, 3}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13}, {15}, {17}, {18, 19}, {20, 21, 22, 23}, {24, 25, 26, 27},
           {28, 29, 30, 31}, {32, 33, 34, 35}, {36, 37, 38, 39}, {40, 41}},
          QRect(7500, 3 * 450, 2520, 1335)};
}

void placeLines(report::Section& detail, const Layout& layout) {
  for (size_t l = 0; l < layout.lines.size(); ++l) {
    const std::vector<int>& line = layout.lines[l];
    // On the half layout the lines from the eighth on move down by 150: that line starts at 7 *
    // 450 + 150 = 3300. A4 lines follow each other without a gap.
    const int top = int(l) * layout.lineHeight + (layout.lineHeight == 450 && l >= 7 ? 150 : 0);
    // An address stands alone on its line but is kept apart from the other single columns: it ends
    // before the photo and does not grow, while they run to the card's full width.
    const bool address = line.size() == 1 && (line[0] == 13 || line[0] == 15);
    const bool across = line.size() == 1 && !address;
    for (size_t p = 0; p < line.size(); ++p) {
      const int column = line[p];
      const int captionLeft = layout.captionLefts[p];
      int valueLeft = layout.valueLefts[p];
      const int nextLeft = p + 1 < line.size() ? layout.captionLefts[p + 1] : layout.width;
      const report::FontSpec& captionFont = (column == 2 || column == 3) ? kCaptionNarrow : kCaption;
      const QString caption = u(kColumns[column - 1].caption) + u(" :");
      // A caption wider in the installed print face than its place keeps one line: the value starts after it.
      const int needed = report::textWidth(caption, captionFont) + 30;
      // Example: a caption at 0 measuring 1450 needs 1480, which is past the A4 value position of
      // 1395, so the value starts at 1480 and loses 85 of its width. The next pair stays where it
      // is.
      if (captionLeft + needed > valueLeft) valueLeft = captionLeft + needed;
      // The names start at Label5 for column 1, since Label1 to Label4 are used in the report
      // header.
      report::Control& label = detail.addLabel(QStringLiteral("Label%1").arg(column + 4), caption, captionLeft, top,
                                               valueLeft - captionLeft, layout.lineHeight - 60, captionFont);
      label.WordWrap = false;
      if (address) {
        // The postcode prints without a caption, as a short box in front of its address: its caption label is
        // there, hidden, under its own name as every other column's.
        detail.addLabel(QStringLiteral("Label%1").arg(column + 5), u(kColumns[column].caption) + u(" :"), captionLeft,
                        top, valueLeft - captionLeft, layout.lineHeight - 60, captionFont)
            .Visible = false;
        // column counts from 1, so as an index it means the next entry: for address 13,
        // kColumns[13] is the fourteenth entry, its postcode. Each postcode therefore has to
        // follow its address directly in kColumns.
        detail.addTextBox(QStringLiteral("Text%1").arg(column + 1), u(kColumns[column].caption), valueLeft, top, 600,
                          layout.lineHeight - 60, kValue);
        // The postcode box is 600 wide and 60 is left free. On A4 with the value position at 1395,
        // the address runs from 2055 to 6180, which is 60 before the photo.
        valueLeft += 660;
      }
      // In a shared line a value ends 60 before the next caption, or before the card's edge for
      // the last pair. The first A4 value runs from 1395 to 2775. The lower bound of 300 below
      // keeps a box usable when a wide caption has used up the room.
      const int right = across || address ? (address ? layout.photo.left() - 60 : layout.width) : nextLeft - 60;
      report::Control& value =
          detail.addTextBox(QStringLiteral("Text%1").arg(column), u(kColumns[column - 1].caption), valueLeft, top,
                            std::max(300, right - valueLeft), layout.lineHeight - 60, kValue);
      value.CanGrow = across || column == 18 || column == 19;
    }
  }
}

}  // namespace

// Gives a table of exactly one row, or nothing when no employee has this code. Column names and
// cells are added in the same pass over kColumns, which keeps them aligned.
std::optional<report::Table> employeeCardRow(const QString& code) {
  const db::Recordset r = openConnection(&Session::gConnMaster)
                              .query(QStringLiteral("SELECT * FROM 員工 WHERE 編號 = ? LIMIT 1"), {code});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  std::vector<QVariant> row;
  for (const CardColumn& c : kColumns) {
    table.columns << u(c.caption);
    row.emplace_back(printed(r.value(0, u(c.column)), c.form));
  }
  table.rows.push_back(std::move(row));
  return table;
}

// Modes 2 and 3 choose the A4 card, any other value the half one. The same test decides the
// report's name, paper and header height, so these cannot disagree.
report::Report buildEmployeeCard(const report::Table& row, int printMode, const QString& photo) {
  const bool a4 = printMode == 2 || printMode == 3;
  const Layout layout = a4 ? a4Layout() : halfLayout();
  report::Report r;
  r.Name = a4 ? u("RptStuf") : u("RptStuf2");
  r.Tag = u("員工 列印報表");
  r.ReportWidth = layout.width;
  records::setCardPaper(r, a4);

  report::Section& header = r.reportHeader();
  header.Height = a4 ? 615 : 600;
  header.addLabel(u("Label1"), session().gCompanyName, 0, 0, 4800, 420, {u("標楷體"), 18, true});
  header.addLabel(u("Label2"), u("員工基本報表"), 4920, 60, 2400, 390, {u("標楷體"), 15.75, true});
  // Caption and date are 1440 wide each and placed from the right edge, so they end flush with the
  // card at either width.
  header.addLabel(u("Label3"), u("列印日期："), layout.width - 2880, 120, 1440, 330, {u("標楷體"), 12.75, true});
  header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), layout.width - 1440, 120, 1440, 330,
                  {u("Times New Roman"), 12});
  // Two rules 45 apart close the header. They are measured from its height, on A4 at 540 and 585,
  // and so follow when the height changes.
  header.addLine(u("Line1"), 0, header.Height - 75, layout.width, 0);
  header.addLine(u("Line2"), 0, header.Height - 30, layout.width, 0);

  report::Section& detail = r.detail();
  detail.Height = layout.detailHeight;
  placeLines(detail, layout);
  report::Control& picture = detail.addImage(u("Image1"), layout.photo.left(), layout.photo.top(),
                                             layout.photo.width(), layout.photo.height());
  // Without a photo path the image control stays on the card with no picture loaded.
  if (!photo.isEmpty()) picture.loadPicture(photo);
  r.setDataSource(row);
  return r;
}

// False means either that the print options were not confirmed or that the employee was not found.
// True means the card was handed to outputReport, whose outcome is not looked at here.
bool printEmployeeCard(const QString& code, const QString& photo, QWidget* parent) {
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return false;
  const std::optional<report::Table> row = employeeCardRow(code);
  if (!row) return false;
  // gPrintMode is read after the options question has returned, so a mode set while it was open is
  // the one laid out.
  report::Report card = buildEmployeeCard(*row, session().gPrintMode, photo);
  records::outputReport(card, u("員工 列印"), parent);
  return true;
}

}  // namespace ganu::staff
