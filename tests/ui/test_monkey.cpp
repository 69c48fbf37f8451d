// A seeded monkey: a long random walk through what a user can do in the real window with mouse and
// keyboard, with the window's promises checked after every step. The monkey clicks only where the
// window would deliver the click to the control (nothing lies over that point); presses on the map,
// keys and part of the clicks go in through the window system itself. Tab and Space reach whatever
// the Tab order offers.
//
//   GALAXY_MONKEY_SEED         repeats a run exactly (default: from the clock; always printed)
//   GALAXY_MONKEY_STEPS        steps of the run at the start values (default 100000)
//   GALAXY_MONKEY_LARGE_STEPS  steps of the run with the largest galaxy (default 3000)
#include "analysis/FitMarks.h"
#include "model/GalaxyRules.h"
#include "platform/DisplayStyles.h"
#include "support/QtTestRegistry.h"
#include "support/WindowFixture.h"
#include "ui/CanvasView.h"
#include "ui/ModelHaloControls.h"
#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(GALAXY_ADDRESS_SANITIZER)
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int DefaultSteps = 100000;
constexpr int DefaultLargeSteps = 3000;
// Steps between the checks that compare whole pictures, and between repaints of the window.
constexpr int ThoroughCheckInterval = 256;
constexpr std::int64_t AllowedMemoryGrowth = 16 << 20;

const QString MonkeyInvalidFloatText = "Ungültige Gleitkommaoperation.";
const QString ClipboardText = "Zwischenablage kann nicht geöffnet werden.";

std::uint64_t seedFromEnvironment() {
    if (const char* text = std::getenv("GALAXY_MONKEY_SEED"); text && *text)
        return std::stoull(text);
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

int stepsFromEnvironment(const char* name, int fallback) {
    if (const char* text = std::getenv(name); text && *text)
        return std::max(0, std::stoi(text));
    return fallback;
}

// Bounded draws of our own on a standard engine: the engine's sequence is fixed by the language,
// the standard distributions are not, and a seed must repeat a run on any library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return int((static_cast<unsigned __int128>(engine_()) * unsigned(n)) >> 64); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(double p) { return double(engine_() >> 11) * 0x1p-53 < p; }

private:
    std::mt19937_64 engine_;
};

// A promise of the window that did not hold; the run stops there and reports it.
struct BrokenPromise : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void broken(const QString& what) {
    throw BrokenPromise(what.toStdString());
}

// What the process holds: the resident set, and under AddressSanitizer the live heap as well, since
// its quarantine keeps freed blocks resident for a while.
struct MemoryUse {
    std::int64_t residentBytes = 0;
    std::int64_t liveHeapBytes = -1;
};

MemoryUse memoryUse() {
    MemoryUse use;
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0, residentPages = 0;
    statm >> sizePages >> residentPages;
    use.residentBytes = residentPages * sysconf(_SC_PAGESIZE);
#if defined(GALAXY_ADDRESS_SANITIZER)
    use.liveHeapBytes = std::int64_t(__sanitizer_get_current_allocated_bytes());
#endif
    return use;
}

QString mebibytes(std::int64_t bytes) {
    return QString::number(double(bytes) / double(1 << 20), 'f', 1) + " MiB";
}

// Input as the window system delivers it: the window routes a mouse press to the control under the
// pointer and a key to the control with the focus.
class UserInput {
public:
    explicit UserInput(QWidget& window) : window_(window) {}

    void click(QWidget* control, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        QWindow* handle = window_.windowHandle();
        const QPointF local = control->mapTo(&window_, at);
        const QPointF global = handle->mapToGlobal(local.toPoint());
        // Far apart in time, so two clicks at one place never make a double click.
        timestamp_ += 1000;
        qt_handleMouseEvent(handle, local, global, button, button, QEvent::MouseButtonPress, modifiers,
                            timestamp_);
        qt_handleMouseEvent(handle, local, global, Qt::NoButton, button, QEvent::MouseButtonRelease,
                            modifiers, timestamp_ + 1);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QWindow* handle = window_.windowHandle();
        qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
        qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
    }

private:
    QWidget& window_;
    int timestamp_ = 0;
};

// What the window must look like: the mode, its overlays and the record of measurements, kept by
// the monkey from the actions alone.
struct Expected {
    bool view3D = true;
    bool hint = false;
    bool fitPanel = false;
    bool infoPanel = true;
    bool fitMarked = false; // "Kurvenanpassung" has marked measurements since the last reset
    int count = 0;
    int firstNumberedRow = 1; // rows above it were emptied by a new galaxy while the count went on
    int lastNumberedRow = 0;  // 0 when no row carries a number

    void resetMeasurements() {
        count = 0;
        firstNumberedRow = 1;
        lastNumberedRow = 0;
        fitPanel = false;
        fitMarked = false;
    }
};

enum class Cause { CentrePress, NegativeFitDensity, ClipboardRefused, StoreFull };

struct Message {
    TForm1::MessageKind kind;
    QString text;
};

struct Tally {
    std::map<QString, int> actions;
    std::map<Cause, int> messages;
    long measurements = 0;
};

enum class ActionKind { Press, PressBurst, Slider, Click, Keyboard, Grid };

struct Action {
    QString name;
    ActionKind kind;
    QWidget* control;
    double weight;
};

// How often each action is tried; expensive ones (a new galaxy, a re-rendered 3D view) are rarer.
struct Profile {
    QString name;
    std::map<QString, double> weights;
    int longestSliderBurst;
};

Profile startValuesProfile() {
    return {"start values",
            {{"press", 80},       {"press burst", 0.06}, {"ScrollBar1", 0.3}, {"ScrollBar2", 0.3},
             {"ScrollBar3", 0.8}, {"ScrollBar4", 0.8},   {"ScrollBar5", 1.5}, {"ScrollBar6", 2},
             {"Button1", 0.12},   {"Button3", 0.2},      {"Button4", 0.6},    {"Button5", 0.3},
             {"Button6", 1},      {"Button7", 0.6},      {"Button8", 1},      {"Button9", 6},
             {"Button10", 0.5},   {"CheckBox2", 0.3},    {"keyboard", 0.3},   {"StringGrid1", 1}},
            6};
}

// The largest galaxy stays: its density sliders are left alone, and every render costs ten times more.
Profile largestGalaxyProfile() {
    Profile profile = startValuesProfile();
    profile.name = "largest galaxy";
    profile.weights["ScrollBar1"] = 0.1;
    profile.weights["ScrollBar2"] = 0.1;
    profile.weights["ScrollBar3"] = 0;
    profile.weights["ScrollBar4"] = 0;
    profile.weights["Button1"] = 0.05;
    profile.weights["Button3"] = 0.1;
    profile.weights["Button4"] = 0.6;
    profile.weights["Button5"] = 0.2;
    profile.weights["Button7"] = 0.6;
    profile.weights["CheckBox2"] = 0.1;
    profile.longestSliderBurst = 3;
    return profile;
}

class Monkey {
public:
    Monkey(TForm1& form, std::uint64_t seed, Profile profile);

    // One random user action and the checks after it; throws BrokenPromise when the window broke a promise.
    void step();
    // A chosen action, checked the same way.
    void scriptedStep(const std::function<void()>& action);
    void clickControl(QWidget* control);
    void moveSlider(QScrollBar* bar, int value);
    void checkAll(bool thorough);
    void printSummary(int steps) const;
    QString recentActions() const;
    int stepsRun() const { return stepIndex_; }
    // The keys can reach the halo switch: switches it off and builds a galaxy without it, so a memory check
    // sees what a switched-off halo leaves behind, which is nothing.
    void switchHaloOff();

private:
    std::vector<const Action*> reachableActions();
    std::optional<QPoint> uncoveredPoint(QWidget* control, QPoint at) const;
    std::optional<QPoint> pointToClick(QWidget* control);
    void note(const QString& text);
    void beginStep();
    void endStep();

    void press();
    void pressBurst();
    bool pressAt(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void sliderBurst(QScrollBar* bar);
    void keyboard();
    void touchGrid();
    void predictClick(QAbstractButton* button);
    void checkClickEffect(QAbstractButton* button, bool wasChecked) const;
    void expectMessage(Cause cause);
    void compareMessages();

    void checkVisibility() const;
    void checkFields() const;
    void checkTable(bool thorough) const;
    void checkGrid(bool thorough) const;
    void checkStars() const;
    void checkPictures() const;
    void checkFitPicture();
    void checkClipboardCopy() const;

    TForm1& form_;
    ModelState& state_;
    Surfaces& surfaces_;
    std::uint64_t seed_;
    Dice dice_;
    Profile profile_;
    UserInput input_;
    std::vector<Action> actions_;
    Expected expected_;
    std::vector<Cause> expectedMessages_;
    std::vector<Message> messages_;
    Tally tally_;
    std::deque<QString> recent_;
    int stepIndex_ = 0;
    bool refuseClipboard_ = false;
    bool clipboardWritten_ = false;
    QImage clipboard_;
    bool gridScrolledByUser_ = false;
    int topRowBefore_ = 1;
    bool newGalaxy_ = false;
    bool fitDiagramTouched_ = false;
    bool curveDrawn_ = false;
    // Pictures that no handler draws into, as they were at the start.
    Canvas densityAxes_, forceAxes_, speedAxes_, fitBackground_;
    // Room to build the expected fitting picture without touching the window's, and for the diagrams
    // before a press that must leave them alone: allocated once, fresh pages are slow to touch.
    std::unique_ptr<Surfaces> scratch_ = std::make_unique<Surfaces>();
    Canvas& forceDotsBefore_ = scratch_->PaintBox3;
    Canvas& speedDotsBefore_ = scratch_->PaintBox4;
};

Monkey::Monkey(TForm1& form, std::uint64_t seed, Profile profile)
    : form_(form), state_(form.state()), surfaces_(form.surfaces()), seed_(seed), dice_(seed),
      profile_(std::move(profile)), input_(form), densityAxes_(form.surfaces().x),
      forceAxes_(form.surfaces().Image3), speedAxes_(form.surfaces().Image4),
      fitBackground_(form.surfaces().FitBackground) {
    form_.setMessageSink([this](TForm1::MessageKind kind, const QString& text) {
        messages_.push_back({kind, text});
    });
    form_.setClipboardSink([this](const QImage& image) {
        clipboardWritten_ = true;
        clipboard_ = image;
        return !refuseClipboard_;
    });
    const std::vector<std::pair<QString, QWidget*>> controls{
        {"ScrollBar1", form.ScrollBar1}, {"ScrollBar2", form.ScrollBar2}, {"ScrollBar3", form.ScrollBar3},
        {"ScrollBar4", form.ScrollBar4}, {"ScrollBar5", form.ScrollBar5}, {"ScrollBar6", form.ScrollBar6}};
    for (const auto& [name, control] : controls)
        actions_.push_back({name, ActionKind::Slider, control, profile_.weights.at(name)});
    const std::vector<std::pair<QString, QWidget*>> buttons{
        {"Button1", form.Button1},    {"Button3", form.Button3}, {"Button4", form.Button4},
        {"Button5", form.Button5},    {"Button6", form.Button6}, {"Button7", form.Button7},
        {"Button8", form.Button8},    {"Button9", form.Button9}, {"Button10", form.Button10},
        {"CheckBox2", form.CheckBox2}};
    for (const auto& [name, control] : buttons)
        actions_.push_back({name, ActionKind::Click, control, profile_.weights.at(name)});
    actions_.push_back({"press", ActionKind::Press, form.PaintBox1, profile_.weights.at("press")});
    actions_.push_back(
        {"press burst", ActionKind::PressBurst, form.PaintBox1, profile_.weights.at("press burst")});
    actions_.push_back({"keyboard", ActionKind::Keyboard, nullptr, profile_.weights.at("keyboard")});
    actions_.push_back(
        {"StringGrid1", ActionKind::Grid, form.StringGrid1, profile_.weights.at("StringGrid1")});
    // The monkey starts from whatever the window shows now.
    expected_.view3D = state_.View3D;
    expected_.hint = !form.Memo1->isHidden();
    expected_.fitPanel = !form.Panel4->isHidden();
    expected_.infoPanel = !form.Panel2->isHidden();
    expected_.count = state_.MeasureCount;
    expected_.lastNumberedRow = form.table().rowCount() > 2 ? form.table().rowCount() - 1 : 0;
}

void Monkey::note(const QString& text) {
    recent_.push_back(QString("step %1: %2").arg(stepIndex_).arg(text));
    if (recent_.size() > 12)
        recent_.pop_front();
}

QString Monkey::recentActions() const {
    QStringList lines(recent_.begin(), recent_.end());
    return lines.join("\n  ");
}

// The point on `control` a click at `at` lands on, if nothing lies over it there.
std::optional<QPoint> Monkey::uncoveredPoint(QWidget* control, QPoint at) const {
    if (!control->isVisible())
        return std::nullopt;
    QWidget* hit = form_.childAt(control->mapTo(&form_, at));
    if (hit == control || (hit && control->isAncestorOf(hit)))
        return at;
    return std::nullopt;
}

std::optional<QPoint> Monkey::pointToClick(QWidget* control) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Near the middle: a check box takes clicks only on its box and caption.
        const QRect r = control->rect();
        const QPoint at(r.center().x() + dice_.between(-r.width() / 4, r.width() / 4),
                        r.center().y() + dice_.between(-r.height() / 4, r.height() / 4));
        if (auto point = uncoveredPoint(control, at))
            return point;
    }
    return std::nullopt;
}

std::vector<const Action*> Monkey::reachableActions() {
    std::vector<const Action*> reachable;
    for (const Action& action : actions_) {
        if (action.weight <= 0)
            continue;
        bool open = true;
        if (action.kind == ActionKind::Press || action.kind == ActionKind::PressBurst)
            // The hint and the "0" button cover only corners of the map.
            open = uncoveredPoint(action.control, QPoint(300, 100)).has_value();
        else if (action.control)
            open = uncoveredPoint(action.control, action.control->rect().center()).has_value();
        if (open)
            reachable.push_back(&action);
    }
    return reachable;
}

void Monkey::beginStep() {
    ++stepIndex_;
    expectedMessages_.clear();
    messages_.clear();
    newGalaxy_ = false;
    fitDiagramTouched_ = false;
    curveDrawn_ = false;
    topRowBefore_ = form_.table().topRow();
}

void Monkey::endStep() {
    compareMessages();
    // Once the table scrolls by itself again, it must show its top row.
    if (form_.table().topRow() != topRowBefore_ || form_.table().rowCount() <= 5)
        gridScrolledByUser_ = false;
    const bool thorough = stepIndex_ % ThoroughCheckInterval == 0;
    checkAll(thorough);
    if (thorough)
        QCoreApplication::processEvents(); // the screen copies what the canvases hold
}

void Monkey::scriptedStep(const std::function<void()>& action) {
    beginStep();
    action();
    endStep();
}

void Monkey::step() {
    beginStep();
    const std::vector<const Action*> reachable = reachableActions();
    if (reachable.empty())
        broken("no control can be reached");
    double total = 0;
    for (const Action* action : reachable)
        total += action->weight;
    double pick = double(dice_.below(1 << 30)) / double(1 << 30) * total;
    const Action* chosen = reachable.back();
    for (const Action* action : reachable) {
        pick -= action->weight;
        if (pick < 0) {
            chosen = action;
            break;
        }
    }
    ++tally_.actions[chosen->name];
    switch (chosen->kind) {
    case ActionKind::Press:
        press();
        break;
    case ActionKind::PressBurst:
        pressBurst();
        break;
    case ActionKind::Slider:
        sliderBurst(static_cast<QScrollBar*>(chosen->control));
        break;
    case ActionKind::Click:
        clickControl(chosen->control);
        break;
    case ActionKind::Keyboard:
        keyboard();
        break;
    case ActionKind::Grid:
        touchGrid();
        break;
    }
    endStep();
}

void Monkey::expectMessage(Cause cause) {
    expectedMessages_.push_back(cause);
    ++tally_.messages[cause];
}

void Monkey::compareMessages() {
    if (messages_.size() != expectedMessages_.size())
        broken(QString("%1 messages shown, %2 expected").arg(messages_.size()).arg(expectedMessages_.size()));
    for (std::size_t n = 0; n < messages_.size(); ++n) {
        const Message& shown = messages_[n];
        const Cause cause = expectedMessages_[n];
        const bool isError = shown.kind == TForm1::MessageKind::Error;
        bool fits = false;
        switch (cause) {
        case Cause::CentrePress:
        case Cause::NegativeFitDensity:
            fits = isError && shown.text == MonkeyInvalidFloatText;
            break;
        case Cause::ClipboardRefused:
            fits = isError && shown.text == ClipboardText;
            break;
        case Cause::StoreFull:
            fits = !isError && shown.text.contains(QString::number(MeasurementCapacity)) &&
                   shown.text.contains("Mess- punkte und Tabelle löschen");
            break;
        }
        if (!fits)
            broken(QString("unexpected message %1: \"%2\"").arg(n).arg(shown.text));
    }
}

// --- actions ---------------------------------------------------------------------------------------

void Monkey::clickControl(QWidget* control) {
    const std::optional<QPoint> at = pointToClick(control);
    if (!at)
        broken(control->objectName() + " was reachable a moment ago");
    note("click " + control->objectName());
    auto* button = qobject_cast<QAbstractButton*>(control);
    predictClick(button);
    const bool wasChecked = form_.CheckBox2->isChecked();
    // A click through the window repaints the whole window at once (a pressed button draws itself
    // sunken), which under the sanitizers costs ten times the handler: so only every eighth click goes
    // that way, the others press the button the monkey has just seen uncovered.
    if (!button || dice_.chance(1.0 / 8))
        input_.click(control, *at, Qt::LeftButton, Qt::NoModifier);
    else
        button->click();
    checkClickEffect(button, wasChecked);
}

// What a click shows at once beyond the mode and the record of measurements.
void Monkey::checkClickEffect(QAbstractButton* button, bool wasChecked) const {
    if (button == form_.CheckBox2 && form_.CheckBox2->isChecked() == wasChecked)
        broken("the cube check box did not toggle");
    if (button == form_.Button3 && (form_.ScrollBar1->value() != 0 || form_.ScrollBar2->value() != 0))
        broken("\"0\" left a view angle slider off zero");
}

// The effect of a click of `button` on what the window must show, and the messages it must raise.
void Monkey::predictClick(QAbstractButton* button) {
    const bool negativeDensity = form_.ScrollBar6->value() < 0;
    if (button == form_.Button1) {
        // The table is emptied, the count goes on: the next measurement is listed below empty rows.
        expected_.firstNumberedRow = expected_.count + 1;
        expected_.lastNumberedRow = 0;
        newGalaxy_ = true;
    } else if (button == form_.Button4) {
        expected_.resetMeasurements();
        expected_.view3D = false;
        expected_.hint = true;
        fitDiagramTouched_ = true;
    } else if (button == form_.Button5) {
        expected_.resetMeasurements();
        expected_.view3D = true;
        expected_.hint = false;
        fitDiagramTouched_ = true;
    } else if (button == form_.Button6) {
        expected_.infoPanel = true;
    } else if (button == form_.Button7) {
        expected_.resetMeasurements();
        expected_.hint = true;
        fitDiagramTouched_ = true;
    } else if (button == form_.Button8) {
        expected_.fitPanel = true;
        expected_.fitMarked = expected_.fitMarked || expected_.count > 0;
        fitDiagramTouched_ = true;
        curveDrawn_ = true;
        if (negativeDensity)
            expectMessage(Cause::NegativeFitDensity);
    } else if (button == form_.Button9) {
        expected_.infoPanel = false;
        fitDiagramTouched_ = true;
        curveDrawn_ = true;
        if (negativeDensity)
            expectMessage(Cause::NegativeFitDensity);
    } else if (button == form_.Button10) {
        refuseClipboard_ = dice_.chance(0.3);
        clipboardWritten_ = false;
        if (refuseClipboard_)
            expectMessage(Cause::ClipboardRefused);
        fitDiagramTouched_ = true;
    }
    // Button3 and CheckBox2 change only the 3D view: checkClickEffect looks at them.
}

void Monkey::press() {
    const bool centre = !expected_.view3D && dice_.chance(0.03);
    for (int attempt = 0; attempt < 16; ++attempt) {
        QPoint at(dice_.between(0, 599), dice_.between(0, 600));
        if (centre)
            at = QPoint(300, 300);
        else if (dice_.chance(0.05)) // edges and corners of the map
            at = QPoint(dice_.chance(0.5) ? 0 : 599, dice_.between(0, 600));
        static const std::array<Qt::MouseButton, 3> buttons{Qt::LeftButton, Qt::RightButton,
                                                            Qt::MiddleButton};
        const Qt::MouseButton button = buttons[dice_.chance(0.6) ? 0 : dice_.between(1, 2)];
        Qt::KeyboardModifiers modifiers;
        if (dice_.chance(0.2))
            modifiers = Qt::KeyboardModifiers(dice_.between(1, 7) << 25); // Shift, Control, Alt
        if (pressAt(at, button, modifiers))
            return;
    }
    note("press found no uncovered point of the map");
}

// Many presses in a row, now and then on to the end of the store and beyond.
void Monkey::pressBurst() {
    const int presses = dice_.chance(0.3) ? MeasurementCapacity - expected_.count + dice_.between(1, 5)
                                          : dice_.between(2, 40);
    note(QString("press burst of %1 from count %2").arg(presses).arg(expected_.count));
    for (int n = 0; n < presses; ++n) {
        for (int attempt = 0; attempt < 16; ++attempt)
            if (pressAt(QPoint(dice_.between(0, 599), dice_.between(0, 600)), Qt::LeftButton, Qt::NoModifier))
                break;
        if (state_.MeasureCount != expected_.count)
            broken(QString("press %1 of the burst: count %2, expected %3")
                       .arg(n + 1)
                       .arg(state_.MeasureCount)
                       .arg(expected_.count));
    }
}

bool sameMeasurements(const std::array<Measurement, MeasurementCapacity>& a,
                      const std::array<Measurement, MeasurementCapacity>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), [](const Measurement& x, const Measurement& y) {
        return x.Radius == y.Radius && x.Speed == y.Speed;
    });
}

// The pixels around a map point, where a probe ring would go.
std::vector<Rgb> pixelsAround(const Canvas& canvas, QPoint at) {
    std::vector<Rgb> pixels;
    for (int y = at.y() - 3; y <= at.y() + 3; ++y)
        for (int x = at.x() - 3; x <= at.x() + 3; ++x)
            if (canvas.contains(x, y))
                pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// One press on the map if the point is not covered: what it must record, or leave as it was.
bool Monkey::pressAt(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (!uncoveredPoint(form_.PaintBox1, at))
        return false;
    note(QString("press (%1, %2) button %3 modifiers %4")
             .arg(at.x())
             .arg(at.y())
             .arg(int(button))
             .arg(int(modifiers)));
    if (expected_.view3D) {
        // The 3D view takes no measurements and draws no ring.
        const std::vector<Rgb> before = pixelsAround(surfaces_.PaintBox1, at);
        input_.click(form_.PaintBox1, at, button, modifiers);
        if (pixelsAround(surfaces_.PaintBox1, at) != before)
            broken("a press in the 3D view drew on it");
        return true;
    }
    const bool centre = at == QPoint(300, 300);
    const bool full = expected_.count == MeasurementCapacity;
    if (centre || full) {
        forceDotsBefore_ = surfaces_.PaintBox3;
        speedDotsBefore_ = surfaces_.PaintBox4;
        const std::vector<Rgb> ring = pixelsAround(surfaces_.PaintBox1, at);
        const auto store = state_.Measurements;
        const double force = state_.ProbeForce;
        // The full store refuses before anything else, a press at the centre included; at the centre
        // the hint goes before the measurement fails.
        expected_.hint = expected_.hint && (full || !centre);
        expectMessage(full ? Cause::StoreFull : Cause::CentrePress);
        input_.click(form_.PaintBox1, at, button, modifiers);
        if (surfaces_.PaintBox3 != forceDotsBefore_ || surfaces_.PaintBox4 != speedDotsBefore_)
            broken("a refused measurement changed the diagrams");
        if (!sameMeasurements(state_.Measurements, store))
            broken("a refused measurement changed the stored measurements");
        if (full && (pixelsAround(surfaces_.PaintBox1, at) != ring || state_.ProbeForce != force))
            broken("a press on the full store drew a ring or changed the probe force");
        return true;
    }
    expected_.count += 1;
    expected_.lastNumberedRow = expected_.count;
    expected_.hint = false;
    ++tally_.measurements;
    input_.click(form_.PaintBox1, at, button, modifiers);

    // A measurement: the probe lies where the pointer was, one grid unit per map pixel.
    const double across = at.x() - 300, up = 300 - at.y();
    const double radius = std::hypot(across, up) * units::GridUnitMeters;
    auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(b), 1e6); };
    if (!near(state_.ProbeRadius, radius) || !near(state_.ProbeX, across * units::GridUnitMeters) ||
        !near(state_.ProbeY, up * units::GridUnitMeters))
        broken(QString("probe at (%1, %2, r %3), pressed pixel gives (%4, %5, r %6)")
                   .arg(state_.ProbeX)
                   .arg(state_.ProbeY)
                   .arg(state_.ProbeRadius)
                   .arg(across * units::GridUnitMeters)
                   .arg(up * units::GridUnitMeters)
                   .arg(radius));
    if (state_.MeasureCount == expected_.count) {
        const Measurement& newest = state_.Measurements[expected_.count - 1];
        if (newest.Radius != state_.ProbeRadius || !(newest.Speed >= 0) || !std::isfinite(newest.Speed) ||
            !(state_.ProbeForce >= 0) || !std::isfinite(state_.ProbeForce))
            broken(QString("measurement %1 stored as (%2 m, %3 km/s) with force %4")
                       .arg(expected_.count)
                       .arg(newest.Radius)
                       .arg(newest.Speed)
                       .arg(state_.ProbeForce));
    }
    return true;
}

void Monkey::moveSlider(QScrollBar* bar, int value) {
    const int before = bar->value();
    bar->setSliderPosition(value);
    if (bar->value() == before)
        return;
    if (bar == form_.ScrollBar5 || bar == form_.ScrollBar6) {
        fitDiagramTouched_ = true;
        curveDrawn_ = true;
        if (form_.ScrollBar6->value() < 0)
            expectMessage(Cause::NegativeFitDensity);
    }
}

// A few moves of one slider: arrow steps, page steps and drags through the positions in between.
void Monkey::sliderBurst(QScrollBar* bar) {
    const int moves = dice_.between(1, profile_.longestSliderBurst);
    note(QString("%1 moves of %2 from %3").arg(moves).arg(bar->objectName()).arg(bar->value()));
    for (int move = 0; move < moves; ++move) {
        const int direction = dice_.chance(0.5) ? 1 : -1;
        switch (dice_.below(3)) {
        case 0:
            moveSlider(bar, bar->value() + direction * bar->singleStep());
            break;
        case 1:
            moveSlider(bar, bar->value() + direction * bar->pageStep());
            break;
        default: {
            // The density slider of the fit goes below zero as often as a user might try it.
            int target = dice_.between(bar->minimum(), bar->maximum());
            if (bar == form_.ScrollBar6 && dice_.chance(0.3))
                target = dice_.between(bar->minimum(), 0);
            const int stride = std::max(1, std::abs(target - bar->value()) / dice_.between(1, 4));
            bar->setSliderDown(true);
            while (bar->value() != target)
                moveSlider(bar, bar->value() < target ? std::min(target, bar->value() + stride)
                                                      : std::max(target, bar->value() - stride));
            bar->setSliderDown(false);
        }
        }
    }
}

// Tab and Shift+Tab through the Tab order, then Space on the control that has the focus; a button that a
// panel came to cover keeps the focus until the next Tab.
void Monkey::keyboard() {
    const int tabs = dice_.between(1, 8);
    for (int n = 0; n < tabs; ++n) {
        if (dice_.chance(0.7))
            input_.key(Qt::Key_Tab);
        else
            input_.key(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // "ENDE" would end the program: the monkey leaves it alone. It knows what the designed controls do;
    // the language switch, the controls beside the fit panel and the halo's are tested on their own.
    const bool designed =
        button && std::any_of(actions_.begin(), actions_.end(),
                              [button](const Action& action) { return action.control == button; });
    if (!button || button == form_.Button2 || !designed) {
        note(QString("%1 tabs to %2, no space").arg(tabs).arg(button ? button->objectName() : "no button"));
        return;
    }
    note(QString("%1 tabs, space on %2").arg(tabs).arg(button->objectName()));
    predictClick(button);
    const bool wasChecked = form_.CheckBox2->isChecked();
    input_.key(Qt::Key_Space, Qt::NoModifier, " ");
    checkClickEffect(button, wasChecked);
}

// Clicks into the table or on its scroll bar, as a user looking back at older rows would.
void Monkey::touchGrid() {
    QTableWidget* grid = form_.StringGrid1;
    const QRect area = grid->rect().adjusted(1, 1, -1, -1);
    const QPoint at(dice_.between(area.left(), area.right()), dice_.between(area.top(), area.bottom()));
    if (!uncoveredPoint(grid, at)) {
        note("the table is covered there");
        return;
    }
    note(QString("click on the table at (%1, %2)").arg(at.x()).arg(at.y()));
    input_.click(grid, at, Qt::LeftButton, Qt::NoModifier);
    gridScrolledByUser_ = true;
}

// --- checks ----------------------------------------------------------------------------------------

void Monkey::checkAll(bool thorough) {
    if (state_.MeasureCount != expected_.count || state_.MeasureCount < 0 ||
        state_.MeasureCount > MeasurementCapacity)
        broken(QString("MeasureCount %1, expected %2").arg(state_.MeasureCount).arg(expected_.count));
    checkVisibility();
    checkFields();
    const bool tableTouched = expected_.lastNumberedRow == 0 || newGalaxy_;
    checkTable(thorough || tableTouched);
    checkGrid(thorough || tableTouched);
    if (newGalaxy_ || thorough)
        checkStars();
    if (thorough)
        checkPictures();
    if (fitDiagramTouched_ || thorough)
        checkFitPicture();
    if (clipboardWritten_) {
        checkClipboardCopy();
        clipboardWritten_ = false;
    }
}

void Monkey::checkVisibility() const {
    const bool probe = !expected_.view3D;
    const std::vector<std::pair<QWidget*, bool>> shown{
        {form_.ScrollBar1, !probe},         {form_.ScrollBar2, !probe},    {form_.Button3, !probe},
        {form_.GroupBox2, !probe},          {form_.Panel1, probe},         {form_.Button7, probe},
        {form_.GroupBox5, probe},           {form_.Memo1, expected_.hint}, {form_.Panel4, expected_.fitPanel},
        {form_.Panel2, expected_.infoPanel}};
    for (const auto& [control, visible] : shown)
        if (control->isHidden() == visible)
            broken(QString("%1 is %2").arg(control->objectName(), visible ? "hidden" : "shown"));
    if (state_.View3D != expected_.view3D)
        broken(QString("View3D is %1").arg(state_.View3D));
    if (state_.View3D && state_.CubeVisible != form_.CheckBox2->isChecked())
        broken("the cube option and the check box disagree");
}

void Monkey::checkFields() const {
    const std::vector<std::pair<QLineEdit*, const std::string*>> fields{{form_.Edit1, &state_.Texts.Edit1},
                                                                        {form_.Edit2, &state_.Texts.Edit2},
                                                                        {form_.Edit3, &state_.Texts.Edit3},
                                                                        {form_.Edit6, &state_.Texts.Edit6}};
    for (const auto& [field, text] : fields)
        if (field->text() != QString::fromStdString(*text))
            broken(QString("%1 shows \"%2\", the state holds \"%3\"")
                       .arg(field->objectName(), field->text(), QString::fromStdString(*text)));
}

void Monkey::checkTable(bool thorough) const {
    const MeasurementTable& table = form_.table();
    const int last = expected_.lastNumberedRow;
    const int rows = last > 0 ? last + 1 : MeasurementTableMinRowCount;
    if (table.rowCount() != rows)
        broken(QString("table has %1 rows, expected %2").arg(table.rowCount()).arg(rows));
    // The newest row is the lowest of the four in view.
    const int topRow = std::max(1, rows - 4);
    if (table.topRow() != topRow)
        broken(QString("table's top row %1, expected %2").arg(table.topRow()).arg(topRow));
    const int from = thorough ? 1 : std::max(1, last);
    for (int row = from; row < rows; ++row) {
        const bool numbered = row >= expected_.firstNumberedRow && row <= last;
        const std::string number = numbered ? std::to_string(row) : "";
        if (table.cell(0, row) != number)
            broken(QString("table row %1 is numbered \"%2\"")
                       .arg(row)
                       .arg(QString::fromStdString(table.cell(0, row))));
        if (!numbered) {
            for (int column = 1; column < MeasurementTableColumns; ++column)
                if (!table.cell(column, row).empty())
                    broken(QString("emptied table row %1 holds text").arg(row));
            continue;
        }
        // The row shows the stored point of its number.
        const Measurement& m = state_.Measurements[row - 1];
        const char separator = form_.decimalSeparator();
        if (table.cell(1, row) != formatScientific(m.Radius, 3, 2, separator) ||
            table.cell(3, row) != formatFixed(m.Speed, 4, 1, separator) || table.cell(2, row).empty())
            broken(QString("table row %1 does not show measurement %1").arg(row));
    }
}

void Monkey::checkGrid(bool thorough) const {
    const MeasurementTable& table = form_.table();
    const QTableWidget* grid = form_.StringGrid1;
    if (grid->rowCount() != table.rowCount() - 1)
        broken(QString("StringGrid1 shows %1 data rows, the table has %2")
                   .arg(grid->rowCount())
                   .arg(table.rowCount() - 1));
    const int from = thorough ? 1 : table.rowCount() - 1;
    for (int row = from; row < table.rowCount(); ++row)
        for (int column = 0; column < MeasurementTableColumns; ++column) {
            const QTableWidgetItem* item = grid->item(row - 1, column);
            const QString shown = item ? item->text() : QString();
            if (shown != QString::fromStdString(table.cell(column, row)))
                broken(QString("StringGrid1 cell (%1, %2) shows \"%3\"").arg(column).arg(row).arg(shown));
        }
    if (!grid->selectedItems().isEmpty() || grid->currentItem())
        broken("StringGrid1 keeps a highlighted cell");
    if (!gridScrolledByUser_ && grid->isVisible() && grid->verticalScrollBar()->value() != table.topRow() - 1)
        broken(QString("StringGrid1 shows row %1 on top, the table's top row is %2")
                   .arg(grid->verticalScrollBar()->value() + 1)
                   .arg(table.topRow()));
}

void Monkey::checkStars() const {
    const int stars = state_.StarCount;
    if (stars < 0 || stars > StarCapacity)
        broken(QString("StarCount %1").arg(stars));
    const long ones = static_cast<long>(state_.StarGrid.count());
    if (ones != stars)
        broken(QString("StarGrid holds %1 stars, StarCount is %2").arg(ones).arg(stars));
    for (int n = 0; n < stars; ++n) {
        const GridPoint& s = state_.Stars[n];
        const int i = s.x + CentreI, j = s.y + CentreJ, k = s.z + CentreK;
        if (i < 1 || i > GridCellsI || j < FirstStarLayer || j > LastStarLayer || k < 1 || k > GridCellsK ||
            state_.StarGrid[gridIndex(i, j, k)] != 1)
            broken(QString("star %1 at (%2, %3, %4) has no cell in StarGrid")
                       .arg(n + 1)
                       .arg(s.x)
                       .arg(s.y)
                       .arg(s.z));
    }
    if (form_.Edit1->text() != QString::number(stars))
        broken("Edit1 does not show the number of stars");
}

void Monkey::checkPictures() const {
    if (surfaces_.x != densityAxes_)
        broken("the density axes picture x changed");
    if (surfaces_.Image3 != forceAxes_)
        broken("the force diagram picture Image3 changed");
    if (surfaces_.Image4 != speedAxes_)
        broken("the speed diagram picture Image4 changed");
    if (surfaces_.FitBackground != fitBackground_)
        broken("FitBackground changed");
}

// Image5 holds the clean fitting diagram plus, once "Kurvenanpassung" has marked them, the marks
// of the stored measurements: nothing else ever draws into it.
void Monkey::checkFitPicture() {
    if (!expected_.fitMarked) {
        if (surfaces_.Image5 != fitBackground_)
            broken("Image5 differs from FitBackground with no marks drawn");
    } else {
        scratch_->Image5 = fitBackground_;
        markMeasurements(state_, *scratch_);
        if (surfaces_.Image5 != scratch_->Image5)
            broken("Image5 holds more than the clean diagram and the measurement marks");
    }
    // With a negative density the curve is wiped and nothing of it drawn.
    if (curveDrawn_ && form_.ScrollBar6->value() < 0 && surfaces_.PaintBox5 != surfaces_.Image5)
        broken("a curve was drawn for a negative density");
}

void Monkey::checkClipboardCopy() const {
    const Canvas& clip = surfaces_.ClipBitmap;
    const Canvas& diagram = surfaces_.PaintBox5;
    if (clipboard_.size() != QSize(clip.width(), clip.height()))
        broken("the clipboard image has the wrong size");
    for (int y = 0; y < clip.height(); ++y) {
        const auto* sent = reinterpret_cast<const std::uint32_t*>(clipboard_.constScanLine(y));
        const std::uint32_t* kept = clip.bits() + std::size_t(y) * std::size_t(clip.width());
        if (!std::equal(kept, kept + clip.width(), sent))
            broken(QString("clipboard row %1 differs from ClipBitmap").arg(y));
        if (y >= 8 && !std::equal(kept + 4, kept + clip.width(),
                                  diagram.bits() + std::size_t(y - 8) * std::size_t(diagram.width())))
            broken(QString("ClipBitmap row %1 differs from the diagram on screen").arg(y));
    }
}

void Monkey::printSummary(int steps) const {
    QStringList actions;
    for (const auto& [name, count] : tally_.actions)
        actions << QString("%1 %2").arg(name).arg(count);
    auto messages = [this](Cause cause) {
        const auto found = tally_.messages.find(cause);
        return found == tally_.messages.end() ? 0 : found->second;
    };
    qInfo().noquote() << QString("%1, seed %2: %3 steps, %4 measurements; errors answered: centre press %5, "
                                 "negative fit density %6, clipboard %7; notices (store full) %8")
                             .arg(profile_.name)
                             .arg(seed_)
                             .arg(steps)
                             .arg(tally_.measurements)
                             .arg(messages(Cause::CentrePress))
                             .arg(messages(Cause::NegativeFitDensity))
                             .arg(messages(Cause::ClipboardRefused))
                             .arg(messages(Cause::StoreFull));
    qInfo().noquote() << "actions:" << actions.join(", ");
}

// --- the window under test -----------------------------------------------------------------------------

std::unique_ptr<TForm1> openWindow(std::uint64_t seed) {
    // The galaxy from the monkey's seed instead of the clock, so the whole run repeats.
    auto form = std::make_unique<TForm1>(seed);
    // Keys go to the focus of the active window.
    if (!window_test::showActive(*form))
        return nullptr;
    return form;
}

void Monkey::switchHaloOff() {
    form_.ModelHalo->CheckBoxHalo->setChecked(false);
    form_.Button1->click();
    QCoreApplication::processEvents();
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void randomWalkAtStartValues();
    void randomWalkWithLargestGalaxy();

private:
    void run(Monkey& monkey, int steps, int warmUpSteps);

    std::uint64_t seed_ = 0;
};

void MonkeyTest::initTestCase() {
    seed_ = seedFromEnvironment();
    qInfo().noquote() << QString("monkey seed %1 (repeat with GALAXY_MONKEY_SEED=%1)").arg(seed_);
}

// Runs the steps; after the warm-up the memory in use must not grow by more than a loose bound.
void MonkeyTest::run(Monkey& monkey, int steps, int warmUpSteps) {
    MemoryUse before = memoryUse();
    try {
        for (int n = 0; n < steps; ++n) {
            if (n == warmUpSteps)
                before = memoryUse();
            monkey.step();
        }
        monkey.checkAll(true);
    } catch (const BrokenPromise& promise) {
        QFAIL(qPrintable(QString("seed %1, step %2: %3\n  last actions:\n  %4")
                             .arg(seed_)
                             .arg(monkey.stepsRun())
                             .arg(QString::fromStdString(promise.what()))
                             .arg(monkey.recentActions())));
    }
    monkey.switchHaloOff();
    const MemoryUse after = memoryUse();
    monkey.printSummary(steps);
    qInfo().noquote() << QString("resident memory before %1, after %2")
                             .arg(mebibytes(before.residentBytes), mebibytes(after.residentBytes));
    // The sanitizer's quarantine keeps freed memory resident: there the live heap tells a leak.
    const bool sanitized = after.liveHeapBytes >= 0;
    if (sanitized)
        qInfo().noquote() << QString("live heap before %1, after %2")
                                 .arg(mebibytes(before.liveHeapBytes), mebibytes(after.liveHeapBytes));
    const std::int64_t growth =
        sanitized ? after.liveHeapBytes - before.liveHeapBytes : after.residentBytes - before.residentBytes;
    QVERIFY2(growth < AllowedMemoryGrowth, qPrintable("memory grew by " + mebibytes(growth)));
}

void MonkeyTest::randomWalkAtStartValues() {
    const int steps = stepsFromEnvironment("GALAXY_MONKEY_STEPS", DefaultSteps);
    auto form = openWindow(seed_);
    QVERIFY(form);
    Monkey monkey(*form, seed_, startValuesProfile());
    run(monkey, steps, std::min(steps, std::max(1000, steps / 20)));
}

void MonkeyTest::randomWalkWithLargestGalaxy() {
    const int steps = stepsFromEnvironment("GALAXY_MONKEY_LARGE_STEPS", DefaultLargeSteps);
    auto form = openWindow(seed_);
    QVERIFY(form);
    Monkey monkey(*form, seed_, largestGalaxyProfile());
    try {
        // As a user gets there: close the info panel, both density sliders to their ends, a new galaxy.
        monkey.scriptedStep([&] { monkey.clickControl(form->Button9); });
        monkey.scriptedStep([&] { monkey.moveSlider(form->ScrollBar3, form->ScrollBar3->maximum()); });
        monkey.scriptedStep([&] { monkey.moveSlider(form->ScrollBar4, form->ScrollBar4->maximum()); });
        monkey.scriptedStep([&] { monkey.clickControl(form->Button1); });
        monkey.checkAll(true);
    } catch (const BrokenPromise& promise) {
        QFAIL(promise.what());
    }
    QCOMPARE(form->ScrollBar3->value(), 180);
    QCOMPARE(form->ScrollBar4->value(), 900);
    qInfo().noquote() << QString("largest galaxy: %1 stars").arg(form->state().StarCount);
    QVERIFY(form->state().StarCount > 290000);
    run(monkey, steps, std::min(steps, std::max(100, steps / 10)));
    QVERIFY(form->state().StarCount > 290000);
}

GALAXY_QTEST(MonkeyTest);
#include "test_monkey.moc"
