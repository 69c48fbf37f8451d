// A bare Qt window of the program's size, shown the way the program shows its window: the yardstick
// scripts/measure-startup.sh holds the program's start-up time and memory against.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    window.setGeometry(116, 205, 1143, 1446); // as TForm1's layout places the program's window
    window.showMaximized();
    return app.exec();
}
