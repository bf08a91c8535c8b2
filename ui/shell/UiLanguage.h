#pragma once
// The interface language: Japanese (the texts as written in the source) or English (Varnok's
// translation file). The choice is kept in QSettings and takes effect at the next start.

#include <QStringList>
#include <QTranslator>
#include <optional>

namespace varnok {

enum class UiLanguage { Japanese, English };

// QSettings "ui/language": "ja" or "en"; Japanese when unset or unknown.
UiLanguage StoredUiLanguage();
void StoreUiLanguage(UiLanguage language);

// Where varnok_en.qm is looked for: "translations" beside the binary (the build folder), then
// the installed ../share/varnok/translations.
QStringList TranslationFolders();

// The translators of one language, installed on the application while this object lives.
class InterfaceTranslation {
public:
    InterfaceTranslation() = default;
    InterfaceTranslation(const InterfaceTranslation&) = delete;
    InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;
    ~InterfaceTranslation();

    // Japanese: Qt's own dialogs in Japanese. English: Varnok's English texts, for the windows
    // and for the texts of the engine and the file readers. When the English texts cannot be
    // loaded the interface stays Japanese and the reason is returned.
    std::optional<QString> Install(UiLanguage language,
                                   const QStringList& folders = TranslationFolders());

private:
    void InstallQtJapanese();

    QTranslator qt_;
    QTranslator varnok_;
    bool hook_ = false;
};

}  // namespace varnok
