#pragma once
// The seating lists of the study halls, "Act_EtutListesi" (plain) and
// "Act_EtutListesi_Resimli" (with each student's photo): the ticked rows of
// the seating screen's student grid, one hall to a page, numbered from 1 in
// each hall, with three empty columns for the study periods, and closed by
// the class president's and the duty teacher's signature lines.

#include "platform/report/Report.h"
#include "platform/db/Database.h"

#include <functional>

namespace grid { class Grid; }

namespace attendance {

class EtutListesiRaporu : public rpt::Report {
public:
    inline static const QString kBaslik = QStringLiteral("Etüt Listesi");
    // The photo file of a boarding number ("" when none).
    using FotografBul = std::function<QString(qint64 konaklikNo)>;

    // `g`: the student grid; `v`: the year file it was read from (halls and
    // class presidents); `listeTarihi` as the list shows it. Without
    // `fotograf` the photo is NNNNNNNN.JPG of the photo folder of
    // KONAKLIK.MDB's year.
    EtutListesiRaporu(const grid::Grid& g, bool resimli, db::Database v, QString listeTarihi,
                      FotografBul fotograf = {});

    static QString LayoutAdi(bool resimli);

protected:
    void dataInitialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(rpt::Tool& tool) override;
    void keyDown(int vk, int shift) override;

private:
    void sayfaBasligi();
    const grid::Grid& g_;
    bool resimli_;
    db::Database v_;
    QString tarih_;
    FotografBul fotograf_;
    int satir_ = 1;
    int sira_ = 1;
    QString sonEtiket_;
    QString etutBina_, etutKat_, etutOda_;
};

}  // namespace attendance
