#include <QDir>
#include <QStringDecoder>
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

// The file a write must leave whole unless it finishes: "old".
bool scrivivecchio(const QString& percorso)
{
    QFile vecchio(percorso);
    return vecchio.open(QIODevice::WriteOnly) && vecchio.write("old") == 3;
}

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
        QVERIFY(scrivivecchio(percorso));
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
        QVERIFY(scrivivecchio(percorso));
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
        QCOMPARE(motivofile(*guasto), QStringLiteral("File too large"));
        QCOMPARE(file.dispositivo().write("more"), qint64(-1));  // nothing goes in after a hole
        const Esito esito = file.concludi();
        QCOMPARE(esito.stato, Esito::errore);
        QCOMPARE(motivofile(esito), QStringLiteral("File too large"));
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
        const Esito e = cartellaintera.apri();
        QCOMPARE(e.stato, Esito::errore);
        QCOMPARE(motivofile(e), testo(testi::nonordinario));
        ScritturaSicura senzacartella(cartella.filePath(QStringLiteral("manca/pagina.png")));
        QCOMPARE(motivofile(senzacartella.apri()), testo(testi::cartellamancante));
    }

    // Each line is decoded on its own: UTF-8 when it is valid UTF-8 with a
    // multi-byte sequence and every character fits the code page, else the
    // code page. A byte order mark makes the whole file UTF-8.
    void decodifica_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QStringList>("righe");
        QTest::newRow("pagina che sembra UTF-8") << QByteArray("place= CAF\xC9\xA0" "bar\r\n")
                                                 << QStringList{u"place= CAF\u00c9\u00a0bar"_qs};
        QTest::newRow("accento e apice") << QByteArray("MCh\xCC\xB2\r\n\xDA\xAF\r\n")
                                         << QStringList{u"MCh\u00cc\u00b2"_qs, u"\u00da\u00af"_qs};
        QTest::newRow("riga UTF-8 tra righe della pagina")
            << QByteArray("latitudine= 45 26 15 N\r\nlocalit\xE0= S\xC3\xA3o Paulo\r\n(min. 90\xB0 E)\r\n")
            << QStringList{u"latitudine= 45 26 15 N"_qs, u"localit\u00e0= S\u00c3\u00a3o Paulo"_qs,
                           u"(min. 90\u00b0 E)"_qs};
        QTest::newRow("riga intera in UTF-8") << QByteArray("place= S\xC3\xA3o Paulo \xE2\x80\x93 1\xC2\xB0\n")
                                              << QStringList{u"place= S\u00e3o Paulo \u2013 1\u00b0"_qs};
        QTest::newRow("UTF-8 fuori dalla pagina") << QByteArray("\xE4\xB8\xAD\n")
                                                  << QStringList{u"\u00e4\u00b8\u00ad"_qs};
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\r\n\xE2\x82\xAC\r\n")
                             << QStringList{u"\u4e2d"_qs, u"\u20ac"_qs};
        QTest::newRow("ultima riga senza fine") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
    }
    void decodifica()
    {
        QFETCH(QByteArray, dati);
        QFETCH(QStringList, righe);
        QCOMPARE(decodificarighe(dati), righe);
    }

    // Every text of code-page characters the writer puts in a file reads
    // back as it was, but for text that is itself UTF-8 seen through the
    // code page ("\u00c3\u00a9" for "\u00e9"): there the bytes on disk are
    // exactly the UTF-8 of what is read, and what is read is code-page text. Tried on every pair of characters
    // above ASCII, alone and between letters.
    void andataritornopagina()
    {
        const QByteArray pagina = [] {
            QByteArray b;
            for (int c = 0x80; c <= 0xFF; ++c)
                b += char(c);
            return b;
        }();
        QStringDecoder decodifica("windows-1252");
        QVERIFY(decodifica.isValid());
        const QString caratteri = decodifica(pagina);
        int ambigui = 0, totali = 0;
        for (QChar a : caratteri) {
            for (QChar b : caratteri) {
                for (const QString& t : {QString(a) + b, QStringLiteral("x") + a + b + QStringLiteral("y")}) {
                    const QByteArray scritto = codificarighe({t});
                    QVERIFY(!scritto.startsWith("\xEF\xBB\xBF"));
                    const QStringList letto = decodificarighe(scritto);
                    QCOMPARE(letto.size(), 1);
                    ++totali;
                    if (letto[0] == togliblank(t))
                        continue;
                    ++ambigui;
                    QCOMPARE((letto[0] + QStringLiteral("\r\n")).toUtf8(), scritto);
                    // ... and only when what is read is itself code-page text.
                    QVERIFY(!codificarighe(letto).startsWith("\xEF\xBB\xBF"));
                }
            }
            // One character alone is never UTF-8.
            QCOMPARE(decodificarighe(codificarighe({QString(a)})), QStringList{togliblank(QString(a)).toString()});
        }
        QVERIFY(ambigui > 0 && ambigui < totali / 4);
    }
};

QTEST_MAIN(TestRighe)
#include "tst_righe.moc"
