#pragma once

#include "platform/qt/Dialogs.h"

#include <QEventLoop>
#include <QString>

#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

class QApplication;
class QWidget;

namespace quorel {

class TForm;

// The application object: owns the windows, runs the event loop, and shows the error
// box for every failure that leaves an event handler.
class TApplication {
public:
    // Creates the QApplication unless one exists already (as in the tests).
    TApplication(int& argc, char** argv);
    // Destroys the windows, the newest first.
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The caption of the error box.
    void SetTitle(const QString& title) { title_ = title; }
    // The icon of every window, from an image file or a resource (":/...").
    void SetIcon(const QString& image);

    // Creates a window, handing it this application first; the first becomes the main window.
    template <class Form, class... Args>
    Form& CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
        Form& created = *form;
        Adopt(std::move(form));
        return created;
    }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // Shows the main window and handles events until Terminate has been asked for and the
    // handler that asked has returned.
    void Run();
    // Only marks the application as ending: handlers running now, and the event pumps
    // inside them, go on.
    void Terminate() noexcept;
    bool Terminated() const noexcept { return terminated_; }

    // Handles every pending event and returns.
    void ProcessMessages();

    TModalResult MessageBox(const QString& text, const QString& caption, TMsgIcon icon, TMsgButtons buttons);

    // Runs an event handler; a failure that leaves it is shown in the error box. Qt's
    // frames must never see an exception, so every handler of ours runs in here.
    template <class Handler>
    void Guard(Handler&& handler) noexcept
    {
        try {
            handler();
        } catch (const std::bad_alloc&) {
            ShowException("Out of memory");
        } catch (const std::exception& e) {
            ShowException(e.what());
        } catch (...) {
            ShowException("Unknown failure");
        }
    }

    TDialogs& Dialogs() const { return *dialogs_; }
    // The tests' scripted boxes and choosers; the caller keeps them alive.
    void SetDialogs(TDialogs& dialogs) { dialogs_ = &dialogs; }

    // The running executable; the tests point it elsewhere.
    const std::filesystem::path& ExeName() const { return exeName_; }
    void SetExeName(std::filesystem::path exeName) { exeName_ = std::move(exeName); }

private:
    void Adopt(std::unique_ptr<TForm> form);
    void ShowException(const char* what) noexcept;

    std::unique_ptr<QApplication> ownApplication_;
    QString title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    std::unique_ptr<QEventLoop> loop_;  // made once the QApplication exists
    bool terminated_ = false;
    std::unique_ptr<TDialogs> qtDialogs_;
    TDialogs* dialogs_;
    std::filesystem::path exeName_;
};

// The error box's text: a final "." is added when the last character sorts after ".".
QString ErrorBoxText(const QString& text);

}  // namespace quorel
