#include "plot/picture_text.h"

#include <QLocale>
#include <QtCharts/QChart>

#include "compute/number_text.h"
#include "models/inductance_csv.h"

namespace trazemo::plot {

QString PictureNumber(double value, char separator) {
    return QString::fromStdString(FloatToText(value, separator));
}

QString PictureMeasure(double value, char separator) {
    return QString::fromStdString(models::SignificantText(value, 6, separator));
}

void UseSeparator(QChart& chart, char separator) {
    // Qt Charts formats its axis labels itself: a locale with the same
    // decimal separator, without grouping, gives them ours.
    QLocale locale = separator == ',' ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart.setLocale(locale);
    chart.setLocalizeNumbers(separator != '.');
}

}  // namespace trazemo::plot
