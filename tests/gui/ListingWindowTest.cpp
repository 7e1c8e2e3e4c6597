/*
 * Drives the program through its main window and checks what the listing window then shows. Two
 * kinds of content move at different times: a scan started with Button4 changes the continent
 * lists as it adds records, while the counts are renewed by a click on Button5. The tests
 * therefore check lists and counts separately around those two clicks.
 */
#include "GuiFixture.h"

namespace quorel::test {
namespace {

class ListingWindow : public GuiTest {
protected:
    // Seven captions, without the total that the main window adds at the end; AF stands at index
    // 0, EU at 3 and NA at 4.
    QStringList ListingCounts() { return CountCaptions(*form2); }
};

TEST_F(ListingWindow, DetailsBeforeAnyScanShowsEmptyListsAndZeroCounts)
{
    StartProgram();
    form1->Button5->click();
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->windowTitle(), "IOTA listing");
    EXPECT_EQ(ListingCounts(), QStringList(7, "0"));
    for (const TContinent c : AllContinents)
        EXPECT_TRUE(Items(c).isEmpty());
    EXPECT_FALSE(form2->isModal());
}

TEST_F(ListingWindow, ListsFollowTheTallyAndCountsFollowDetails)
{
    StartProgram();
    const auto log = dir.Write("log.adi", kLog);
    SetSource(log);
    form1->Button4->click();
    form1->Button5->click();
    EXPECT_EQ(ListingCounts(), QStringList({"0", "0", "0", "2", "1", "0", "0"}));
    EXPECT_EQ(Items(TContinent::EU), QStringList({"EU-005", "EU-123"}));
    EXPECT_EQ(Items(TContinent::NA), QStringList({"NA-001"}));

    // A new scan while the window is open empties its lists at once; the counts wait for Details.
    QStringList europeAtFirstAddition;
    SetSource(
        dir.Write("other.adi", "<eoh>\r\n<QSL_RCVD:1>Y<IOTA:6>AF-004<EOR>\r\n<QSL_RCVD:1>Y<IOTA:6>AF-001<EOR>\r\n"));
    TOnAddition watch(tally, [&](int n) {
        if (n == 1)
            europeAtFirstAddition = Items(TContinent::EU);
    });
    form1->Button4->click();
    EXPECT_TRUE(europeAtFirstAddition.isEmpty());
    // The log names AF-004 before AF-001, so this also shows that a list is sorted and not in log
    // order.
    EXPECT_EQ(Items(TContinent::AF), QStringList({"AF-001", "AF-004"}));
    EXPECT_EQ(ListingCounts(), QStringList({"0", "0", "0", "2", "1", "0", "0"}));
    form1->Button5->click();
    EXPECT_EQ(ListingCounts(), QStringList({"2", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(ListingWindow, ShowsReferenceBytesOneToOne)
{
    StartProgram();
    // The reference is six bytes long, as its tag says: three of ASCII, then E9, FF and 01, which
    // are not valid UTF-8.
    SetSource(dir.Write("log.adi", "<eoh>\r\n<QSL_RCVD:1>Y<IOTA:6>EU-\xe9\xff\x01<EOR>\r\n"));
    form1->Button4->click();
    EXPECT_EQ(Items(TContinent::EU), QStringList(QString::fromLatin1("EU-\xe9\xff\x01")));
}

TEST_F(ListingWindow, ExitAndTheCloseBoxOnlyHideIt)
{
    StartProgram();
    SetSource(dir.Write("log.adi", kLog));
    form1->Button4->click();
    // Hiding must leave the window usable, since the next pass shows it again with Button5.
    for (const TCloseBy how : kCloseWays) {
        form1->Button5->click();
        ASSERT_TRUE(form2->isVisible());
        Close(*form2, *form2->Button1, how);
        EXPECT_TRUE(form2->isHidden());
        EXPECT_FALSE(app->Terminated());
        EXPECT_EQ(Items(TContinent::EU), QStringList({"EU-005", "EU-123"}));
        EXPECT_EQ(ListingCounts(), QStringList({"0", "0", "0", "2", "1", "0", "0"}));
    }
}

}  // namespace
}  // namespace quorel::test
