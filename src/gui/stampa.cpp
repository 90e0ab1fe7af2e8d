#include "gui/stampa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "printing/avanzamento.h"
#include "resources/testi.h"

namespace tavo {
namespace {

// Design positions are in twips, 15 to a pixel at 96 dots per inch.
QRect dagemelli(int sinistra, int alto, int larghezza, int altezza)
{
    return {sinistra / 15, alto / 15, larghezza / 15, altezza / 15};
}

}  // namespace

FinestraStampa::FinestraStampa(std::function<void(Avanzamento&)> lavoro, QWidget* parent)
    : QDialog(parent), lavoro_(std::move(lavoro))
{
    setObjectName(QStringLiteral("stamp"));
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(dagemelli(0, 0, 5895, 1995).size());

    // Label1(i) in the order of the pass's stages from left to right: the
    // indices are the design's, stage 1 being Label1(4).
    constexpr int indici[5] = {0, 4, 1, 2, 3};
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(8);
    for (int fase = 0; fase < 5; ++fase) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(indici[fase]));
        l->setGeometry(dagemelli(240 + 1080 * fase, 120, 1095, 255));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(arial);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Mid);
        fasi_[fase] = l;
    }
    const QRect barre[2] = {dagemelli(240, 360, 5415, 270), dagemelli(240, 720, 5400, 270)};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QProgressBar(this);
        b->setObjectName(QStringLiteral("progresso_%1").arg(i));
        b->setGeometry(barre[i]);
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
        progresso_[i] = b;
    }
    annulla_ = new QPushButton(this);
    annulla_->setObjectName(QStringLiteral("annulla"));
    annulla_->setGeometry(dagemelli(2280, 1200, 1215, 495));
    connect(annulla_, &QPushButton::clicked, this, [this] { annullato_ = true; });

    // Load: go on until told otherwise.
    annullato_ = false;
    impostastampa();
}

void FinestraStampa::impostastampa()
{
    setWindowTitle(testo(234));
    for (int fase = 0; fase < 5; ++fase) {
        QLabel* l = fasi_[fase];
        l->setText(testo(testifasi[std::size_t(fase)]));
        // A stage name longer than its fifth of the bar gets a smaller font.
        QFont f = l->font();
        for (f.setPointSizeF(8); f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(l->text()) > l->width() - 4;)
            f.setPointSizeF(f.pointSizeF() - 0.5);
        l->setFont(f);
    }
    annulla_->setText(testo(233));
}

void FinestraStampa::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Activation runs the print once, after the window has been painted.
    if (!avviato_) {
        avviato_ = true;
        QMetaObject::invokeMethod(this, &FinestraStampa::esegui, Qt::QueuedConnection);
    }
}

void FinestraStampa::esegui()
{
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lavoro_(*this);
    QApplication::restoreOverrideCursor();
    finito_ = true;
    accept();
}

void FinestraStampa::closeEvent(QCloseEvent* evento)
{
    if (finito_) {
        QDialog::closeEvent(evento);
        return;
    }
    // While printing, the close box is a cancel: the window closes itself
    // once the print has stopped.
    annullato_ = true;
    evento->ignore();
}

void FinestraStampa::reject()
{
    if (finito_)
        QDialog::reject();
    else
        annullato_ = true;
}

void FinestraStampa::generale(int valore) { progresso_[0]->setValue(valore); }

void FinestraStampa::intervallopassi(int minimo, int massimo)
{
    progresso_[1]->setRange(minimo, massimo);
    progresso_[1]->setValue(minimo);
    progresso_[1]->show();
}

void FinestraStampa::passo(int valore) { progresso_[1]->setValue(valore); }

void FinestraStampa::nascondipassi() { progresso_[1]->hide(); }

bool FinestraStampa::punto()
{
    QCoreApplication::processEvents();
    return annullato_;
}

}  // namespace tavo
