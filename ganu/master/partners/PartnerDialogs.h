#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "ganu/master/partners/PartnerSide.h"

class QWidget;

// The modal windows the partner editors open for their fields and commands, behind one set of functions: the
// program uses the real windows, tests put scripted answers in their place. Windows of subsystems not built yet
// (the product quick pick) answer "nothing chosen" until they register themselves.

namespace ganu::partners {

using CodeAndText = std::pair<QString, QString>;

struct PartnerDialogs {
  // The on-screen keypad: the edited text after OK; nothing after cancel.
  std::function<std::optional<QString>(QWidget* parent, const QString& text, int maxLength, bool digitsOnly)> keypad;
  // The date picker opened on a date number (0: today): the picked date after OK.
  std::function<std::optional<qint32>(QWidget* parent, qint32 date)> pickDate;
  // The phrase picker: the chosen phrase, "" when none was chosen.
  std::function<QString(QWidget* parent)> pickPhrase;
  // The postal-code window for an address: the confirmed postal code and address.
  std::function<std::optional<CodeAndText>(QWidget* parent, const QString& postcode, const QString& address)>
      postalWindow;
  // The area (town and district) of a postal code, for completing an address; nothing for an unknown code.
  std::function<std::optional<QString>(const QString& postcode)> areaOfPostcode;
  // A partner of a table (客戶 or 廠商) chosen by code or name: its code and name. `copying`: picked to be copied
  // into a new partner (the quick pick's copy mode).
  std::function<std::optional<CodeAndText>(QWidget* parent, const QString& table, bool copying)> pickPartner;
  // The find key's choice: the code of the partner the query dialog went to; nothing when none was chosen.
  std::function<std::optional<QString>(QWidget* parent, const PartnerSide& side)> findPartner;
  // A product chosen from the product list: its number and name.
  std::function<std::optional<CodeAndText>(QWidget* parent)> pickProduct;
  // The settings dialog of a side, shown modally.
  std::function<void(QWidget* parent, const PartnerSide& side)> editSettings;
};

// The functions in use: the real windows unless replaced.
PartnerDialogs& partnerDialogs();
// Replaces them; returns the ones in use before.
PartnerDialogs setPartnerDialogs(PartnerDialogs dialogs);

// The area of a postal code from the postal table MailNo of the other database (the area text of M1 and M2 of the
// first row whose M3 is the code); nothing when the code is not a number or has no row.
std::optional<QString> areaFromMailTable(const QString& postcode);

}  // namespace ganu::partners
