#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "files/righe.h"
#include "resources/testi.h"

using namespace tavo;

namespace {

QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// While it lives, writes past `byte` in any file fail with EFBIG instead of
// ending the process; the process's own limit and signal come back after.
struct LimiteFile {
    explicit LimiteFile(rlim_t byte)
    {
        if (::getrlimit(RLIMIT_FSIZE, &prima) != 0) return;
        segnale = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limite = prima;
        limite.rlim_cur = byte;
        attivo = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteFile()
    {
        if (attivo) ::setrlimit(RLIMIT_FSIZE, &prima);
        if (segnale != SIG_ERR) std::signal(SIGXFSZ, segnale);
    }
    struct rlimit prima {};
    void (*segnale)(int) = SIG_ERR;
    bool attivo = false;
};
#endif

}  // namespace

class TestRighe : public QObject {
    Q_OBJECT
private slots:
    void init() { impostalingua(inglese); }

    // A stream written through the atomic writer replaces the file only when
    // finished; discarded (explicitly, or by going out of scope) it leaves
    // the old file whole and nothing beside it.
    void scritturasicura_data()
    {
        QTest::addColumn<int>("fine");  // 0 finished, 1 discarded, 2 dropped
        QTest::addColumn<QByteArray>("atteso");
        QTest::newRow("finished") << 0 << QByteArray("new bytes, streamed");
        QTest::newRow("discarded") << 1 << QByteArray("old");
        QTest::newRow("dropped unfinished") << 2 << QByteArray("old");
    }
    void scritturasicura()
    {
        QFETCH(int, fine);
        QFETCH(QByteArray, atteso);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("pagina.svg"));
        {
            QFile vecchio(percorso);
            QVERIFY(vecchio.open(QIODevice::WriteOnly));
            vecchio.write("old");
        }
        {
            ScritturaSicura file(percorso);
            QVERIFY(file.apri().riuscito());
            file.dispositivo().write("new bytes, ");
            file.dispositivo().write("streamed");
            QVERIFY(!file.guasto());
            if (fine == 0) QVERIFY(file.concludi().riuscito());
            if (fine == 1) file.annulla();
        }
        QCOMPARE(leggi(percorso), atteso);
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pagina.svg"});
    }

    // A write the file takes only in part (here a size limit; a full disk
    // alike) is kept with the reason of that write, even when the writer
    // goes through a text stream that drops the failure and when errno
    // changes afterwards; nothing is committed and the old file stays whole.
    void scritturasicura_troncata()
    {
#ifdef Q_OS_UNIX
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("pagina.svg"));
        {
            QFile vecchio(percorso);
            QVERIFY(vecchio.open(QIODevice::WriteOnly));
            vecchio.write("old");
        }
        ScritturaSicura file(percorso);
        QVERIFY(file.apri().riuscito());
        {
            const LimiteFile limite(4096);
            QVERIFY(limite.attivo);
            QTextStream flusso(&file.dispositivo());
            flusso << QString(10000, QLatin1Char('x'));
            flusso.flush();
        }
        QVERIFY(!QFile(cartella.filePath(QStringLiteral("manca"))).open(QIODevice::ReadOnly));  // errno: ENOENT
        const auto guasto = file.guasto();
        QVERIFY(guasto);
        QCOMPARE(guasto->motivo, QStringLiteral("File too large"));
        QCOMPARE(file.dispositivo().write("more"), qint64(-1));  // nothing goes in after a hole
        const EsitoFile esito = file.concludi();
        QCOMPARE(esito.stato, EsitoFile::errore);
        QCOMPARE(esito.motivo, QStringLiteral("File too large"));
        QCOMPARE(leggi(percorso), QByteArray("old"));
        QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"pagina.svg"});
#else
        QSKIP("file size limits are a Unix feature");
#endif
    }

    // Where nothing can be written the writer says why before any byte.
    void scritturasicura_rifiutata()
    {
        QTemporaryDir cartella;
        ScritturaSicura cartellaintera(cartella.path());
        const EsitoFile e = cartellaintera.apri();
        QCOMPARE(e.stato, EsitoFile::errore);
        QCOMPARE(e.motivo, testo(testi::nonordinario));
        ScritturaSicura senzacartella(cartella.filePath(QStringLiteral("manca/pagina.png")));
        QCOMPARE(senzacartella.apri().motivo, testo(testi::cartellamancante));
    }
};

QTEST_MAIN(TestRighe)
#include "tst_righe.moc"
