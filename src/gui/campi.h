#pragma once
// The kinds of control of the parameter window that Qt has no ready widget
// for: a text field with the typing rules, a colour swatch and a font field.

#include <QAbstractButton>
#include <QLineEdit>

namespace tavo {

class Impostazioni;
class Interlocutore;

// A text field of the settings (field `id`). Typing goes through the key
// filter (a refused key beeps) and is held to the field's maximum length;
// text set by code is shown whole, whatever its length. Focus selects all.
class CampoTesto : public QLineEdit {
    Q_OBJECT
public:
    CampoTesto(int id, Interlocutore& utente, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;

private:
    int id_;
    Interlocutore& utente_;
};

// A colour swatch: shows the field's colour, straight from the record.
class Campione : public QAbstractButton {
    Q_OBJECT
public:
    Campione(const Impostazioni& imp, int id, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Impostazioni& imp_;
    int id_;
};

// A font field: its font string centred in a grey bordered box.
class CampoCarattere : public QAbstractButton {
    Q_OBJECT
public:
    explicit CampoCarattere(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace tavo
