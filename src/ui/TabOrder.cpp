#include "ui/TabOrder.h"

#include "ui/CanvasView.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <vector>

void setVisualTabOrder(TForm1& f) {
    // The table is read, never edited: Tab reaches it so that a screen reader can read its rows.
    f.StringGrid1->setFocusPolicy(Qt::TabFocus);
    f.StringGrid1->setTabKeyNavigation(false);

    const std::vector<QWidget*> order{
        // Left: the disk view, or the fit panel lying over it, then the mode buttons; INFO lies above ENDE.
        f.PaintBox1, f.ScrollBar1, f.ScrollBar2, f.Button3, f.ScrollBar6, f.ScrollBar5, f.Button10, f.Button5,
        f.Button4, f.Button6, f.Button2,
        // Right: the density group or the diagrams over it, then the cube group or the table in its place.
        f.ScrollBar3, f.ScrollBar4, f.Button1, f.Button8, f.CheckBox2, f.ModelHalo->CheckBoxHaloShown,
        f.ModelHalo->CheckBoxHalo, f.ModelHalo->ScrollBarHaloDensity, f.ModelHalo->ScrollBarHaloCore,
        f.StringGrid1, f.Button7,
        // The info panel: the language switch left of the close button.
        f.LanguageGerman, f.LanguageEnglish, f.Button9};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
