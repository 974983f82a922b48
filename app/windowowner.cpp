/*
 * Creates the main and display windows on first request and runs Form_Load once; the loaded
 * accessors only report a window or null. Unloading clears the slot before Form_Unload, so the
 * window's own handler already sees it unloaded. The window is then hidden and its deletion
 * scheduled. Retired windows are tracked by guarded pointers, and the destructor deletes whatever
 * is still alive.
 */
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

template <typename Window>
void WindowOwner::unload(QPointer<Window>& slot) {
    Window* w = slot;
    if (!w) return;
    slot = nullptr;  // unloaded from here on, also for its own unload handler
    w->Form_Unload();
    retire(w);
}

void WindowOwner::unloadMain() { unload(main_); }

void WindowOwner::unloadDisplay() { unload(display_); }

void WindowOwner::unloadAll() {
    unloadDisplay();
    unloadMain();
}

void WindowOwner::retire(QWidget* window) {
    window->hide();
    window->deleteLater();
    // Entries already deleted read as null and are removed here, so the list does not grow through
    // a run.
    retired_.removeAll(nullptr);
    retired_.append(window);
}
