/*
 * Edits the wording settings of the cheque sign-back slip. The constructor builds two groups of
 * radio buttons, each with a text box below it, and then fills them from the stored settings.
 * SaveSet writes the four values back under the same keys. The index of a radio button is the
 * value stored for it, so reordering the captions would change what existing settings mean.
 */
#include "ganu/print/staging/frmFBillPrSet.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::staging {

namespace {

const QString kTrade = QStringLiteral("Trade");

QString slipSetting(const char* key) { return platform::GetSetting(kTrade, QString::fromLatin1(key), QString()); }

// The option a stored choice selects; a value this window never writes selects the first option.
int storedOption(const char* key, int count) {
  // With a count of 3, "2" selects option 2, while 3, -1 and 1.5 all select option 0. The range is
  // tested before the cast, so no number too large for an int is ever converted.
  const double n = text::readNumber(slipSetting(key));
  return n >= 0 && n < count && n == double(int(n)) ? int(n) : 0;
}

// N comes from the array, and captions must hold at least that many texts, since they are read by
// the same index. The buttons get object names such as Op2_0, Op2_1 and Op2_2.
template <size_t N>
void buildOptions(QGroupBox* frame, QVBoxLayout* column, std::array<QRadioButton*, N>& buttons, const char* name,
                  const QStringList& captions) {
  // The group has the frame as its parent, which deletes it. It keeps the choices of one frame
  // exclusive.
  auto* group = new QButtonGroup(frame);
  for (size_t i = 0; i < N; ++i) {
    buttons[i] = new QRadioButton(captions[qsizetype(i)], frame);
    buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
    group->addButton(buttons[i], int(i));
    column->addWidget(buttons[i]);
  }
}

}  // namespace

frmFBillPrSet::frmFBillPrSet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFBillPrSet"));
  setWindowTitle(QStringLiteral("支票簽回單列印設定"));
  auto* column = new QVBoxLayout(this);

  auto* middle = new QGroupBox(QStringLiteral("中段文字事項"), this);
  auto* middleColumn = new QVBoxLayout(middle);
  buildOptions(middle, middleColumn, Op1, "Op1", {QStringLiteral("系統預設"), QStringLiteral("自訂")});
  Text1 = new QPlainTextEdit(middle);
  Text1->setObjectName(QStringLiteral("Text1"));
  middleColumn->addWidget(Text1);
  column->addWidget(middle);

  auto* note = new QGroupBox(QStringLiteral("備註文字"), this);
  auto* noteColumn = new QVBoxLayout(note);
  buildOptions(note, noteColumn, Op2, "Op2",
               {QStringLiteral("不顯示"), QStringLiteral("票據資料的備註"), QStringLiteral("使用固定文章")});
  Text2 = new QPlainTextEdit(note);
  Text2->setObjectName(QStringLiteral("Text2"));
  noteColumn->addWidget(Text2);
  column->addWidget(note);

  // The check accepts everything, because any text and any choice can be stored.
  buttons = makeSettingsButtons(this, column, [] { return true; }, [this](const platform::SettingsSave& held) { SaveSet(held); });

  // The counts passed here must equal the sizes of Op1 and Op2, since the result is used directly
  // as an index. One button of each group is therefore checked from the start.
  Op1[size_t(storedOption("FBillPrSetm1", 2))]->setChecked(true);
  Text1->setPlainText(slipSetting("FBillPrSetm2"));
  Op2[size_t(storedOption("FBillPrSetm3", 3))]->setChecked(true);
  Text2->setPlainText(slipSetting("FBillPrSetm4"));
}

void frmFBillPrSet::SaveSet(const platform::SettingsSave&) {
  // One test is enough: with two exclusive buttons, if the first is not checked the second is. The
  // third value below is reached in the same way.
  platform::SaveSetting(kTrade, QStringLiteral("FBillPrSetm1"), Op1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  platform::SaveSetting(kTrade, QStringLiteral("FBillPrSetm3"),
                        Op2[0]->isChecked() ? QStringLiteral("0") : Op2[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
  platform::SaveSetting(kTrade, QStringLiteral("FBillPrSetm2"), Text1->toPlainText());
  platform::SaveSetting(kTrade, QStringLiteral("FBillPrSetm4"), Text2->toPlainText());
}

}  // namespace ganu::print::staging
