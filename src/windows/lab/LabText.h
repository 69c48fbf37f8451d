#pragma once

#include "analysis/SparcTable.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

// The lab's words for the table's codes, the models and their parameters, in the interface's language.
class LabText {
    Q_DECLARE_TR_FUNCTIONS(LabText)
public:
    // A number with the interface's decimal separator.
    static QString decimal(double value, int decimals);
    // Three significant digits, in scientific notation for very small or large values.
    static QString significant(double value);
    static QString hubbleType(int code);
    static QString distanceMethod(int code);
    static QString quality(int code);
    // "Sc, 13,8 ± 1,4 Mpc (Cepheiden), i = 73° ± 3°, Qualität hoch"
    static QString galaxyInWords(const SparcGalaxy& row);
    static QString modelName(std::string_view key);
    // A parameter's symbol with its unit, e.g. "ρ₀ [M☉/pc³]".
    static QString parameterLabel(std::string_view key);
    // The symbol alone, e.g. "ρ₀".
    static QString parameterSymbol(std::string_view key);
    // The unit alone, e.g. "M☉/pc³"; empty for a pure number.
    static QString parameterUnit(std::string_view key);
};
