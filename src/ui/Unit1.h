#pragma once

#include "model/ModelState.h"
#include "model/Surfaces.h"
#include "platform/Random.h"
#include "probe/MeasurementTable.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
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

// The program's one window. It owns every control at its fixed place and the shared state, and
// wires each control's event to its handler; the handlers run the computing and drawing routines
// in their fixed order and then let the screen show what those drew.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // How a message reaches the user; the default shows one modal box at a time.
    enum class MessageKind { Error, Notice };
    using MessageSink = std::function<void(MessageKind, const QString&)>;
    // Puts an image on the system clipboard; false if the clipboard would not take it.
    using ClipboardSink = std::function<bool(const QImage&)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void setMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
    void setClipboardSink(ClipboardSink sink) { clipboardSink_ = std::move(sink); }

    ModelState& state() { return state_; }
    Surfaces& surfaces() { return surfaces_; }
    const MeasurementTable& table() const { return table_; }
    Random& random() { return random_; }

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
    CanvasView* Image1 = nullptr;
    QPushButton* Button9 = nullptr;
    // The dark-halo controls in GroupBox2 (Unit1Halo.cpp).
    QCheckBox* CheckBoxHalo = nullptr;
    QCheckBox* CheckBoxHaloShown = nullptr;
    QScrollBar* ScrollBarHaloDensity = nullptr;
    QScrollBar* ScrollBarHaloCore = nullptr;
    QLineEdit* EditHaloDensity = nullptr;
    QLineEdit* EditHaloCore = nullptr;
    QLineEdit* EditHaloCount = nullptr;
    QLineEdit* EditHaloMass = nullptr;

public slots:
    void FormCreate();
    void FormActivate();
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
    void HaloSwitchClick();
    void HaloShownClick();
    void HaloSliderChange();

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void wireEvents();
    void buildHaloControls();
    void wireHaloControls();
    void showHaloState();
    void drawPictures();
    // Runs one handler body; an error it raises ends it there and is shown, the state reached stays.
    void guarded(const std::function<void()>& body);
    void showMessage(MessageKind kind, const QString& text);
    // Lets the controls show what the handlers changed: field texts, table, paint boxes.
    void showState();
    void showTable();
    bool putOnClipboard(const QImage& image);

    ModelState state_;
    Surfaces surfaces_;
    MeasurementTable table_;
    Random random_;
    Canvas image1Picture_{968, 670};
    Canvas image2Picture_{125, 40};
    std::vector<std::array<std::string, MeasurementTableColumns>> shownCells_;
    MessageSink messageSink_;
    ClipboardSink clipboardSink_;
    int shownTopRow_ = 0;
    bool activatedOnce_ = false;
    bool messageOpen_ = false;
    int handlerDepth_ = 0;
};
