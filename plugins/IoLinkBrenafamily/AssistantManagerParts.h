// What the source files of the assistant share: the progress of its commands, the object names
// of its helper and expert switches, and the texts of its lists.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace CorvelSensorPlugin {
namespace {

constexpr int kCommandProgress = 190;

// Helper switches: object name (the key of the menu state), label, help.
const QString kHelperOperating = QStringLiteral("ihelperEntryPageOpFct");
const QString kHelperMuting = QStringLiteral("ihelperEntryPageMuting");
const QString kHelperBlanking = QStringLiteral("ihelperEntryPageBlanking");
const QString kHelperDisplay = QStringLiteral("ihelperEntryPageDisplay");
const QString kHelperExpert = QStringLiteral("ihelperEntryageExpertMenu");
const QString kExpertSignal = QStringLiteral("iExpertMenuSignal");
const QString kExpertLamp = QStringLiteral("iExpertMenuLamp");
const QString kExpertMicroSd = QStringLiteral("iExpertMenuMicroSD");
const QString kExpertPassword = QStringLiteral("iExpertMenuPassword");
const QString kCascading = QStringLiteral("Kaskadierung");

constexpr int kGroupProgress = 90;
const QString kSignalOutput = QStringLiteral("Signalausgang");
const QString kExpertReset = QStringLiteral("iExpertMenuReset");

inline QStringList oTexts(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* text : texts)
        out << QString::fromUtf8(text);
    return out;
}

} // namespace
} // namespace CorvelSensorPlugin
