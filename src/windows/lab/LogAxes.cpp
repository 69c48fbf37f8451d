#include "windows/lab/LogAxes.h"

#include <qcustomplot.h>

void makeLogAxis(QCPAxis& axis) {
    axis.setScaleType(QCPAxis::stLogarithmic);
    QSharedPointer<QCPAxisTickerLog> ticker(new QCPAxisTickerLog);
    ticker->setSubTickCount(8);
    axis.setTicker(ticker);
    // "eb": the power of ten in superscript, without a mantissa of one.
    axis.setNumberFormat("eb");
    axis.setNumberPrecision(0);
}
