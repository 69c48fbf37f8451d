/*
 * Checks that Windows font names are replaced by families of this system, and that pixel size,
 * bold and Greek letters survive the conversion to a QFont. The results depend on the fonts
 * installed where the tests run.
 */
#include "platform/FontSubstitutes.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(FontSubstitutes, MapsTheWindowsFontsToInstalledFamilies) {
    const QString sans = QFontDatabase::hasFamily("Liberation Sans") ? "Liberation Sans" : "DejaVu Sans";
    EXPECT_EQ(substituteFontFamily("MS Sans Serif"), sans);
    EXPECT_EQ(substituteFontFamily("Arial"), sans);
    EXPECT_EQ(substituteFontFamily("Symbol"), "DejaVu Sans");
    EXPECT_EQ(substituteFontFamily("DejaVu Serif"), "DejaVu Serif");
}

TEST(FontSubstitutes, KeepsSizeAndWeightAndTheSymbolFontHasGreek) {
    const QFont label = toQFont({"MS Sans Serif", 16, true});
    EXPECT_EQ(label.pixelSize(), 16);
    EXPECT_TRUE(label.bold());
    // QFontInfo reports the font really matched, while label.family() would only repeat the
    // requested name.
    EXPECT_EQ(QFontInfo(label).family(), substituteFontFamily("MS Sans Serif")) << "substitute not installed";
    const QFont symbol = toQFont({"Symbol", 16, true});
    EXPECT_TRUE(QFontMetrics(symbol).inFont(QChar(0x03C1))) << "no rho in " << symbol.family().toStdString();
}
