#include "ganu/shell/DialogSupport.h"

#include <QWidget>
#include <cmath>

#include "ganu/core/SystemParameters.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"

namespace ganu::shell {

namespace {
constexpr double kTwipsPerInch = 1440.0;
double dpiOf(const QWidget* widget) { return widget ? widget->logicalDpiY() : 96.0; }
}  // namespace

int twipsToPx(const QWidget* widget, double twips) {
  return int(std::lround(twips * dpiOf(widget) / kTwipsPerInch));
}

double pxToTwips(const QWidget* widget, int pixels) { return pixels * kTwipsPerInch / dpiOf(widget); }

QRect twipsRect(const QWidget* widget, int left, int top, int width, int height) {
  return QRect(twipsToPx(widget, left), twipsToPx(widget, top), twipsToPx(widget, width),
               twipsToPx(widget, height));
}

long long roundHalfEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

FailureText failureOf(const std::exception& e) {
  if (const auto* dbError = dynamic_cast<const db::Error*>(&e)) return {dbError->number(), dbError->description()};
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&e))
    return {conversion->number(), conversion->description()};
  if (const auto* gridError = dynamic_cast<const grid::GridError*>(&e))
    return {gridError->number(), gridError->description()};
  return {5, QString::fromUtf8(e.what())};
}

void showFailure(const FailureText& failure, const QString& separator) {
  platform::prompter().message(QString::number(failure.number) + separator + failure.description,
                               QStringLiteral("錯誤"), platform::Icon::Information, platform::Buttons::Ok);
}

void showFailure(const std::exception& e, const QString& separator) { showFailure(failureOf(e), separator); }

}  // namespace ganu::shell
