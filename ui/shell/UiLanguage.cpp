/*
 * Reads and writes the interface language in QSettings and installs the matching translators on
 * the application. An InterfaceTranslation owns both translators. Install either loads Varnok's
 * English file from the first folder that has it and routes the UI-text hook through Qt's
 * translate, or loads Qt's own Japanese texts for its dialogs. The destructor clears the hook and
 * removes both translators, so translations last only as long as the object.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include "core/UiText.h"

namespace varnok {

namespace {

const char* const kLanguageKey = "ui/language";

// The hook the engine's texts go through in English: Qt's translator lookup by context and source
// text, returned as a UTF-8 std::string.
std::string QtUiText(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

UiLanguage StoredUiLanguage() {
    // Only the exact value "en" selects English; an unset key reads as an empty string and so
    // gives Japanese.
    return QSettings().value(kLanguageKey).toString() == QLatin1String("en") ? UiLanguage::English
                                                                            : UiLanguage::Japanese;
}

void StoreUiLanguage(UiLanguage language) {
    QSettings().setValue(kLanguageKey, language == UiLanguage::English ? QStringLiteral("en")
                                                                       : QStringLiteral("ja"));
}

QStringList TranslationFolders() {
    const QDir binary(QCoreApplication::applicationDirPath());
    return {binary.filePath(QStringLiteral("translations")),
            QDir::cleanPath(binary.filePath(QStringLiteral("../share/varnok/translations")))};
}

InterfaceTranslation::~InterfaceTranslation() {
    // The hook is cleared only if this object set it, so a hook set elsewhere is left in place.
    if (hook_) SetUiTextHook(nullptr);
    QCoreApplication::removeTranslator(&varnok_);
    QCoreApplication::removeTranslator(&qt_);
}

void InterfaceTranslation::InstallQtJapanese() {
    if (qt_.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                 QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
}

std::optional<QString> InterfaceTranslation::Install(UiLanguage language,
                                                     const QStringList& folders) {
    if (language == UiLanguage::English) {
        for (const QString& folder : folders) {
            // The first folder that holds the file wins, and later folders are not tried.
            if (varnok_.load(QStringLiteral("varnok_en"), folder)) {
                QCoreApplication::installTranslator(&varnok_);
                SetUiTextHook(&QtUiText);
                hook_ = true;
                return std::nullopt;
            }
        }
        // When no folder has the file, Qt's dialogs still get Japanese like the rest of the
        // interface, and the message lists every folder searched.
        InstallQtJapanese();
        return QStringLiteral("the English texts (varnok_en.qm) were not found in %1")
            .arg(folders.join(QStringLiteral(", ")));
    }
    InstallQtJapanese();
    return std::nullopt;
}

}  // namespace varnok
