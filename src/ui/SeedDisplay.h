#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

// "Startwert des Zufallsgenerators: N", the text a teacher reads out so the class can start the same
// galaxies with --seed N.
QString startSeedText(std::uint64_t seed);

// Shows the seed in the tooltip of the regenerate button and as a read-only line in the info panel's
// free strip left of its close button, outside the picture. Returns the line.
QLabel* showStartSeed(QWidget* infoPanel, QPushButton* regenerateButton, std::uint64_t seed);
