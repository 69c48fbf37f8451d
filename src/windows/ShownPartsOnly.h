#pragma once

class QWidget;

// Lets the accessibility tree of a window list only what shows. Qt lists every child widget of a container,
// hidden ones too, each with no size: the pages a tab widget keeps behind the current one, a row the chosen
// galaxy does not use, a splitter's unused first handle. A reader would offer them all. Marks the window;
// its containers (plain widgets, frames, splitters, stacked pages) then list the children that show with
// them, and a child shown later is listed from then on. Controls keep Qt's own nodes.
void readShownPartsOnly(QWidget& window);
