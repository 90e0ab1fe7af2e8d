// The program on the desktop: what `cmake --install` puts under a prefix lets
// a file manager know settings files, by their name or their first line, and
// open them with the program.
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "salto.h"

// Installs the build under a temporary prefix once, then checks that the installed files are there
// and that the MIME database built from them recognises settings files.
class TestScrivania : public QObject {
    Q_OBJECT
    QTemporaryDir prefisso;
    QTemporaryDir file;

    // True only if the program finishes within 120000 ms (two minutes), exits normally and returns
    // 0; a timeout, crash or nonzero code gives false, and its output goes straight to the test's
    // own.
    static bool esegui(const QString& programma, const QStringList& argomenti)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(programma, argomenti);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Returns the full path of the written file, or an empty string if it could not be opened or
    // not every byte was written, which tipo checks for.
    QString scrivi(const QString& nome, const QByteArray& dati)
    {
        QFile f(file.filePath(nome));
        if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
            return {};
        return f.fileName();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(prefisso.isValid() && file.isValid());
        // Everything that follows reads files under the prefix, so a failed install stops the
        // whole case here.
        QVERIFY(esegui(QStringLiteral(TAVO_CMAKE),
                       {QStringLiteral("--install"), QStringLiteral(TAVO_BUILD), QStringLiteral("--prefix"),
                        prefisso.path()}));
        const QString aggiorna = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (aggiorna.isEmpty())
            TAVO_SALTA("update-mime-database (shared-mime-info) is not installed");
        // Builds the lookup cache under share/mime from packages/tavo.xml; QMimeDatabase reads
        // that cache, not the package file.
        QVERIFY(esegui(aggiorna, {prefisso.filePath(QStringLiteral("share/mime"))}));
        // Only the prefix and the system's types: the user's own are left out.
        qputenv("XDG_DATA_HOME", file.filePath(QStringLiteral("vuota")).toUtf8());
        // Set before any QMimeDatabase is made in tipo, so the lookups see the prefix first and
        // then the system types.
        qputenv("XDG_DATA_DIRS", (prefisso.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share")).toUtf8());
    }

    void installati()
    {
        for (const char* percorso : {"bin/tavo", "share/applications/tavo.desktop",
                                     "share/icons/hicolor/scalable/apps/tavo.svg", "share/mime/packages/tavo.xml"})
            QVERIFY2(QFile::exists(prefisso.filePath(QLatin1String(percorso))), percorso);
        QFile voce(prefisso.filePath(QStringLiteral("share/applications/tavo.desktop")));
        QVERIFY(voce.open(QIODevice::ReadOnly));
        const QByteArray testo = voce.readAll();
        // %f hands the program a single file path, the way a file manager opens one file with it.
        QVERIFY(testo.contains("\nMimeType=application/x-tavo-settings;\n"));
        QVERIFY(testo.contains("\nExec=tavo %f\n"));
    }

    // By the name's ending, and by the first line when the name says nothing.
    void tipo_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<QString>("atteso");
        // The content here matches neither first line, so only the .nrd ending can give the type.
        QTest::newRow("by name") << "bussola.nrd" << QByteArray("anything\r\n") << "application/x-tavo-settings";
        QTest::newRow("version 1.1 by content") << "bussola" << QByteArray("[TAVO.EXE 1.1]\r\nABC: english\r\n")
                                                << "application/x-tavo-settings";
        QTest::newRow("version 1.0 by content")
            << "vecchia" << QByteArray("file dati: TAVO.EXE 1.0\r\n") << "application/x-tavo-settings";
        // Plain text that matches neither first line must not be taken for a settings file.
        QTest::newRow("other text") << "appunti" << QByteArray("a note\r\n") << "text/plain";
    }
    void tipo()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, dati);
        QFETCH(QString, atteso);
        const QString percorso = scrivi(nome, dati);
        QVERIFY(!percorso.isEmpty());
        QCOMPARE(QMimeDatabase().mimeTypeForFile(percorso).name(), atteso);
    }
};

QTEST_GUILESS_MAIN(TestScrivania)
#include "tst_scrivania.moc"
