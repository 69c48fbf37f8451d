#pragma once

class TForm1;

// Orders Tab as the eye reads the window: the disk view with its bars (or the fit panel over it), the
// buttons beneath, then the right-hand column from top to bottom, and the info panel's language switch
// before its close button; the comparison column keeps the order of its own controls. Tab still stops
// only at what can be seen.
void setVisualTabOrder(TForm1& form);
