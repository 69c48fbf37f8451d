#pragma once

#include <stdexcept>

// Raised for a measurement that finds the store of measurements full. Nothing of it is recorded;
// the window shows the message, which tells the user how to start a new series.
class MeasurementStoreFull : public std::runtime_error {
public:
    MeasurementStoreFull();
};
