#pragma once

#include "forms/ReferenceListModel.h"
#include "platform/qt/Edit.h"
#include "platform/qt/Form.h"
#include "statistic/IotaTally.h"

#include <QPushButton>

#include <array>

namespace quorel {

// The listing window: each continent's references in a list, filled as the tally fills,
// and the counts that Details copied.
class TForm2 final : public TForm, private TTallyObserver {
public:
    // `sourcePath` is the main window's source path, from which Save to file suggests a name
    // and a folder.
    TForm2(TApplication& application, TIotaTally& tally, const TEdit& sourcePath);
    ~TForm2() override;

    // Details: each count label takes its list's count.
    void CopyCounts();
    // Save to file waits while a scan runs.
    void SetSaveEnabled(bool enabled) { Button2->setEnabled(enabled); }

    QPushButton* Button1;  // Exit
    QPushButton* Button2;  // Save to file
    TFileDialog SaveDialog1;

private:
    void CreateControls();
    void FormCreate();
    void Button1Click();
    void Button2Click();

    void TallyCleared() override;
    void ReferenceAdded(TContinent continent, std::size_t index, std::string_view reference) override;

    TIotaTally& tally_;
    const TEdit& sourcePath_;
    std::array<TReferenceListModel*, 7> lists_{};
};

}  // namespace quorel
