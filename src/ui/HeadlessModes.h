#pragma once

#include <QString>

struct CommandLine;

// The modes that compute without a window and write a table: --fit-all (one model fitted to every
// SPARC galaxy), --rar (the radial acceleration relation's points) and --evolve (the model disk in
// motion: its bar amplitude and the errors of energy and angular momentum over time). They run before any
// application object exists, print their progress and messages to standard error in the command line's
// language, and write their file only whole (a failed write leaves no partial file behind, and the file
// that stood there stays).

// Whether the model of --fit-all has a parameter of this column name (for --free).
bool modelHasParameter(const QString& model, const QString& key);

// Runs the mode the command line asks for; returns the exit status: 0; 2 when the output file cannot be
// written, found before any work; 1 when the finished file cannot be put in place.
int runHeadless(const CommandLine& command, const QString& programName);
