#pragma once

#include <QString>

#include <functional>

// What a feature group of the window asks of the window it sits in: the one catch boundary every handler
// runs in, the window's message box, its file dialog, Qt's texts in its language, and the decimal
// separator its numbers are shown with. The window can hand the box and the dialog to someone else (a test)
// without the groups knowing.
class WindowServices {
public:
    enum class MessageKind { Error, Notice };
    enum class FileDialogKind { Open, Save };

    // Runs one handler body; an error it raises ends it there and is shown, the state reached stays.
    virtual void guarded(const std::function<void()>& body) = 0;
    virtual void showMessage(MessageKind kind, const QString& text) = 0;
    // Asks for a file to read (Open) or write (Save); an empty path means the user cancelled.
    virtual QString chooseFile(FileDialogKind kind, const QString& caption, const QString& suggestedName,
                               const QString& filters) = 0;
    // Qt's own texts (file dialogs, dialog buttons) ready in the interface's language, before a window of
    // the windows module opens: the lab and the disk in motion open Qt's dialogs of their own.
    virtual void prepareQtTexts() = 0;
    // '.' or ','. It changes with the language; when a group hears of the change, the new one is already set.
    virtual char decimalSeparator() const = 0;

protected:
    ~WindowServices() = default;
};
