#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "engine/readingstate.h"
#include "widgets/imagelist.h"

namespace platform {
class Platform;
}
class frmMain;
class frmDisplay;
class frmSave;
class frmAbout;

// Knows which of the program's windows are loaded. A window is loaded on first use (which runs
// its load handler) and deleted when unloaded (after its unload handler has run). It also holds
// what lives for the whole run: the platform, the current reading and the hexagram figures.
class WindowOwner {
public:
    explicit WindowOwner(platform::Platform& platform);
    ~WindowOwner();
    WindowOwner(const WindowOwner&) = delete;
    WindowOwner& operator=(const WindowOwner&) = delete;

    platform::Platform& platform() { return platform_; }
    engine::ReadingState& reading() { return reading_; }
    // The display window's figure list: decoded once for the run, not once per reading.
    const ImageList& hexagramFigures() const { return hexagramFigures_; }

    frmMain& main();        // loads the main window if needed
    frmDisplay& display();  // loads the display window if needed
    frmSave& report();      // loads the report window if needed
    frmAbout& about();      // loads the about box if needed
    frmMain* loadedMain() const;
    frmDisplay* loadedDisplay() const;
    frmSave* loadedReport() const;
    frmAbout* loadedAbout() const;

    // Builds, while the program waits for the person, the display window that the next reading
    // will load, so that the reading only fills it. It stays hidden and unloaded until then.
    void prepareDisplay();
    // Prepares the display window once `window` has been painted: after what the person waits
    // to see, never before it.
    void prepareDisplayAfterPainting(QWidget* window);
    frmDisplay* preparedDisplay() const;

    void unloadMain();
    void unloadDisplay();
    void unloadReport();
    void unloadAbout();
    // Unloads every loaded window, each once.
    void unloadAll();

    bool shuttingDown() const { return shuttingDown_; }
    void beginShutdown() { shuttingDown_ = true; }
    bool ended() const { return ended_; }
    void markEnded() { ended_ = true; }

private:
    // Creates the window and runs its load handler (when it has one), unless it is loaded
    // already.
    template <typename Window>
    Window& load(QPointer<Window>& slot);
    // Runs the window's unload handler (when it has one) and retires it.
    template <typename Window>
    void unload(QPointer<Window>& slot);
    // Hides an unloaded window and deletes it once control is back in the event loop (it may be
    // unloaded from inside one of its own handlers).
    void retire(QWidget* window);

    platform::Platform& platform_;
    engine::ReadingState reading_;
    ImageList hexagramFigures_;
    QPointer<frmMain> main_;
    QPointer<frmDisplay> display_;
    QPointer<frmDisplay> spareDisplay_;
    QPointer<frmSave> report_;
    QPointer<frmAbout> about_;
    QList<QPointer<QWidget>> retired_;
    bool shuttingDown_ = false;
    bool ended_ = false;
};
