// The command line from bytes, one argument a line. It runs in a private
// folder that also holds HOME, with Qt's test paths, so that the defaults file
// is a private one. A '/' (or a NUL, which argv cannot hold) in an argument
// becomes '_' and a name made of dots becomes "_": every file it names is then
// a plain name in the private folder. Resolutions above 30 dpi are lowered to 30 to keep each run fast.
// The folder starts each run with an Italian, an English and a version 1.0
// file, and a defaults file chosen by the input's length (none, Italian,
// English). Every run must end with an exit status of 0, 1 or 2, leave the
// defaults file as it was, and change a file it was given only when it is
// named as an output.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "app/rigacomando.h"
#include "comune.h"
#include "files/filedati.h"
#include "files/predefiniti.h"
#include "resources/testi.h"
#include "settings/impostazioni.h"

using namespace tavo;

namespace {

QString lavoro;  // the working folder, emptied before each run
QByteArray fileitaliano, fileinglese, fileversione10;

// The writer's bytes of the start values in a language.
QByteArray scritto(int numero)
{
    impostalingua(numero);
    Impostazioni imp;
    caricaavvio(imp);
    return codificarighe(righeimpostazioni(imp));
}

void scrivi(const QString& percorso, const QByteArray& dati)
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dati) != dati.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(percorso));
        std::abort();
    }
}

// A name that stays inside the working folder, and could be in argv.
QString innocuo(QString nome)
{
    nome.replace(QChar('/'), QChar('_')).replace(QChar(u'\0'), QChar('_'));
    if (!nome.isEmpty() && nome.count(QChar('.')) == nome.size())
        return QStringLiteral("_");
    return nome;
}

QString argomento(const QString& a)
{
    if (a.startsWith(QLatin1String("--")) && a.contains(QChar('='))) {
        const qsizetype uguale = a.indexOf(QChar('='));
        return innocuo(a.left(uguale)) + QChar('=') + innocuo(a.mid(uguale + 1));
    }
    return innocuo(a);
}

QString risoluzionebassa(const QString& valore)
{
    bool ok = false;
    const int dpi = valore.toInt(&ok);
    return ok && dpi > 30 && dpi <= 10000 ? QStringLiteral("30") : valore;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString base = fuzz::cartellaprivata();
    lavoro = base + QStringLiteral("/lavoro");
    const QString casa = base + QStringLiteral("/casa");
    QDir().mkpath(lavoro);
    QDir().mkpath(casa);
    qputenv("HOME", casa.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (casa + QStringLiteral("/config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    fuzz::avviaapplicazione();
    QCoreApplication::setApplicationName(QStringLiteral("tavo"));
    QDir().mkpath(QFileInfo(percorsopredefiniti()).absolutePath());
    if (!percorsopredefiniti().startsWith(casa))
        std::abort();

    fileitaliano = scritto(italiano);
    fileinglese = scritto(inglese);
    fileversione10 = fileitaliano;
    fileversione10.replace("[TAVO.EXE 1.1]\r\nABC: italiano\r\n", "file dati: TAVO.EXE 1.0\r\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    QDir cartella(lavoro);
    for (const QString& nome : cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(cartella.filePath(nome)) || QDir(cartella.filePath(nome)).removeRecursively();
    scrivi(cartella.filePath(QStringLiteral("it.nrd")), fileitaliano);
    scrivi(cartella.filePath(QStringLiteral("en.nrd")), fileinglese);
    scrivi(cartella.filePath(QStringLiteral("v10.nrd")), fileversione10);
    const QString predefiniti = percorsopredefiniti();
    QFile::remove(predefiniti);
    const QByteArray datipredefiniti = dimensione % 3 == 0 ? QByteArray()
                                       : dimensione % 3 == 1 ? fileitaliano
                                                             : fileinglese;
    if (!datipredefiniti.isEmpty())
        scrivi(predefiniti, datipredefiniti);

    QStringList argomenti{QStringLiteral("tavo")};
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), qsizetype(dimensione));
    bool risoluzione = false;
    for (const QString& a : testo.split(QChar('\n'))) {
        QString s = argomento(a);
        if (risoluzione)
            s = risoluzionebassa(s);
        else if (s.startsWith(QLatin1String("--resolution=")))
            s = QStringLiteral("--resolution=") + risoluzionebassa(s.mid(13));
        risoluzione = s == QLatin1String("--resolution");
        argomenti << s;
    }

    // Standard output as a device, as "--save -" writes the file's bytes to it.
    QBuffer uscita;
    uscita.open(QIODevice::WriteOnly);
    QString errori;
    QTextStream streamuscita(&uscita), streamerrori(&errori);
    impostalingua(nessunalingua);
    // Only while the command runs: libFuzzer's own paths are relative to
    // where it was started.
    const QString prima = QDir::currentPath();
    fuzz::verifica(QDir::setCurrent(lavoro), "into the working folder");
    const int stato = eseguirigacomando(argomenti, streamuscita, streamerrori);
    fuzz::verifica(QDir::setCurrent(prima), "back from the working folder");

    fuzz::verifica(stato >= 0 && stato <= 2, "an exit status of 0, 1 or 2");
    // The files it was given change only when named as an output.
    for (const auto& [nome, originale] : {std::pair{"it.nrd", &fileitaliano}, std::pair{"en.nrd", &fileinglese},
                                          std::pair{"v10.nrd", &fileversione10}}) {
        QFile file(cartella.filePath(QLatin1String(nome)));
        if (file.open(QIODevice::ReadOnly) && file.readAll() == *originale)
            continue;
        bool nominato = false;
        for (const QString& a : argomenti)
            nominato = nominato || a == QLatin1String(nome) || a.endsWith(QLatin1Char('=') + QLatin1String(nome));
        fuzz::verifica(nominato, "an input file changed only as a named output");
    }
    // A batch run writes its output and nothing else: the defaults file is as
    // it was, and none appears beside it.
    QFile dopo(predefiniti);
    fuzz::verifica(datipredefiniti.isEmpty() ? !dopo.exists()
                                             : dopo.open(QIODevice::ReadOnly) && dopo.readAll() == datipredefiniti,
                   "the defaults file untouched");
    fuzz::verifica(QDir(QFileInfo(predefiniti).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                          | QDir::NoDotAndDotDot)
                           .size()
                       == (datipredefiniti.isEmpty() ? 0 : 1),
                   "nothing else written beside the defaults file");
    return 0;
}
