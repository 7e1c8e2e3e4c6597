/*
 * Shows one group's QSOs by handing a reading to the log reader and filling the table when its
 * answer comes back. Show clears the previous group, notes the claim's line and sets a waiting
 * title before the reading starts. The answer, or the failure, then runs on the pane's thread
 * through the application's Guard. Since a newer Show or Stop drops older answers, claimLine_
 * still belongs to the group whose QSOs arrive.
 */
#include "forms/QsoPane.h"

#include "chaser/GroupQsos.h"
#include "chaser/report/Columns.h"
#include "forms/ReadOnlyTable.h"
#include "platform/qt/NativeText.h"

#include <QVBoxLayout>

namespace quorel {

// The pane is the reader's context, so answers still queued are dropped when it is destroyed.
TQsoPane::TQsoPane(TApplication& application, const TScanResults& results, QWidget* parent)
    : QWidget(parent), application_(application), results_(results), model_(new TQsoTableModel(this)), reader_(*this)
{
    QsoLabel = new QLabel(this);
    QsoLabel->setObjectName(QStringLiteral("QsoLabel"));
    QsoLabel->setTextFormat(Qt::PlainText);
    QsoTable = new QTableView(this);
    QsoTable->setObjectName(QStringLiteral("QsoTable"));
    QsoTable->setAccessibleName(QStringLiteral("QSOs of the group"));
    QsoTable->setModel(model_);
    SetUpReadOnlyTable(*QsoTable, model_->Samples(), QAbstractItemView::ExtendedSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(QsoLabel);
    layout->addWidget(QsoTable, 1);
}

void TQsoPane::Stop()
{
    reader_.Stop();
    model_->Clear();
}

void TQsoPane::Show(const TGroup& group, TBands bands)
{
    // Needed even for a group not worked, which returns below without a new Read: an earlier
    // group's answer would otherwise fill the table under this title.
    Stop();
    const TGroupTally& groups = results_.Groups();
    const TQso* claim = groups.ClaimOn(group, bands);
    claimLine_ = claim ? claim->line : 0;
    if (group.qsos == 0) {
        Say(GroupTitle(groups, group) + QStringLiteral(": not worked."));
        return;
    }
    const std::string reference(group.Reference());
    Say(QsosOf(reference) + QStringLiteral(": reading the log..."));
    // The log, reference and switches are captured here, on the caller's thread, so the worker
    // does not go through results_.
    reader_.Read(
        [this, log = results_.Log(), reference,
         kinds = results_.Switches()](std::stop_token stop) -> std::function<void()> {
            auto qsos = ReadGroupQsos(log, reference, kinds, std::move(stop));
            return [this, reference, qsos = std::move(qsos)]() mutable {
                application_.Guard([&] { QsosRead(reference, std::move(qsos)); });
            };
        },
        // A failure is said in the pane: arrowing through the groups should not raise a box
        // per row.
        [this, reference](const std::string& failure) {
            application_.Guard([&] { Say(QsosOf(reference) + QStringLiteral(": ") + FromNative8Bit(failure)); });
        });
}

// The pane's title: "QSOs of EU-005 Isle of Somewhere".
QString TQsoPane::QsosOf(const std::string& reference) const
{
    // Looked up afresh by reference, as no pointer to the group is kept during the reading; if it
    // is not found, the bare reference serves.
    const TGroup* group = results_.Groups().Find(reference);
    return QStringLiteral("QSOs of ") + (group ? GroupTitle(results_.Groups(), *group) : LogText(reference));
}

void TQsoPane::QsosRead(const std::string& reference, std::vector<TQso> qsos)
{
    // Counted before the move below gives the vector away.
    const std::size_t count = qsos.size();
    model_->Show(std::move(qsos), claimLine_);
    Say(QsosOf(reference) + QStringLiteral(" (%1)").arg(count) +
        (claimLine_ != 0 ? QStringLiteral(", the one to claim marked") : QString()));
}

QString GroupTitle(const TGroupTally& groups, const TGroup& group)
{
    const TListedGroup* listed = TGroupRow{groups, group}.Listed();
    return LogText(group.Reference()) +
           (listed && !listed->name.empty() ? QStringLiteral(" ") + Utf8Text(listed->name) : QString());
}

}  // namespace quorel
