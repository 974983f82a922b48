/*
 * Checks that the reminder day start-up records lands in the Windows registry as a string value
 * matching the Linux settings file, and that a store that cannot be used never stops start-up. The
 * Registry fixture gives each test its own key, named by a fresh UUID under
 * HKEY_CURRENT_USER\Software\kelvaro-velmora-tests, and hands it to QtPlatform as `place`. The
 * tests then read or plant values directly through the Win32 registry calls under
 * kelvaro-velmora\Settings, using the encoded name `key`.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <QDate>
#include <QSettings>
#include <QUuid>
#include <optional>
#include <string>

#include "app/startup.h"
#include "forms/frmmain.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"
#include "platform/scriptedplatform.h"

namespace {

// A registry key of the test's own under HKEY_CURRENT_USER\Software, removed afterwards, that
// stands where HKEY_CURRENT_USER\Software stands for the program.
class Registry : public ::testing::Test {
protected:
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, subkey.c_str());
        // RegDeleteKeyW fails while the key still has subkeys, so the shared parent goes only once
        // no other test's key is left under it.
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\kelvaro-velmora-tests");
    }

    // The value `name` of the key below the test's own, as the system has it.
    struct Value {
        DWORD type = REG_NONE;
        QString text;
    };
    std::optional<Value> value(const std::wstring& below, const QString& name) const {
        HKEY handle = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, (subkey + L"\\" + below).c_str(), 0, KEY_READ,
                          &handle) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        Value v;
        wchar_t data[256] = {};
        // One wchar_t is held back from the zeroed buffer, so the text stays terminated even when
        // the stored string fills the rest.
        DWORD size = sizeof data - sizeof(wchar_t);
        const LONG result = RegQueryValueExW(handle, name.toStdWString().c_str(), nullptr, &v.type,
                                             reinterpret_cast<BYTE*>(data), &size);
        RegCloseKey(handle);
        // Any failure, including a value too long for the buffer, reads as absent.
        if (result != ERROR_SUCCESS) return std::nullopt;
        // Values of other types are still returned with their type, but with empty text.
        if (v.type == REG_SZ) v.text = QString::fromWCharArray(data);
        return v;
    }

    void setValue(const std::wstring& below, const QString& name, DWORD type, const void* data,
                  DWORD size) const {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, (subkey + L"\\" + below).c_str(),
                                  name.toStdWString().c_str(), type, data, size),
                  ERROR_SUCCESS);
    }

    const std::wstring subkey = L"Software\\kelvaro-velmora-tests\\" +
                                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdWString();
    const QString place = QStringLiteral("HKEY_CURRENT_USER\\") + QString::fromStdWString(subkey);
    // The value's name is stored encoded, so lookups must use the same encoding the program
    // applies.
    const QString key = modHelp::EncodeText(QStringLiteral("Duration"));
};

TEST_F(Registry, TheReminderDayIsAStringUnderTheProgramsNameAsTheLinuxFileHasIt) {
    platform::QtPlatform store({}, place);
    platform::ScriptedPlatform platform;
    platform.settingsStore = &store;
    platform.todayDate = QDate(2026, 12, 12);
    WindowOwner owner(platform);
    StartUp(owner);
    ASSERT_NE(owner.loadedMain(), nullptr);

    // The Linux build's settings file for the same day holds the same name and value.
    QSettings linuxFile(QStringLiteral(KV_FIXTURES_DIR "/kelvaro-velmora.conf"),
                        QSettings::IniFormat);
    const QStringList names = linuxFile.allKeys();
    // The Linux file must hold exactly this one entry, grouped under Settings, for the comparison
    // below to mean anything.
    ASSERT_EQ(names, QStringList{QStringLiteral("Settings/") + key});
    const auto stored = value(L"kelvaro-velmora\\Settings", key);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(stored->text, linuxFile.value(names[0]).toString());
    EXPECT_EQ(modHelp::DecodeText(stored->text), QStringLiteral("2026-12-12"));

    // Fifteen days later the next start-up reads it back and asks.
    platform::ScriptedPlatform later;
    later.settingsStore = &store;
    // From 2026-12-12 to 2026-12-27 is fifteen days. The store read back here is the one the first
    // start-up wrote.
    later.todayDate = QDate(2026, 12, 27);
    WindowOwner laterOwner(later);
    StartUp(laterOwner);
    EXPECT_EQ(later.messages.size(), 1u);
    EXPECT_EQ(modHelp::DecodeText(value(L"kelvaro-velmora\\Settings", key)->text),
              QStringLiteral("2026-12-27"));
}

TEST_F(Registry, AStoreThatCannotBeUsedNeverStopsTheProgram) {
    // Values of other kinds where the day belongs, as another program might leave them: they
    // read as missing, so start-up records the day and asks nothing.
    const DWORD number = 20261212;
    const char bytes[] = "\x00\xff garbage";
    struct Case {
        const char* what;
        QString place;
        DWORD type;
        const void* data;
        DWORD size;
    };
    // The first two cases plant a wrong-typed value where the day belongs. The last two give a
    // place QtPlatform cannot open, so nothing is planted or checked afterwards.
    const Case cases[] = {
        {"a number", place, REG_DWORD, &number, sizeof number},
        {"bytes", place, REG_BINARY, bytes, sizeof bytes},
        {"no such registry root", QStringLiteral("HKEY_NOWHERE\\Software"), REG_NONE, nullptr, 0},
        {"no place at all", QString(), REG_NONE, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.data) setValue(L"kelvaro-velmora\\Settings", key, c.type, c.data, c.size);
        // Each case gets its own store and platform, so nothing from the previous case carries
        // over apart from what sits in the registry.
        platform::QtPlatform store({}, c.place);
        platform::ScriptedPlatform platform;
        platform.settingsStore = &store;
        platform.todayDate = QDate(2026, 12, 12);
        WindowOwner owner(platform);
        StartUp(owner);
        EXPECT_TRUE(platform.messages.empty());
        ASSERT_NE(owner.loadedMain(), nullptr);
        EXPECT_TRUE(owner.loadedMain()->isVisible());
        // For planted cases, start-up must have replaced the wrong-typed value with today's day as
        // a string.
        if (c.data) {
            EXPECT_EQ(modHelp::DecodeText(value(L"kelvaro-velmora\\Settings", key)->text),
                      QStringLiteral("2026-12-12"));
        }
    }
}

}  // namespace
