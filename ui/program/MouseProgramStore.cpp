#include "ui/program/MouseProgramStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "program/MouseCommandLine.h"

namespace varnok {

namespace {

const QString kGroup = QStringLiteral("MousePrograms");

std::string Text(const QSettings& settings, const char* key) {
    return settings.value(QString::fromLatin1(key)).toString().toStdString();
}

}  // namespace

std::vector<MouseProgram> LoadMousePrograms() {
    QSettings settings;
    std::vector<MouseProgram> programs;
    const int count = settings.beginReadArray(kGroup);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        MouseProgram program;
        program.name = Text(settings, "name");
        program.commandLine = Text(settings, "commandLine");
        program.folder = Text(settings, "folder");
        program.buildCommandLine = Text(settings, "buildCommandLine");
        programs.push_back(std::move(program));
    }
    settings.endArray();
    return programs;
}

void SaveMousePrograms(const std::vector<MouseProgram>& programs) {
    QSettings settings;
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, static_cast<int>(programs.size()));
    for (size_t i = 0; i < programs.size(); ++i) {
        settings.setArrayIndex(static_cast<int>(i));
        const MouseProgram& program = programs[i];
        settings.setValue(QStringLiteral("name"), QString::fromStdString(program.name));
        settings.setValue(QStringLiteral("commandLine"),
                          QString::fromStdString(program.commandLine));
        settings.setValue(QStringLiteral("folder"), QString::fromStdString(program.folder));
        settings.setValue(QStringLiteral("buildCommandLine"),
                          QString::fromStdString(program.buildCommandLine));
    }
    settings.endArray();
}

std::vector<MouseProgram> ExampleMousePrograms() {
    const QDir examples(QCoreApplication::applicationDirPath() + QStringLiteral("/examples/mice"));
    std::vector<MouseProgram> programs;
    // Named in the interface's language when first stored; from then on the names are the user's.
    const std::pair<const char*, const char*> known[] = {
        {QT_TRANSLATE_NOOP("MouseProgramStore", "フラッドフィル (例)"), "mouse-flood-fill"},
        {QT_TRANSLATE_NOOP("MouseProgramStore", "左手法 (例)"), "mouse-left-hand"},
        {QT_TRANSLATE_NOOP("MouseProgramStore", "斜め走行 (例)"), "mouse-diagonal"},
    };
    for (const auto& [name, file] : known) {
        const QFileInfo program(examples.filePath(QString::fromLatin1(file)));
        if (!program.isExecutable()) continue;
        programs.push_back({QCoreApplication::translate("MouseProgramStore", name).toStdString(),
                            JoinCommandLine({program.absoluteFilePath().toStdString()}), "", ""});
    }
    return programs;
}

}  // namespace varnok
