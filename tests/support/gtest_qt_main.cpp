#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the cases (as ctest does to register each one) needs no application object.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Text on a canvas goes through QtGui's font engine, which needs an application object.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
