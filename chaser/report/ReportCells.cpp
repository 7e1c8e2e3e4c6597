/*
 * Turns tally and log values into the text of table cells, for reading or for CSV. Log text is
 * passed through Shown, and the date and time functions fall back on it when a value lacks the
 * digits they expect. Lists of confirmation kinds follow the order of kConfirmations, so the same
 * bits give the same text.
 */
#include "chaser/report/ReportCells.h"

#include "platform/Ascii.h"

#include <algorithm>

namespace quorel {

std::string Counted(std::size_t count, std::string_view one, std::string_view many)
{
    // Zero takes the plural as well: 0 with "group" gives "0 groups".
    return std::to_string(count) + " " +
           (count == 1     ? std::string(one)
            : many.empty() ? std::string(one) + "s"
                           : std::string(many));
}

std::string Shown(std::string_view value)
{
    std::string shown(value);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // replaced too, spoiling accented letters.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return shown;
}

std::string Shown(const TLogValue& value)
{
    return value.TooLong() ? Shown(value.View()) + " [too long]" : Shown(value.View());
}

std::string ShownDate(std::string_view date)
{
    // Only length and digits are tested, not the calendar: 20190601 becomes 2019-06-01, while an
    // empty or shorter date comes back through Shown.
    if (date.size() != 8 || !std::all_of(date.begin(), date.end(), AsciiDigit))
        return Shown(date);
    return std::string(date.substr(0, 4)) + "-" + std::string(date.substr(4, 2)) + "-" + std::string(date.substr(6));
}

std::string ShownTime(std::string_view time)
{
    if ((time.size() != 4 && time.size() != 6) || !std::all_of(time.begin(), time.end(), AsciiDigit))
        return Shown(time);
    std::string shown = std::string(time.substr(0, 2)) + ":" + std::string(time.substr(2, 2));
    if (time.size() == 6)
        shown += ":" + std::string(time.substr(4));
    return shown;
}

std::string_view KindName(TConfirmation kind, TCellForm form)
{
    const bool csv = form == TCellForm::Csv;
    switch (kind) {
    case kByCard: return "card";
    case kByLotw: return csv ? "lotw" : "LoTW";
    case kByEqsl: return csv ? "eqsl" : "eQSL";
    }
    return {};
}

unsigned KindsOf(const TQslSwitches& switches) noexcept
{
    return (switches.Paper() ? kByCard : 0u) | (switches.Lotw() ? kByLotw : 0u) | (switches.Eqsl() ? kByEqsl : 0u);
}

std::string KindsText(unsigned kinds)
{
    std::string text;
    for (const TConfirmation kind : kConfirmations) {
        if ((kinds & kind) == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += KindName(kind, TCellForm::Reading);
    }
    return text.empty() ? std::string("nothing") : text;
}

std::string StatusText(TGroupStatus status, TCellForm form)
{
    switch (status) {
    case TGroupStatus::Credited: return "credited";
    case TGroupStatus::Submitted: return "submitted";
    case TGroupStatus::Confirmed: return "confirmed";
    case TGroupStatus::Needed: return form == TCellForm::Csv ? "needed" : "QSL needed";
    case TGroupStatus::NotWorked: return form == TCellForm::Csv ? "not_worked" : "not worked";
    }
    return {};
}

std::string ConfirmedBy(const TQso& qso, TCellForm form)
{
    const bool csv = form == TCellForm::Csv;
    std::string text;
    for (std::size_t k = 0; k < kConfirmations.size(); ++k) {
        if ((qso.confirmedBy & kConfirmations[k]) == 0)
            continue;
        if (!text.empty())
            text += csv ? "+" : ", ";
        text += KindName(kConfirmations[k], form);
        // received runs parallel to kConfirmations, hence the loop by index. A 0 there means no
        // date, and the kind then stands alone.
        if (!csv && qso.received[k] != 0)
            text += " " + ShownDate(std::to_string(qso.received[k]));
    }
    return text;
}

}  // namespace quorel
