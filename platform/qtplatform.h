#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <memory>

#include "platform/instancelock.h"
#include "platform/platform.h"

namespace platform {

class QtPlatform final : public Platform {
public:
    explicit QtPlatform(QList<InstanceLock::Folder> lockFolders = InstanceLock::defaultFolders(),
                        QString settingsFolder = defaultSettingsFolder());
    ~QtPlatform() override;

    MessageAnswer messageBox(const QString& text, const QString& title, MessageIcon icon,
                             MessageButtons buttons) override;
    void showModal(QDialog& window) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter& printer, bool selectionChosen, QWidget* parent) override;
    void openAddress(const QUrl& address) override;
    QString readSetting(const QString& application, const QString& section,
                        const QString& key) override;
    void writeSetting(const QString& application, const QString& section, const QString& key,
                      const QString& value) override;
    bool anotherInstanceRunning() override;
    bool handToRunningCopy(const QString& file) override;
    void acceptHandedFiles(std::function<void(const QString& file)> open) override;
    void seedRandom() override;
    int randomBetween(int lowest, int highest) override;
    QDate today() override;
    void endProgram() override;

    // Where each application's settings file lies: the user's configuration folder.
    static QString defaultSettingsFolder();

private:
    QString settingsFile(const QString& application) const;

    QList<InstanceLock::Folder> lockFolders_;
    QString settingsFolder_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<QObject> handOver_;
    QRandomGenerator random_;
};

}  // namespace platform
