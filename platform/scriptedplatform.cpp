#include "platform/scriptedplatform.h"

namespace platform {

MessageAnswer ScriptedPlatform::messageBox(const QString& text, const QString& title,
                                           MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    if (onMessage) onMessage(messages.back());
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (answers.empty()) {
        ++unscriptedQuestions;
        return MessageAnswer::No;
    }
    const MessageAnswer a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedPlatform::anotherInstanceRunning() {
    ++instanceQueries;
    return instanceQuery ? instanceQuery() : instanceRunning;
}

void ScriptedPlatform::seedRandom() { ++seedCalls; }

int ScriptedPlatform::randomBetween(int lowest, int highest) {
    if (randomNumbers.empty()) return lowest;
    const int n = randomNumbers.front();
    randomNumbers.pop_front();
    return n < lowest ? lowest : (n > highest ? highest : n);
}

QDate ScriptedPlatform::today() { return todayDate; }

void ScriptedPlatform::endProgram() { ++endCalls; }

}  // namespace platform
