#pragma once

#include "platform/qt/Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace quorel::test {

// Boxes and choosers that never wait for anyone: each call is written down and answered
// from the script, or, when the script has run out, with OK or a cancelled chooser.
class TScriptedDialogs final : public TDialogs {
public:
    struct TShown {
        enum TKind { Message, Error, Open, Save } kind;
        QString text;
        QString caption;
        TMsgIcon icon = TMsgIcon::Information;
        TMsgButtons buttons = TMsgButtons::Ok;
        TFileDialog dialog;  // as the chooser was set up
    };
    struct TAnswer {
        TModalResult result = TModalResult::Ok;
        std::optional<QString> choose;     // a chooser's answer; none cancels
        std::function<void()> whileShown;  // runs while the box is up
        int filterIndex = 0;               // the type chosen in a chooser, if not the one it showed
    };
    static TAnswer Chosen(QString file, int filterIndex = 0)
    {
        return {TModalResult::Ok, std::move(file), {}, filterIndex};
    }
    static TAnswer Answer(TModalResult result, std::function<void()> whileShown = {})
    {
        return {result, std::nullopt, std::move(whileShown), 0};
    }

    std::vector<TShown> shown;
    std::deque<TAnswer> script;

    TModalResult MessageBox(const QString& text, const QString& caption, TMsgIcon icon, TMsgButtons buttons) override
    {
        shown.push_back({TShown::Message, text, caption, icon, buttons, {}});
        return Next().result;
    }
    void ErrorWindow(const QString& text) override
    {
        shown.push_back({TShown::Error, text, QStringLiteral("Error"), TMsgIcon::Error, TMsgButtons::Ok, {}});
        Next();
    }
    bool OpenFile(TFileDialog& dialog) override { return Choose(TShown::Open, dialog); }
    bool SaveFile(TFileDialog& dialog) override { return Choose(TShown::Save, dialog); }

private:
    TAnswer Next()
    {
        TAnswer answer;
        if (!script.empty()) {
            answer = std::move(script.front());
            script.pop_front();
        }
        if (answer.whileShown)
            answer.whileShown();
        return answer;
    }
    bool Choose(TShown::TKind kind, TFileDialog& dialog)
    {
        shown.push_back({kind, {}, {}, TMsgIcon::Information, TMsgButtons::Ok, dialog});
        const TAnswer answer = Next();
        if (!answer.choose)
            return false;
        dialog.fileName = *answer.choose;
        if (answer.filterIndex != 0)
            dialog.filterIndex = answer.filterIndex;
        return true;
    }
};

}  // namespace quorel::test
