/*
 * Turns a text file of measured rotation speeds into an ObservedCurve, or throws a CurveFileError
 * with a message for the user. readRotationCurveFile checks the file's kind and size, loads it and
 * passes the text to readRotationCurve, which works line by line. Blank lines, comments and
 * headings before the data are skipped; the rest are split and parsed into points. The first line
 * of numbers fixes the layout and the column count, and later ones must match. The first fault
 * ends the reading, so no partial curve is returned.
 */
#include "analysis/RotationCurveFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

// what() gives the German text, while the UserMessage base keeps the message itself with its
// arguments.
CurveFileError::CurveFileError(UserMessage message, int line)
    : std::runtime_error(message.german()), CarriesUserMessage(message), line_(line) {}

namespace {

// Radius, speed, error, then the gas, disk and bulge speeds; the last two columns must be numbers
// too, but their values are not used.
constexpr int SparcColumns = 8;
// The same context is spelled out in each QT_TRANSLATE_NOOP below, and the two must agree for a
// translation to be found.
constexpr const char* Context = "CurveFileError";

// The source is a whole sentence with the line as %1, so a translation can place the line number.
[[noreturn]] void failAt(int line, const char* source, std::vector<UserMessage::Argument> more = {}) {
    // The line goes in front, so the first argument a caller passes fills %2.
    more.insert(more.begin(), (long long)line);
    throw CurveFileError({Context, source, std::move(more)}, line);
}

[[noreturn]] void fail(const char* source, std::vector<UserMessage::Argument> arguments = {}) {
    throw CurveFileError({Context, source, std::move(arguments)});
}

// True when the bytes are well-formed UTF-8 text: no NUL or other control character except the tab,
// no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isReadableText(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size()) {
        // The unsigned type matters: with a signed char, bytes from 0x80 up would be negative and
        // pass as ASCII.
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t') || lead == 0x7F)
                return false;
            ++i;
            continue;
        }
        int length = 0;
        unsigned int codePoint = 0, smallest = 0;
        // The lead byte's high bits give the length, its low bits the start of the code point.
        // smallest is the least code point that needs this length, so C0 80, which decodes to 0,
        // is refused as overlong.
        if ((lead & 0xE0) == 0xC0) {
            length = 2, codePoint = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, codePoint = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, codePoint = lead & 0x07, smallest = 0x10000;
        } else {
            // A continuation byte without a lead byte, or a lead byte of F8 and above.
            return false;
        }
        // The sequence would run past the end of the line; the loop below relies on this test for
        // its reads.
        if (i + length > line.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(line[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives
            // U+00E9.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The result is a view into the caller's text, as are the fields split from it, so that text must
// outlive them.
std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// How the fields of a line are separated. The decimal comma is only unambiguous where the comma
// does not separate fields.
enum class Layout { Blanks, Semicolons, Commas };

// An empty cell between two separators stays as an empty field for the reader to report, while
// those at the end are dropped: "1;;80" gives three fields, "1;80;;" two.
std::vector<std::string_view> splitAt(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        // Without a further separator, end is npos, and as a length that means the rest of the
        // line.
        fields.push_back(trim(line.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    // A spreadsheet writes empty cells after the last column it saw used; they carry nothing.
    while (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}

// A run of blanks counts as one separator, so no field is ever empty here.
std::vector<std::string_view> splitAtBlanks(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

std::vector<std::string_view> splitFields(std::string_view line, Layout layout) {
    switch (layout) {
    case Layout::Semicolons:
        return splitAt(line, ';');
    case Layout::Commas:
        return splitAt(line, ',');
    case Layout::Blanks:
        break;
    }
    return splitAtBlanks(line);
}

std::optional<double> parseNumber(std::string_view field, bool decimalCommaAllowed) {
    // std::from_chars accepts a minus sign but no leading plus.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    // The limit is the buffer's size; a longer field is treated as no number instead of being cut.
    if (field.empty() || field.size() > 64)
        return std::nullopt;
    char buffer[64];
    std::copy(field.begin(), field.end(), buffer);
    // "12,5" is read as 12.5, but "1,234.5" turns into "1.234.5", where parsing stops at the
    // second point and the field is refused. The copy is needed because the caller's text is
    // read-only.
    if (decimalCommaAllowed)
        std::replace(buffer, buffer + field.size(), ',', '.');
    double value = 0.0;
    const auto [end, error] = std::from_chars(buffer, buffer + field.size(), value);
    // The end test refuses trailing text such as "12km"; the finite test refuses "nan" and "inf",
    // which from_chars reads as numbers.
    if (error != std::errc() || end != buffer + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool isNumberIn(std::string_view field, Layout layout) {
    return parseNumber(field, layout != Layout::Commas).has_value();
}

// The layout a line of numbers shows: semicolons win, then commas when every comma-separated field is
// a number with a decimal point, else blanks (where "12,5 80,3" is two numbers with decimal commas).
Layout detectLayout(std::string_view line) {
    if (line.find(';') != std::string_view::npos)
        return Layout::Semicolons;
    if (line.find(',') != std::string_view::npos) {
        // "12,5 80,3" splits into "12", "5 80" and "3"; the middle one is no number, so the line
        // falls through to blanks. "1.5,80,3" passes on all three.
        const std::vector<std::string_view> fields = splitAt(line, ',');
        if (std::all_of(fields.begin(), fields.end(),
                        [](std::string_view f) { return isNumberIn(f, Layout::Commas); }))
            return Layout::Commas;
    }
    return Layout::Blanks;
}

// A header: no field is a number and some field holds a letter.
bool isHeader(const std::vector<std::string_view>& fields, Layout layout) {
    bool hasLetter = false;
    for (std::string_view field : fields) {
        if (isNumberIn(field, layout))
            return false;
        // A byte with the high bit set belongs to a non-ASCII character and counts as a letter. A
        // line such as "--- ---" has none, so it is no header and gets reported as a bad number.
        hasLetter = hasLetter || std::any_of(field.begin(), field.end(), [](char c) {
                        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c & 0x80);
                    });
    }
    return hasLetter;
}

// "# Distance = 13.8 Mpc", as the SPARC files open.
std::optional<double> distanceFromComment(std::string_view comment) {
    const std::size_t key = comment.find("Distance");
    if (key == std::string_view::npos)
        return std::nullopt;
    // 8 is the length of "Distance". For "# Distance = 13.8 Mpc" the rest has its equals sign at 1
    // and the unit at 8, so the six characters between them are trimmed to "13.8".
    std::string_view rest = comment.substr(key + 8);
    const std::size_t equals = rest.find('=');
    const std::size_t unit = rest.find("Mpc");
    if (equals == std::string_view::npos || unit == std::string_view::npos || unit < equals)
        return std::nullopt;
    const std::optional<double> value = parseNumber(trim(rest.substr(equals + 1, unit - equals - 1)), false);
    // A zero or negative distance is ignored like any other comment, not reported.
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

// The next line and where the one after it starts; "\r\n", "\n" and a lone "\r" all end a line.
std::string_view nextLine(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        position = text.size();
        return text.substr(start);
    }
    position = end + 1;
    // Taking "\r\n" as one ending keeps the line numbers in the messages right; otherwise each
    // such line would count twice.
    if (text[end] == '\r' && position < text.size() && text[position] == '\n')
        ++position;
    return text.substr(start, end - start);
}

} // namespace

ObservedCurve readRotationCurve(std::string_view text, std::string name) {
    ObservedCurve curve;
    curve.Name = std::move(name);
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would hide a leading '#' or make the first number unreadable.
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
        text.remove_prefix(byteOrderMark.size());

    std::optional<Layout> layout; // fixed by the first point
    std::size_t columns = 0;
    int lineNumber = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::string_view raw = nextLine(text, position);
        // Blank and comment lines count as well, so the number matches what a text editor shows.
        ++lineNumber;
        // This comes after the line endings are cut off, since the check would refuse a "\r" as a
        // control character.
        if (!isReadableText(raw))
            failAt(lineNumber,
                   QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: Unlesbare Zeichen (keine Textdatei?)."));
        const std::string_view line = trim(raw);
        if (line.empty())
            continue;
        if (line.front() == '#') {
            // Comments are read anywhere in the file, and the last valid distance wins.
            if (const std::optional<double> distance = distanceFromComment(line))
                curve.DistanceMpc = *distance;
            continue;
        }

        const Layout lineLayout = layout ? *layout : detectLayout(line);
        const std::vector<std::string_view> fields = splitFields(line, lineLayout);
        // Headings are accepted until the first point. They do not fix the layout, so a heading
        // split at blanks can stand above data separated by commas; after the first point a line
        // of words is an error.
        if (!layout && isHeader(fields, lineLayout))
            continue;

        std::vector<double> values;
        for (std::string_view field : fields) {
            if (field.empty())
                failAt(lineNumber, QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: Ein Feld ist leer."));
            const std::optional<double> value = parseNumber(field, lineLayout != Layout::Commas);
            if (!value)
                failAt(lineNumber, QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: „%2“ ist keine Zahl."),
                       {std::string(field)});
            values.push_back(*value);
        }

        // The first line of numbers decides for the whole file: 2, 3 or 8 values are accepted.
        // With the width checks below, values[0] and values[1] exist for each point.
        if (!layout) {
            if (values.size() == 1)
                failAt(lineNumber,
                       QT_TRANSLATE_NOOP("CurveFileError",
                                         "Zeile %1: Nur eine Zahl; erwartet werden Radius (kpc) und "
                                         "Geschwindigkeit (km/s), wahlweise mit Fehler (km/s), oder "
                                         "die acht Spalten einer SPARC-Datei."));
            if (values.size() > 3 && values.size() != SparcColumns)
                failAt(lineNumber,
                       QT_TRANSLATE_NOOP(
                           "CurveFileError",
                           "Zeile %1: %2 Spalten; erwartet werden Radius (kpc) und Geschwindigkeit "
                           "(km/s), wahlweise mit Fehler (km/s), oder die acht Spalten einer "
                           "SPARC-Datei."),
                       {(long long)values.size()});
            layout = lineLayout;
            columns = values.size();
        } else if (values.size() == 1) {
            failAt(lineNumber,
                   QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: 1 Spalte, die Zeilen davor haben %2."),
                   {(long long)columns});
        } else if (values.size() != columns) {
            failAt(lineNumber,
                   QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: %2 Spalten, die Zeilen davor haben %3."),
                   {(long long)values.size(), (long long)columns});
        }

        ObservedPoint point;
        point.RadiusKpc = values[0];
        point.Speed = values[1];
        if (point.RadiusKpc < 0)
            failAt(lineNumber,
                   QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: Der Radius darf nicht negativ sein."));
        if (point.Speed < 0)
            failAt(lineNumber, QT_TRANSLATE_NOOP("CurveFileError",
                                                 "Zeile %1: Die Geschwindigkeit darf nicht negativ sein."));
        if (columns >= 3) {
            point.Error = values[2];
            if (point.Error < 0)
                failAt(lineNumber,
                       QT_TRANSLATE_NOOP("CurveFileError", "Zeile %1: Der Fehler darf nicht negativ sein."));
        }
        // The column count is the same for the whole file, so Components ends up either empty or
        // parallel to Points.
        if (columns == SparcColumns) {
            point.VisibleSpeedSquared = visibleSpeedSquared(values[3], values[4], values[5]);
            curve.Components.push_back({values[3], values[4], values[5]});
        }
        curve.Points.push_back(point);
    }

    if (curve.Points.empty())
        fail(QT_TRANSLATE_NOOP("CurveFileError", "Die Datei enthält keine Messpunkte."));
    if (curve.Points.size() < 2)
        fail(QT_TRANSLATE_NOOP(
            "CurveFileError", "Die Datei enthält nur einen Messpunkt; es werden mindestens zwei gebraucht."));
    // An error column filled with zeros counts as no errors; one positive value is enough.
    curve.HasErrors = std::any_of(curve.Points.begin(), curve.Points.end(),
                                  [](const ObservedPoint& p) { return p.Error > 0; });
    curve.HasVisibleMatter = columns == SparcColumns;
    return curve;
}

ObservedCurve readRotationCurveFile(const std::string& path) {
    // Paths are UTF-8 bytes on the platforms the program runs on, as is the native form there.
    const std::filesystem::path file(path);
    const auto cannotOpen = [&path] {
        // fail throws, so neither helper returns to the code that calls it.
        fail(QT_TRANSLATE_NOOP("CurveFileError", "Die Datei „%1“ kann nicht gelesen werden."), {path});
    };
    const auto tooLarge = [] {
        fail(QT_TRANSLATE_NOOP("CurveFileError", "Die Datei ist größer als 1 MB und wird nicht gelesen."));
    };
    std::error_code error;
    // With an error code the call does not throw; a missing file, a directory or a pipe gives
    // false and leads to the same message.
    if (!std::filesystem::is_regular_file(file, error))
        cannotOpen();
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        cannotOpen();
    // Checking the size first refuses a large file before it is opened.
    if (size > CurveFileSizeLimit)
        tooLarge();

    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        cannotOpen();
    // Read one byte past the limit: a file that grew since its size was taken is still caught.
    std::string text(CurveFileSizeLimit + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case here, so
    // bad() alone is taken as a read error.
    if (stream.bad())
        cannotOpen();
    // gcount is the number of bytes really read; the padding zeros behind them would otherwise be
    // refused as control characters.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    if (text.size() > CurveFileSizeLimit)
        tooLarge();
    // The curve is named after the file without folder and last extension: "data/NGC3198.dat"
    // gives "NGC3198".
    return readRotationCurve(text, file.stem().string());
}
