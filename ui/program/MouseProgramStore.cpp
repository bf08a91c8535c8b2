#include "ui/program/MouseProgramStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <variant>

#include "program/MouseCommandLine.h"

namespace varnok {

namespace {

const QString kGroup = QStringLiteral("MousePrograms");
// Set on a stored example whose name is still the one Varnok gave it: the program file's name.
const QString kExampleKey = QStringLiteral("example");

struct ExampleMouse {
    const char* name;  // untranslated
    const char* file;  // in examples/mice beside the application
};
constexpr ExampleMouse kExamples[] = {
    {QT_TRANSLATE_NOOP("MouseProgramStore", "フラッドフィル (例)"), "mouse-flood-fill"},
    {QT_TRANSLATE_NOOP("MouseProgramStore", "左手法 (例)"), "mouse-left-hand"},
    {QT_TRANSLATE_NOOP("MouseProgramStore", "斜め走行 (例)"), "mouse-diagonal"},
};

std::string NameOf(const ExampleMouse& example) {
    return QCoreApplication::translate("MouseProgramStore", example.name).toStdString();
}

// Whether the command line runs the example's program file (and nothing else).
bool RunsExample(const MouseProgram& program, const ExampleMouse& example) {
    const auto split = SplitCommandLine(program.commandLine);
    const auto* argv = std::get_if<std::vector<std::string>>(&split);
    return argv != nullptr && argv->size() == 1 &&
           QFileInfo(QString::fromStdString(argv->front())).fileName() ==
               QString::fromLatin1(example.file);
}

// The example a stored program still is by name: one marked so when stored, or (stored before
// the mark existed) one named as Varnok names it in Japanese.
const ExampleMouse* StoredExample(const MouseProgram& program, const QString& mark) {
    for (const ExampleMouse& example : kExamples) {
        if (!RunsExample(program, example)) continue;
        if (mark == QString::fromLatin1(example.file) || program.name == example.name) {
            return &example;
        }
    }
    return nullptr;
}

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
        // An example keeps Varnok's name for it in the language shown, until the user renames it.
        if (const ExampleMouse* example =
                StoredExample(program, settings.value(kExampleKey).toString())) {
            program.name = NameOf(*example);
        }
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
        for (const ExampleMouse& example : kExamples) {
            if (RunsExample(program, example) && program.name == NameOf(example)) {
                settings.setValue(kExampleKey, QString::fromLatin1(example.file));
            }
        }
    }
    settings.endArray();
}

std::vector<MouseProgram> ExampleMousePrograms() {
    const QDir examples(QCoreApplication::applicationDirPath() + QStringLiteral("/examples/mice"));
    std::vector<MouseProgram> programs;
    for (const ExampleMouse& example : kExamples) {
        const QFileInfo program(examples.filePath(QString::fromLatin1(example.file)));
        if (!program.isExecutable()) continue;
        programs.push_back(
            {NameOf(example), JoinCommandLine({program.absoluteFilePath().toStdString()}), "", ""});
    }
    return programs;
}

}  // namespace varnok
