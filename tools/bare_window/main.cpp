// The yardsticks scripts/measure-startup.sh holds the program's start-up time and memory against, each a
// Qt window of the program's size shown the way the program shows its window:
//   bare_window            a window that draws nothing;
//   bare_window --controls the fair floor: text in the program's fonts (Liberation Sans in its sizes,
//                          regular and bold, DejaVu Sans for Greek letters) and one of each kind of control
//                          the program uses, so fontconfig, FreeType, HarfBuzz and the widget style are
//                          paid for here as there.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

namespace {
QFont font(const char* family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

template <class Control> Control* add(QVBoxLayout* layout, Control* control, const QFont& f) {
    control->setFont(f);
    layout->addWidget(control);
    return control;
}

void addControls(QWidget& window) {
    auto* layout = new QVBoxLayout(&window);
    const char* sans = "Liberation Sans";
    add(layout, new QLabel("Rotationsgeschwindigkeit über dem Radius (km/s)"), font(sans, 11, false));
    add(layout, new QLabel("Dichte der Galaxienscheibe: 0,34 Sonnenmassen/pc³"), font(sans, 13, true));
    add(layout, new QLabel("Ω = v / r, ρ₀ = 0,040 M☉/pc³, Υ = 0,5"), font("DejaVu Sans", 13, false));
    add(layout, new QPushButton("Galaxie neu berechnen"), font(sans, 13, true));
    add(layout, new QCheckBox("Würfel sichtbar"), font(sans, 13, true));
    auto* bar = add(layout, new QScrollBar(Qt::Horizontal), font(sans, 11, false));
    bar->setRange(0, 360);
    bar->setValue(20);
    add(layout, new QLineEdit("20240611"), font(sans, 11, false));
    auto* box = add(layout, new QComboBox, font(sans, 13, false));
    box->addItems({"NGC 3198", "DDO 154", "NGC 2403"});
    add(layout, new QLabel("Infobox schließen"), font(sans, 16, true));
    layout->addStretch();
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare window");
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0)
        addControls(window);
    window.setGeometry(116, 205, 1143, 1446); // as TForm1's layout places the program's window
    window.showMaximized();
    return app.exec();
}
