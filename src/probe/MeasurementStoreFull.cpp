#include "probe/MeasurementStoreFull.h"

#include "model/ModelState.h"

#include <string>

MeasurementStoreFull::MeasurementStoreFull()
    : std::runtime_error(
          "Der Speicher für Messpunkte ist voll: " + std::to_string(MeasurementCapacity) +
          " Messungen sind das Höchste. Diese Messung wurde nicht aufgenommen. Mit „Mess- punkte "
          "und Tabelle löschen“ beginnen Sie eine neue Messreihe.") {}
