/*
 * Builds the common parts of a sales document window: a Kind becomes the base window's parameters,
 * and the overrides below supply the checks, the posting plan and the write of a save. The place,
 * set, map and wire helpers are building blocks that lay out the header page, set up the lines and
 * tie the boxes to columns. The boxes in Txt have to exist before mapSalesFields runs, and the
 * field map has to be set before prepareNewRecord fills in the maker.
 */
#include "ganu/documents/SalesDocumentWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/FieldMap.h"

namespace ganu::documents {

SalesDocumentWindow::Parameters SalesDocumentWindow::parametersOf(const Kind& kind) {
  Parameters p = tradeParameters(
      kind.functionItem, QString::fromUtf8(kind.kind), QString::fromUtf8(kind.title), &Session::gConnSubTrade,
      QString::fromUtf8(kind.numberingKey));
  p.heightTwips = kind.heightTwips;
  return p;
}

// The base is constructed first, so parametersOf is static and works from the Kind alone. The two
// texts are converted into members because the save check and the partner wiring need them after
// construction.
SalesDocumentWindow::SalesDocumentWindow(const Kind& kind, QWidget* parent)
    : DocumentWindow(parametersOf(kind), parent),
      newProductPrice_(QString::fromUtf8(kind.newProductPrice)),
      partnerTable_(QString::fromUtf8(kind.partnerTable)) {}

bool SalesDocumentWindow::validateSave() { return checkNumberPartnerAndLines(newProductPrice_); }

std::optional<records::RecordPostings> SalesDocumentWindow::planSave() {
  // No plan at all differs from an empty one: a typed number that is not free gives nullopt, while
  // a document without a pending partner repair gives a plan that lists no further file.
  if (!checkTypedNumberFree()) return std::nullopt;
  records::RecordPostings postings;
  if (partnerRepairPending()) postings.files.push_back(&Session::gConnMaster);
  return postings;
}

void SalesDocumentWindow::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, numbersAutomatically());
}

void SalesDocumentWindow::recordSaved() { TxtFind->setFocus(); }

void SalesDocumentWindow::prepareNewRecord() {
  // The guard is a named local so that it lasts to the end of the method and covers both the
  // base's preparation and the maker text.
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
}

double SalesDocumentWindow::totalsTaxRate() const { return session().gTaxRateIn; }

std::vector<QPushButton*> SalesDocumentWindow::placeSalesBasicPage(
    QWidget* page, const char* numberLabel, const char* dateLabel, const char* box3Label,
    std::initializer_list<std::pair<const char*, const char*>> commands, const char* personLabel) {
  placeNumberRow(page, numberLabel, dateLabel);
  placePartnerRows(page, personLabel);
  placeLinkRow(page, box3Label, 2200);
  placeCurrencyRow(page, 1610);
  placeLabel(page, "預交日期：", 3450, 1610);
  placeDateBox(page, 3, 4550, 1610);
  placeNoteBox(page);
  std::vector<QPushButton*> buttons;
  // Each button is 360 high and the step is 380, which leaves a gap of 20 twips: tops run 450,
  // 830, 1210. The result keeps the order of `commands`.
  int top = 450;
  for (const auto& [name, caption] : commands) {
    buttons.push_back(placeChild<QPushButton>(page, QString::fromUtf8(name), twips(9700, top, 1300, 360),
                                              QString::fromUtf8(caption)));
    top += 380;
  }
  return buttons;
}

DocumentLines& SalesDocumentWindow::setSalesLines(records::LineMap& lines, const LineColumns& columns,
                                                  const char* pickKind, QLineEdit* linkBox) {
  LineContext context;
  context.pickKind = QString::fromUtf8(pickKind);
  context.documentTable = parameters().headerTable;
  // Partner and link are read through callbacks each time they are asked for, so later changes in
  // the boxes count. `linkBox` therefore has to live as long as the lines use the context.
  context.partner = [this] { return partnerCode(); };
  context.sourceLink = [linkBox] { return linkBox->text(); };
  return setDocumentLines(lines, columns, context);
}

records::FieldMap& SalesDocumentWindow::mapSalesFields(std::initializer_list<std::pair<const char*, int>> texts) {
  auto* fields = new records::FieldMap(this);
  // Each index must lie in 0 to 20, since operator[] does not check it, and the box must already
  // be placed: Txt starts out with null pointers.
  for (const auto& [column, i] : texts) fields->add({QString::fromUtf8(column), Txt[size_t(i)]});
  fields->add({QStringLiteral("單據附註"), Txt7});
  mapMoneyFields(*fields);
  // The position in this list is the index into MBox_Imp: 預交日期 is 3, the index placeSalesBasicPage
  // uses for that date box. Reordering the names would tie dates to the wrong columns.
  const char* dates[] = {"日期", "請款日期", "計畫日期", "預交日期"};
  for (size_t i = 0; i < 4; ++i) fields->add({QString::fromUtf8(dates[i]), MBox_Imp[i], records::FieldKind::Date});
  fields->add({QStringLiteral("付款方式"), Comb[0]});
  fields->add({QStringLiteral("幣別"), Comb[1]});
  fields->add({QStringLiteral("稅金種類"), OpGroup, records::FieldKind::Choice});
  setFieldMap(fields);
  return *fields;
}

void SalesDocumentWindow::wireSalesHeader() {
  wirePartnerHeader();
  enterThroughDiscount();
}

}  // namespace ganu::documents
