#pragma once

class QAbstractItemView;
class QTextEdit;

// Every list, table and text field of the windows is one stop on the Tab chain: Tab and Shift+Tab go on to
// the next control, the arrow keys move inside. A table left as Qt makes it walks Tab from cell to cell and
// round again, so a keyboard user never gets past it; each view a window makes goes through here.
void makeSingleTabStop(QAbstractItemView& view);
// A text field: Tab moves on instead of being typed (a read-only one lets it go already; this holds
// whatever the field becomes).
void makeSingleTabStop(QTextEdit& text);
