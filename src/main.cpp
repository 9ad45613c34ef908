#include "platform/AppStyle.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "shell/Startup.h"
#include "shell/frmHelp.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    cairn::IgnoreFileSizeSignal();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("Cairnholder is a desktop program and needs a display, but none is set.\n"
                   "Run it on a desktop, or under a virtual display: xvfb-run -a cairnholder\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tamrick"));
    QApplication::setApplicationName(QStringLiteral("Cairnholder 1.0"));
    QApplication::setApplicationVersion(QStringLiteral(CAIRN_VERSION));
    // Every window, the splash and the main window among them, shows the
    // icon the desktop entry names, and the window manager ties the windows
    // to that entry.
    QStringList pictures;
    for (int size : {16, 32, 48, 64, 128})
        pictures << QStringLiteral(":/icons/%1x%1/apps/" CAIRN_DESKTOP_ID ".png").arg(size);
    QApplication::setWindowIcon(cairn::PngIcon(pictures));
    QGuiApplication::setDesktopFileName(QStringLiteral(CAIRN_DESKTOP_ID));
    cairn::InstallAppStyle();
    cairn::installDefaultPlatform();
    cairn::InstallHelp();

    // While the start-up moves between the splash, the lock dialog and the
    // main window no window may end the program by closing.
    QApplication::setQuitOnLastWindowClosed(false);
    cairn::frmSplash splash(cairn::CommandLineDocument(QApplication::arguments().mid(1)));
    QObject::connect(&splash, &cairn::frmSplash::Finished, &app, [](bool goOn) {
        if (goOn)
            QApplication::setQuitOnLastWindowClosed(true);
        else
            QCoreApplication::exit(0);
    });
    splash.Start();
    return app.exec();
}
