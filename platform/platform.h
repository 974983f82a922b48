#pragma once

#include <QDate>
#include <QString>

namespace platform {

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Everything the windows ask of the system. The program passes the Qt implementation to its
// windows; tests pass a scripted double, so no test ever shows a real dialog.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; returns the button the user chose.
    virtual MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                                     MessageButtons buttons) = 0;

    // Whether another copy of the program is running. The first call also claims the program's
    // single-instance lock for this run when it is free.
    virtual bool anotherInstanceRunning() = 0;

    // The run's random numbers: seeded once at start-up from the clock.
    virtual void seedRandom() = 0;
    virtual int randomBetween(int lowest, int highest) = 0;  // both included

    virtual QDate today() = 0;

    // Ends the program: no further event is handled once the current one returns.
    virtual void endProgram() = 0;
};

}  // namespace platform
