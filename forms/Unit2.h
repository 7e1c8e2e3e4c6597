#pragma once

#include "forms/ReferenceListModel.h"
#include "platform/qt/Form.h"
#include "statistic/IotaTally.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <string>

namespace quorel {

// The listing window: each continent's references in a list, filled as the tally fills,
// and the counts that Details copied.
class TForm2 final : public TForm, private TTallyObserver {
public:
    // `sourcePath` gives the log being counted, from which Save to file suggests a name and
    // a folder.
    TForm2(TApplication& application, TIotaTally& tally, std::function<std::string()> sourcePath);
    ~TForm2() override;

    // Details: each count label takes its list's count, and the window comes to the front.
    void ShowWithCounts();
    // Save to file waits while a scan runs.
    void SetSaveEnabled(bool enabled) { Button2->setEnabled(enabled); }
    // What Groups... and a chosen reference (double-click or Enter) ask of the Groups
    // window: to come up, with that reference's group selected (none for the button).
    std::function<void(const std::string& reference)> showGroups;

    QPushButton* Button1;  // Exit
    QPushButton* Button2;  // Save to file
    QPushButton* Button3;  // Groups...
    TFileDialog SaveDialog1;

private:
    void CreateControls();
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void ReferenceChosen(const QModelIndex& index);
    void CopyCounts();

    void TallyCleared() override;
    void ReferenceAdded(TContinent continent, std::size_t index, std::string_view reference) override;

    TIotaTally& tally_;
    std::function<std::string()> sourcePath_;
    std::array<TReferenceListModel*, 7> lists_{};
};

}  // namespace quorel
