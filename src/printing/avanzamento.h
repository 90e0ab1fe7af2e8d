#pragma once
// The stages of a paper pass as the user sees them, and its progress told as
// text (the command line's export on a terminal).

#include <QString>
#include <QTextStream>
#include <array>

#include "drawing/passata.h"

namespace tavo {

// Text numbers of the five stages, in the order the pass works through them:
// encumbrance, goniometer, hour lines, sunrise and sunset, declination lines.
inline constexpr std::array<int, 5> testifasi = {229, 126, 230, 231, 232};

// The stage (0..4) an overall progress value 0..100 belongs to: each stage
// takes a fifth of the bar.
int fasedi(int generale);

// Progress written on one line of `flusso`, rewritten in place: the stage, the
// overall percentage and, while the step bar shows, the step. The line ends
// when the pass reaches 100 or when this object goes.
class AvanzamentoTesto : public Avanzamento {
public:
    explicit AvanzamentoTesto(QTextStream& flusso) : flusso_(flusso) {}
    ~AvanzamentoTesto() override;

    void generale(int valore) override;
    void intervallopassi(int minimo, int massimo) override;
    void passo(int valore) override;
    void nascondipassi() override;

private:
    void scrivi();
    void chiudiriga();

    QTextStream& flusso_;
    int generale_ = 0;
    int massimo_ = 0;
    int passo_ = 0;
    bool passi_ = false;
    bool aperta_ = false;     // a line is written and not yet ended
    qsizetype lunghezza_ = 0;  // of the line last written, to blank what is left of it
};

}  // namespace tavo
