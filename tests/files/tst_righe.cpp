#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "files/righe.h"
#include "resources/testi.h"

using namespace tavo;

namespace {

QByteArray leggi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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
