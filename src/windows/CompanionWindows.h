#pragma once

#include <QObject>
#include <QPointer>

class EvolutionWindow;
class LabWindow;
class QWidget;

// The windows a main window opens beside itself: the lab and the disk in motion, one of each. They are
// top-level windows without a parent: a child window stays transient for the main window and above it, so
// that on a small screen the main window's controls could be reached only by minimising the lab. This
// object, a child of the main window, owns them instead: it finds them again at the next opening, closes
// them when the main window closes, and deletes them with it.
class CompanionWindows : public QObject {
    Q_OBJECT
public:
    // The form's companions, made on the first call.
    static CompanionWindows& of(QWidget& form);
    // The form's companions, or nullptr while it has opened none.
    static CompanionWindows* find(const QWidget& form);
    ~CompanionWindows() override;

    // Each made on its first call.
    LabWindow& lab();
    EvolutionWindow& evolution();
    LabWindow* openedLab() const { return lab_; }
    EvolutionWindow* openedEvolution() const { return evolution_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CompanionWindows(QWidget& form);
    void adopt(QWidget& window);

    QWidget& form_;
    QPointer<LabWindow> lab_;
    QPointer<EvolutionWindow> evolution_;
};

// Shows the window in front of the others with the keyboard's focus, restored if it was minimised.
void bringToFront(QWidget& window);
