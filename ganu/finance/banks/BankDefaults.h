#pragma once
// The user's default bank accounts (settings section Trade): the deposit and withdrawal account that cash rows are
// booked on, the checking account that cheque rows are booked on, and whether a new bank entry starts entered.
// The bank-entry window, the cheque register and the statement windows read them; the bank defaults dialog
// (frmFBkPRSet) writes them. The values are free text, never checked against the account register.
#include <QString>

namespace ganu::finance::banks {

struct BankDefaults {
  QString depositBank;     // DefBk1: bank name of the deposit and withdrawal account
  QString depositAccount;  // DefBk2: its account number
  QString chequeBank;      // DefBk3: bank name of the checking account
  QString chequeAccount;   // DefBk4: its account number
  bool entered = true;     // DefBk5: "1" ticks 入帳 of a new bank entry

  // The stored values; a missing key gives its default (empty texts, entered).
  static BankDefaults load();
  // Stores the five keys in the order DefBk1 .. DefBk5, together; false when the settings file could not be
  // written (told to the user).
  bool save() const;
};

}  // namespace ganu::finance::banks
