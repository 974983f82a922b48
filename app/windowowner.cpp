#include "app/windowowner.h"

#include "app/frmmain.h"
#include "display/frmdisplay.h"

WindowOwner::WindowOwner(platform::Platform& platform)
    : platform_(platform), hexagramFigures_(pictures::hexagramFigures()) {}

WindowOwner::~WindowOwner() {
    delete display_.data();
    delete main_.data();
    for (const QPointer<QWidget>& w : retired_) delete w.data();
}

frmMain& WindowOwner::main() {
    if (!main_) {
        main_ = new frmMain(*this);
        main_->Form_Load();
    }
    return *main_;
}

frmDisplay& WindowOwner::display() {
    if (!display_) {
        display_ = new frmDisplay(*this);
        display_->Form_Load();
    }
    return *display_;
}

frmMain* WindowOwner::loadedMain() const { return main_; }

frmDisplay* WindowOwner::loadedDisplay() const { return display_; }

void WindowOwner::unloadMain() {
    frmMain* w = main_;
    if (!w) return;
    main_ = nullptr;
    w->Form_Unload();
    retire(w);
}

void WindowOwner::unloadDisplay() {
    frmDisplay* w = display_;
    if (!w) return;
    display_ = nullptr;
    w->Form_Unload();
    retire(w);
}

void WindowOwner::unloadAll() {
    unloadDisplay();
    unloadMain();
}

void WindowOwner::retire(QWidget* window) {
    window->hide();
    window->deleteLater();
    retired_.removeAll(nullptr);
    retired_.append(window);
}
