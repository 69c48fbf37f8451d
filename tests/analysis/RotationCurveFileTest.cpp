/*
 * Checks the reader for rotation-curve text files, first on strings and then on files on disk.
 * Accepted layouts are listed with the points they must yield, and refused ones with the exact
 * German message and line number. The disk tests write into a temporary directory that the fixture
 * creates and removes around each test. They cover what only a file has: the name taken from the
 * path, the size limit and paths that cannot be read.
 */
#include "analysis/RotationCurveFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Points holds radius, speed, error and visible speed squared, in that order; a layout without
// errors or visible matter expects zeros there.
struct GoodFile {
    std::string Name;
    std::string Text;
    std::vector<ObservedPoint> Points; // VisibleSpeedSquared checked only for SPARC lines
    bool HasErrors, HasVisibleMatter;
};

TEST(RotationCurveFile, ReadsEveryLayoutItAccepts) {
    // Some rows fix rules that are easy to miss. Empty fields at the end of a line are ignored
    // ("3;120,5;2,5;;"), and an error column of zeros counts as no errors. In the SPARC row a
    // negative gas speed keeps its sign when squared: -0.05 gives -0.0025, to which come 0.5 times
    // the disk's square and 0.7 times the bulge's, here 0.7 * 100.
    const std::vector<GoodFile> files{
        {"blanks", "1.5 80\n3 120.5\n", {{1.5, 80, 0, 0}, {3, 120.5, 0, 0}}, false, false},
        {"tabs with errors and CRLF",
         "1.5\t80\t4\r\n3\t120.5\t2.5\r\n",
         {{1.5, 80, 4, 0}, {3, 120.5, 2.5, 0}},
         true,
         false},
        {"blanks with decimal commas",
         "1,5  80,25\n  3 120,5  \n",
         {{1.5, 80.25, 0, 0}, {3, 120.5, 0, 0}},
         false,
         false},
        {"semicolons as a German spreadsheet writes them",
         "Radius (kpc);Geschwindigkeit (km/s);Fehler (km/s)\n1,5;80;4\n3;120,5;2,5;;\n",
         {{1.5, 80, 4, 0}, {3, 120.5, 2.5, 0}},
         true,
         false},
        {"commas with decimal points",
         "r,v\n1.5, 80\n3,120.5\n",
         {{1.5, 80, 0, 0}, {3, 120.5, 0, 0}},
         false,
         false},
        {"comments, blank lines, byte-order mark, old Mac line ends",
         "\xEF\xBB\xBF# my galaxy\r\r1.5 80 0\r# half way\r3 120.5 0\r",
         {{1.5, 80, 0, 0}, {3, 120.5, 0, 0}},
         false,
         false},
        {"a header in German with umlauts",
         "Radius Geschwindigkeit Größe\n1 50 1\n2 60 1\n",
         {{1, 50, 1, 0}, {2, 60, 1, 0}},
         true,
         false},
        {"exponents and a plus sign",
         "1e0 +8.0E1\n3 1.205e2\n",
         {{1, 80, 0, 0}, {3, 120.5, 0, 0}},
         false,
         false},
        {"SPARC layout",
         "# Distance = 13.8 Mpc\n# Rad\tVobs\terrV\tVgas\tVdisk\tVbul\tSBdisk\tSBbul\t\t\n"
         "0.32\t24.40\t35.90\t0.00\t63.28\t0.00\t1084.92\t0.00\n1.93\t76.90\t10.30\t-0.05\t83.17\t10.00\t247."
         "67\t1.0\n",
         {{0.32, 24.4, 35.9, 0.5 * 63.28 * 63.28},
          {1.93, 76.9, 10.3, -0.0025 + 0.5 * 83.17 * 83.17 + 0.7 * 100}},
         true,
         true},
    };
    for (const GoodFile& file : files) {
        // Adds the layout's name to each failure inside the loop, which would otherwise show only
        // the point's index.
        SCOPED_TRACE(file.Name);
        const ObservedCurve curve = readRotationCurve(file.Text, "Test");
        EXPECT_EQ(curve.Name, "Test");
        ASSERT_EQ(curve.Points.size(), file.Points.size());
        for (std::size_t i = 0; i < file.Points.size(); ++i) {
            EXPECT_DOUBLE_EQ(curve.Points[i].RadiusKpc, file.Points[i].RadiusKpc) << i;
            EXPECT_DOUBLE_EQ(curve.Points[i].Speed, file.Points[i].Speed) << i;
            EXPECT_DOUBLE_EQ(curve.Points[i].Error, file.Points[i].Error) << i;
            // The expected sum may be rounded in another order than the reader's, so it is
            // compared with a tolerance and not exactly.
            EXPECT_NEAR(curve.Points[i].VisibleSpeedSquared, file.Points[i].VisibleSpeedSquared, 1e-9) << i;
        }
        EXPECT_EQ(curve.HasErrors, file.HasErrors);
        EXPECT_EQ(curve.HasVisibleMatter, file.HasVisibleMatter);
    }
    // This relies on the order of the list: the last file has a distance in its comment line, the
    // first has none and must give 0.
    EXPECT_DOUBLE_EQ(readRotationCurve(files.back().Text, "x").DistanceMpc, 13.8);
    EXPECT_EQ(readRotationCurve(files.front().Text, "x").DistanceMpc, 0.0);
}

// Every byte of a literal, also those after a NUL.
template <std::size_t N> std::string bytes(const char (&literal)[N]) {
    // The array length N includes the literal's closing NUL, which is dropped. Building the string
    // from the pointer alone would stop at the first NUL inside it.
    return std::string(literal, N - 1);
}

// Line is counted from 1; 0 marks a fault of the file as a whole, such as too few points.
struct BadFile {
    std::string Text;
    std::string Message;
    int Line;
};

TEST(RotationCurveFile, NamesTheLineAndTheFaultOfEveryBadFile) {
    const std::string expectation = "erwartet werden Radius (kpc) und Geschwindigkeit (km/s), wahlweise mit "
                                    "Fehler (km/s), oder die acht Spalten einer SPARC-Datei.";
    const std::vector<BadFile> files{
        {"", "Die Datei enthält keine Messpunkte.", 0},
        {"# nur Kommentare\n\nRadius Geschwindigkeit\n", "Die Datei enthält keine Messpunkte.", 0},
        {"1 50\n", "Die Datei enthält nur einen Messpunkt; es werden mindestens zwei gebraucht.", 0},
        {"1 50\n2 60\n# x\n4 70\n5 80\n6 90\n12,5 x\n", "Zeile 7: \u201Ex\u201C ist keine Zahl.", 7},
        {"1;50\n2;60\n12,5 x;3\n", "Zeile 3: \u201E12,5 x\u201C ist keine Zahl.", 3},
        {"1 50\n2 -60\n", "Zeile 2: Die Geschwindigkeit darf nicht negativ sein.", 2},
        {"1 50\n2 60\n3 70\n4 80\n5 90\n6 95\n7 97\n8 98\n9 99\n10 99\n11 99\n-12 99\n",
         "Zeile 12: Der Radius darf nicht negativ sein.", 12},
        {"1 50 3\n2 60 -1\n", "Zeile 2: Der Fehler darf nicht negativ sein.", 2},
        {"1 50 3\n2 60\n", "Zeile 2: 2 Spalten, die Zeilen davor haben 3.", 2},
        {"1 50 3 4\n2 60 3 4\n", "Zeile 1: 4 Spalten; " + expectation, 1},
        {"1 2 3 4 5 6 7 8 9\n", "Zeile 1: 9 Spalten; " + expectation, 1},
        {"Radius\n50\n", "Zeile 2: Nur eine Zahl; " + expectation, 2},
        {"1;;50\n", "Zeile 1: Ein Feld ist leer.", 1},
        {"1 50\n2 nan\n", "Zeile 2: \u201Enan\u201C ist keine Zahl.", 2},
        {"1 50\n2 1e999\n", "Zeile 2: \u201E1e999\u201C ist keine Zahl.", 2},
        {"1 50\nRadius Geschwindigkeit\n", "Zeile 2: \u201ERadius\u201C ist keine Zahl.", 2},
        {bytes("1 50\n2 60\n3 7\0"
               "0\n"),
         "Zeile 3: Unlesbare Zeichen (keine Textdatei?).", 3},
        {"1 50\n2 6\xFF"
         "0\n",
         "Zeile 2: Unlesbare Zeichen (keine Textdatei?).", 2},
        {"1 50\n2 6\xC3\n", "Zeile 2: Unlesbare Zeichen (keine Textdatei?).", 2},
        {"1 50\n2 6\xC0\xB0\n", "Zeile 2: Unlesbare Zeichen (keine Textdatei?).", 2},     // overlong
        {"1 50\n2 6\xED\xA0\x80\n", "Zeile 2: Unlesbare Zeichen (keine Textdatei?).", 2}, // surrogate
        {"1 50\n\x01\x02\x03\n", "Zeile 2: Unlesbare Zeichen (keine Textdatei?).", 2},
    };
    for (const BadFile& file : files) {
        try {
            readRotationCurve(file.Text, "Test");
            // Reached only if nothing was thrown; without it a bad file that is accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no error for: " << file.Text;
        } catch (const CurveFileError& error) {
            // The expected side is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(error.what(), file.Message) << file.Text;
            EXPECT_EQ(error.line(), file.Line) << file.Text;
        }
    }
}

class CurveFileOnDisk : public testing::Test {
protected:
    // The name depends on the run's random seed and not on the test, so tests of one run can share
    // a path and rely on TearDown to leave nothing behind for the next.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("curve-file-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    void SetUp() override { std::filesystem::create_directories(directory); }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = directory / name;
        // Binary mode writes the bytes unchanged, which the exact size at the limit depends on.
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before its path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Turns the outcome into a text that can be compared. Only CurveFileError is caught; an
    // exception of another type leaves the helper and fails the test.
    std::string messageFor(const std::string& path) {
        try {
            readRotationCurveFile(path);
        } catch (const CurveFileError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(CurveFileOnDisk, ReadsAFileAndNamesTheCurveAfterIt) {
    // The curve's name is the file name without directory and extension, and a blank in it is
    // kept.
    const ObservedCurve curve = readRotationCurveFile(write("Meine Galaxie.txt", "1;50\n2;60,5\n"));
    EXPECT_EQ(curve.Name, "Meine Galaxie");
    ASSERT_EQ(curve.Points.size(), 2u);
    EXPECT_DOUBLE_EQ(curve.Points[1].Speed, 60.5);
}

TEST_F(CurveFileOnDisk, RefusesFilesItCannotOrShouldNotRead) {
    const std::string line = "10.000 100.000 1.000\n";
    std::string atLimit;
    // Adds whole lines of 21 bytes while they fit; the remaining gap of at most 20 bytes is filled
    // with blanks, which must read as a blank line. The file then has exactly the permitted size,
    // and one more byte must be refused.
    while (atLimit.size() + line.size() <= CurveFileSizeLimit)
        atLimit += line;
    atLimit.append(CurveFileSizeLimit - atLimit.size(), ' ');
    EXPECT_EQ(messageFor(write("limit.txt", atLimit)), "no error");
    EXPECT_EQ(messageFor(write("large.txt", atLimit + "\n")),
              "Die Datei ist größer als 1 MB und wird nicht gelesen.");
    const std::string missing = (directory / "fehlt.txt").string();
    EXPECT_EQ(messageFor(missing), "Die Datei \u201E" + missing + "\u201C kann nicht gelesen werden.");
    // A directory exists but is no readable file, so it must give the same message as a missing
    // path.
    EXPECT_EQ(messageFor(directory.string()),
              "Die Datei \u201E" + directory.string() + "\u201C kann nicht gelesen werden.");
    EXPECT_EQ(messageFor(write("picture.png", bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"))),
              "Zeile 1: Unlesbare Zeichen (keine Textdatei?).");
}

} // namespace
