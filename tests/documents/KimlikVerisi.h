#pragma once
// The identity notification screen's values without the screen: the address
// lines, the chosen kind, the boarding number and the four grids laid out as
// the screen lays them out, for the layout tests and the benchmark.

#include "documents/KimlikBildirimi.h"
#include "documents/KimlikBildirimiRaporu.h"
#include "platform/grid/Grid.h"

namespace documentstest {

struct KimlikVerisi : documents::KimlikKaynagi {
    QStringList adres = QStringList(8, QString());
    int tur = 0;
    QString no;
    grid::Grid binaG, barinanG, teslimG, topluG;

    KimlikVerisi()
    {
        documents::BinaIzgarasiniKur(binaG);
        documents::BarinanIzgarasiniKur(barinanG);
        documents::TeslimAlanIzgarasiniKur(teslimG);
        documents::TopluIzgarasiniKur(topluG);
    }
    QStringList adresler() const override { return adres; }
    int secilenTur() const override { return tur; }
    QString konaklikNo() const override { return no; }
    const grid::Grid& bina() const override { return binaG; }
    const grid::Grid& barinan() const override { return barinanG; }
    const grid::Grid& teslimAlan() const override { return teslimG; }
    const grid::Grid& toplu() const override { return topluG; }

    // A building in Hatay with its two signature blocks and a receiver.
    void ornekBina()
    {
        adres = {QStringLiteral("HATAY - KIRIKHAN"), QStringLiteral("MERKEZ"), QStringLiteral("CUMHURİYET MAH."),
                 QStringLiteral("OKUL CİVARI"),      QStringLiteral("ATATÜRK CAD. 12. SOK."), QStringLiteral("14"),
                 QStringLiteral("0326 341 00 00"),   QStringLiteral("KIRIKHAN ANADOLU LİSESİ PANSİYONU")};
        binaG.setText(3, 3, QStringLiteral("Ayşe KARA"));
        binaG.setText(4, 3, QStringLiteral("Belletmen Öğretmen"));
        binaG.setText(5, 3, QStringLiteral("14.09.2026"));
        binaG.setText(7, 3, QStringLiteral("Mehmet YILDIZ"));
        binaG.setText(8, 3, QStringLiteral("Okul Müdürü"));
        teslimG.setText(2, 2, QStringLiteral("Hasan ÇELİK"));
        teslimG.setText(3, 2, QStringLiteral("Komiser"));
        teslimG.setText(4, 2, QStringLiteral("16.09.2026"));
        teslimG.setText(2, 4, QStringLiteral("Karakol Amiri"));
    }
};

}  // namespace documentstest
