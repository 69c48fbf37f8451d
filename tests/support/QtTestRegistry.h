#pragma once
// The window tests share one program: each test class registers itself under its name, and the program
// runs the class named by its first argument in a process of its own (ctest starts one per class), so a
// class still gets a fresh application and environment as if it were a program of its own.

#include <QObject>

#include <memory>

namespace qt_tests {

struct Entry {
    const char* name;
    // Runs before the application exists (environment variables Qt reads at start-up); may be null.
    void (*prepare)();
    // The test object, made once the application exists.
    std::unique_ptr<QObject> (*make)();
    // Qt Test's own main sets 96 dpi; a class written with its own main may not have.
    bool use96Dpi;
};

bool add(const Entry& entry);

} // namespace qt_tests

// Registers a test class as Qt Test's QTEST_MAIN would run it.
#define GALAXY_QTEST(TestClass)                                                                              \
    static const bool registered##TestClass =                                                                \
        qt_tests::add({#TestClass, nullptr,                                                                  \
                       []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, true})

// Registers a test class that needs its environment set before the application starts.
#define GALAXY_QTEST_PREPARED(TestClass, prepareFunction)                                                    \
    static const bool registered##TestClass =                                                                \
        qt_tests::add({#TestClass, prepareFunction,                                                          \
                       []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, false})
