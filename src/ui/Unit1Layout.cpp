// The window's control tree: every control at its fixed place, with its colours and font. The texts
// are set by retranslate() (Unit1Texts.cpp), in the language chosen.
// Siblings are created from the bottom of the stacking order to the top, windowless ones (shape,
// pictures, paint boxes, labels) before the windowed ones of the same parent, so they lie beneath. The
// info panel is made first, so that it can be shown alone, and raised over what is made after it.
#include "ui/CanvasView.h"
#include "ui/FilledGroupBox.h"
#include "ui/InfoPictureView.h"
#include "ui/Unit1.h"
#include "ui/WidgetLook.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace {

using namespace WindowColors;

QGroupBox* groupBox(QWidget* parent, const char* name, QColor background, QColor captionColor, int l, int t,
                    int w, int h) {
    auto* box = place(new FilledGroupBox(QString(), background, parent), name, l, t, w, h);
    box->setFont(windowFont(13, true));
    setColors(box, background, captionColor);
    box->setStyleSheet(QString("QGroupBox#%1 { background: %2; border: 2px groove rgb(130,130,130);"
                               " margin-top: 7px; }"
                               "QGroupBox#%1::title { subcontrol-origin: margin; left: 8px; padding: 0 2px;"
                               " color: %3; }")
                           .arg(name, background.name(), captionColor.name()));
    return box;
}

QFrame* panel(QWidget* parent, const char* name, QColor background, int l, int t, int w, int h,
              bool singleBorder = false) {
    auto* frame = place(new QFrame(parent), name, l, t, w, h);
    frame->setFrameStyle(singleBorder ? (QFrame::Box | QFrame::Plain) : (QFrame::Panel | QFrame::Raised));
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    setColors(frame, background, Black);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, QFont font, QColor color, int l, int t, int w, int h) {
    auto* lbl = place(new QLabel(parent), name, l, t, w, h);
    lbl->setFont(font);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pal = lbl->palette();
    pal.setColor(QPalette::WindowText, color);
    lbl->setPalette(pal);
    return lbl;
}

QPushButton* button(QWidget* parent, const char* name, QFont font, int l, int t, int w, int h,
                    QColor textColor = Black) {
    auto* btn = place(new QPushButton(parent), name, l, t, w, h);
    btn->setFont(font);
    QPalette pal = btn->palette();
    pal.setColor(QPalette::ButtonText, textColor);
    // Light captions need a dark face to be readable.
    if (textColor != Black)
        pal.setColor(QPalette::Button, QColor(60, 60, 60));
    btn->setPalette(pal);
    btn->setFocusPolicy(Qt::StrongFocus);
    return btn;
}

QScrollBar* scrollBar(QWidget* parent, const char* name, Qt::Orientation orientation, int l, int t, int w,
                      int h, int minimum, int maximum, int position, int largeChange) {
    auto* bar = place(new QScrollBar(orientation, parent), name, l, t, w, h);
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(largeChange);
    setScrollBarLook(bar);
    return bar;
}

} // namespace

void TForm1::buildWindowLook() {
    setObjectName("Form1");
    setGeometry(116, 205, 1143, 1446);
    setFont(windowFont(11, false));
    setAutoFillBackground(true);
    setColors(this, QColor(40, 40, 40), Black);
}

void TForm1::buildCoveredControls() {
    // The disk view: the black shape with the paint box over it.
    Shape1 = place(new QWidget(this), "Shape1", 8, 8, 600, 600);
    Shape1->setAutoFillBackground(true);
    setColors(Shape1, Black, Black);
    PaintBox1 = place(new CanvasView(surfaces_.PaintBox1, this), "PaintBox1", 8, 8, 600, 601);

    ScrollBar1 = scrollBar(this, "ScrollBar1", Qt::Vertical, 608, 8, 9, 601, -180, 180, 20, 1);
    ScrollBar2 = scrollBar(this, "ScrollBar2", Qt::Horizontal, 8, 608, 609, 9, -180, 180, 18, 1);
    Button3 = button(this, "Button3", windowFont(16, true), 584, 584, 20, 20, White);
    setCaption(Button3, "0", false);

    GroupBox1 = groupBox(this, "GroupBox1", DarkGrey, Aqua, 8, 624, 609, 89);
    Button5 = button(GroupBox1, "Button5", windowFont(13, true), 28, 20, 149, 57);
    Button4 = button(GroupBox1, "Button4", windowFont(13, true), 196, 20, 261, 57);
    Button2 = button(GroupBox1, "Button2", windowFont(13, true), 496, 52, 89, 25);
    Button6 = button(GroupBox1, "Button6", windowFont(13, true), 496, 20, 89, 25, Aqua);

    GroupBox2 = groupBox(this, "GroupBox2", DarkGrey, Aqua, 624, 568, 377, 145);
    CheckBox2 = place(new QCheckBox(GroupBox2), "CheckBox2", 24, 64, 129, 17);
    CheckBox2->setFont(windowFont(13, true));
    CheckBox2->setChecked(true);
    setColors(CheckBox2, DarkGrey, White);

    // The density group.
    GroupBox4 = groupBox(this, "GroupBox4", DarkGrey, Aqua, 624, 8, 377, 553);
    Label7 = label(GroupBox4, "Label7", windowFont(16, false), White, 40, 31, 107, 20);
    Image2 = place(new CanvasView(image2Picture_, GroupBox4), "Image2", 160, 16, 125, 40);
    Label2 = label(GroupBox4, "Label2", windowFont(13, true), White, 20, 74, 99, 16);
    Label8 = label(GroupBox4, "Label8", windowFont(16, true, "Symbol"), White, 120, 68, 10, 20);
    Label8->setText("ρ");
    Label9 = label(GroupBox4, "Label9", windowFont(11, true, "Arial"), White, 128, 82, 6, 14);
    Label9->setText("0");
    Label14 = label(GroupBox4, "Label14", windowFont(13, false), White, 144, 74, 48, 16);
    Label5 = label(GroupBox4, "Label5", windowFont(13, true), White, 20, 122, 233, 16);
    Label15 = label(GroupBox4, "Label15", windowFont(13, false), White, 248, 122, 36, 16);
    Label4 = label(GroupBox4, "Label4", windowFont(13, true), White, 20, 178, 168, 16);
    Label1 = label(GroupBox4, "Label1", windowFont(13, true), White, 20, 210, 204, 16);
    Label6 = label(GroupBox4, "Label6", windowFont(11, false), White, 224, 215, 31, 13);
    ScrollBar3 = scrollBar(GroupBox4, "ScrollBar3", Qt::Horizontal, 20, 96, 273, 12, 0, 180, 117, 10);
    Edit2 = readOnlyEdit(GroupBox4, "Edit2", false, 300, 92, 57, 21);
    ScrollBar4 = scrollBar(GroupBox4, "ScrollBar4", Qt::Horizontal, 20, 144, 273, 12, 100, 900, 268, 10);
    Edit3 = readOnlyEdit(GroupBox4, "Edit3", false, 300, 140, 57, 21);
    Edit1 = readOnlyEdit(GroupBox4, "Edit1", true, 300, 176, 57, 21);
    Edit6 = readOnlyEdit(GroupBox4, "Edit6", true, 300, 208, 57, 21);
    Panel3 = panel(GroupBox4, "Panel3", LightGrey, 20, 249, 338, 252, true);
    // The single border lies outside the panel's client area, which clips the plot's bottom rows.
    auto* panel3Client = place(new QWidget(Panel3), "Panel3Client", 1, 1, 336, 250);
    x = place(new CanvasView(surfaces_.x, panel3Client), "x", 4, 0, 324, 252);
    PaintBox2 = place(new CanvasView(surfaces_.PaintBox2, panel3Client), "PaintBox2", 4, 0, 324, 252);
    Button1 = button(GroupBox4, "Button1", windowFont(13, true), 36, 514, 305, 25);

    // The measurement table, in the place of the cube group.
    Panel1 = panel(this, "Panel1", DarkGrey, 624, 568, 377, 145);
    StringGrid1 = place(new QTableWidget(1, 4, Panel1), "StringGrid1", 8, 7, 289, 129);
    setUpGridLook(StringGrid1, GridWhite, Silver);
    Button7 = button(Panel1, "Button7", windowFont(11, true), 304, 7, 65, 129);
    Panel1->hide();
    Button7->hide();

    // The diagrams, over the density group.
    GroupBox5 = groupBox(this, "GroupBox5", DiagramGrey, Aqua, 624, 8, 377, 553);
    Panel5 = panel(GroupBox5, "Panel5", Silver, 16, 32, 345, 242);
    Image3 = place(new CanvasView(surfaces_.Image3, Panel5), "Image3", 0, 0, 345, 242);
    PaintBox3 = place(new CanvasView(surfaces_.PaintBox3, Panel5), "PaintBox3", 10, 16, 327, 217);
    Panel6 = panel(GroupBox5, "Panel6", Silver, 16, 290, 345, 242);
    Image4 = place(new CanvasView(surfaces_.Image4, Panel6), "Image4", 0, 0, 345, 242);
    PaintBox4 = place(new CanvasView(surfaces_.PaintBox4, Panel6), "PaintBox4", 10, 16, 327, 217);
    Panel7 = panel(Panel6, "Panel7", DiagramGrey, 192, 24, 141, 30);
    Button8 = button(Panel7, "Button8", windowFont(13, true), 3, 3, 137, 25, Aqua);
    GroupBox5->hide();

    // The hint over the lower left of the map.
    Memo1 = place(new QPlainTextEdit(this), "Memo1", 9, 488, 320, 120);
    Memo1->setReadOnly(true);
    Memo1->setFont(windowFont(13, false));
    Memo1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setFocusPolicy(Qt::NoFocus);
    setColors(Memo1, White, Black, QPalette::Base, QPalette::Text);
    Memo1->hide();

    // The fit panel over the disk view.
    Panel4 = panel(this, "Panel4", DarkGrey, 8, 8, 609, 609);
    Image5 = place(new CanvasView(surfaces_.Image5, Panel4), "Image5", FitDiagram::OffsetInPanel.x,
                   FitDiagram::OffsetInPanel.y, FitDiagram::Width, FitDiagram::Height);
    PaintBox5 = place(new CanvasView(surfaces_.PaintBox5, Panel4), "PaintBox5", FitDiagram::OffsetInPanel.x,
                      FitDiagram::OffsetInPanel.y, FitDiagram::Width, FitDiagram::Height);
    GroupBox3 = groupBox(Panel4, "GroupBox3", PanelGrey, White, 16, 472, 577, 129);
    Label10 = label(GroupBox3, "Label10", windowFont(13, true), White, 40, 46, 99, 16);
    Label11 = label(GroupBox3, "Label11", windowFont(13, true), White, 40, 78, 88, 16);
    ScrollBar6 = scrollBar(GroupBox3, "ScrollBar6", Qt::Horizontal, 152, 48, 257, 12, -240, 600, 34, 1);
    ScrollBar5 = scrollBar(GroupBox3, "ScrollBar5", Qt::Horizontal, 152, 80, 257, 12, 0, 500, 200, 1);
    Panel8 = panel(Panel4, "Panel8", PanelGrey, 456, 480, 136, 120);
    Button10 = button(Panel8, "Button10", windowFont(13, true), 22, 48, 91, 25);
    Panel4->hide();

    // Made after the info panel: it goes back to the top of the stacking order.
    Panel2->raise();
}

void TForm1::buildInfoPanel() {
    // Over everything.
    Panel2 = panel(this, "Panel2", DarkGrey, 8, 8, 993, 705);
    Image1 = place(new InfoPictureView(Panel2), "Image1", 13, 4, 968, 670);
    Button9 = button(Panel2, "Button9", windowFont(13, true), 400, 679, 201, 21);
    // The language switch, in the strip below the picture left of Button9: each language named in itself.
    LanguageGerman = button(Panel2, "LanguageGerman", windowFont(13, true), 224, 679, 80, 21, Aqua);
    LanguageEnglish = button(Panel2, "LanguageEnglish", windowFont(13, true), 308, 679, 80, 21, Aqua);
    setCaption(LanguageGerman, "Deutsch", false);
    setCaption(LanguageEnglish, "English", false);
    // The language in use stands out in the window's aqua; the other one waits on the panel's grey.
    for (QPushButton* choice : {LanguageGerman, LanguageEnglish}) {
        choice->setCheckable(true);
        choice->setStyleSheet("QPushButton { color: rgb(0,255,255); background: rgb(60,60,60);"
                              " border: 1px solid rgb(130,130,130); }"
                              "QPushButton:checked { color: black; background: rgb(0,255,255); }");
    }
    LanguageGerman->setChecked(true);
}
