// The window's handlers. Each runs its steps in a fixed order: model and drawing routines work on
// the shared state and the retained canvases, and the controls show the result when it returns.
#include "ui/Unit1.h"

#include "analysis/ClipboardCopy.h"
#include "analysis/DensityPlot.h"
#include "analysis/FitMarks.h"
#include "analysis/TheoryCurve.h"
#include "model/GenerateDarkHalo.h"
#include "model/GenerateGalaxy.h"
#include "model/ParameterRules.h"
#include "platform/InvalidFloatOperation.h"
#include "platform/JpegDecoder.h"
#include "probe/DiagramRefresh.h"
#include "probe/MeasureAtProbe.h"
#include "probe/MeasurementStoreFull.h"
#include "probe/ProbePress.h"
#include "probe/RecordMeasurement.h"
#include "ui/AccessibleNames.h"
#include "ui/AccessibleValues.h"
#include "ui/CanvasView.h"
#include "ui/ClockSeed.h"
#include "ui/CoveredControls.h"
#include "ui/InfoPicture.h"
#include "ui/InfoPictureView.h"
#include "ui/InternalError.h"
#include "ui/KeyboardProbe.h"
#include "ui/ModelHaloControls.h"
#include "ui/Pictures.h"
#include "ui/QtTextsOnDemand.h"
#include "ui/SeedDisplay.h"
#include "ui/SliderKeys.h"
#include "ui/TabOrder.h"
#include "ui/TabStops.h"
#include "view/DiskViewPaint.h"
#include "view/FaceOnMap.h"
#include "view/RenderScene.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

namespace {
// The decimal separator as the user's locale writes it; the C library may lack a locale Qt knows.
char localeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point == "," ? ',' : '.';
}
} // namespace

TForm1::TForm1(std::optional<std::uint64_t> seed, Language language, QWidget* parent, HiddenWork hiddenWork)
    : QWidget(parent), startSeed_(seed ? *seed : clockSeed()) {
    // Before anything asks for the window's accessible node.
    hideCoveredControlsFromScreenReaders(metaObject()->className());
    localeSeparator_ = localeDecimalSeparator();
    decimalSeparator_ = localeSeparator_;
    // The language before anything is drawn: the pictures and the info picture are made once, in it.
    if (language != Language::German) {
        language_ = language;
        translations_.apply(language);
    }
    new QtTextsOnDemand(translations_, this);
    buildWindowLook();
    buildInfoPanel();
    seedText = makeStartSeedLine(Panel2);
    const bool atOnce = hiddenWork == HiddenWork::AtOnce;
    if (atOnce)
        makeCoveredControls();
    started_ = atOnce;
    if (atOnce)
        drawPictures();
    showLanguage();
    // Installing a translator above posted the window a LanguageChange, which would retranslate every
    // control once more after the start; the texts are in that language already.
    QCoreApplication::removePostedEvents(this, QEvent::LanguageChange);
    wireInfoPanel();
    if (coveredControlsMade_)
        wireCoveredControls();
    constructing_ = false;
    if (atOnce) {
        createModel();
        return;
    }
    // Once the panel's picture is on the screen, while the user reads it.
    Image1->keepDecoded(true);
    Image1->setAfterFirstPaint([this] { QTimer::singleShot(0, this, &TForm1::makeCoveredControls); });
}

void TForm1::makeCoveredControls() {
    if (coveredControlsMade_)
        return;
    coveredControlsMade_ = true;
    buildCoveredControls();
    buildFeatureGroups();
    letTabReach({ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6,
                 ModelHalo->ScrollBarHaloDensity, ModelHalo->ScrollBarHaloCore});
    letArrowKeysMoveTheThumbTheirWay(this);
    keyboardProbe_ = new KeyboardProbe(PaintBox1, [this] { return !state_.View3D; });
    setVisualTabOrder(*this);
    // While the window is made, its constructor sets the texts and wires the handlers after this.
    if (constructing_)
        return;
    showLanguage();
    wireCoveredControls();
    // Children made while the window is on screen come up only when shown; those hidden by design stay so.
    if (isVisible()) {
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        // Showing them repaints the panel lying over them: now, from the picture its first paint decoded.
        Panel2->repaint();
    }
    Image1->keepDecoded(false);
}

void TForm1::createModel() {
    FormCreate();
    // What the start values set in German source text is shown in the chosen language.
    if (language_ != Language::German)
        showLanguage();
}

void TForm1::finishStart() {
    makeCoveredControls();
    started_ = true;
    drawPictures();
    createModel();
    // The first activation came while the work waited: its start values follow now, in the same order.
    if (activatedOnce_)
        restoreStartValues();
}

TForm1::~TForm1() = default;

void TForm1::drawPictures() {
    drawDensityAxesPicture(surfaces_.x);
    drawDensityFormulaPicture(image2Picture_);
    drawForceDiagramPicture(surfaces_.Image3);
    drawSpeedDiagramPicture(surfaces_.Image4);
    drawFitDiagramPicture(surfaces_.Image5);
    // What lies beneath the paint boxes before anything is drawn on them.
    refreshPaintBox3(surfaces_);
    refreshPaintBox4(surfaces_);
    surfaces_.PaintBox5.draw(0, 0, surfaces_.Image5);
    surfaces_.PaintBox2.draw(0, 0, surfaces_.x);
    picturesLanguage_ = language_;
}

void TForm1::wireInfoPanel() {
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(LanguageGerman, &QPushButton::clicked, this, [this] { LanguageSwitchClick(Language::German); });
    connect(LanguageEnglish, &QPushButton::clicked, this, [this] { LanguageSwitchClick(Language::English); });
}

void TForm1::wireCoveredControls() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm1::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(ScrollBar5, &QScrollBar::valueChanged, this, &TForm1::ScrollBar5Change);
    connect(ScrollBar6, &QScrollBar::valueChanged, this, &TForm1::ScrollBar6Change);
    PaintBox1->setPressHandler([this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y) {
        PaintBox1MouseDown(button, shift, X, Y);
    });
    connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, &TForm1::StringGrid1DrawCell);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, &TForm1::StringGrid1DrawCell);
    wireFeatureGroups();
}

void TForm1::guarded(const std::function<void()>& body) {
    // Nothing may escape through Qt's event dispatch: every error ends the handler here and is shown,
    // and the state reached so far stays.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    // Every handler needs the model: left until first needed, it is made before the first handler runs.
    if (!started_ && !constructing_)
        finishStart();
    {
        const Depth depth(handlerDepth_);
        try {
            body();
        } catch (const MeasurementStoreFull&) {
            showMessage(MessageKind::Notice,
                        QCoreApplication::translate("MeasurementStoreFull", MeasurementStoreFull::Message)
                            .arg(MeasurementCapacity));
        } catch (const InvalidFloatOperation&) {
            showMessage(MessageKind::Error,
                        QCoreApplication::translate("InvalidFloatOperation", InvalidFloatOperation::Message));
        } catch (const std::exception& error) {
            // Anything else is a fault of the program, not of the user's input.
            reportInternalError(&error);
            showMessage(MessageKind::Error, internalErrorMessage(&error));
        } catch (...) {
            reportInternalError(nullptr);
            showMessage(MessageKind::Error, internalErrorMessage(nullptr));
        }
    }
    if (handlerDepth_ == 0)
        showState();
}

void TForm1::showMessage(MessageKind kind, const QString& text) {
    if (messageSink_) {
        messageSink_(kind, text);
        return;
    }
    // One box at a time: a slider dragged or auto-repeating through bad positions keeps raising the
    // same error while the first box is open.
    if (messageOpen_)
        return;
    messageOpen_ = true;
    showState();
    // A scroll bar held down when its change failed would never see the button's release, which goes
    // to the box: it would keep stepping by auto-repeat, or stay in its drag, behind the box.
    for (QScrollBar* bar : findChildren<QScrollBar*>()) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }
    translations_.prepareQtTexts();
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    tr("Rotationsgeschwindigkeiten"), text, QMessageBox::Ok, this);
    box.exec();
    messageOpen_ = false;
}

void TForm1::showState() {
    if (!coveredControlsMade_)
        return;
    Edit1->setText(QString::fromStdString(state_.Texts.Edit1));
    Edit2->setText(QString::fromStdString(state_.Texts.Edit2));
    Edit3->setText(QString::fromStdString(state_.Texts.Edit3));
    Edit6->setText(QString::fromStdString(state_.Texts.Edit6));
    ModelHalo->showValues();
    showTable();
    for (CanvasView* view : {PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5, Image5})
        view->update();
    describeShownValues(*this);
}

void TForm1::showTable() {
    const int dataRows = std::max(table_.rowCount() - 1, 0);
    showTableHeader();
    if (StringGrid1->rowCount() != dataRows)
        StringGrid1->setRowCount(dataRows);
    shownCells_.resize(dataRows);
    for (int r = 0; r < dataRows; ++r)
        for (int c = 0; c < MeasurementTableColumns; ++c) {
            const std::string& text = table_.cell(c, r + 1);
            if (shownCells_[r][c] == text && StringGrid1->item(r, c))
                continue;
            shownCells_[r][c] = text;
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            if (c == 0)
                item->setBackground(QColor(192, 192, 192));
            StringGrid1->setItem(r, c, item);
        }
    if (table_.topRow() != shownTopRow_) {
        shownTopRow_ = table_.topRow();
        // The scroll range follows the new row count only after a layout pass.
        StringGrid1->doItemsLayout();
        if (dataRows > 0)
            StringGrid1->scrollTo(
                StringGrid1->model()->index(std::clamp(shownTopRow_ - 1, 0, dataRows - 1), 0),
                QAbstractItemView::PositionAtTop);
    }
}

bool TForm1::event(QEvent* e) {
    // The start values are restored on the first activation only: doing it at every activation would
    // throw the user's density setting back each time they switch to another program and back.
    if (e->type() == QEvent::WindowActivate && !activatedOnce_) {
        activatedOnce_ = true;
        if (started_)
            FormActivate();
        else
            focusAtStart();
    }
    return QWidget::event(e);
}

bool TForm1::focusNextPrevChild(bool next) {
    return focusNextVisibleTabStop(this, next,
                                   [this](const QWidget* w) { return w != PaintBox1 || !state_.View3D; });
}

void TForm1::FormCreate() {
    guarded([this] {
        surfaces_.FitBackground.draw(0, 0, surfaces_.Image5);
        surfaces_.ClipBitmap.fill(Colors::White);
        surfaces_.SceneBitmap.fill(Colors::Black);
        applyScaleLengthRule(state_, ScrollBar4->value(), decimalSeparator_);
        StringGrid1->setColumnWidth(0, 24);
        applyDensityRule(state_, ScrollBar3->value(), decimalSeparator_);
        setUpTableHeader(table_);
        state_.View3D = true;
        state_.CubeVisible = true;
        random_.seed(startSeed_);
        galaxyNumber_ = 0;
        Button1->click();
        Button5->click();
    });
}

void TForm1::FormActivate() {
    restoreStartValues();
    focusAtStart();
}

void TForm1::restoreStartValues() {
    guarded([this] {
        PrepareDensityPlot(state_, surfaces_, ScrollBar3->value());
        ScrollBar3->setValue(117);
    });
}

void TForm1::focusAtStart() {
    // Button1 lies beneath the info panel at start: a Space there would build a new galaxy unseen.
    // The focus starts where the user can see it, on the button that closes the panel.
    (Panel2->isHidden() ? Button1 : Button9)->setFocus();
}

void TForm1::Button1Click() {
    guarded([this] {
        ClearTable(table_);
        // Counted before the halo is drawn: a halo that cannot be built still leaves a new disk.
        Random haloRandom = haloDraws(startSeed_, galaxyNumber_++);
        if (state_.View3D) {
            PrepareDensityPlot(state_, surfaces_, ScrollBar3->value());
            GenerateGalaxy(state_, random_, decimalSeparator_);
            generateDarkHalo(state_, haloRandom, decimalSeparator_);
            RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value());
        } else {
            GenerateGalaxy(state_, random_, decimalSeparator_);
            generateDarkHalo(state_, haloRandom, decimalSeparator_);
            refreshPaintBox1(state_, surfaces_);
            DrawFaceOnMap(state_, surfaces_.PaintBox1, surfaces_.MapUnitName);
        }
    });
}

void TForm1::Button2Click() {
    close();
}

void TForm1::Button3Click() {
    guarded([this] {
        ScrollBar1->setValue(0);
        ScrollBar2->setValue(0);
    });
}

void TForm1::Button4Click() {
    guarded([this] {
        Button7->click();
        // Showing the diagram group repaints its boxes: the dots of a discarded series go.
        GroupBox5->show();
        refreshPaintBox3(surfaces_);
        refreshPaintBox4(surfaces_);
        ClearTable(table_);
        state_.MeasureCount = 0;
        state_.View3D = false;
        ScrollBar1->hide();
        ScrollBar2->hide();
        Button3->hide();
        refreshPaintBox1(state_, surfaces_);
        Panel1->show();
        Memo1->show();
        Button7->show();
        GroupBox2->hide();
    });
}

void TForm1::Button5Click() {
    guarded([this] {
        surfaces_.Image5.draw(0, 0, surfaces_.FitBackground);
        GroupBox5->hide();
        ClearTable(table_);
        Memo1->hide();
        state_.MeasureCount = 0;
        state_.View3D = true;
        Panel1->hide();
        Panel4->hide();
        ScrollBar1->show();
        Button7->hide();
        ScrollBar2->show();
        Button3->show();
        PrepareDensityPlot(state_, surfaces_, ScrollBar3->value());
        RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value());
        GroupBox2->show();
    });
}

void TForm1::Button6Click() {
    guarded([this] { Panel2->show(); });
}

void TForm1::Button7Click() {
    guarded([this] {
        surfaces_.Image5.draw(0, 0, surfaces_.FitBackground);
        ClearTable(table_);
        Memo1->show();
        Panel4->hide();
        state_.MeasureCount = 0;
        if (state_.View3D) {
            surfaces_.PaintBox1.draw(0, 0, surfaces_.SceneBitmap);
            return;
        }
        refreshPaintBox1(state_, surfaces_);
        refreshPaintBox3(surfaces_);
        refreshPaintBox4(surfaces_);
        DrawFaceOnMap(state_, surfaces_.PaintBox1, surfaces_.MapUnitName);
    });
}

void TForm1::Button8Click() {
    guarded([this] {
        Panel4->show();
        markMeasurements(state_, surfaces_);
        drawFitPanelCurve();
    });
}

void TForm1::Button9Click() {
    guarded([this] {
        Panel2->hide();
        drawFitPanelCurve();
    });
}

void TForm1::Button10Click() {
    guarded([this] {
        composeClipBitmap(surfaces_);
        const Canvas& clip = surfaces_.ClipBitmap;
        const QImage image = QImage(reinterpret_cast<const uchar*>(clip.bits()), clip.width(), clip.height(),
                                    clip.width() * 4, QImage::Format_RGB32)
                                 .copy();
        if (!putOnClipboard(image))
            showMessage(MessageKind::Error, tr("Zwischenablage kann nicht geöffnet werden."));
    });
}

bool TForm1::putOnClipboard(const QImage& image) {
    if (clipboardSink_)
        return clipboardSink_(image);
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setImage(image);
    // The clipboard reports no failure of its own: check that it now holds our image.
    return clipboard->ownsClipboard() || clipboard->image().size() == image.size();
}

void TForm1::CheckBox2Click() {
    guarded([this] {
        if (!state_.View3D)
            return;
        state_.CubeVisible = CheckBox2->isChecked();
        RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value());
    });
}

void TForm1::ScrollBar1Change() {
    guarded([this] { RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value()); });
}

void TForm1::ScrollBar2Change() {
    guarded([this] { RenderScene(state_, surfaces_, ScrollBar1->value(), ScrollBar2->value()); });
}

void TForm1::ScrollBar3Change() {
    guarded([this] {
        applyDensityRule(state_, ScrollBar3->value(), decimalSeparator_);
        PrepareDensityPlot(state_, surfaces_, ScrollBar3->value());
    });
}

void TForm1::ScrollBar4Change() {
    guarded([this] {
        applyScaleLengthRule(state_, ScrollBar4->value(), decimalSeparator_);
        PrepareDensityPlot(state_, surfaces_, ScrollBar3->value());
    });
}

void TForm1::ScrollBar5Change() {
    guarded([this] { drawFitPanelCurve(); });
}

void TForm1::ScrollBar6Change() {
    guarded([this] { drawFitPanelCurve(); });
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    // Every button and every modifier make the same measurement.
    guarded([this, X, Y] {
        if (state_.View3D)
            return;
        if (measurementStoreIsFull(state_))
            throw MeasurementStoreFull();
        drawProbeMarker(surfaces_.PaintBox1, X, Y);
        setProbeRadius(state_, X, Y);
        Memo1->hide();
        setProbePosition(state_, X, Y);
        MeasureAtProbe(state_, surfaces_, table_, decimalSeparator_);
    });
}

void TForm1::StringGrid1DrawCell() {
    // The table never keeps a highlighted or focused cell.
    const QSignalBlocker blocker(StringGrid1);
    StringGrid1->clearSelection();
    StringGrid1->setCurrentItem(nullptr);
}
