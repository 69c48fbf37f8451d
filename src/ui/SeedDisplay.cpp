#include "ui/SeedDisplay.h"

#include "ui/WidgetLook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

QString startSeedText(std::uint64_t seed) {
    return QCoreApplication::translate("SeedDisplay", "Startwert des Zufallsgenerators: %1")
        .arg(QString::number(seed));
}

void showStartSeed(QLabel* line, QPushButton* regenerateButton, std::uint64_t seed) {
    line->setText(startSeedText(seed));
    if (!regenerateButton)
        return;
    regenerateButton->setToolTip(
        startSeedText(seed) + '\n' +
        QCoreApplication::translate("SeedDisplay",
                                    "Mit --seed %1 gestartet, baut das Programm dieselben Galaxien.")
            .arg(QString::number(seed)));
}

QLabel* makeStartSeedLine(QWidget* infoPanel) {
    // The strip between the picture's bottom (row 674) and the panel's bevel, right of the close button
    // (which ends at column 601); the language switch takes the strip left of it.
    auto* line = new QLabel(infoPanel);
    line->setObjectName("seedText");
    line->setGeometry(616, 680, 364, 20);
    line->setFont(windowFont(11, false));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setColors(line, QColor(98, 98, 98), QColor(230, 230, 230));
    return line;
}
