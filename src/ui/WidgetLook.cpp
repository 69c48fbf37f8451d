/*
 * Gives the window's widgets their fonts, colours and captions, so that controls built in
 * different places look alike. Colours go through setColors(), which changes two roles in the
 * widget's present palette and keeps the others, so calls with different roles add up. Captions go
 * through setCaption(), which measures with the button's current font and width; both must be set
 * before it is called.
 */
#include "ui/WidgetLook.h"

#include "platform/Canvas.h"
#include "platform/FontSubstitutes.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>

void setScrollBarLook(QScrollBar* bar) {
    setColors(bar, QColor(240, 240, 240), WindowColors::Black, QPalette::Window, QPalette::ButtonText);
    // Adds to the palette left by the call above: four roles are set in all, two backgrounds and
    // two text colours.
    setColors(bar, QColor(240, 240, 240), WindowColors::Black, QPalette::Button, QPalette::WindowText);
}

QLineEdit* readOnlyEdit(QWidget* parent, const char* name, bool bold, int left, int top, int width,
                        int height) {
    auto* edit = place(new QLineEdit(parent), name, left, top, width, height);
    edit->setReadOnly(true);
    edit->setFont(windowFont(11, bold));
    edit->setFocusPolicy(Qt::NoFocus);
    setColors(edit, WindowColors::White, WindowColors::Black, QPalette::Base, QPalette::Text);
    return edit;
}

QFont windowFont(int pixelSize, bool bold, const char* family) {
    return toQFont(FontSpec{family, pixelSize, bold});
}

void setColors(QWidget* widget, QColor background, QColor text, QPalette::ColorRole backgroundRole,
               QPalette::ColorRole textRole) {
    QPalette pal = widget->palette();
    pal.setColor(backgroundRole, background);
    pal.setColor(textRole, text);
    widget->setPalette(pal);
}

void setCaption(QPushButton* button, const QString& caption, bool wordWrap) {
    // Keeps the caption as one unbroken string, because the button's text may have line breaks put
    // into it below.
    button->setProperty("caption", caption);
    if (!wordWrap) {
        button->setText(caption);
        return;
    }
    const QFontMetrics metrics(button->font());
    // Four pixels are left free on each side: a button 65 wide has room for 57.
    const int room = button->width() - 8;
    QStringList lines;
    QString line;
    for (const QString& word : caption.split(' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + ' ' + word;
        // A word too wide for the room still gets a line to itself; the test for an empty line
        // keeps a blank line from being put before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > room) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    // The last line is still pending when the words run out; an empty caption has none and gives
    // an empty text.
    if (!line.isEmpty())
        lines << line;
    button->setText(lines.join('\n'));
}

void setUpGridLook(QTableWidget* grid, QColor cells, QColor fixedCells) {
    grid->setFont(windowFont(11, true));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(24);
    grid->verticalHeader()->setMinimumSectionSize(24);
    grid->horizontalHeader()->setFixedHeight(24);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnWidth(0, 80);
    for (int c = 1; c < 4; ++c)
        grid->setColumnWidth(c, 80);
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Base, cells);
    pal.setColor(QPalette::Text, Qt::black);
    grid->setPalette(pal);
    // The palette above colours the cells; the header sections get their fill and border from this
    // style sheet.
    grid->setStyleSheet(QString("QHeaderView::section { background: %1; color: black; border: 1px solid gray;"
                                " padding-left: 2px; }")
                            .arg(fixedCells.name()));
}
