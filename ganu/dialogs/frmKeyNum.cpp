/*
 * Runs a modal on-screen keypad. The constructor builds the keys from a table and loops, and
 * load() sets up the box and the key states from the caller's fields when the program shows the
 * dialog. Key clicks pass through numberKey() or letterKey() to insertText(), which edits Text1
 * alone. KNumStr stays as handed in until confirm() copies the box back, so a caller sets its
 * fields before showing the dialog and reads them after it closes.
 */
#include "ganu/dialogs/frmKeyNum.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/dialogs/DialogSupport.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::dialogs {

namespace {

// The number pad: caption, index, column (0-3) and row (0-4) of each key; the blank key spans three columns.
struct PadKey {
  const char16_t* caption;
  int index;
  int column;
  int row;
};
// Each index occurs once and together they cover 0 to 17, so every slot of CmdNum gets a button;
// load() walks the whole array and relies on that.
constexpr PadKey kPad[] = {
    {u"1", 1, 0, 0},  {u"2", 2, 1, 0},  {u"3", 3, 2, 0},  {u"(", 12, 3, 0},  {u"4", 4, 0, 1},
    {u"5", 5, 1, 1},  {u"6", 6, 2, 1},  {u")", 13, 3, 1},  {u"7", 7, 0, 2},  {u"8", 8, 1, 2},
    {u"9", 9, 2, 2},  {u"-", 14, 3, 2}, {u"*", 10, 0, 3},  {u"0", 0, 1, 3},  {u"#", 11, 2, 3},
    {u".", 15, 3, 3}, {u"空     白", 17, 0, 4}, {u"CL", 16, 3, 4},
};
constexpr int kClearKey = 16;
constexpr int kBlankKey = 17;
// The point (15), CL and the blank key are not listed, so they stay usable in digits mode.
constexpr int kSymbolKeys[] = {10, 11, 12, 13, 14};  // * # ( ) -: letters in digits mode

// Maps 0 to 25 to A to Z, so 3 gives D, or d when lower is set; 26 gives @ in either case.
QChar letterOf(int index, bool lower) {
  if (index == 26) return QLatin1Char('@');
  const QChar upper = QLatin1Char(char('A' + index));
  return lower ? upper.toLower() : upper;
}

}  // namespace

frmKeyNum::frmKeyNum(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmKeyNum"));
  setWindowTitle(QStringLiteral("快速輸入"));
  setFixedSize(platform::twipsToPx(this, 6850), platform::twipsToPx(this, 3800));

  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(platform::twipsRect(this, 120, 5, 5055, 360));
  Text1->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(255, 255, 192); }"));
  Text1->installEventFilter(this);

  auto button = [this](QWidget* parent, const QString& caption, const QString& name, const QRect& twips) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(platform::twipsRect(this, twips.x(), twips.y(), twips.width(), twips.height()));
    b->setFocusPolicy(Qt::NoFocus);  // the keys type into the box; the box keeps the focus and its caret
    b->setAutoDefault(false);
    return b;
  };

  Command3 = button(this, QStringLiteral("<--"), QStringLiteral("Command3"), QRect(5280, 8, 1335, 375));
  connect(Command3, &QPushButton::clicked, this, [this] {
    Text1->setFocus();
    Text1->backspace();
  });

  auto* frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  frame1->setGeometry(platform::twipsRect(this, 120, 360, 2295, 2895));
  const int lefts[] = {120, 600, 1080, 1680};
  const int tops[] = {240, 720, 1200, 1680, 2280};
  for (const PadKey& key : kPad) {
    // The blank key reaches from the first column's left edge to the third's right edge: 1080 +
    // 495 - 120 = 1455 twips.
    const int width = key.index == kBlankKey ? 1455 : 495;
    CmdNum[key.index] = button(frame1, QString::fromUtf16(key.caption),
                               QStringLiteral("CmdNum(%1)").arg(key.index),
                               QRect(lefts[key.column], tops[key.row], width, 495));
    connect(CmdNum[key.index], &QPushButton::clicked, this, [this, i = key.index] { numberKey(i); });
  }

  auto* frame2 = new QGroupBox(this);
  frame2->setObjectName(QStringLiteral("Frame2"));
  frame2->setGeometry(platform::twipsRect(this, 2640, 360, 4040, 2060));
  const int letterLefts[] = {120, 530, 940, 1360, 1790, 2200, 2620, 3060, 3480};
  for (int i = 0; i < 27; ++i) {
    // Nine keys to a row: i = 13 (N) lands in column 13 % 9 = 4 and row 13 / 9 = 1, so at left
    // 1790 and top 240 + 480 = 720.
    KeyTxt[i] = button(frame2, QString(letterOf(i, false)), QStringLiteral("KeyTxt(%1)").arg(i),
                       QRect(letterLefts[i % 9], 240 + 480 * (i / 9), 400, 400));
    connect(KeyTxt[i], &QPushButton::clicked, this, [this, i] { letterKey(i); });
  }
  Option1[0] = new QRadioButton(QStringLiteral("大寫"), frame2);
  Option1[1] = new QRadioButton(QStringLiteral("小寫"), frame2);
  for (int i = 0; i < 2; ++i) {
    Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    Option1[i]->setGeometry(platform::twipsRect(this, 600 + 1500 * i, 1680, 1200, 300));
    Option1[i]->setFocusPolicy(Qt::NoFocus);
  }
  // One connection serves both directions: the two buttons share a parent and exclude each other,
  // so choosing upper case switches this one off and sends false.
  connect(Option1[1], &QRadioButton::toggled, this, [this](bool lower) { setLetterCase(lower); });

  Command1 = button(this, QStringLiteral("確  定 (&Y)"), QStringLiteral("Command1"), QRect(3000, 2760, 1575, 495));
  Command2 = button(this, QStringLiteral("取  消 (&C)"), QStringLiteral("Command2"), QRect(5160, 2760, 1575, 495));
  connect(Command1, &QPushButton::clicked, this, &frmKeyNum::confirm);
  connect(Command2, &QPushButton::clicked, this, &frmKeyNum::cancel);
}

void frmKeyNum::showEvent(QShowEvent* event) {
  // A spontaneous show comes from the window system, such as a restore after minimizing; reloading
  // then would throw away what was typed.
  if (!event->spontaneous()) load();
  QDialog::showEvent(event);
}

void frmKeyNum::setVisible(bool visible) {
  QDialog::setVisible(visible);
  // Showing a dialog gives its first box the focus as a Tab would, which selects the whole text; the caret
  // belongs after the last character instead, so that the first key adds to the text.
  if (visible) {
    Text1->deselect();
    Text1->setCursorPosition(int(Text1->text().size()));
  }
}

void frmKeyNum::load() {
  KNum2 = 0;
  Option1[0]->setChecked(true);
  // Enable everything first, because the same dialog object may have been used in digits mode
  // before.
  for (QPushButton* key : CmdNum) key->setEnabled(true);
  for (QPushButton* key : KeyTxt) key->setEnabled(true);
  if (Keykg == 1) {
    for (QPushButton* key : KeyTxt) key->setEnabled(false);
    for (int i : kSymbolKeys) CmdNum[i]->setEnabled(false);
  }
  platform::limitTyping(Text1, MaxStr);  // a longer text handed in stays whole
  Text1->setText(KNumStr);
  Text1->setFocus();
  Text1->setCursorPosition(int(Text1->text().size()));
}

void frmKeyNum::insertText(const QString& text) {
  Text1->setFocus();
  Text1->insert(text);  // replaces the selection; the length limit refuses what does not fit
}

// CL and the blank key are handled apart because their captions are not the text to type; the
// others insert their caption.
void frmKeyNum::numberKey(int index) {
  if (index == kClearKey) {
    Text1->setFocus();
    Text1->clear();
  } else if (index == kBlankKey) {
    insertText(QStringLiteral(" "));
  } else {
    insertText(CmdNum[index]->text());
  }
}

// The caption already carries the chosen case, so the case buttons need not be asked here.
void frmKeyNum::letterKey(int index) { insertText(KeyTxt[index]->text()); }

void frmKeyNum::setLetterCase(bool lower) {
  // Stops before 26, so @ keeps its caption.
  for (int i = 0; i < 26; ++i) KeyTxt[i]->setText(QString(letterOf(i, lower)));
}

bool frmKeyNum::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      confirm();
      // Swallows the key so that the dialog does not handle Enter a second time.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmKeyNum::confirm() {
  KNum2 = 1;
  KNumStr = Text1->text();
  accept();
}

// KNumStr is left alone, so the caller's text survives. Esc and the close box reach reject()
// directly, and KNum2 is then still the 0 set by load().
void frmKeyNum::cancel() {
  KNum2 = 0;
  reject();
}

}  // namespace ganu::dialogs
