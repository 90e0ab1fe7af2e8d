#pragma once
// The language window `abc`: three flags, drawn by the program as vector
// pictures so that they stay sharp at any size and pixel ratio.

#include <QAbstractButton>
#include <QDialog>

namespace tavo {

// A clickable flag: 0 Italian, 1 British, 2 French.
class Bandiera : public QAbstractButton {
    Q_OBJECT
public:
    explicit Bandiera(int indice, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int indice_;
};

// Draws flag `indice` into `area`, keeping its proportions.
void disegnabandiera(class QPainter& p, int indice, const QRectF& area);

class FinestraLingua : public QDialog {
    Q_OBJECT
public:
    explicit FinestraLingua(QWidget* parent = nullptr);
    // The language number of the clicked flag; 0 while none was clicked.
    int scelta() const { return scelta_; }

private:
    int scelta_ = 0;
};

}  // namespace tavo
