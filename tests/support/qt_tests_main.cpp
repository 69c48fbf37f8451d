/*
 * Runs one registered Qt Test class per process. Registered entries collect in one shared list;
 * main finds the entry named by the first argument, runs its optional preparation, creates the
 * application and then the test object, and returns what Qt Test returns.
 */
#include "QtTestRegistry.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <vector>

namespace qt_tests {

namespace {

// A function-local static is built on the first call, so add works even while other sources'
// statics are being initialised.
std::vector<Entry>& entries() {
    static std::vector<Entry> all;
    return all;
}

} // namespace

bool add(const Entry& entry) {
    entries().push_back(entry);
    return true;
}

} // namespace qt_tests

int main(int argc, char** argv) {
    const qt_tests::Entry* chosen = nullptr;
    if (argc >= 2) {
        for (const qt_tests::Entry& entry : qt_tests::entries())
            if (std::strcmp(entry.name, argv[1]) == 0)
                chosen = &entry;
    }
    // No name or an unknown one ends with status 2.
    if (!chosen) {
        std::fprintf(stderr, "usage: %s TEST_CLASS [Qt Test options]\nclasses:", argv[0]);
        for (const qt_tests::Entry& entry : qt_tests::entries())
            std::fprintf(stderr, " %s", entry.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (chosen->prepare)
        chosen->prepare();
    // Qt Test sees the program name and the options after the class's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    if (chosen->use96Dpi)
        app.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after app, so the test object is destroyed before the application.
    const std::unique_ptr<QObject> test = chosen->make();
    return QTest::qExec(test.get(), count, arguments.data());
}
