#pragma once

#include "chaser/ScanResults.h"
#include "forms/LogReader.h"
#include "forms/QsoTableModel.h"
#include "platform/qt/Application.h"

#include <QLabel>
#include <QString>
#include <QTableView>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

namespace quorel {

// The Groups window's pane of one group's QSOs: read again from the log away from the
// windows' thread (on a long log that takes a moment, and the user may be arrowing
// through the groups meanwhile), the claim marked; until they come the pane says so.
class TQsoPane final : public QWidget {
public:
    // `results` must outlive the pane, which only reads them.
    TQsoPane(TApplication& application, const TScanResults& results, QWidget* parent = nullptr);

    // Reads the QSOs of `group`, a group of the results, its claim on `bands` marked.
    void Show(const TGroup& group, TBands bands);
    // Stops a reading under way and empties the table.
    void Stop();
    // What the pane says above its table.
    void Say(const QString& text) { QsoLabel->setText(text); }

    QLabel* QsoLabel;
    QTableView* QsoTable;

private:
    QString QsosOf(const std::string& reference) const;
    void QsosRead(const std::string& reference, std::vector<TQso> qsos);

    TApplication& application_;
    const TScanResults& results_;
    TQsoTableModel* model_;
    TLogReader reader_;
    std::int64_t claimLine_ = 0;  // of the group whose QSOs are read
};

// "EU-005", or with a directory "EU-005 Isle of Somewhere".
QString GroupTitle(const TGroupTally& groups, const TGroup& group);

}  // namespace quorel
