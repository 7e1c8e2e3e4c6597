/*
 * Checks the platform layer that the windows rely on: the wording and layout of its boxes, file
 * chooser filters, control lookup, errors thrown by handlers, the end of the event loop, and the
 * icon file. Text functions are called directly, while the tests of controls, handlers and the
 * loop start the program through the fixture. Boxes raised by the program are only recorded there,
 * so the layout test builds a real one from the recorded texts.
 */
#include "GuiFixture.h"
#include "platform/InOutError.h"
#include "platform/qt/QtDialogs.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>

#include <limits>
#include <set>

namespace quorel::test {
namespace {

class Platform : public GuiTest {};

// The rule compares the last character with the period, 2E: "d" (64), "7" (37) and the backslash
// (5C) are greater and get one, while "!" (21), ")" (29) and "," (2C) are smaller and do not. An
// empty text has no last character and stays empty.
TEST_F(Platform, TheErrorBoxAddsAFinalPeriodAfterCharactersThatSortAfterIt)
{
    const std::pair<QString, QString> cases[] = {
        {"File access denied", "File access denied."},
        {"Cannot open file C:\\logs\\x.adi", "Cannot open file C:\\logs\\x.adi."},
        {"I/O error 1117", "I/O error 1117."},
        {"ends in a folder\\", "ends in a folder\\."},
        {"already.", "already."},
        {"Ready!", "Ready!"},
        {"(see above)", "(see above)"},
        {"a comma,", "a comma,"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ErrorBoxText(text), expected) << text.toStdString();
}

// As the chooser compares names: Windows ignores their letter case, other systems do not.
#ifdef _WIN32
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// Takes what follows the last opening parenthesis, drops the closing one and tries the patterns
// between the spaces: "X (*.a *.b)" gives "*.a" and "*.b", and one match is enough. The wildcard
// expression is anchored at both ends, so "*.adi" does not match "log.adif".
bool Matches(const QString& nameFilter, const QString& fileName)
{
    const QString patterns = nameFilter.section('(', -1).chopped(1);
    for (const QString& p : patterns.split(' '))
        if (QRegularExpression::fromWildcard(p, kFileNameCase).match(fileName).hasMatch())
            return true;
    return false;
}

TEST_F(Platform, FileChooserFiltersMatchTheirExtensionInAnyLetterCase)
{
    const QStringList filters = NameFilters("ADIF files |*.ADI|All files|*.*");
    ASSERT_EQ(filters.size(), 2);
    // The caption keeps its own trailing space, and another comes before the parenthesis, hence
    // two.
    EXPECT_TRUE(filters[0].startsWith("ADIF files  ("));
    EXPECT_TRUE(filters[1].startsWith("All files ("));
    // Where names are compared with their letter case, the filter itself has to cover the mixed
    // spellings.
    for (const QString name : {"log.adi", "LOG.ADI", "Log.Adi"})
        EXPECT_TRUE(Matches(filters[0], name)) << name.toStdString();
    for (const QString name : {"log.adif", "log.txt", "adi"})
        EXPECT_FALSE(Matches(filters[0], name)) << name.toStdString();
    EXPECT_TRUE(Matches(filters[1], "anything.txt"));

    const QStringList text = NameFilters("Text files|*.TXT|All files|*.*");
    EXPECT_TRUE(Matches(text[0], "listing.txt"));
    EXPECT_TRUE(Matches(text[0], "LISTING.TXT"));
}

TEST_F(Platform, ControlsAreFoundByNameInAnyLetterCase)
{
    StartProgram();
    EXPECT_EQ(form1->FindComponent("label17"), form1->Label17);
    EXPECT_EQ(form1->FindComponent("BUTTON4"), form1->Button4);
    EXPECT_EQ(form1->FindComponent("label12"), form1->FindComponent("Label12"));
    // Two failed lookups would also be equal above, so this rules out null.
    EXPECT_NE(form1->FindComponent("label12"), nullptr);
    EXPECT_EQ(form2->FindComponent("listbox7")->objectName(), "ListBox7");
    EXPECT_EQ(form1->FindComponent("listbox7"), nullptr);  // only among the window's own
    // Button4 exists but is no QLabel: a wrong type throws instead of giving null.
    EXPECT_THROW(form1->FindControl<QLabel>("Button4"), std::logic_error);
}

TEST_F(Platform, AFailingHandlerIsShownAndTheLoopGoesOn)
{
    StartProgram();
    app->Guard([] { throw EInOutError(io_code::DiskFull); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Disk full.");
    EXPECT_EQ(dialogs.shown[0].caption, "Quorel");
    EXPECT_EQ(dialogs.shown[0].icon, TMsgIcon::Error);
    EXPECT_EQ(dialogs.shown[0].buttons, TMsgButtons::Ok);
    EXPECT_FALSE(app->Terminated());

    // Running out of memory is told in words of ours, not the library's.
    app->Guard([] { throw std::bad_alloc(); });
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, "Out of memory.");
}

TEST_F(Platform, TerminateEndsTheLoopOnlyAfterTheRunningHandler)
{
    StartProgram();
    std::vector<std::string> order;
    Later(form1, [&] {
        app->Terminate();
        order.push_back("terminate asked");
        // A pump inside the handler still handles events.
        Later(form1, [&] { order.push_back("nested event"); });
        app->ProcessMessages();
        order.push_back("handler returns");
    });
    app->Run();
    EXPECT_EQ(order, (std::vector<std::string>{"terminate asked", "nested event", "handler returns"}));

    // Asked before the loop runs, it still ends it.
    app->Run();
    EXPECT_TRUE(app->Terminated());
}

// Qt's box in its own default font is no wider than the longest line but larger in type,
// so that the About text's first line wrapped with one word alone.
TEST_F(Platform, BoxesKeepTheLinesAsTheProgramWroteThem)
{
    StartProgram();
    form1->Button2->click();  // Info
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const TScriptedDialogs::TShown& about = dialogs.shown[0];
    const auto box = MakeMessageBox(about.text, about.caption, about.icon, about.buttons);
    // Showing the box lays it out; the widths read below mean nothing before that.
    box->show();
    EXPECT_EQ(box->font(), WindowFont());
    // The object name that Qt gives the text label of a QMessageBox.
    const auto& label = *box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    for (const QString& line : about.text.split(u'\n'))
        EXPECT_LE(label.fontMetrics().horizontalAdvance(line), label.contentsRect().width()) << line.toStdString();
    box->close();
}

TEST_F(Platform, TheIconIsOne32By32ImageIn16Colours)
{
    QImageReader reader(QStringLiteral(QUOREL_ICON));
    EXPECT_EQ(reader.imageCount(), 1);
    const QImage icon = reader.read();
    ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(icon.size(), QSize(32, 32));
    std::set<QRgb> colours;
    // Fully transparent pixels are left out, since their colour is never seen.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            if (const QRgb pixel = icon.pixel(x, y); qAlpha(pixel) != 0)
                colours.insert(pixel);
    EXPECT_LE(colours.size(), 16u);
    // The file itself is in the 4-bit form that Windows shows without conversion.
    QFile file(QStringLiteral(QUOREL_ICON));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file header takes 6 bytes and the first directory entry 16, so 22 bytes must be there
    // before offset 12 is read; the 4 bits per pixel found there allow 16 colours.
    ASSERT_GE(bytes.size(), 22);
    EXPECT_EQ(bytes[12], 4) << "bits per pixel in the icon's directory entry";
}

}  // namespace
}  // namespace quorel::test
