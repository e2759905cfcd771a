#pragma once
#include <QString>

namespace ganu::outsourcing {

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
};

OutsourcedSettings LoadOutsourcedSettings(const QString& prefix);

}  // namespace ganu::outsourcing
