#pragma once
#include <QString>

namespace ganu::purchase::outsourcing {

// The options of an outsourced-document window as it keeps them after loading: section Trade under the window's
// key prefix ("EntDvr"), section Sys for the picker keys, the default stock mode and the shortage message. Every
// read supplies its default; a flag takes the number its text starts with.
struct OutsourcedSettings {
  bool autoNumber = true;     // <prefix>ANum
  int rowHeight = 300;        // <prefix>LHW, twips
  int fontSize = 12;          // <prefix>LFontSize, points
  bool showPictures = false;  // <prefix>ShowPic
  bool pickerKeys = true;     // Sys / AutoKeyF3
  bool unitsTyped = false;    // <prefix>AUnit: no unit list in the unit column
  bool notePhrases = false;   // <prefix>SmNt: the note column offers the note phrases
  bool processPrice = false;  // <prefix>LisPr: a process type chosen brings its processing price
  int stockMode = 0;          // Sys / TradADStED, 0 .. 2
  int shortageMessage = 1;    // Sys / TradADMsgED: 0 never, 1 on a shortage, 2 always
  // The receipt's own options (no delivery key holds them).
  bool deliveredUnitShown = false;  // <prefix>SmUi2: the 交單位 column is shown
  bool deliveredUnitText = false;   // <prefix>SmUi3: 交單位 is kept as text, not as a number
  bool unlinkWorkOrders = false;    // <prefix>DelEwk: deleted lines give back their work-order marks
  bool unlinkDeliveries = false;    // <prefix>DelEd: deleted lines give back their outsourced-delivery marks
  double fullShare = 0.95;          // Trade / DvrMks percent / 100, two decimals: a work-order line taken in full
};

OutsourcedSettings LoadOutsourcedSettings(const QString& prefix);

}  // namespace ganu::purchase::outsourcing
