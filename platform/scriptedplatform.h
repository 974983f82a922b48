#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The test double: answers every call from a script and records what was asked, so a test can
// say "the next question is answered Yes" and then check what the user was shown.
class ScriptedPlatform final : public Platform {
public:
    struct Message {
        QString text;
        QString title;
        MessageIcon icon;
        MessageButtons buttons;
    };

    // --- the script ---
    // Answers for Yes/No boxes, taken in order; an OK box is always answered OK and takes none.
    // An unscripted Yes/No box is answered No and counted in unscriptedQuestions.
    std::deque<MessageAnswer> answers;
    bool instanceRunning = false;
    std::function<bool()> instanceQuery;  // when set, asked instead of instanceRunning
    std::deque<int> randomNumbers;        // when empty, randomBetween gives `lowest`
    QDate todayDate{2026, 1, 1};
    // Called while a message box is "open", before it is answered.
    std::function<void(const Message&)> onMessage;

    // --- the record ---
    std::vector<Message> messages;
    int unscriptedQuestions = 0;
    int instanceQueries = 0;
    int seedCalls = 0;
    int endCalls = 0;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                             MessageButtons buttons) override;
    bool anotherInstanceRunning() override;
    void seedRandom() override;
    int randomBetween(int lowest, int highest) override;
    QDate today() override;
    void endProgram() override;
};

}  // namespace platform
