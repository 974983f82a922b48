/*
 * Loads, hands out and unloads the program's windows through QPointer slots, so a window deleted
 * by any route reads as unloaded. load creates a window and runs its Form_Load only when the slot
 * is empty. unload clears the slot before Form_Unload runs, then retires the window for later
 * deletion. The display window may instead come from a spare built ahead of time, which display()
 * moves into its slot before loading it.
 */
#include "forms/windowowner.h"

#include "content/pictures.h"
#include "forms/frmabout.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "widgets/ui.h"

WindowOwner::WindowOwner(platform::Platform& platform)
    : platform_(platform), hexagramFigures_(pictures::hexagramFigures()) {}

WindowOwner::~WindowOwner() {
    // Windows still held are deleted directly, then any retired ones whose deferred deletion has
    // not happened yet. QPointer reads null for a window already gone, and deleting null does
    // nothing.
    delete spareDisplay_.data();
    delete about_.data();
    delete report_.data();
    delete display_.data();
    delete main_.data();
    for (const QPointer<QWidget>& w : retired_) delete w.data();
}

template <typename Window>
Window& WindowOwner::load(QPointer<Window>& slot) {
    if (!slot) {
        slot = new Window(*this);
        // A window type without Form_Load is only created.
        if constexpr (requires { slot->Form_Load(); }) slot->Form_Load();
    }
    return *slot;
}

frmMain& WindowOwner::main() { return load(main_); }

frmDisplay& WindowOwner::display() {
    // The spare is moved into the slot and its own pointer cleared, so prepareDisplay can build
    // the next one. Its Form_Load runs only now. Because the slot is then filled, load returns it
    // without building another.
    if (!display_ && spareDisplay_) {
        display_ = spareDisplay_;
        spareDisplay_ = nullptr;
        display_->Form_Load();
    }
    return load(display_);
}

void WindowOwner::prepareDisplay() {
    // At most one spare exists at a time, and none is built once shutdown has begun.
    if (!spareDisplay_ && !shuttingDown_) spareDisplay_ = new frmDisplay(*this);
}

void WindowOwner::prepareDisplayAfterPainting(QWidget* window) {
    ui::afterFirstPaint(window, [this] { prepareDisplay(); });
}

frmSave& WindowOwner::report() { return load(report_); }

frmAbout& WindowOwner::about() { return load(about_); }

frmMain* WindowOwner::loadedMain() const { return main_; }

frmDisplay* WindowOwner::loadedDisplay() const { return display_; }

frmDisplay* WindowOwner::preparedDisplay() const { return spareDisplay_; }

frmSave* WindowOwner::loadedReport() const { return report_; }

frmAbout* WindowOwner::loadedAbout() const { return about_; }

template <typename Window>
void WindowOwner::unload(QPointer<Window>& slot) {
    Window* w = slot;
    if (!w) return;
    slot = nullptr;  // unloaded from here on, also for its own unload handler
    if constexpr (requires { w->Form_Unload(); }) w->Form_Unload();
    retire(w);
}

void WindowOwner::unloadMain() { unload(main_); }

void WindowOwner::unloadDisplay() { unload(display_); }

void WindowOwner::unloadReport() { unload(report_); }

void WindowOwner::unloadAbout() { unload(about_); }

void WindowOwner::unloadAll() {
    unloadAbout();
    unloadReport();
    unloadDisplay();
    unloadMain();
}

void WindowOwner::retire(QWidget* window) {
    window->hide();
    window->deleteLater();
    // Entries whose windows have already been deleted read null and are dropped here, so the list
    // does not grow with every unload.
    retired_.removeAll(nullptr);
    retired_.append(window);
}
