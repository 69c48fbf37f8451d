#pragma once

#include <QtGlobal>

#include <stdexcept>

// Raised for a measurement that finds the store of measurements full. Nothing of it is recorded;
// the window shows the message, which tells the user how to start a new series.
class MeasurementStoreFull : public std::runtime_error {
public:
    // The message with %1 for the store's size; the window shows its translation.
    static constexpr const char* Message = QT_TRANSLATE_NOOP(
        "MeasurementStoreFull",
        "Der Speicher für Messpunkte ist voll: %1 Messungen sind das Höchste. Diese Messung wurde nicht "
        "aufgenommen. Mit „Mess- punkte und Tabelle löschen“ beginnen Sie eine neue Messreihe.");

    MeasurementStoreFull();
};
