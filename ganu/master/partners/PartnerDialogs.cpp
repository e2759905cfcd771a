#include "ganu/master/partners/PartnerDialogs.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmKeyNum.h"
#include "ganu/master/partners/PostalTables.h"
#include "ganu/master/partners/frmCusMail.h"
#include "ganu/master/partners/frmPartnerSET.h"
#include "ganu/master/partners/frmPartnerSel.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

// The quick-pick pop-up over customers (0), suppliers (1) or products (2): the code and name picked.
std::optional<CodeAndText> quickPick(int kind, int copyMode) {
  const std::unique_ptr<QWidget> pick = runDialogByName(QStringLiteral("frmPrtSQ"), {{"SQKg", kind}, {"EdMd", copyMode}});
  const QString code = pick ? pick->property("SQPrtNu").toString() : QString();
  if (code.isEmpty()) return std::nullopt;
  return CodeAndText{code, pick->property("SQPrtNa").toString()};
}

PartnerDialogs realDialogs() {
  PartnerDialogs d;
  d.keypad = [](QWidget* parent, const QString& text, int maxLength, bool digitsOnly) -> std::optional<QString> {
    dialogs::frmKeyNum pad(parent);
    pad.KNumStr = text;
    pad.MaxStr = quint8(maxLength);
    pad.Keykg = digitsOnly ? 1 : 0;
    pad.exec();
    if (pad.KNum2 != 1) return std::nullopt;
    return pad.KNumStr;
  };
  d.pickDate = dialogs::askDate;
  d.pickPhrase = dialogs::askPhrase;
  d.postalWindow = [](QWidget* parent, const QString& postcode, const QString& address) -> std::optional<CodeAndText> {
    frmCusMail window(parent);
    window.CusMail2 = postcode;
    window.CusMail4 = address;
    window.exec();
    if (window.MaYn != 1) return std::nullopt;
    return CodeAndText{window.CusMail2, window.CusMail4};
  };
  d.areaOfPostcode = areaFromMailTable;
  // The quick pick when it is part of the program, else the partner picker.
  d.pickPartner = [](QWidget* parent, const QString& table, bool copying) -> std::optional<CodeAndText> {
    if (isWindowRegistered(QStringLiteral("frmPrtSQ")))
      return quickPick(table == QStringLiteral("客戶") ? 0 : 1, copying ? 1 : 0);
    frmPartnerSel picker(sideOf(table), parent);
    picker.exec();
    if (picker.FacNum.isEmpty()) return std::nullopt;
    return CodeAndText{picker.FacNum, picker.FacNa};
  };
  // The query dialog when it is part of the program, else the partner picker.
  d.findPartner = [](QWidget* parent, const PartnerSide& side) -> std::optional<QString> {
    if (!isWindowRegistered(QStringLiteral("frmCusFind"))) {
      const std::optional<CodeAndText> picked = partnerDialogs().pickPartner(parent, side.table, false);
      if (!picked) return std::nullopt;
      return picked->first;
    }
    const std::unique_ptr<QWidget> find =
        runDialogByName(QStringLiteral("frmCusFind"), {{"STy", side.table}, {"SetTy", side.findSetting}});
    const QString number = find ? find->property("ToPrtNo").toString() : QString();
    if (number.isEmpty()) return std::nullopt;
    return number;
  };
  d.pickProduct = [](QWidget*) -> std::optional<CodeAndText> {
    if (!isWindowRegistered(QStringLiteral("frmPrtSQ"))) return std::nullopt;
    return quickPick(2, 0);
  };
  d.editSettings = [](QWidget* parent, const PartnerSide& side) {
    frmPartnerSET dialog(side, parent);
    dialog.exec();
  };
  return d;
}

}  // namespace

PartnerDialogs& partnerDialogs() {
  static PartnerDialogs dialogs = realDialogs();
  return dialogs;
}

PartnerDialogs setPartnerDialogs(PartnerDialogs dialogs) {
  PartnerDialogs before = partnerDialogs();
  partnerDialogs() = std::move(dialogs);
  return before;
}

std::optional<QString> areaFromMailTable(const QString& postcode) {
  const std::optional<double> code = text::readWholeNumber(postcode);
  if (!code) return std::nullopt;
  // Areas sharing a code (the districts of one city) begin an address with the first of them.
  const db::Recordset row = openConnection(&Session::gConnOther)
                                .query(QStringLiteral("SELECT M1, M2 FROM MailNo WHERE M3 = ? ORDER BY rowid LIMIT 1"),
                                       {qint64(*code)});
  if (row.isEmpty()) return std::nullopt;
  // City and district joined as stored, also where they are equal: unlike the lookup window's area text.
  return NzStr(row.value(0, 0)) + NzStr(row.value(0, 1));
}

}  // namespace ganu::partners
