#pragma once

#include "model/ModelState.h"
#include "platform/Random.h"
#include "probe/MeasurementTable.h"
#include "ui/Language.h"
#include "ui/Translations.h"
#include "ui/WindowServices.h"
#include "view/Surfaces.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class CanvasView;
class InfoPictureView;
class ComparisonColumn;
class KeyboardProbe;
class ModelHaloControls;

// The program's one window. It owns every control of the design at its fixed place and the shared state,
// and wires each control's event to its handler; the handlers run the computing and drawing routines
// in their fixed order and then let the screen show what those drew. The groups beyond the design (the
// model's dark halo, the comparison column) own their controls and handlers; the window gives them its
// catch boundary, message box and file dialog (WindowServices) and hears from them by signals.
class TForm1 : public QWidget, public WindowServices {
    Q_OBJECT
public:
    // How a message reaches the user; the default shows one modal box at a time.
    using MessageKind = WindowServices::MessageKind;
    using MessageSink = std::function<void(MessageKind, const QString&)>;
    // Puts an image on the system clipboard; false if the clipboard would not take it.
    using ClipboardSink = std::function<bool(const QImage&)>;
    // Asks for a file to read or write in place of the dialog; an empty path means the user cancelled.
    using FileDialogKind = WindowServices::FileDialogKind;
    using FileChooser = std::function<QString(FileDialogKind)>;

    // Without a seed the galaxy is seeded from the clock; with one, the same seed builds the same galaxies.
    // The language is the one the command line or the settings chose for this start.
    // HiddenWork::WhenFirstNeeded shows the info panel first and makes what it covers later: the controls
    // beneath it once the panel's picture is on the screen, the first galaxy, its views and the diagrams'
    // pictures when the panel closes; any handler makes what it needs first. The program's first screen
    // comes up sooner and holds less memory; the result is the same window, pixel for pixel.
    enum class HiddenWork { AtOnce, WhenFirstNeeded };
    explicit TForm1(std::optional<std::uint64_t> seed = std::nullopt, Language language = Language::German,
                    QWidget* parent = nullptr, HiddenWork hiddenWork = HiddenWork::AtOnce);
    ~TForm1() override;

    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    void setClipboardSink(ClipboardSink sink) { clipboardSink_ = std::move(sink); }
    void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }

    // Shows every text in the language, at once and keeping all state: galaxy, measurements, table,
    // sliders, the fit panel with its curve and marks. Numbers take the point in English and the
    // locale's separator in German. Does not remember the choice: the switch on the info panel does.
    void setLanguage(Language language);
    Language language() const { return language_; }

    // Whether the work beneath the info panel is done (always, unless it was left until first needed).
    bool started() const { return started_; }
    // Whether the controls beneath the info panel are made: until then only the panel's own controls are,
    // and every other control pointer below is null.
    bool coveredControlsMade() const { return coveredControlsMade_; }
    // Makes them now, if they are not yet made.
    void makeCoveredControls();

    // The separator every number the window shows is written with: the locale's in German, the point in
    // English. The window hands it to each routine that writes a number text.
    char decimalSeparator() const override { return decimalSeparator_; }

    ModelState& state() { return state_; }
    Surfaces& surfaces() { return surfaces_; }
    const MeasurementTable& table() const { return table_; }
    Random& random() { return random_; }
    // The seed the random generator started from.
    std::uint64_t startSeed() const { return startSeed_; }

    // Controls, named as in the window's design.
    QWidget* Shape1 = nullptr;
    CanvasView* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QPushButton* Button3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button6 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* Label7 = nullptr;
    CanvasView* Image2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label14 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label15 = nullptr;
    QScrollBar* ScrollBar4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QFrame* Panel3 = nullptr;
    CanvasView* x = nullptr;
    CanvasView* PaintBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button7 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QFrame* Panel5 = nullptr;
    CanvasView* Image3 = nullptr;
    CanvasView* PaintBox3 = nullptr;
    QFrame* Panel6 = nullptr;
    CanvasView* Image4 = nullptr;
    CanvasView* PaintBox4 = nullptr;
    QFrame* Panel7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QFrame* Panel4 = nullptr;
    CanvasView* Image5 = nullptr;
    CanvasView* PaintBox5 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QScrollBar* ScrollBar6 = nullptr;
    QScrollBar* ScrollBar5 = nullptr;
    QFrame* Panel8 = nullptr;
    QPushButton* Button10 = nullptr;
    QFrame* Panel2 = nullptr;
    InfoPictureView* Image1 = nullptr;
    QPushButton* Button9 = nullptr;
    // Beyond the design: the seed in use, readable on the info panel.
    QLabel* seedText = nullptr;
    // Beside the designed area, shown with the fit panel: real galaxies, the dark halo, the fit.
    ComparisonColumn* Comparison = nullptr;
    // The language switch on the info panel.
    QPushButton* LanguageGerman = nullptr;
    QPushButton* LanguageEnglish = nullptr;
    // The model galaxy's dark halo in GroupBox2, beside and below "Würfel sichtbar".
    ModelHaloControls* ModelHalo = nullptr;

public slots:
    void FormCreate();
    void FormActivate();
    void restoreStartValues(); // FormActivate's start values
    void focusAtStart();       // FormActivate's first focus
    void createModel();        // FormCreate, then its texts in the chosen language
    void finishStart();        // the work left until first needed
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void CheckBox2Click();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    void ScrollBar4Change();
    void ScrollBar5Change();
    void ScrollBar6Change();
    void PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void StringGrid1DrawCell();
    void LanguageSwitchClick(Language language);
    // What the feature groups tell the window.
    void HaloShownClick();
    void FitPanelCurveChange();
    void DiskSlidersApply(bool apply);
    void OpenEvolutionClick();

protected:
    bool event(QEvent* event) override;
    // Tab stops only at controls a user can see; the disk view only in probe mode.
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWindowLook();
    void buildInfoPanel();
    void buildCoveredControls();
    void wireInfoPanel();
    void wireCoveredControls();
    void drawPictures();
    // Sets every text of the window's own controls in the language of the installed translator
    // (Unit1Texts.cpp), the numbers' separator with them; those beneath the info panel once made.
    void retranslate();
    void retranslateCoveredControls();
    // The whole window in the installed language at once: its own controls, then the feature groups.
    void showLanguage();
    // The pictures with texts drawn anew, keeping every mark drawn over them.
    void retranslatePictures();
    void showTableHeader();
    void guarded(const std::function<void()>& body) override;
    void showMessage(MessageKind kind, const QString& text) override;
    QString chooseFile(FileDialogKind kind, const QString& caption, const QString& suggestedName,
                       const QString& filters) override;
    void prepareQtTexts() override;
    // Lets the controls show what the handlers changed: field texts, table, paint boxes.
    void showState();
    void showTable();
    bool putOnClipboard(const QImage& image);
    void buildFeatureGroups();
    void wireFeatureGroups();
    // The fit diagram's curve: the designed one while no galaxy is shown and the halo is off.
    void drawFitPanelCurve();

    Translations translations_;
    Language language_ = Language::German;
    char localeSeparator_ = '.';
    char decimalSeparator_ = '.';
    ModelState state_;
    Surfaces surfaces_;
    MeasurementTable table_;
    Random random_;
    std::uint64_t startSeed_ = 0;
    std::uint64_t galaxyNumber_ = 0; // of the next galaxy since seeding; picks its halo's stream
    std::optional<Language> image1Language_;
    std::optional<Language> picturesLanguage_; // the language the diagrams' pictures were drawn in
    Canvas image2Picture_{125, 40};
    std::vector<std::array<std::string, MeasurementTableColumns>> shownCells_;
    KeyboardProbe* keyboardProbe_ = nullptr;
    MessageSink messageSink_;
    ClipboardSink clipboardSink_;
    FileChooser fileChooser_;
    int shownTopRow_ = 0;
    bool activatedOnce_ = false;
    bool started_ = false;
    bool coveredControlsMade_ = false;
    bool constructing_ = true;
    bool messageOpen_ = false;
    int handlerDepth_ = 0;
};
