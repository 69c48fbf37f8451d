#pragma once

class QWidget;

// Qt's scroll bars take their arrow keys the way their wheel goes: on a horizontal bar, Right lowers the
// value and the thumb runs left. Every horizontal scroll bar below `window` gets its Left and Right keys
// turned the way of the thumb; the mouse, the wheel and the values stay as they are.
void letArrowKeysMoveTheThumbTheirWay(QWidget* window);
