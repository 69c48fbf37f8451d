// The core's messages for the user keep their German what() and carry the source text and arguments a
// translation needs: the line and the counts as numbers, the offending field as text.
#include "analysis/RotationCurveFile.h"
#include "analysis/RotationFit.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct CarriedMessage {
    std::string Text;
    const char* Source;
    std::vector<std::string> Arguments; // as filled in; numbers marked by a leading '#'
};

std::vector<std::string> described(const UserMessage& message) {
    std::vector<std::string> arguments;
    for (const UserMessage::Argument& argument : message.Arguments)
        arguments.push_back(argument.IsNumber ? "#" + std::to_string(argument.Number) : argument.Text);
    return arguments;
}

} // namespace

TEST(CoreMessages, ABadFileCarriesItsSourceTextAndArguments) {
    const std::vector<CarriedMessage> cases{
        {"", "Die Datei enthält keine Messpunkte.", {}},
        {"1 50\n2 60\n3 -70\n", "Zeile %1: Die Geschwindigkeit darf nicht negativ sein.", {"#3"}},
        {"1 50\n2 x\n", "Zeile %1: „%2“ ist keine Zahl.", {"#2", "x"}},
        {"1 50 3\n2 60\n", "Zeile %1: %2 Spalten, die Zeilen davor haben %3.", {"#2", "#2", "#3"}},
        {"1,5\n2,6\n3\n", "Zeile %1: 1 Spalte, die Zeilen davor haben %2.", {"#3", "#2"}},
        {"1 2 3 4\n",
         "Zeile %1: %2 Spalten; erwartet werden Radius (kpc) und Geschwindigkeit (km/s), wahlweise "
         "mit Fehler (km/s), oder die acht Spalten einer SPARC-Datei.",
         {"#1", "#4"}},
    };
    for (const CarriedMessage& c : cases) {
        try {
            readRotationCurve(c.Text, "Test");
            ADD_FAILURE() << "no error for: " << c.Text;
        } catch (const CurveFileError& error) {
            const UserMessage& message = error.userMessage();
            EXPECT_STREQ(message.Context, "CurveFileError");
            EXPECT_STREQ(message.Source, c.Source) << c.Text;
            EXPECT_EQ(described(message), c.Arguments) << c.Text;
            EXPECT_EQ(message.german(), error.what()) << c.Text;
        }
    }
}

TEST(CoreMessages, ARefusedFitCarriesTheSingularOrPluralSentence) {
    for (int points : {1, 0}) {
        FitRequest request;
        for (int i = 0; i < points; ++i) {
            request.Data.RadiusKpc.push_back(1.0 + i);
            request.Data.Speed.push_back(50.0);
        }
        try {
            fitRotationCurve(request);
            ADD_FAILURE() << points << " points: no error";
        } catch (const FitError& error) {
            const UserMessage& message = error.userMessage();
            EXPECT_STREQ(message.Context, "FitError");
            EXPECT_NE(std::strstr(message.Source, points == 1 ? "%1 Punkt," : "%1 Punkte,"), nullptr);
            EXPECT_EQ(described(message), (std::vector<std::string>{"#" + std::to_string(points), "#2"}));
            EXPECT_EQ(message.german(), error.what());
        }
    }
}

// The solver's own words are English and name its internals: the user reads the German sentence of a
// failed fit, and only standard error keeps what the solver said.
TEST(CoreMessages, ASolverFailureShowsTheFitSentenceAndLeavesTheSolverWordsOnStandardError) {
    const char* const detail = "minlmoptimize: integrity check failed";
    testing::internal::CaptureStderr();
    const FitError error = solverFailure(detail);
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(error.what(), "Die Anpassung ist fehlgeschlagen; die Schieber bleiben, wo sie sind.");
    EXPECT_STREQ(error.userMessage().Context, "FitError");
    EXPECT_TRUE(error.userMessage().Arguments.empty());
    EXPECT_NE(written.find(detail), std::string::npos) << written;
}
