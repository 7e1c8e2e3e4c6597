#pragma once

#include <QString>

namespace quorel {

enum class TMsgIcon { Information, Warning, Error };
enum class TMsgButtons { Ok, YesNoCancel };  // the first button is the default
enum class TModalResult { Ok, Yes, No, Cancel };

// What a file chooser is set up with, and what it gives back; a window keeps one per
// chooser, so that the chooser remembers its last file between runs.
struct TFileDialog {
    // Pairs of description and patterns: "Text files|*.TXT|All files|*.*".
    QString filter;
    int filterIndex = 1;  // counted from 1
    QString fileName;
    QString initialDir;
    QString title;  // empty for the chooser's own ("Open", "Save As")
};

// Every modal box and file chooser of the program goes through this one seam, so that
// tests can script the user's answers.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The application's message box; no window of the program takes input meanwhile.
    virtual TModalResult MessageBox(const QString& text, const QString& caption, TMsgIcon icon,
                                    TMsgButtons buttons) = 0;
    // The error window of the scan: caption "Error", error icon, OK, centred on the screen.
    virtual void ErrorWindow(const QString& text) = 0;

    // False when the user cancels; `dialog.fileName` then keeps its value. Neither asks
    // about overwriting, adds an extension, or requires the file to exist.
    virtual bool OpenFile(TFileDialog& dialog) = 0;
    virtual bool SaveFile(TFileDialog& dialog) = 0;
};

}  // namespace quorel
