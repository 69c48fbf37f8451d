// Messages built in the core: placeholders filled in one pass, so a translation may reorder them and an
// argument that itself looks like a placeholder stays as it is.
#include "platform/UserMessage.h"

#include <gtest/gtest.h>

namespace {

struct FillCase {
    const char* Name;
    const char* Pattern;
    std::vector<std::string> Arguments;
    std::string Filled;
};

const FillCase FillCases[] = {
    {"in order", "Zeile %1: %2 Spalten", {"12", "4"}, "Zeile 12: 4 Spalten"},
    {"reordered by a translation", "%2 columns in line %1", {"12", "4"}, "4 columns in line 12"},
    {"twice", "%1 und noch einmal %1", {"a"}, "a und noch einmal a"},
    {"argument that looks like a placeholder",
     "Die Datei „%1“ (%2)",
     {"%2.txt", "x"},
     "Die Datei „%2.txt“ (x)"},
    {"placeholder without argument", "%1 von %2", {"3"}, "3 von %2"},
    {"percent sign that is no placeholder", "100 % bei %1", {"5"}, "100 % bei 5"},
    {"percent at the end", "%1 %", {"7"}, "7 %"},
};

} // namespace

TEST(UserMessage, FillsEachPlaceholderOnce) {
    for (const FillCase& c : FillCases)
        EXPECT_EQ(fillPlaceholders(c.Pattern, c.Arguments), c.Filled) << c.Name;
}

TEST(UserMessage, GermanTextWritesNumbersAsDigits) {
    const UserMessage message("Test", "Zeile %1: „%2“ ist keine Zahl.", {12LL, std::string("x")});
    EXPECT_EQ(message.german(), "Zeile 12: „x“ ist keine Zahl.");
    EXPECT_TRUE(message.Arguments[0].IsNumber);
    EXPECT_EQ(message.Arguments[0].Number, 12);
    EXPECT_FALSE(message.Arguments[1].IsNumber);
}
