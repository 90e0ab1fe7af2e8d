#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "app/rigacomando.h"

int main(int argc, char** argv)
{
    // Names the configuration folder that holds the defaults file.
    QCoreApplication::setApplicationName(QStringLiteral("tavo"));

    // Without windows, standard error carries the program's own messages
    // only: the toolkit's notices (such as the runtime folder's) are dropped.
    const auto zitto = [](QtMsgType, const QMessageLogContext&, const QString&) {};
    switch (tavo::modoavvio(argc, argv)) {
    case tavo::Avvio::file: {
        qInstallMessageHandler(zitto);
        QCoreApplication app(argc, argv);
        QTextStream uscita(stdout), errori(stderr);
        return tavo::eseguirigacomando(QCoreApplication::arguments(), uscita, errori);
    }
    case tavo::Avvio::disegno: {
        // Export draws offscreen, so it runs without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(zitto);
        QGuiApplication app(argc, argv);
        QTextStream uscita(stdout), errori(stderr);
        return tavo::eseguirigacomando(QCoreApplication::arguments(), uscita, errori);
    }
    case tavo::Avvio::finestre:
        break;
    }

    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("TAVO.EXE 1.1"));
    finestra.setCentralWidget(new QMdiArea(&finestra));
    finestra.resize(1000, 700);
    finestra.show();
    return app.exec();
}
