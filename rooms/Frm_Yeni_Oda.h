#pragma once
// "Bina / Kat / Oda Tanımlama": buildings, floors and rooms in three linked
// grids; a changed row is written at once, a changed key renames the place
// with the students' placement, F2 adds and F3 deletes.

#include "platform/forms/Dialog.h"
#include "rooms/OdaTanimlama.h"

#include <memory>

class QPushButton;
namespace grid { class Grid; class GridView; struct ClickEvent; struct KeyDownEvent; struct LeaveCellEvent; }

namespace rooms {

class Frm_Yeni_Oda : public forms::Dialog {
    Q_OBJECT
public:
    // `dugum`: the menu node whose write right guards the writes.
    explicit Frm_Yeni_Oda(QWidget* parent = nullptr, QString dugum = QStringLiteral("T2"));
    ~Frm_Yeni_Oda() override;

    grid::Grid& izgara(int g) const;
    // The grid commands, as the keys and buttons run them.
    void SatirEkle(int g);
    void BinaKatOdaSil(int g);
    void BinalariDoldur();

    // Typing a refused write left waiting in its cell.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;

private:
    void katOdaDoldur(const QString& bina, int g, const QString& kat);
    void hucreDegisti(int g, int col, int row);
    void satiriGeriAl(int g, int row);
    void odaSatiriniYaz(int row, const OdaSatiri& s);
    void tiklandi(int g, int col, int row);
    void tusBirakildi(int g, int vk);
    // The caret of the buildings (0) or floors (1) came to `row`.
    void yerSecildi(int g, int row);
    void tusBasildi(int g, grid::KeyDownEvent* e);
    bool yaz();
    bool bekleyenVar(int g);
    QString anahtar(int g, int row) const;
    QString kayitliAnahtar(int g, int row) const;
    int kayitliSutun(int g) const { return g == 2 ? 12 : 2; }

    QString dugum_;
    std::unique_ptr<OdaTanimlama> veri_;
    grid::GridView* g_[3]{};
    QString odaBina_, odaKat_;  // the building and floor the room grid was filled for
    QString katBina_;           // the building the floor grid was filled for
    bool yukleniyor_ = false;
};

}  // namespace rooms
