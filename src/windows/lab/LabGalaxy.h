#pragma once

#include "analysis/GalaxyFit.h"

#include <QString>

#include <optional>

// The galaxy the lab shows: a SPARC galaxy with its table row, or a curve of the user's own without one.
struct LabGalaxy {
    const ObservedCurve* Curve = nullptr;
    std::optional<SparcGalaxy> Row;
    QString Name;

    bool hasBulge() const;
    bool hasVisibleMatter() const { return Curve && Curve->HasVisibleMatter; }
};
