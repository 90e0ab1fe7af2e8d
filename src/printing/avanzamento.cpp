/*
 * Tells a pass's progress as one terminal line: each call stores the stage, percentage or step,
 * scrivi rewrites the line after a carriage return, and chiudiriga ends it with a newline at 100
 * or on destruction.
 */
#include "printing/avanzamento.h"

#include <algorithm>

#include "resources/testi.h"

namespace tavo {

// Integer division by 20, clamped: 45 gives stage 2, while 100 gives 5 and is held to the last
// stage, 4.
int fasedi(int generale) { return std::clamp(generale / 20, 0, 4); }

AvanzamentoTesto::~AvanzamentoTesto() { chiudiriga(); }

void AvanzamentoTesto::generale(int valore)
{
    // The step belongs to its stage: a new stage, or the end, drops it.
    if (fasedi(valore) != fasedi(generale_) || valore >= 100)
        passi_ = false;
    generale_ = valore;
    scrivi();
    if (valore >= 100)
        chiudiriga();
}

void AvanzamentoTesto::intervallopassi(int, int massimo)
{
    massimo_ = massimo;
    passo_ = 0;
    passi_ = generale_ < 100;
    if (passi_)
        scrivi();
}

void AvanzamentoTesto::passo(int valore)
{
    passo_ = valore;
    if (passi_)
        scrivi();
}

void AvanzamentoTesto::nascondipassi() { passi_ = false; }

void AvanzamentoTesto::scrivi()
{
    QString riga = QStringLiteral("%1 %2%").arg(testo(testifasi[std::size_t(fasedi(generale_))])).arg(generale_, 3);
    if (passi_ && massimo_ > 0)
        riga += QStringLiteral("  %1/%2").arg(passo_).arg(massimo_);
    const qsizetype lunghezza = riga.size();
    // Spaces cover what a longer previous line left: 30 characters then 22 adds 8; the unpadded
    // length is kept for the next comparison.
    if (lunghezza < lunghezza_)
        riga += QString(lunghezza_ - lunghezza, QLatin1Char(' '));
    lunghezza_ = lunghezza;
    flusso_ << '\r' << riga;
    flusso_.flush();
    aperta_ = true;
}

void AvanzamentoTesto::chiudiriga()
{
    if (!aperta_)
        return;
    flusso_ << '\n';
    flusso_.flush();
    aperta_ = false;
    lunghezza_ = 0;
}

}  // namespace tavo
