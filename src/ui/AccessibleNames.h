#pragma once

class TForm1;

// Gives every control of the window the name a screen reader reads out: sliders by their quantity,
// read-only fields by what they show, pictures and drawing areas by a short description. One place
// for all of them, so a translation can take them over together.
void nameControlsForScreenReaders(TForm1& form);
