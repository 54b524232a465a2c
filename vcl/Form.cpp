/*
 * Joins a top-level Qt window to the client area that the form wraps as its control, and sizes the
 * window round it. Escape, where enabled, and the close box go to CloseBoxClicked(), which ends a
 * running modal loop or else calls OnClose. Show() frames and centres the form once, and
 * ShowModal() adds an event loop that runs until SetModalResult() quits it. Changes to the border
 * or menu run Relayout(), since the window's size is fixed from the client's.
 */
#include "vcl/Form.h"

#include "vcl/Accessible.h"
#include "vcl/Announcement.h"
#include "vcl/Focus.h"
#include "vcl/MainWindow.h"
#include "vcl/Placement.h"
#include "vcl/WindowFrame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// The menu bar's height is fixed, so the client area sits at a known place. Its titles fit in
// it only in the forms' own face: in a taller one Qt would hide them all behind "»".
constexpr int kMenuBarHeight = 20;

// A screen reader takes a form shown modally for a dialog, any other for a window.
class FormWindow : public QWidget, public AccessibleControl {
public:
    // The form is still in its base initializer here, so the reference may be kept but not yet
    // used.
    explicit FormWindow(TForm& form) : form_(form) {}

    TFocusRules focus{this};
    TAnnouncement announcement{this};
    bool closesOnEscape = false;
    TMainMenu* menu = nullptr;

    QAccessible::Role AccessibleRole() const override {
        return isModal() ? QAccessible::Dialog : QAccessible::Window;
    }
    QString AccessibleName() const override { return windowTitle(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.CloseBoxClicked();
    }

    // Every move of the focus along the window comes here, whoever asks for it.
    bool focusNextPrevChild(bool next) override {
        focus.MoveOn(next);
        return true;
    }

    // Keys that no control took.
    void keyPressEvent(QKeyEvent* event) override {
        if (closesOnEscape && event->key() == Qt::Key_Escape && !event->modifiers())
            return form_.CloseBoxClicked();
        if (menu && event->modifiers() == Qt::AltModifier && menu->ChooseByMnemonic(event->text()))
            return;
        QWidget::keyPressEvent(event);
    }

private:
    TForm& form_;
};

QWidget* NewClientArea(TForm& form, int width, int height) {
    auto* client = new QWidget(new FormWindow(form));
    client->resize(width, height);
    return client;
}

Qt::WindowFlags FlagsFor(TBorderIcons icons) {
    const Qt::WindowFlags common = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return icons == TBorderIcons::CloseOnly ? Qt::Dialog | common
                                            : Qt::Window | common | Qt::WindowMinimizeButtonHint;
}

} // namespace

TForm::TForm(int clientWidth, int clientHeight)
    : TControl(nullptr, NewClientArea(*this, clientWidth, clientHeight)) {
    ServeAccessibleControls();
    SetBorderIcons(TBorderIcons::MinimizeAndClose);
    WidgetAs<FormWindow>(Window()).focus.SetRestingPlace(Widget());
    ApplyColor();
    Relayout();
}

TForm::~TForm() {
    // The client area is a child of the window and goes with it, taking the controls inside. That
    // clears widget_, so the base destructor finds nothing left to delete.
    delete Window();
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Qt reads "[*]" in a title as the place of the modified mark; doubled, it shows as typed.
    Window()->setWindowTitle(QString::fromStdString(caption).replace("[*]", "[*][*]"));
}

void TForm::SetBorderWidth(int width) {
    borderWidth_ = width;
    Relayout();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    // Qt hides a window whose flags change, so a form already on screen needs Show() again.
    Window()->setWindowFlags(FlagsFor(icons));
}

void TForm::SetNextControl(TControl* control) {
    WidgetAs<FormWindow>(Window()).focus.SetChosen(control->Widget());
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    const TControl* before = nullptr;
    for (const TControl* control : controls) {
        // {a, b, c} becomes the pairs a-b and b-c, linked from the front, since each call places
        // its second widget right after its first.
        if (before) QWidget::setTabOrder(before->Widget(), control->Widget());
        before = control;
    }
}

void TForm::SetRestingHint(const std::string& hint) {
    Widget()->setAccessibleDescription(QString::fromStdString(hint));
}

void TForm::Announce(const std::string& sentence) {
    WidgetAs<FormWindow>(Window()).announcement.Say(sentence);
}

void TForm::SetClosesOnEscape(bool closes) {
    WidgetAs<FormWindow>(Window()).closesOnEscape = closes;
}

TMainMenu* TForm::CreateMainMenu() {
    auto* bar = new QMenuBar(Window());
    menu_ = std::make_unique<TMainMenu>(bar);
    WidgetAs<FormWindow>(Window()).menu = menu_.get();
    Relayout();
    return menu_.get();
}

void TForm::Show() {
    QWidget* window = Window();
    if (!shown_) {
        shown_ = true;
        // The frame can change the margins that Relayout() reads, and centring needs the final
        // size, so the order matters.
        FrameWindow(window);
        Relayout();
        CentreOnScreen(window);
    }
    WidgetAs<FormWindow>(Window()).focus.Place();
    ShowOverMainWindow(window);
    window->raise();
    window->activateWindow();
}

int TForm::ShowModal() {
    modalResult_ = mrNone;
    Window()->setWindowModality(Qt::ApplicationModal);
    // Made before Show() so that it notes the window active until now; it is destroyed on return,
    // after hide(), and then hands the keys back.
    const TKeysComeBack keys;
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    // The loop lives on this stack frame, so the pointer must not outlast it. Null also tells
    // CloseBoxClicked() that the form is not running modally.
    modalLoop_ = nullptr;
    Window()->hide();
    return modalResult_;
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    // quit() only marks the loop to end: the handler that called this still finishes, and a later
    // result set there replaces this one. mrNone leaves the loop running.
    if (modalLoop_ && result != mrNone) modalLoop_->quit();
}

void TForm::CloseBoxClicked() {
    if (modalLoop_)
        SetModalResult(mrCancel);
    else if (OnClose)
        OnClose();
}

void TForm::ApplyColor() {
    QWidget* window = Window();
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void TForm::Relayout() {
    // Only a frame of the game's own takes room in the window.
    const QMargins frame = Window()->contentsMargins();
    const int menuHeight = menu_ ? kMenuBarHeight : 0;
    // With a 300 by 200 client, a border of 5, a menu and no frame, the client sits at (5, 25) and
    // the window measures 310 by 230.
    const int width = Width() + 2 * borderWidth_;
    Widget()->move(frame.left() + borderWidth_, frame.top() + menuHeight + borderWidth_);
    Window()->setFixedSize(width + frame.left() + frame.right(),
                           Height() + 2 * borderWidth_ + menuHeight + frame.top() + frame.bottom());
    if (!menu_) return;
    auto* bar = Window()->findChild<QMenuBar*>();
    bar->setFixedWidth(width);
    bar->setGeometry(frame.left(), frame.top(), width, menuHeight);
}
