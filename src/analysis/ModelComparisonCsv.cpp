/*
 * Turns a set of model fits into one CSV table in two passes: the first over all rows fixes the
 * parameter columns and the smallest BIC, the second writes the rows against them. Both must be
 * known before the first row goes out, as the header and each delta_bic depend on the whole set.
 */
#include "analysis/ModelComparisonCsv.h"

#include "analysis/CsvNumber.h"
#include "analysis/SampleFit.h"

#include <algorithm>
#include <limits>

namespace {

// The sample table's columns, so that a comparison lines up with a --fit-all table; then the keys only
// some fits have, in the order they first come.
std::vector<std::string> parameterColumns(const std::vector<ModelComparisonRow>& rows) {
    // Starting from the fixed list keeps those columns in place even when no fit has them.
    std::vector<std::string> columns = sampleParameterColumns();
    for (const ModelComparisonRow& row : rows)
        if (row.Fit)
            for (const FittedParameter& p : row.Fit->Parameters)
                if (std::find(columns.begin(), columns.end(), p.Key) == columns.end())
                    columns.push_back(p.Key);
    return columns;
}

// The pointer reaches into fit.Parameters and holds only while that vector is unchanged; null
// means the model lacks the key.
const FittedParameter* findParameter(const GalaxyFitResult& fit, const std::string& key) {
    for (const FittedParameter& p : fit.Parameters)
        if (p.Key == key)
            return &p;
    return nullptr;
}

// A reason as one field: no field separator, no line break.
std::string oneField(std::string text) {
    std::replace(text.begin(), text.end(), ',', ';');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

void writeModelComparisonCsv(std::ostream& out, const std::vector<ModelComparisonRow>& rows) {
    const std::vector<std::string> columns = parameterColumns(rows);
    // Stays infinite when no row has a fit, which does no harm: only fitted rows print a
    // difference from it.
    double bestBic = std::numeric_limits<double>::infinity();
    for (const ModelComparisonRow& row : rows)
        if (row.Fit)
            bestBic = std::min(bestBic, row.Fit->Bic());

    out << "model,k,chi2,chi2_red,bic,delta_bic";
    for (const std::string& key : columns)
        out << ',' << key << ',' << key << "_err";
    out << ",status\n";
    for (const ModelComparisonRow& row : rows) {
        out << row.Model;
        if (!row.Fit) {
            // Five empty fields for k to delta_bic, then two per parameter, so that the status
            // stays under its heading.
            out << ",,,,,";
            for (std::size_t c = 0; c < columns.size(); ++c)
                out << ",,";
            out << ",failed:" << oneField(row.Failure) << '\n';
            continue;
        }
        const GalaxyFitResult& fit = *row.Fit;
        out << ',' << fit.FreeCount << ',' << csvNumber(fit.ChiSquaredData + fit.ChiSquaredPrior) << ','
            << csvNumber(fit.ReducedChiSquared()) << ',' << csvNumber(fit.Bic()) << ','
            << csvNumber(fit.Bic() - bestBic);
        // Keys at a bound gather in column order, joined by ';' to remain one field, as in
        // "at_bound:ydisk;c200".
        std::string bounds;
        for (const std::string& key : columns) {
            const FittedParameter* p = findParameter(fit, key);
            out << ',' << (p ? csvNumber(p->Value) : "") << ',' << (p && p->Free ? csvNumber(p->Error) : "");
            if (p && p->AtBound)
                bounds += (bounds.empty() ? "" : ";") + key;
        }
        out << ',' << (bounds.empty() ? "ok" : "at_bound:" + bounds) << '\n';
    }
}
