#pragma once

#include <QRandomGenerator>
#include <memory>

#include "platform/instancelock.h"
#include "platform/platform.h"

namespace platform {

class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QString lockPath = InstanceLock::defaultPath());
    ~QtPlatform() override;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                             MessageButtons buttons) override;
    bool anotherInstanceRunning() override;
    void seedRandom() override;
    int randomBetween(int lowest, int highest) override;
    QDate today() override;
    void endProgram() override;

private:
    QString lockPath_;
    std::unique_ptr<InstanceLock> lock_;
    QRandomGenerator random_;
};

}  // namespace platform
