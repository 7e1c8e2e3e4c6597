#include "platform/qt/Application.h"

#include "platform/ExecutablePath.h"
#include "platform/qt/Form.h"
#include "platform/qt/NativeText.h"
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QIcon>

namespace quorel {

TApplication::TApplication(int& argc, char** argv)
{
    if (!QApplication::instance())
        ownApplication_ = std::make_unique<QApplication>(argc, argv);
    // Closing a window is the forms' business; Qt must not end the loop on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows were laid out for classic controls: group box captions on the frame,
    // plain buttons. Qt's own Windows style draws them so on every platform.
    QApplication::setStyle(QStringLiteral("Windows"));
    loop_ = std::make_unique<QEventLoop>();
    qtDialogs_ = std::make_unique<TQtDialogs>();
    dialogs_ = qtDialogs_.get();
    // From the system, not from Qt: Qt's text of a name that is not UTF-8 is not the name.
    exeName_ = ExecutablePath();
    // Logging off or shutting down closes the main window, so that its close query runs.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, loop_.get(), [this] {
        if (TForm* main = MainForm())
            main->close();
    });
}

void TApplication::SetIcon(const QString& image)
{
    QApplication::setWindowIcon(QIcon(image));
}

TApplication::~TApplication()
{
    while (!forms_.empty())
        forms_.pop_back();
}

void TApplication::Adopt(std::unique_ptr<TForm> form)
{
    forms_.push_back(std::move(form));
}

void TApplication::Run()
{
    if (TForm* main = MainForm())
        main->show();
    // A termination asked for before the loop starts still ends it.
    if (!terminated_)
        loop_->exec();
}

void TApplication::Terminate() noexcept
{
    terminated_ = true;
    // Ends only this loop, at its next turn; the nested loops of boxes and choosers and
    // the scan's pumps go on.
    loop_->exit();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

TModalResult TApplication::MessageBox(const QString& text, const QString& caption, TMsgIcon icon, TMsgButtons buttons)
{
    return dialogs_->MessageBox(text, caption, icon, buttons);
}

void TApplication::ShowException(const char* what) noexcept
{
    try {
        MessageBox(ErrorBoxText(FromNative8Bit(what)), title_, TMsgIcon::Error, TMsgButtons::Ok);
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

QString ErrorBoxText(const QString& text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

}  // namespace quorel
