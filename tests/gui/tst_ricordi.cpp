// What the program keeps of the user's habits from one run to the next:
// where its windows stood and the files last opened or saved, in the user's
// preferences.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/predefiniti.h"
#include "gui/preferenze.h"
#include "programma.h"

using namespace tavo;
using prova::Programma;

namespace {

// The recent files as a window's File menu shows them, read as the user
// reads them ("1 /path"); the hidden items left out.
QStringList recenti(const QWidget* finestra)
{
    QStringList elenco;
    for (int i = 0; i < massimorecenti; ++i) {
        QAction* a = azionedi(finestra, QStringLiteral("azrecente_%1").arg(i));
        if (a && a->isVisible())
            elenco << a->iconText();
    }
    return elenco;
}

// What the menus should show for `percorsi`, most recent first.
QStringList comevoci(const QStringList& percorsi)
{
    QStringList elenco;
    for (int i = 0; i < percorsi.size(); ++i)
        elenco << QStringLiteral("%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(percorsi.at(i)));
    return elenco;
}

}  // namespace

class TestRicordi : public QObject {
    Q_OBJECT
    std::unique_ptr<Programma> p;
    QTemporaryDir cartella;

    void riavvia()
    {
        p.reset();
        p = std::make_unique<Programma>();
    }
    FinestraDisegno* apridisegno()
    {
        p->azione("azapridisegno")->trigger();
        return p->disegno();
    }
    QMdiSubWindow* cornice() const { return qobject_cast<QMdiSubWindow*>(p->disegno()->parentWidget()); }
    // A settings file whose place is `luogo`, to tell which file is open.
    QString creafile(const QString& nome, const QString& luogo)
    {
        const QString percorso = cartella.filePath(nome);
        const QString prima = p->imp.testo("luogo");
        p->imp.impostatesto("luogo", luogo);
        if (!scrivifile(p->imp, percorso).riuscito())
            return {};
        p->imp.impostatesto("luogo", prima);
        p->imp.impostamodificato(false);
        p->imp.impostasalvabile(false);
        return percorso;
    }
    void apri(const QString& percorso)
    {
        p->utente.file << percorso;
        p->azione("azapri")->trigger();
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(cartella.isValid());
    }
    void init() { p = prova::primoavvio(); }
    void cleanup() { p.reset(); }

    // Both windows come back where the user left them: the main window when
    // the program starts, the drawing window each time it opens, whether it
    // was closed by itself or with the program.
    void geometrie()
    {
        const QRect principale(40, 50, 720, 520), disegno(30, 20, 320, 300);
        p->finestra.setGeometry(principale);
        apridisegno();
        cornice()->setGeometry(disegno);
        QVERIFY(p->finestra.close());
        riavvia();
        QCOMPARE(p->finestra.geometry(), principale);
        apridisegno();
        QCOMPARE(cornice()->geometry(), disegno);

        const QRect altrove(60, 10, 280, 260);
        cornice()->setGeometry(altrove);
        p->chiudidisegno();
        apridisegno();
        QCOMPARE(cornice()->geometry(), altrove);
    }

    // A place remembered in a larger area is brought inside the area of the
    // moment, as large as it still fits; the main window onto the screen.
    void dentroarea()
    {
        p->finestra.setGeometry(40, 50, 720, 520);
        apridisegno();
        cornice()->setGeometry(300, 150, 380, 330);
        p->chiudidisegno();
        p->finestra.resize(420, 360);
        QApplication::processEvents();
        apridisegno();
        const QRect area = p->finestra.area()->viewport()->rect();
        QVERIFY2(area.contains(cornice()->geometry()),
                 qPrintable(QStringLiteral("(%1, %2) %3 x %4 in %5 x %6")
                                .arg(cornice()->x()).arg(cornice()->y()).arg(cornice()->width())
                                .arg(cornice()->height()).arg(area.width()).arg(area.height())));
        QCOMPARE(cornice()->size(), QSize(380, 330).boundedTo(area.size()));

        p->finestra.move(5000, 4000);
        QCOMPARE(p->finestra.pos(), QPoint(5000, 4000));  // off every screen when it closes
        QVERIFY(p->finestra.close());
        riavvia();
        const QRect schermo = p->finestra.screen()->availableGeometry();
        QVERIFY2(schermo.intersects(p->finestra.geometry()),
                 qPrintable(QStringLiteral("at %1, %2").arg(p->finestra.x()).arg(p->finestra.y())));
    }

    // The list's rules: most recent first, each file once whatever its
    // spelling, the oldest dropped beyond six.
    void elenco_data()
    {
        QTest::addColumn<QStringList>("prima");
        QTest::addColumn<QString>("aperto");
        QTest::addColumn<QStringList>("dopo");
        const QString d = QDir::tempPath() + QStringLiteral("/r");
        const auto n = [&d](const char* nome) { return QDir::toNativeSeparators(d + QLatin1Char('/') + QLatin1String(nome)); };
        QTest::newRow("first") << QStringList() << d + "/a.nrd" << QStringList{n("a.nrd")};
        QTest::newRow("newest first") << QStringList{n("a.nrd")} << d + "/b.nrd" << QStringList{n("b.nrd"), n("a.nrd")};
        QTest::newRow("again: moves up") << QStringList{n("b.nrd"), n("a.nrd"), n("c.nrd")} << d + "/a.nrd"
                                         << QStringList{n("a.nrd"), n("b.nrd"), n("c.nrd")};
        QTest::newRow("another spelling") << QStringList{n("b.nrd"), n("a.nrd")} << d + "/x/.././a.nrd"
                                          << QStringList{n("a.nrd"), n("b.nrd")};
        QTest::newRow("seventh: oldest out")
            << QStringList{n("1"), n("2"), n("3"), n("4"), n("5"), n("6")} << d + "/7"
            << QStringList{n("7"), n("1"), n("2"), n("3"), n("4"), n("5")};
        QTest::newRow("relative: made absolute")
            << QStringList() << "a.nrd" << QStringList{QDir::toNativeSeparators(QDir::current().absoluteFilePath("a.nrd"))};
    }
    void elenco()
    {
        QFETCH(QStringList, prima);
        QFETCH(QString, aperto);
        QFETCH(QStringList, dopo);
        QCOMPARE(conrecente(prima, aperto), dopo);
    }

    // Opening and saving fill the File menus of both windows, the drawing
    // window's while it is open and when it opens; the defaults file is not
    // a recent file. The list outlives the program.
    void menu()
    {
        const QString a = creafile(QStringLiteral("a.nrd"), QStringLiteral("Alfa"));
        const QString b = creafile(QStringLiteral("r&d.nrd"), QStringLiteral("Beta"));
        const QString c = cartella.filePath(QStringLiteral("c.nrd"));
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QCOMPARE(recenti(p->bus()), QStringList());

        apridisegno();
        apri(a);
        apri(b);
        QCOMPARE(recenti(p->disegno()), comevoci({b, a}));
        p->utente.file << c;
        p->azione("azsalvanome")->trigger();
        apri(a);
        p->azione("azpredefinito")->trigger();
        QCOMPARE(recenti(p->bus()), comevoci({a, c, b}));
        QCOMPARE(recenti(p->disegno()), comevoci({a, c, b}));
        p->chiudidisegno();
        apridisegno();
        QCOMPARE(recenti(p->disegno()), comevoci({a, c, b}));

        riavvia();
        QCOMPARE(recenti(p->bus()), comevoci({a, c, b}));
    }

    // Choosing a recent file opens it as Open does, from either window: the
    // unsaved-changes prompt first, and Cancel leaves everything as it was.
    void scelta()
    {
        const QString a = creafile(QStringLiteral("a.nrd"), QStringLiteral("Alfa"));
        const QString b = creafile(QStringLiteral("b.nrd"), QStringLiteral("Beta"));
        apri(a);
        apri(b);
        apridisegno();
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        const QString scritto = p->w<QLineEdit>("luogo")->text();

        p->utente.risposte3 << Risposta::annulla;
        p->azionedisegno("azrecente_1")->trigger();
        QCOMPARE(p->domande(), 1);
        QCOMPARE(p->bus()->windowTitle(), b);
        QCOMPARE(p->w<QLineEdit>("luogo")->text(), scritto);
        QVERIFY(p->imp.modificato());
        QCOMPARE(recenti(p->bus()), comevoci({b, a}));

        p->utente.risposte3 << Risposta::no;
        p->azionedisegno("azrecente_1")->trigger();
        QCOMPARE(p->bus()->windowTitle(), a);
        QCOMPARE(p->w<QLineEdit>("luogo")->text(), QStringLiteral("Alfa"));
        QCOMPARE(recenti(p->bus()), comevoci({a, b}));
        QCOMPARE(recenti(p->disegno()), comevoci({a, b}));
    }

    // A file gone since: a message naming it, no prompt, the document as it
    // was, and the file off the list for good.
    void mancante()
    {
        const QString a = creafile(QStringLiteral("a.nrd"), QStringLiteral("Alfa"));
        const QString b = creafile(QStringLiteral("b.nrd"), QStringLiteral("Beta"));
        apri(a);
        apri(b);
        QVERIFY(QFile::remove(a));
        QTest::keyClicks(p->w<QLineEdit>("luogo"), QStringLiteral("x"));
        p->utente.voci.clear();

        p->azione("azrecente_1")->trigger();
        QCOMPARE(p->domande(), 0);
        QCOMPARE(p->utente.testi(),
                 QStringList{QDir::toNativeSeparators(a) +
                             QStringLiteral("\nThe file no longer exists: it has been taken off the list of recent files.")});
        QCOMPARE(p->bus()->windowTitle(), b);
        QVERIFY(p->imp.modificato());
        QCOMPARE(recenti(p->bus()), comevoci({b}));
        p->imp.impostamodificato(false);
        riavvia();
        QCOMPARE(recenti(p->bus()), comevoci({b}));
    }
};

QTEST_MAIN(TestRicordi)
#include "tst_ricordi.moc"
