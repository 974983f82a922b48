#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

// A run of the program with the scripted platform: the main window loaded and shown.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = std::make_unique<WindowOwner>(platform);
        main = &owner->main();
        main->show();
        QApplication::setActiveWindow(main);
    }
    void TearDown() override {
        owner.reset();
        flushDeletes();
    }

    static void flushDeletes() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QStringList messageTexts() const {
        QStringList out;
        for (const auto& m : platform.messages) out << m.text;
        return out;
    }

    // Picks a date in the three lists: day 1..31, month 1..12, year 1900..2050.
    void pickDate(int day, int month, int year) const {
        main->cmbDate->setCurrentIndex(day - 1);
        main->cmbMonth->setCurrentIndex(month - 1);
        main->cmbYear->setCurrentIndex(year - 1900);
    }

    // Enters a name and a date and presses the generate button; returns the display window,
    // or nullptr when none was shown.
    frmDisplay* generate(const QString& name, int day, int month, int year) {
        main->txtName->setText(name);
        pickDate(day, month, year);
        QTest::mouseClick(main->cmdRunicAstrology, Qt::LeftButton);
        frmDisplay* d = owner->loadedDisplay();
        return d && d->isVisible() ? d : nullptr;
    }

    platform::ScriptedPlatform platform;
    std::unique_ptr<WindowOwner> owner;
    frmMain* main = nullptr;
};
