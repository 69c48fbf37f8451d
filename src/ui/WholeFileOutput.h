#pragma once

#include <QSaveFile>
#include <QString>

#include <string>

// The file a headless mode writes its table to, whole or not at all. It is opened before the work that
// fills it, so a path that cannot be written is refused before minutes of fitting; it is written beside
// the target and renamed over it only when complete, so a run that fails or ends early leaves whatever
// file stood there as it was.
class WholeFileOutput {
public:
    explicit WholeFileOutput(const QString& path);

    // Whether the file can be written: false for a missing or unwritable folder, a read-only file, a folder.
    bool isOpen() const { return file_.isOpen(); }
    // Writes the text and puts the file in place; false if either fails (the earlier file then stays).
    bool commit(const std::string& text);

private:
    QSaveFile file_;
};
