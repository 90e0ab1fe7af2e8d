#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("TAVO.EXE 1.1"));
    finestra.setCentralWidget(new QMdiArea(&finestra));
    finestra.resize(1000, 700);
    finestra.show();
    return app.exec();
}
