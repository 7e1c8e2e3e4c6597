/*
 * Turns the engine's tally into the plain structs of the naive model, so that a test can compare
 * the two field by field. FiguresOf walks the tally's sorted groups, writing one row each and, for
 * worked groups, a progress entry, and then copies the check list. ConfirmedByOf spells the
 * confirmation bits for both the rows and the progress claims. The texts, their order and their
 * separators must match what the model builds, or equal figures would compare as different.
 */
#pragma once

// The chaser's figures as the engine holds them, in the model's shapes.

#include "chaser/GroupTally.h"
#include "tests/support/NaiveChaser.h"

#include <string>
#include <tuple>

namespace quorel::test {

// "card+lotw" and so on.
inline std::string ConfirmedByOf(const TQso& claim)
{
    // The claim must carry at least one of the three bits, for pop_back on an empty string is
    // undefined. Card and LoTW together build "card+lotw+", which loses its last plus.
    std::string kinds;
    for (const auto& [kind, name] : {std::pair{kByCard, "card+"}, {kByLotw, "lotw+"}, {kByEqsl, "eqsl+"}})
        if (claim.confirmedBy & kind)
            kinds += name;
    kinds.pop_back();
    return kinds;
}

// The figures of a tally, straight from the engine, in the model's shapes.
inline TNaiveFigures FiguresOf(const TGroupTally& groups)
{
    TNaiveFigures figures;
    for (const TGroup* group : groups.Sorted()) {
        TNaiveGroup row;
        row.reference = group->Reference();
        row.continent = ContinentCode(group->Continent());
        row.qsos = group->qsos;
        row.status = group->Status() == TGroupStatus::Credited    ? "credited"
                     : group->Status() == TGroupStatus::Submitted ? "submitted"
                     : group->Status() == TGroupStatus::Confirmed ? "confirmed"
                     : group->Status() == TGroupStatus::Needed    ? "needed"
                                                                  : "not worked";
        // The name stays empty without a directory and for a reference the directory does not
        // list.
        if (const TListedGroup* listed = groups.Directory() ? groups.Directory()->Find(row.reference) : nullptr)
            row.name = listed->name;
        if (group->confirmed) {
            const TQso& claim = groups.Claim(*group);
            row.call = claim.call.View();
            row.date = claim.date.View();
            row.time = claim.time.View();
            row.band = claim.band.View();
            row.mode = claim.mode.View();
            row.confirmedBy = ConfirmedByOf(claim);
        }
        figures.groups.push_back(row);
        // Leaving here keeps unworked groups out of the progress map, where the lookup below would
        // create an empty entry.
        if (group->qsos == 0)
            continue;
        TNaiveProgress& progress = figures.progress[row.reference];
        for (const auto& [bands, marks, claimed] : {std::tuple{TBands::Hf, &progress.hf, &progress.hfClaim},
                                                    {TBands::VhfUhf, &progress.vhf, &progress.vhfClaim}}) {
            // A null claim leaves the text empty; otherwise six parts are joined by single spaces,
            // as the model joins them.
            if (const TQso* claim = groups.ClaimOn(*group, bands))
                *claimed = std::string(claim->call.View()) + " " + std::string(claim->date.View()) + " " +
                           std::string(claim->time.View()) + " " + std::string(claim->band.View()) + " " +
                           std::string(claim->mode.View()) + " " + ConfirmedByOf(*claim);
            const TGroupMarks has = group->Marks(bands);
            // The order of these pairs fixes the text: worked and credited give "worked+credited".
            for (const auto& [given, name] : {std::pair{has.worked, "worked"},
                                              {has.confirmed, "confirmed"},
                                              {has.credited, "credited"},
                                              {has.submitted, "submitted"}})
                if (given)
                    *marks += (marks->empty() ? "" : "+") + std::string(name);
        }
        progress.workedYear = group->workedYear;
        progress.confirmedYear = group->confirmedYear;
        progress.creditedYear = group->creditedYear;
    }
    for (const TCheckEntry& entry : groups.CheckList())
        figures.checks.push_back({entry.line, std::string(entry.call.View()), std::string(entry.date.View()),
                                  std::string(entry.field.View()), std::string(ProblemText(entry.problem)),
                                  entry.counted, std::string(entry.probable.View())});
    return figures;
}

}  // namespace quorel::test
