/*
 * Checks the time-zone name helpers: that zonanota, zonadinome and elencozone agree on which names
 * are known, and how nomivicini ranks suggestions for an unknown name against a given list.
 */
#include <QTest>

#include "settings/zona.h"

using namespace tavo;

class TestZona : public QObject {
    Q_OBJECT
private slots:
    // Only names of the database are known: exact, case included, and
    // never a path into the database's folder.
    void nota_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("nota");
        QTest::newRow("zone") << "Europe/Rome" << true;
        QTest::newRow("three parts") << "America/Argentina/Buenos_Aires" << true;
        QTest::newRow("UTC") << "UTC" << true;
        QTest::newRow("case") << "europe/rome" << false;
        QTest::newRow("blank after") << "Europe/Rome " << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("path") << "../../../etc/localtime" << false;
        QTest::newRow("absolute path") << "/usr/share/zoneinfo/Europe/Rome" << false;
        QTest::newRow("folder") << "Europe" << false;
    }
    void nota()
    {
        QFETCH(QString, nome);
        QFETCH(bool, nota);
        // All three views must give the same answer for every row.
        QCOMPARE(zonanota(nome), nota);
        QCOMPARE(zonadinome(nome).isValid(), nota);
        QCOMPARE(elencozone().contains(nome), nota);
    }

    // The names offered for one that is not known.
    void vicini_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("quanti");
        QTest::addColumn<QStringList>("attesi");
        // Europe/Rome holds "rome" when case is ignored, so it leads; Lome and Nome follow,
        // ordered by name.
        QTest::newRow("held, any case, then fewest edits, ties by name")
            << "rome" << 3 << QStringList{"Europe/Rome", "Africa/Lome", "America/Nome"};
        QTest::newRow("misspelt") << "Asia/Tokio" << 1 << QStringList{"Asia/Tokyo"};
        // Kyiv and Rome, both four letters, beat Paris; Kyiv sorts first.
        QTest::newRow("area only: the shortest last parts")
            << "EUROPE/" << 2 << QStringList{"Europe/Kyiv", "Europe/Rome"};
        // Asking for 9 of 7 known names returns all 7, still ranked.
        QTest::newRow("more asked than known") << "x" << 9
                                               << QStringList{"Africa/Lome", "America/Nome", "Europe/Kyiv",
                                                              "Europe/Rome", "America/Boise", "Asia/Tokyo",
                                                              "Europe/Paris"};
        QTest::newRow("none asked") << "rome" << 0 << QStringList{};
    }
    void vicini()
    {
        QFETCH(QString, nome);
        QFETCH(int, quanti);
        QFETCH(QStringList, attesi);
        // A fixed list keeps the ranking independent of the system database.
        const QStringList noti{"Africa/Lome", "America/Nome", "Asia/Tokyo",   "Europe/Paris",
                               "Europe/Rome", "Europe/Kyiv",  "America/Boise"};
        QCOMPARE(nomivicini(nome, noti, quanti), attesi);
    }
};

QTEST_GUILESS_MAIN(TestZona)
#include "tst_zona.moc"
