#pragma once

#include "platform/qt/Application.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <stdexcept>

namespace quorel {

// The font of every window and box of the program.
QFont WindowFont();

// A window of the program: its handlers run inside the application's guard, its close
// goes through its close query, and its controls can be found by name.
class TForm : public QWidget {
public:
    explicit TForm(TApplication& application);

    // The control of that object name, letter case ignored; null when there is none.
    QWidget* FindComponent(const QString& name) const;

    // The same, for a control that must exist with that kind.
    template <class Control>
    Control& FindControl(const QString& name) const
    {
        auto* control = qobject_cast<Control*>(FindComponent(name));
        if (!control)
            throw std::logic_error("no control " + name.toStdString());
        return *control;
    }

protected:
    TApplication& Application() const { return application_; }

    // Runs `handler` (a member function) when the button is clicked.
    template <class Form>
    void OnClick(QAbstractButton* button, void (Form::*handler)())
    {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { application_.Guard([this, handler] { (static_cast<Form*>(this)->*handler)(); }); });
    }

    // Asked before the window closes; a failure in it is shown and the close goes on.
    virtual void FormCloseQuery(bool& canClose);

    // Creates a control of this window with its object name and place.
    template <class Control, class... Args>
    Control* Make(QWidget* parent, const QString& name, int left, int top, int width, int height, Args&&... args)
    {
        auto* control = new Control(std::forward<Args>(args)..., parent);
        control->setObjectName(name);
        control->setGeometry(left, top, width, height);
        return control;
    }

    void closeEvent(QCloseEvent* event) override;

private:
    TApplication& application_;
};

// A label's text, with the label sized to it.
inline void SetCaption(QLabel& label, const QString& text)
{
    label.setText(text);
    label.adjustSize();
}

}  // namespace quorel
