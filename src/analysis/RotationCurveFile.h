#pragma once

#include "analysis/ObservedCurve.h"
#include "platform/UserMessage.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A file of a measured rotation curve that cannot be read. what() is a German message for the user
// that names the line where there is one; userMessage() is the same message for translating.
class CurveFileError : public std::runtime_error, public CarriesUserMessage {
public:
    explicit CurveFileError(UserMessage message, int line = 0);
    int line() const { return line_; } // 1-based; 0 when the fault lies with the file as a whole

private:
    int line_;
};

// The largest file read: a rotation curve of a few hundred lines is some ten kilobytes, so a file of
// more than a megabyte is surely something else.
inline constexpr std::size_t CurveFileSizeLimit = 1024 * 1024;

// Reads a rotation curve from text: one point per line, radius in kpc, speed in km/s, optionally its
// error in km/s. Fields are separated by blanks, tabs or semicolons (then a decimal comma is accepted
// besides the point, as German spreadsheets write it), or by commas (then only the decimal point).
// Lines starting with '#' are comments, and lines of words before the first point are headers.
// A line of eight numbers is read in the SPARC layout (Rad Vobs errV Vgas Vdisk Vbul SBdisk SBbul),
// which gives the visible-matter speed as well; a comment "Distance = ... Mpc" gives the distance.
// Every line must have as many columns as the first point's. Throws CurveFileError on anything it
// cannot read; nothing partial is returned.
ObservedCurve readRotationCurve(std::string_view text, std::string name);

// Reads the file at a path (UTF-8) the same way, naming the curve after the file. A file larger than
// CurveFileSizeLimit or one that cannot be opened also throws CurveFileError.
ObservedCurve readRotationCurveFile(const std::string& path);
