#pragma once

#include "platform/qt/NativeText.h"

#include <QLineEdit>

#include <string>
#include <string_view>

namespace quorel {

// An edit box for the program's 8-bit text, such as a file name. On Linux a name is
// bytes that need not be text in any encoding (a Latin-1 name from an older disk): the
// box shows them as best it can, and gives back the very bytes set for as long as the
// text shown for them is not edited.
class TEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    std::string Text() const { return text() == shownFor_ ? bytes_ : ToNative8Bit(text()); }
    void SetText(std::string_view bytes)
    {
        bytes_ = bytes;
        setText(FromNative8Bit(bytes));
        shownFor_ = text();
    }

private:
    std::string bytes_;
    QString shownFor_;
};

}  // namespace quorel
