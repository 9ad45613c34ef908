#include "platform/Platform.h"
#include "shell/frmMain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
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
    cairn::installDefaultPlatform();

    cairn::frmMain window;
    window.resize(800, 600);
    window.show();
    return app.exec();
}
