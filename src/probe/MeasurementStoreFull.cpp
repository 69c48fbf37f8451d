/*
 * Builds the exception's text by putting the store's capacity in place of %1.
 */
#include "probe/MeasurementStoreFull.h"

#include "model/ModelState.h"

#include <string>

MeasurementStoreFull::MeasurementStoreFull()
    : std::runtime_error([] {
          std::string text = Message;
          text.replace(text.find("%1"), 2, std::to_string(MeasurementCapacity));
          return text;
      }()) {}
