#pragma once

#include <QWidget>

class QTextBrowser;

// Notes for teachers on the radial acceleration relation: what it shows, why it weighs in the question of
// dark matter, what halo models answer, and why the lab's own fit of g† comes out below the published one.
class TeacherNotesPage : public QWidget {
    Q_OBJECT
public:
    explicit TeacherNotesPage(QWidget* parent = nullptr);

    QString text() const;
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    QTextBrowser* browser_ = nullptr;
    double fittedGDagger_ = 0.0; // the lab's own fit, m/s^2, quoted in the notes
};
