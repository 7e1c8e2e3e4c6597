#pragma once

#include "chaser/ScanResults.h"
#include "forms/LogReader.h"
#include "platform/qt/Application.h"
#include "platform/qt/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace quorel {

// The Groups window's word on the IOTA directory in use, or on why none is, with the
// buttons to choose one or none. A directory chosen after the log was scanned has the log
// read again, away from the windows' thread, for what it finds wrong.
class TDirectoryPanel final : public QWidget {
public:
    // `results` must outlive the row. `changed` follows a change of the directory in use,
    // `checked` the log's checks against it coming in.
    TDirectoryPanel(TApplication& application, TScanResults& results, std::function<void()> changed,
                    std::function<void()> checked, QWidget* parent = nullptr);

    // The remembered directory, read at start: one that cannot be read any more is said in
    // the line, not in a box, and stays remembered.
    void UseRemembered(const std::string& file);
    // The directory's file as the settings keep it, read or not.
    const std::string& File() const noexcept { return file_; }
    // A scan begins: it checks against the directory itself.
    void ScanBegun();
    // The buttons while a scan runs or not, and the line as the results now have it.
    void Show(bool scanning);

    QLabel* DirectoryLabel;
    QPushButton* DirectoryButton;
    QPushButton* NoDirectoryButton;
    TFileDialog DirectoryDialog;

private:
    void DirectoryClick();
    void NoDirectoryClick();
    void Use(const std::string& file, std::shared_ptr<const TIotaDirectory> directory, std::string problem);
    void CheckAgainstDirectory();
    void ShowLine();

    TApplication& application_;
    TScanResults& results_;
    std::function<void()> changed_, checked_;
    TLogReader checkReader_;  // of the log against a directory chosen after its scan
    std::string file_;
    std::string problem_;       // why it could not be read
    std::string checkProblem_;  // why the log could not be checked against it
};

}  // namespace quorel
