#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class QWidget;

// "Startwert des Zufallsgenerators: N", the text a teacher reads out so the class can start the same
// galaxies with --seed N.
QString startSeedText(std::uint64_t seed);

// A read-only line for the seed in the info panel's free strip right of its close button, outside the
// picture and clear of the language switch left of the button.
QLabel* makeStartSeedLine(QWidget* infoPanel);

// Shows the seed, in the language now installed, on that line and in the tooltip of the regenerate button
// (if it is made yet).
void showStartSeed(QLabel* line, QPushButton* regenerateButton, std::uint64_t seed);
