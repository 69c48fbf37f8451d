// The window's control tree, checked control by control against the live window.
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Checks a live window against tables of expected values. Qt Test pairs controlTree and scrollBars
// with the _data slot of the same name and calls them once per row. The row's tag doubles as the
// object name to look up, so a renamed control needs its row renamed too. One form is built before
// the first test and serves every slot, so the checks only read it; a slot that altered a control
// would change what later slots see.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { form = window_test::makeWindow(messages); }
    void cleanupTestCase() { form.reset(); }

    void controlTree_data();
    void controlTree();
    void scrollBars_data();
    void scrollBars();
    void memoLinesAndCaption();
    void tableLayout();

private:
    window_test::Messages messages;
    std::unique_ptr<TForm1> form;
};

namespace {
// The first class that matches decides where the text is read. Any other class gives a null
// QString, which compares equal to "", so the empty caption in the rows for scroll bars, edits and
// panels says nothing about text they hold.
QString layoutCaptionOf(QWidget* w) {
    // Push buttons are compared through their dynamic "caption" property, not through text(). A
    // button without that property yields an empty string and fails any row that expects words.
    if (auto* b = qobject_cast<QPushButton*>(w))
        return b->property("caption").toString();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->text();
    return {};
}
} // namespace

// The values streamed into a row must follow the columns in order and type. Together the rows
// describe a tree: each names its direct parent, and its rectangle is relative to that parent, not
// to the window.
void WindowLayoutTest::controlTree_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");
    // The four numbers are left, top, width and height, so the first column to the right of a
    // control is l + w. The captions are UTF-8 literals with umlauts, "ρ" and "³", hence fromUtf8.
    auto row = [](const char* name, const char* parent, int l, int t, int w, int h, const char* caption,
                  bool shown) {
        QTest::newRow(name) << QString(parent) << QRect(l, t, w, h) << QString::fromUtf8(caption) << shown;
    };
    // Shape1 covers 600 rows and PaintBox1 601, so the paint box shows one row below the shape.
    // ScrollBar1 starts at column 8 + 600 = 608, directly right of both, and ScrollBar2 is 600 + 9
    // = 609 wide so that it also runs beneath ScrollBar1.
    row("Shape1", "Form1", 8, 8, 600, 600, "", true);
    row("PaintBox1", "Form1", 8, 8, 600, 601, "", true);
    row("ScrollBar1", "Form1", 608, 8, 9, 601, "", true);
    row("ScrollBar2", "Form1", 8, 608, 609, 9, "", true);
    row("Button3", "Form1", 584, 584, 20, 20, "0", true);
    row("GroupBox1", "Form1", 8, 624, 609, 89, "Auswahl", true);
    row("Button5", "GroupBox1", 28, 20, 149, 57, "3D-Darstellung der Scheibe", true);
    row("Button4", "GroupBox1", 196, 20, 261, 57,
        "Gravitationskräfte und Rotations- geschwindigkeiten innerhalb der Scheibe", true);
    row("Button2", "GroupBox1", 496, 52, 89, 25, "ENDE", true);
    row("Button6", "GroupBox1", 496, 20, 89, 25, "INFO", true);
    row("GroupBox2", "Form1", 624, 568, 377, 145, "3D-Darstellung", true);
    row("CheckBox2", "GroupBox2", 24, 64, 129, 17, "Würfel sichtbar", true);
    row("GroupBox4", "Form1", 624, 8, 377, 553, "Dichteverteilung der Materie", true);
    row("Label7", "GroupBox4", 40, 31, 107, 20, "Dichtefunktion:", true);
    row("Image2", "GroupBox4", 160, 16, 125, 40, "", true);
    row("Label2", "GroupBox4", 20, 74, 99, 16, "Anfangsdichte", true);
    row("Label8", "GroupBox4", 120, 68, 10, 20, "ρ", true);
    row("Label9", "GroupBox4", 128, 82, 6, 14, "0", true);
    row("Label14", "GroupBox4", 144, 74, 48, 16, "( kg/m³ )", true);
    row("ScrollBar3", "GroupBox4", 20, 96, 273, 12, "", true);
    row("Edit2", "GroupBox4", 300, 92, 57, 21, "", true);
    row("Label5", "GroupBox4", 20, 122, 233, 16, "Skalenlänge a der Dichtefunktion ", true);
    row("Label15", "GroupBox4", 248, 122, 36, 16, "( kpc )", true);
    row("ScrollBar4", "GroupBox4", 20, 144, 273, 12, "", true);
    row("Edit3", "GroupBox4", 300, 140, 57, 21, "", true);
    row("Label4", "GroupBox4", 20, 178, 168, 16, "Anzahl der Modellsterne", true);
    row("Edit1", "GroupBox4", 300, 176, 57, 21, "", true);
    row("Label1", "GroupBox4", 20, 210, 204, 16, "Gesamtmasse in Milliarden M", true);
    row("Label6", "GroupBox4", 224, 215, 31, 13, "Sonne", true);
    row("Edit6", "GroupBox4", 300, 208, 57, 21, "", true);
    row("Panel3", "GroupBox4", 20, 249, 338, 252, "", true);
    // Panel3's single border lies outside its client area.
    row("Panel3Client", "Panel3", 1, 1, 336, 250, "", true);
    row("x", "Panel3Client", 4, 0, 324, 252, "", true);
    // PaintBox2 is 252 high, as tall as Panel3 itself, while its direct parent is only 250 high;
    // Qt clips the rows that reach beyond the parent.
    row("PaintBox2", "Panel3Client", 4, 0, 324, 252, "", true);
    row("Button1", "GroupBox4", 36, 514, 305, 25, "Galaxie neu berechnen", true);
    // Panel1 has the same rectangle as GroupBox2, and GroupBox5 further down the same as
    // GroupBox4. One of each pair is expected hidden, the other shown. The children of a hidden
    // parent still say true, because the flag describes the control's own state.
    row("Panel1", "Form1", 624, 568, 377, 145, "", false);
    row("StringGrid1", "Panel1", 8, 7, 289, 129, "", true);
    // Hidden in its own right, so showing Panel1 alone would not bring this button up.
    row("Button7", "Panel1", 304, 7, 65, 129, "Mess- punkte und Tabelle löschen", false);
    row("GroupBox5", "Form1", 624, 8, 377, 553, "Diagramme", false);
    row("Panel5", "GroupBox5", 16, 32, 345, 242, "", true);
    row("Image3", "Panel5", 0, 0, 345, 242, "", true);
    row("PaintBox3", "Panel5", 10, 16, 327, 217, "", true);
    row("Panel6", "GroupBox5", 16, 290, 345, 242, "", true);
    row("Image4", "Panel6", 0, 0, 345, 242, "", true);
    row("PaintBox4", "Panel6", 10, 16, 327, 217, "", true);
    row("Panel7", "Panel6", 192, 24, 141, 30, "", true);
    row("Button8", "Panel7", 3, 3, 137, 25, "Kurvenanpassung", true);
    row("Memo1", "Form1", 9, 488, 320, 120, "", false);
    row("Panel4", "Form1", 8, 8, 609, 609, "", false);
    row("Image5", "Panel4", 4, 8, 600, 450, "", true);
    row("PaintBox5", "Panel4", 4, 8, 600, 450, "", true);
    row("GroupBox3", "Panel4", 16, 472, 577, 129, "Kurvenanpassung", true);
    row("Label10", "GroupBox3", 40, 46, 99, 16, "Anfangsdichte", true);
    row("Label11", "GroupBox3", 40, 78, 88, 16, "Skalenlänge", true);
    row("ScrollBar6", "GroupBox3", 152, 48, 257, 12, "", true);
    row("ScrollBar5", "GroupBox3", 152, 80, 257, 12, "", true);
    row("Panel8", "Panel4", 456, 480, 136, 120, "", true);
    row("Button10", "Panel8", 22, 48, 91, 25, "Clipboard", true);
    // Panel2 spans everything else: its right edge is 8 + 993 = 1001, the same as 624 + 377 for
    // the right-hand boxes, and its bottom is 8 + 705 = 713, the same as 624 + 89 for GroupBox1.
    row("Panel2", "Form1", 8, 8, 993, 705, "", true);
    row("Image1", "Panel2", 13, 4, 968, 670, "", true);
    row("Button9", "Panel2", 400, 679, 201, 21, "Infobox schließen", true);
}

void WindowLayoutTest::controlTree() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, shown);
    const QString name = QTest::currentDataTag();
    // The search is recursive, so a control is found at whatever depth it sits; the parent
    // comparison below is what pins its place in the tree.
    auto* widget = form->findChild<QWidget*>(name);
    // A failed check returns from the slot, so the lines below never dereference a null pointer,
    // and the message names the control that is missing.
    QVERIFY2(widget, qPrintable("no control named " + name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(layoutCaptionOf(widget), caption);
    // isHidden() reports the control's own flag. isVisible() would be false for every child of a
    // hidden panel, and for the whole tree while the window is not on screen.
    QCOMPARE(!widget->isHidden(), shown);
}

// The positions are those of a freshly built window. The 20 and 18 of the first two bars are the
// same pair the view tests pass to RenderScene for the start view.
void WindowLayoutTest::scrollBars_data() {
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("largeChange");
    QTest::newRow("ScrollBar1") << -180 << 180 << 20 << 1;
    QTest::newRow("ScrollBar2") << -180 << 180 << 18 << 1;
    QTest::newRow("ScrollBar3") << 0 << 180 << 117 << 10;
    QTest::newRow("ScrollBar4") << 100 << 900 << 268 << 10;
    QTest::newRow("ScrollBar5") << 0 << 500 << 200 << 1;
    QTest::newRow("ScrollBar6") << -240 << 600 << 34 << 1;
}

void WindowLayoutTest::scrollBars() {
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(int, largeChange);
    // The lookup asks for the class as well as the name, so a control of another class under this
    // name also gives null and fails here.
    auto* bar = form->findChild<QScrollBar*>(QTest::currentDataTag());
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), position);
    QCOMPARE(bar->singleStep(), 1);
    QCOMPARE(bar->pageStep(), largeChange);
}

// Blanks count in these texts: the title ends in six of them, and the memo lines keep their
// leading, double and trailing ones. Trimming a literal here breaks the comparison.
void WindowLayoutTest::memoLinesAndCaption() {
    QCOMPARE(form->windowTitle(), QString("Rotationsgeschwindigkeiten in einer Nebelrad      "));
    // split keeps empty parts, so a line break after the last sentence would give an eighth, empty
    // element and fail against the seven expected lines.
    const QStringList lines = form->Memo1->toPlainText().split('\n');
    const QStringList expected{"  Hinweis:",
                               "  Clicken Sie auf die Galaxie. ",
                               "  Das Programm  berechnet dann an dieser ",
                               "  Stelle die  vektorielle Summe aller  Gravitations- ",
                               "  kräfte auf eine Probemasse  (1 kg). ",
                               "  Aus der resultierende Gravitationskraft ergibt sich ",
                               "  die Umlaufgeschwindigkeit dieser Masse."};
    QCOMPARE(lines, expected);
    QVERIFY(form->Memo1->isReadOnly());
    for (QLineEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit6})
        QVERIFY(edit->isReadOnly());
    QCOMPARE(form->palette().color(QPalette::Window), QColor(40, 40, 40));
}

// The columns take 24 + 3 * 80 = 264 pixels, which fits the grid's width of 289 without the
// horizontal scroll bar that is switched off. The narrow column 0 is checked for its width only,
// not for a heading.
void WindowLayoutTest::tableLayout() {
    QTableWidget* grid = form->StringGrid1;
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->columnWidth(0), 24);
    for (int c = 1; c < 4; ++c)
        QCOMPARE(grid->columnWidth(c), 80);
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Abstand r"));
    QCOMPARE(grid->horizontalHeaderItem(2)->text(), QString("Grav-Kraft"));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString("v-Rotation"));
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(grid->rowCount(), 1); // the header and one empty data row
}

GALAXY_QTEST(WindowLayoutTest);
#include "test_window_layout.moc"
