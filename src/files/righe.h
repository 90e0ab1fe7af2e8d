#pragma once
// The line store shared by parameter files and the defaults file, and the
// file input and output under it.
//
// The store is the file's lines, each with the blanks at both ends removed.
// A key is the beginning of a line; it finds the first line that begins with
// it, exactly and case-sensitively. Holding lines apart (rather than joined by
// a separator) lets any character, "@" included, survive inside a value.

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "settings/esito.h"

namespace tavo {

// Reads and writes come back as an `Esito`: `errore` when the file could not
// be read or written, under the title Open or Save, with the path and the
// reason (the system's words, or ours: not a regular file, too large, no such
// folder) as its message.

// Larger files are refused unread: a parameter file is a few kilobytes.
inline constexpr qint64 dimensionemassima = 1 << 20;

// The text without the blanks (spaces, tabs, carriage returns) at either end.
// Other white space, a no-break space above all, is kept.
QStringView togliblank(QStringView testo);

// The value of the first line that begins with `chiave` (the rest of that
// line, blanks at both ends removed); nothing when no line begins with it.
std::optional<QString> cercavalore(const QStringList& righe, QStringView chiave);
// The same, with an empty string when no line begins with `chiave`.
QString leggivalore(const QStringList& righe, QStringView chiave);
// The store without the first line that begins with `chiave`; unchanged when
// there is none.
QStringList togliriga(QStringList righe, QStringView chiave);

// The lines of a file's bytes, without blanks at either end. CR LF, LF and a
// last line without an end are all accepted. Bytes that start with the UTF-8
// byte order mark are UTF-8 throughout. Otherwise each line is decided on its
// own: it is UTF-8 when it is valid UTF-8, holds a multi-byte sequence and
// decodes only to characters of the single-byte code page (Windows-1252);
// any other line is in the code page. The one text that cannot come back as
// written is code-page text that is itself UTF-8 ("Ã©" reads as "é").
QStringList decodificarighe(QByteArrayView dati);

// Whether a path can be written, and why not: only a regular file (or a
// link to one) or a new name in an existing folder is ever written.
Esito controllascrittura(const QString& percorso);

// The reason of a file that could not be read or written; empty for any
// other outcome.
QString motivofile(const Esito& esito);

// Reads a regular file of at most `dimensionemassima` bytes. Anything else
// (a folder, a device, a FIFO, a socket) is refused without blocking.
Con<QByteArray> leggidati(const QString& percorso);
// The same bound on what is left of an open device (standard input), `nome`
// standing for a path in the messages.
Con<QByteArray> leggidati(QIODevice& dispositivo, const QString& nome);

// A file written atomically through a device, for writers that stream
// (a page, an image): opened beside its target after the checks of
// controllascrittura, and finished checked to the end (every write whole, no
// error on the way, size on disk equal to the bytes written, sync, rename).
// Unless it is finished with success, the old file is untouched and no
// temporary file is left.
//
// The device goes straight to the temporary file and keeps the first write
// that failed or fell short, with the system's reason read at that very
// write: writers that go through a text or data stream drop a failed write's
// result, and a reason read later (errno, the file's error string) may
// belong to another call or be none at all.
class ScritturaSicura {
public:
    explicit ScritturaSicura(const QString& percorso);
    ~ScritturaSicura();  // discards what was written unless finished
    ScritturaSicura(const ScritturaSicura&) = delete;
    ScritturaSicura& operator=(const ScritturaSicura&) = delete;

    // Opens the temporary file; on failure the outcome tells why.
    Esito apri();
    // The device to write into (appended to only, never read or sought),
    // while open. After a failed write it refuses every further one.
    QIODevice& dispositivo();
    // The first write that failed, with the system's reason; nothing while
    // every write went through whole.
    std::optional<Esito> guasto() const;
    // Checks and commits what was written; refuses when any write was lost.
    Esito concludi();
    // Discards what was written.
    void annulla();

private:
    class Condotto;
    QString percorso_;
    QSaveFile file_;
    std::unique_ptr<Condotto> condotto_;
};

// Writes the bytes atomically and checked to the end (flush, size, sync,
// rename): on any failure the old file is untouched, no temporary file is
// left, and the reason is in the outcome.
Esito scrividati(const QString& percorso, const QByteArray& dati);

// Reads a regular file's lines (see leggidati and decodificarighe).
Con<QStringList> leggirighe(const QString& percorso);

// Writes the lines, each ended by CR LF, atomically: the old file survives any
// failure. The single-byte code page is used when every character fits in it;
// otherwise the file is UTF-8 behind a byte order mark, so that no character
// is lost and the reader can tell the two apart.
Esito scrivirighe(const QString& percorso, const QStringList& righe);
// The bytes scrivirighe writes.
QByteArray codificarighe(const QStringList& righe);

}  // namespace tavo
