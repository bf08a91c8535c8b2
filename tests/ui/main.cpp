// The GUI tests run on the offscreen platform unless a platform is chosen, at 1:1 pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    // Settings the tests write (mouse programs) stay out of the user's own.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Tests close main windows on purpose; the process must not quit on that.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
