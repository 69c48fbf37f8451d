#pragma once

class QCPAxis;

// A logarithmic axis with ticks at the powers of ten, written 10^n, with the label given.
void makeLogAxis(QCPAxis& axis);
