#pragma once

class QPushButton;

// A page that runs work aside has a start and a cancel button, one of them enabled at a time. As a run
// starts or ends the enabled one changes, and the focus goes with it: a button that greys out with the
// focus would hand it on to the next one that takes it, past the other (still grey at that moment), and
// the keyboard user would land away from where the next press belongs.
void showRunningButtons(QPushButton& start, QPushButton& cancel, bool running);
