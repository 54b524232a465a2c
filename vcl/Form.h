#pragma once

#include "vcl/Control.h"
#include "vcl/Menu.h"

#include <functional>
#include <initializer_list>
#include <memory>

class QEventLoop;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };
enum class TBorderIcons { MinimizeAndClose, CloseOnly };

// A top-level window of fixed size. The control itself is its client area, below the
// menu bar and inside the border width; the window around it is Window().
class TForm : public TControl {
public:
    TForm(int clientWidth, int clientHeight);
    ~TForm() override;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return caption_; }
    void SetBorderWidth(int width);
    void SetBorderIcons(TBorderIcons icons);
    TMainMenu* CreateMainMenu();
    // The control the player most likely uses next. The focus goes there by itself when the
    // window opens, when the focused control is disabled, when another button has been
    // pressed and when the player leaves one of the window's dialogs, message boxes or menus;
    // while it cannot take the focus, no control holds it, and it takes the focus back as
    // soon as it can. Without one, the window's first control in tab order is used.
    void SetNextControl(TControl* control);
    // The order in which Tab goes through these controls of the window.
    void SetTabOrder(std::initializer_list<TControl*> controls);
    // What a screen reader tells of the window where the focus rests, such as what to do.
    void SetRestingHint(const std::string& hint);
    // Has a listening screen reader say the sentence, without moving the focus.
    void Announce(const std::string& sentence);
    // Escape closes the window as its close box does.
    void SetClosesOnEscape(bool closes);

    // Shows the window, centred on the screen the first time.
    void Show();
    // Shows the window and runs a nested loop, with timers ticking, until the window
    // is closed or given a modal result; returns that result.
    int ShowModal();
    void SetModalResult(int result);
    int ModalResult() const { return modalResult_; }
    QWidget* Window() const { return Widget()->window(); }

    std::function<void()> OnCreate;
    std::function<void()> OnClose;

    // The window's close box.
    void CloseBoxClicked();

protected:
    void ApplyColor() override;

private:
    void Relayout();

    std::string caption_;
    std::unique_ptr<TMainMenu> menu_;
    int borderWidth_ = 0;
    bool shown_ = false;
    int modalResult_ = mrNone;
    QEventLoop* modalLoop_ = nullptr;
};
