#pragma once

#include <QObject>
#include <QRandomGenerator>
#include <memory>

#include "platform/instancelock.h"
#include "platform/platform.h"

namespace platform {

class QtPlatform final : public Platform {
public:
    // `settingsPlace` is where every application's settings lie: on Windows a registry key,
    // under which each application has a key of its own name (QSettings' native format); elsewhere
    // a folder, in which each application has an INI file named after it.
    explicit QtPlatform(QList<InstanceLock::Folder> lockFolders = InstanceLock::defaultFolders(),
                        QString settingsPlace = defaultSettingsPlace());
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

    // The user's own settings: HKEY_CURRENT_USER\Software on Windows, the user's configuration
    // folder elsewhere.
    static QString defaultSettingsPlace();

private:
    QString settingsFile(const QString& application) const;

    QList<InstanceLock::Folder> lockFolders_;
    QString settingsPlace_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<QObject> handOver_;
    QRandomGenerator random_;
};

}  // namespace platform
