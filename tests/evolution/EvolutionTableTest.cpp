#include "evolution/EvolutionTable.h"
#include "EvolutionTestSupport.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace evolution;

// Each column with the digits it means: time and rotations to a tenth, A2 to 1e-4, the relative errors to
// 1e-6; the float noise of a sum (0.30000000000000004) never reaches the table, nor a sign on a zero.
TEST(EvolutionTable, WritesEachColumnWithTheDigitsItMeans) {
    struct Case {
        EvolutionDiagnostics diagnostics;
        const char* row;
    };
    const Case cases[] = {
        {{0.0, 0.0, 0.011, 0.0, 0.0}, "0.0,0.0,0.0110,0.000000,0.000000\n"},
        {{73.40000000000001, 0.30000000000000004, 0.0123456, 1.23456e-4, -2.5e-7},
         "73.4,0.3,0.0123,0.000123,0.000000\n"},
        {{5288.34, 21.599999999999998, 0.44, -0.00123449, 3.2e-6}, "5288.3,21.6,0.4400,-0.001234,0.000003\n"},
        {{24999.96, 100.0, 0.0, -0.5, 1.0}, "25000.0,100.0,0.0000,-0.500000,1.000000\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(evolutionTableRow(c.diagnostics), c.row);
}

// A real run: a row at the start and one per tenth, every one in the columns' formats, the rotations
// counting up by tenths.
TEST(EvolutionTable, ARunWritesOneRowPerTenthInTheColumnsFormats) {
    DiskEvolution disk(startDisk(), {1.2, DensestHalo}, evolutionDraws(StartDiskSeed, 0));
    std::istringstream table(evolutionTable(disk, 0.3));
    std::string line;
    std::getline(table, line);
    EXPECT_EQ(line + '\n', EvolutionTableHead);
    const QRegularExpression row(R"(^\d+\.\d,(\d+\.\d),0\.\d{4},-?\d\.\d{6},-?\d\.\d{6}$)");
    std::vector<std::string> rotations;
    while (std::getline(table, line)) {
        const QRegularExpressionMatch match = row.match(QString::fromStdString(line));
        ASSERT_TRUE(match.hasMatch()) << line;
        rotations.push_back(match.captured(1).toStdString());
    }
    EXPECT_EQ(rotations, (std::vector<std::string>{"0.0", "0.1", "0.2", "0.3"}));
}
