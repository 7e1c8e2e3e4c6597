#pragma once

#include "forms/ControlNames.h"
#include "forms/Windows.h"
#include "platform/qt/NativeText.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TempDir.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorel::test {

// A log whose confirmed references are EU-005, EU-123 and NA-001: one record per line,
// so that a scan pumps events between records.
inline constexpr char kLog[] = "Made by hand\r\n<ADIF_VER:5>2.2.0 <EOH>\r\n"
                               "<CALL:4>W1AW<QSL_RCVD:1>Y<IOTA:6>EU-123<EOR>\r\n"
                               "<CALL:4>K1AB<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n"
                               "<CALL:4>K2AB<LOTW_QSL_RCVD:1>Y<IOTA:6>NA-001<EOR>\r\n"
                               "<CALL:4>K3AB<EQSL_QSL_RCVD:1>Y<IOTA:6>OC-001<EOR>\r\n"
                               "<CALL:4>K4AB<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>\r\n";

// The seven counts and the total after a scan of kLog with the default switches.
inline const QStringList kScanned = {"0", "0", "0", "2", "1", "0", "0", "3"};

// Both windows over a tally, as the program starts them, with scripted boxes and an
// executable (and so a settings file) in a folder of the test's own.
class GuiTest : public ::testing::Test {
protected:
    TTempDir dir;
    TScriptedDialogs dialogs;
    TScanResults results;
    TIotaTally& tally = results.Tally();
    std::unique_ptr<TApplication> app;
    TForm1* form1 = nullptr;
    TForm2* form2 = nullptr;
    TGroupsForm* groups = nullptr;

    // `settings`, when given, becomes quorel.ini beside the executable first.
    void StartProgram(std::optional<std::string> settings = std::nullopt, const std::filesystem::path& exeFolder = {})
    {
        const auto folder = exeFolder.empty() ? dir.Path() : exeFolder;
        if (settings)
            dir.Write((folder / "quorel.ini").lexically_relative(dir.Path()).string(), *settings);
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<TApplication>(argc, argv);
        app->SetTitle(QStringLiteral("Quorel"));
        app->SetDialogs(dialogs);
        app->SetExeName(folder / "quorel");
        const TWindows windows = CreateWindows(*app, results);
        form1 = &windows.main;
        form2 = &windows.listing;
        groups = &windows.groups;
        form1->ScanHost().SetPumpInterval({});  // pump on every line
    }

    void TearDown() override { app.reset(); }

    // The seven count labels of a window, in the continents' order.
    static QStringList CountCaptions(const TForm& form)
    {
        QStringList counts;
        for (const TContinent c : AllContinents)
            counts << form.FindControl<QLabel>(CountLabelName(c)).text();
        return counts;
    }
    QAbstractItemView& List(TContinent c) { return form2->FindControl<QAbstractItemView>(ListName(c)); }
    // The entries the list shows once its pending events are handled.
    QStringList Items(TContinent c)
    {
        app->ProcessMessages();
        const QAbstractItemModel& model = *List(c).model();
        QStringList items;
        for (int row = 0; row < model.rowCount(); ++row)
            items << model.data(model.index(row, 0)).toString();
        return items;
    }
    // The seven counts and the total of the main window.
    QStringList Counts()
    {
        app->ProcessMessages();  // the labels catch up with the tally there
        return CountCaptions(*form1) << form1->Label17->text();
    }

    // The two ways a user closes a window: its Exit button or its close box.
    enum class TCloseBy { ExitButton, CloseBox };
    static constexpr TCloseBy kCloseWays[] = {TCloseBy::ExitButton, TCloseBy::CloseBox};
    static void Close(QWidget& window, QPushButton& exitButton, TCloseBy how)
    {
        if (how == TCloseBy::CloseBox)
            window.close();
        else
            exitButton.click();
    }
    // Ends the program as the user would, from the main window.
    void EndProgram(TCloseBy how) { Close(*form1, *form1->Button3, how); }

    void SetSource(const std::filesystem::path& file) { form1->Edit1->setText(QString::fromStdString(file.string())); }
    std::string SettingsFile() { return ReadBytes(app->ExeName().parent_path() / "quorel.ini"); }

    // Lets events run until `done` holds, as an answer from a thread of the window's
    // arrives; the limit only keeps a fault from hanging the run.
    template <class Done>
    bool WaitUntil(Done done)
    {
        return QTest::qWaitFor(
            [&] {
                app->ProcessMessages();
                return done();
            },
            20000);
    }

    // Runs `action` at the next turn of the event loop, as a click of the user would.
    template <class Action>
    static void Later(QObject* context, Action action)
    {
        QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
    }
};

// Runs a callback at each addition to the tally, after the windows have shown it.
class TOnAddition final : public TTallyObserver {
public:
    TOnAddition(TIotaTally& tally, std::function<void(int)> action) : tally_(tally), action_(std::move(action))
    {
        tally_.AddObserver(*this);
    }
    ~TOnAddition() { tally_.RemoveObserver(*this); }
    void TallyCleared() override {}
    void ReferenceAdded(TContinent, std::size_t, std::string_view) override { action_(++additions_); }

private:
    TIotaTally& tally_;
    std::function<void(int)> action_;
    int additions_ = 0;
};

}  // namespace quorel::test

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
