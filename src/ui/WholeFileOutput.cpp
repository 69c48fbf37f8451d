#include "ui/WholeFileOutput.h"

WholeFileOutput::WholeFileOutput(const QString& path) : file_(path) {
    static_cast<void>(file_.open(QIODevice::WriteOnly)); // isOpen() says how it went
}

bool WholeFileOutput::commit(const std::string& text) {
    if (!file_.isOpen())
        return false;
    // Flushed before the commit: the commit goes ahead even when its own last flush fails (a full disk), and
    // would put a short file in the old one's place.
    if (file_.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file_.flush()) {
        file_.cancelWriting();
        return false;
    }
    return file_.commit();
}
